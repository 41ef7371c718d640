#include "PrivateProfile.h"

#include <list>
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

// The system reads and writes one key at a time in the same few files;
// parsing a large file for each key made a dialog slow to open. A parsed text
// is reused only while the file's bytes are exactly those it stands for.
struct CachedText {
  std::string path;
  std::string bytes;
  KelIniText text;
};

std::list<CachedText>& Cache() {
  static std::list<CachedText> cache;
  return cache;
}

void Remember(const std::string& path, std::string bytes, KelIniText text) {
  auto& cache = Cache();
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->path == path) {
      cache.erase(it);
      break;
    }
  cache.push_front(CachedText{path, std::move(bytes), std::move(text)});
  if (cache.size() > 8) cache.pop_back();
}

const KelIniText& ParsedText(const std::string& path, std::string&& bytes) {
  auto& cache = Cache();
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->path == path && it->bytes == bytes) {
      cache.splice(cache.begin(), cache, it);
      return cache.front().text;
    }
  }
  KelIniText text(bytes);
  Remember(path, std::move(bytes), std::move(text));
  return cache.front().text;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpDefault, LPWSTR lpReturnedString,
                               DWORD nSize, LPCWSTR lpFileName) {
  std::wstring value;
  std::string bytes;
  const std::string path = KelNativePath(lpFileName);
  if (lpAppName && lpKeyName && KelReadFile(path, bytes) &&
      ParsedText(path, std::move(bytes)).Get(lpAppName, lpKeyName, value))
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
  KelIniText text = ParsedText(path, std::move(bytes));
  text.Set(lpAppName, lpKeyName, lpString);
  std::string written = text.Bytes();
  if (!KelReplaceFile(path, written)) return FALSE;
  Remember(path, std::move(written), std::move(text));
  return TRUE;
}
