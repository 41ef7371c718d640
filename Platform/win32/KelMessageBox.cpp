/*
 * Forwards text, caption and type to KelShowMessageBox, ignoring the window.
 */
#include "KelMessageBox.h"

int MessageBoxW(HWND /*hWnd*/, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  return KelShowMessageBox(CString(lpText), CString(lpCaption ? lpCaption : L"Error"), uType);
}
