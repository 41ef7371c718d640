/*
 * Thin wrappers over the Win32 private-profile calls, used for one ini value at a time.
 */
#include "KelGuiProfile.h"

#include <vector>

CString KelGuiGetProfileString(LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszFile) {
  // Grow the buffer until the value fits with room to spare.
  for (DWORD size = 256;; size *= 4) {
    std::vector<wchar_t> buf(size, L'\0');
    DWORD n = GetPrivateProfileStringW(lpszSection, lpszKey, L"", buf.data(), size, lpszFile);
    // A result filling the buffer (n equal to size minus 1) may be cut, so the buffer grows 256,
    // 1024, 4096 and so on. Once it reaches 2^24 characters, whatever was read is returned.
    if (n + 1 < size || size >= (1u << 24)) return CString(buf.data(), static_cast<int>(n));
  }
}

void KelGuiWriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszValue, LPCWSTR lpszFile) {
  WritePrivateProfileStringW(lpszSection, lpszKey, lpszValue, lpszFile);
}
