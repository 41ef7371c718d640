#include "PrivateProfile.h"

#include <string>

#include "KelFileIo.h"
#include "KelIniText.h"
#include "KelPath.h"

namespace {

DWORD CopyOut(const std::wstring& text, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  const size_t n = text.size() < size ? text.size() : size - 1;
  text.copy(buffer, n);
  buffer[n] = L'\0';
  return static_cast<DWORD>(n);
}

bool HasLineBreak(LPCWSTR s) {
  for (; *s; ++s)
    if (*s == L'\n' || *s == L'\r') return true;
  return false;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpDefault, LPWSTR lpReturnedString,
                               DWORD nSize, LPCWSTR lpFileName) {
  std::wstring value;
  std::string bytes;
  if (lpAppName && lpKeyName && KelReadFile(KelNativePath(lpFileName), bytes) &&
      KelIniText(bytes).Get(lpAppName, lpKeyName, value))
    return CopyOut(value, lpReturnedString, nSize);
  std::wstring def = lpDefault ? lpDefault : L"";
  while (!def.empty() && def.back() == L' ') def.pop_back();
  return CopyOut(def, lpReturnedString, nSize);
}

BOOL WritePrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpString, LPCWSTR lpFileName) {
  if (!lpAppName || !lpKeyName || !lpString) return FALSE;
  if (HasLineBreak(lpAppName) || HasLineBreak(lpKeyName) || HasLineBreak(lpString)) return FALSE;
  const std::string path = KelNativePath(lpFileName);
  if (path.empty()) return FALSE;
  std::string bytes;
  // An existing file that cannot be read must not be replaced by a new one.
  if (!KelReadFile(path, bytes) && KelPathExists(path)) return FALSE;
  KelIniText text(bytes);
  text.Set(lpAppName, lpKeyName, lpString);
  return KelReplaceFile(path, text.Bytes()) ? TRUE : FALSE;
}
