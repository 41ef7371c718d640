/*
 * Answers every message box with IDOK and every modal dialog with IDCANCEL.
 */
#include "GcadUiDriver.h"

int GcadUiDriver::MessageBox(const CString&, const CString&, UINT) { return IDOK; }

INT_PTR GcadUiDriver::RunModal(CDialog&) { return IDCANCEL; }
