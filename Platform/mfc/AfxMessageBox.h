// The framework's message box: the program's name as caption, through the UI
// driver like every other box.
#pragma once

#include "KelMessageBox.h"

int AfxMessageBox(LPCWSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
