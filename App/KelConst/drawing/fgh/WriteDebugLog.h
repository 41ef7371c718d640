// The engine's debug log, for a developer who turns it on: a file
// "KelConstOut" found on the search path sets the level ([SECTION]
// OUTPUT=n), and text of that level or below is appended to "KelConstOut.log"
// in the current folder. Nothing in the drawing path writes to it.
#pragma once

#include "CString.h"

// Appends the text formatted as CString::Format does when the level is at
// most the configured one. 0, or -1 when the log cannot be opened; a
// "KelConstOut" that gives no level shows a message box and returns 0.
template <typename... Args>
int WriteDebugLog(int nLevel, LPCWSTR pszFormat, const Args&... args) {
  const CFormatArg list[] = {CFormatArg(args)..., CFormatArg()};
  return WriteDebugLogList(nLevel, pszFormat, list, sizeof...(Args));
}

int WriteDebugLogList(int nLevel, LPCWSTR pszFormat, const CFormatArg* args, int nArgs);
