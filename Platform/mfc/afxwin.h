// The framework's windows, dialogs, property sheets, controls and drawing,
// as the system's code includes them.
#pragma once

#include "afx.h"
#include "KelWinDefs.h"
#include "KelUiDriver.h"
#include "CWnd.h"
#include "CEdit.h"
#include "CComboBox.h"
#include "CListBox.h"
#include "CButton.h"
#include "CStatic.h"
#include "CDialog.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "KelDialogTemplate.h"
#include "KelGdi.h"
#include "CDC.h"
