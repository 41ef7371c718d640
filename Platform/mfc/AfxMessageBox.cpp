#include "AfxMessageBox.h"

#include <errno.h>

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT /*nIDHelp*/) {
  // The application's name is the program's, as the framework defaults it.
  return KelShowMessageBox(CString(lpszText), CString(program_invocation_short_name), nType);
}
