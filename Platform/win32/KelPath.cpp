/*
 * Turns Windows-style wide paths into native UTF-8 paths and refuses file names that sit directly
 * under an empty folder.
 */
#include "KelPath.h"

#include "CString.h"

bool KelIsEmptyFolderPath(LPCWSTR path) {
  // "/a" matches, while "//a", "/" and "/a/b" do not.
  return path && (path[0] == L'\\' || path[0] == L'/') && path[1] != L'\\' && path[1] != L'/' && path[1] != 0 &&
         std::wstring(path + 1).find_first_of(L"\\/") == std::wstring::npos;
}

std::string KelNativePath(LPCWSTR path) {
  if (!path || !*path || KelIsEmptyFolderPath(path)) return std::string();
  std::wstring w(path);
  for (auto& c : w)
    if (c == L'\\') c = L'/';
  return KelWideToUtf8(w);
}
