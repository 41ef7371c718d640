/*
 * Holds the common and user application-data folders. A path under the common folder is mapped to
 * the same relative path under the user's folder, which is created if missing. The result is also
 * kept in a file-level string.
 */
#include "KelGuiUserFolders.h"

wchar_t g_szCommonAppData[MAX_PATH];
wchar_t g_szUserAppData[MAX_PATH];

namespace {
CString g_strRedirected;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
}  // namespace

void InitSpecialFolders() {
  // A failed lookup leaves that folder empty, which turns the redirection off.
  if (!SHGetSpecialFolderPathW(nullptr, g_szCommonAppData, CSIDL_COMMON_APPDATA, TRUE)) g_szCommonAppData[0] = L'\0';
  if (!SHGetSpecialFolderPathW(nullptr, g_szUserAppData, CSIDL_APPDATA, TRUE)) g_szUserAppData[0] = L'\0';
}

CString RedirectToUserAppData(CString strPath) {
  CString common(g_szCommonAppData);
  CString user(g_szUserAppData);
  int n = common.GetLength();
  // Only a folder below the common one (its name followed by a separator, or
  // the folder itself) has a per-user counterpart.
  bool below = !common.IsEmpty() && !user.IsEmpty() && strPath.GetLength() >= n && strPath.Left(n) == common &&
               (strPath.GetLength() == n || IsSeparator(strPath.GetAt(n)) || IsSeparator(common.GetAt(n - 1)));
  g_strRedirected = strPath;
  if (below) {
    CString candidate;
    candidate.Format(L"%s%s", user, strPath.Mid(n));
    int rc = SHCreateDirectoryExW(nullptr, candidate, nullptr);
    // A folder that already exists counts as success; on any other error the original path is
    // returned.
    if (rc == ERROR_SUCCESS || rc == ERROR_FILE_EXISTS || rc == ERROR_ALREADY_EXISTS) g_strRedirected = candidate;
  }
  return g_strRedirected;
}
