/*
 * Writes a formatted debug line when the level set in the KelConstOut file reaches the one asked
 * for. The file is found on the search path and read as an INI file; the line is appended as UTF-8
 * to KelConstOut.log.
 */
#include "WriteDebugLog.h"

#include "CFile.h"
#include "KelCSMessages.h"
#include "afxwin.h"
#include "windows.h"

int WriteDebugLogList(int nLevel, LPCWSTR pszFormat, const CFormatArg* args, int nArgs) {
  WCHAR szSettings[1024] = L"";
  // SearchPathW returns the needed size when the buffer is too small, so 1024 or more counts as
  // not found.
  if (SearchPathW(nullptr, KELCS_DEBUG_SETTINGS, nullptr, 1024, szSettings, nullptr) >= 1024) szSettings[0] = L'\0';

  WCHAR szLevel[8] = L"";
  if (szSettings[0] == L'\0' ||
      GetPrivateProfileStringW(KELCS_DEBUG_SECTION, KELCS_DEBUG_KEY, L"", szLevel, 8, szSettings) == 0) {
    AfxMessageBox(KELCS_MSG_DEBUG_FILE);
    return 0;
  }
  // A level above the configured one writes nothing; an unreadable level reads as 0 through _wtoi.
  if (_wtoi(szLevel) < nLevel) return 0;

  CFile log;
  if (!log.Open(KELCS_DEBUG_LOG, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::typeText))
    return -1;
  // Opening without truncation and seeking to the end appends to the existing log.
  log.Seek(0, CFile::end);
  const std::string text = CString(CString::FormatList(pszFormat, args, nArgs)).ToUtf8();
  log.Write(text.data(), static_cast<UINT>(text.size()));
  log.Close();
  return 0;
}
