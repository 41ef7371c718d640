/*
 * Holds the two application-data folders in a process-wide map keyed by CSIDL, with XDG defaults
 * for any folder not set, and serves them through the Windows shell calls. KelGetSpecialFolder
 * answers only those two CSIDLs. SHGetSpecialFolderPathW copies that answer out and, when asked,
 * creates the folder with SHCreateDirectoryExW, which turns std::filesystem results into Windows
 * error codes.
 */
#include "KelShell.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>


namespace {

// A function-local static is built on first use, whatever order the static initialisers run in.
std::map<int, CString>& Settings() {
  static std::map<int, CString> settings;
  return settings;
}

// Relative entries are ignored, as the XDG rules say.
std::string FirstAbsolute(const char* list) {
  std::string s = list ? list : "";
  size_t start = 0;
  // Example: "rel:/usr/share" skips "rel" and returns "/usr/share"; an unset or all-relative list
  // gives "", and the caller falls back to its default.
  while (start <= s.size()) {
    size_t colon = s.find(':', start);
    std::string entry = s.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!entry.empty() && entry[0] == '/') return entry;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return std::string();
}

CString DefaultFolder(int csidl) {
  if (csidl == CSIDL_COMMON_APPDATA) {
    std::string dir = FirstAbsolute(::getenv("XDG_DATA_DIRS"));
    return CString::FromUtf8(dir.empty() ? "/usr/local/share" : dir);
  }
  std::string dir = FirstAbsolute(::getenv("XDG_DATA_HOME"));
  if (!dir.empty()) return CString::FromUtf8(dir);
  const char* home = ::getenv("HOME");
  // A missing or relative HOME is not used; the user's password-database entry is asked instead.
  if (!home || home[0] != '/') {
    const struct passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  // With no home at all the folder is empty, so SHGetSpecialFolderPathW fails.
  return home && *home ? CString::FromUtf8(std::string(home) + "/.local/share") : CString();
}

// Folders themselves may sit right under the root ("/data"), so the
// empty-folder rule for file names does not apply here.
std::string NativeFolder(LPCWSTR path) {
  std::wstring w(path ? path : L"");
  for (auto& c : w)
    if (c == L'\\') c = L'/';
  return KelWideToUtf8(w);
}

}  // namespace

void KelSetSpecialFolder(int csidl, LPCWSTR path) {
  if (path)
    Settings()[csidl] = path;
  else
    Settings().erase(csidl);
}

CString KelGetSpecialFolder(int csidl) {
  if (csidl != CSIDL_APPDATA && csidl != CSIDL_COMMON_APPDATA) return CString();
  auto it = Settings().find(csidl);
  return it != Settings().end() ? it->second : DefaultFolder(csidl);
}

BOOL SHGetSpecialFolderPathW(HWND /*hwnd*/, LPWSTR pszPath, int csidl, BOOL fCreate) {
  if (!pszPath) return FALSE;
  pszPath[0] = L'\0';
  const CString folder = KelGetSpecialFolder(csidl);
  // The length check leaves room for the terminator in the caller's MAX_PATH buffer.
  if (folder.IsEmpty() || folder.GetLength() >= MAX_PATH) return FALSE;
  std::error_code ec;
  const std::filesystem::path native = NativeFolder(folder);
  if (native.empty()) return FALSE;
  // With ec given, is_directory does not throw; an error counts as not a directory.
  if (!std::filesystem::is_directory(native, ec)) {
    if (!fCreate) return FALSE;
    const int rc = SHCreateDirectoryExW(nullptr, folder, nullptr);
    // ERROR_ALREADY_EXISTS is accepted because the folder may appear between the check and the
    // creation.
    if (rc != ERROR_SUCCESS && rc != ERROR_ALREADY_EXISTS) return FALSE;
  }
  folder.str().copy(pszPath, folder.GetLength());
  pszPath[folder.GetLength()] = L'\0';
  return TRUE;
}

int SHCreateDirectoryExW(HWND /*hwnd*/, LPCWSTR pszPath, const SECURITY_ATTRIBUTES* /*psa*/) {
  // Only full paths, starting with a separator, are created; a relative path would depend on the
  // current directory.
  if (!pszPath || (pszPath[0] != L'/' && pszPath[0] != L'\\')) return ERROR_BAD_PATHNAME;
  const std::string native = NativeFolder(pszPath);
  std::error_code ec;
  const auto status = std::filesystem::status(native, ec);
  // A failed status is neither a directory nor existing, so such a path goes on to
  // create_directories.
  if (std::filesystem::is_directory(status)) return ERROR_ALREADY_EXISTS;
  if (std::filesystem::exists(status)) return ERROR_FILE_EXISTS;
  std::filesystem::create_directories(native, ec);
  if (!ec) return ERROR_SUCCESS;
  // Every error other than permission denied is reported as a missing path.
  return ec == std::errc::permission_denied ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
}
