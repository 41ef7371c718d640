// The framework's windows, dialogs, property sheets, controls and drawing,
// as the system's code includes them.
#pragma once

#include "CButton.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CStatic.h"
#include "CWnd.h"
#include "KelDialogTemplate.h"
#include "KelGdi.h"
#include "KelMessageQueue.h"
#include "KelUiDriver.h"
#include "KelWinDefs.h"
#include "afx.h"
