#include "KelFileApi.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "CString.h"
#include "KelFileIo.h"
#include "KelModule.h"
#include "KelPath.h"

namespace {

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::vector<std::wstring> SearchFolders(LPCWSTR lpPath) {
  std::vector<std::wstring> folders;
  if (lpPath) {
    std::wstring list(lpPath);
    size_t start = 0;
    for (;;) {
      const size_t semi = list.find(L';', start);
      folders.push_back(list.substr(start, semi == std::wstring::npos ? std::wstring::npos : semi - start));
      if (semi == std::wstring::npos) break;
      start = semi + 1;
    }
    return folders;
  }
  wchar_t program[4096];
  if (GetModuleFileNameW(nullptr, program, 4096) < 4096) folders.push_back(FolderOf(program));
  if (char* cwd = ::getcwd(nullptr, 0)) {
    folders.push_back(KelUtf8ToWide(cwd));
    ::free(cwd);
  }
  return folders;
}

}  // namespace

DWORD SearchPathW(LPCWSTR lpPath, LPCWSTR lpFileName, LPCWSTR lpExtension, DWORD nBufferLength, LPWSTR lpBuffer,
                  LPWSTR* lpFilePart) {
  if (!lpFileName || !*lpFileName) return 0;
  std::wstring name(lpFileName);
  const size_t slash = name.find_last_of(L"\\/");
  if (lpExtension && name.find(L'.', slash == std::wstring::npos ? 0 : slash) == std::wstring::npos) name += lpExtension;
  std::string found;
  if (name[0] == L'\\' || name[0] == L'/') {
    const std::string native = KelNativePath(name.c_str());
    if (KelPathExists(native)) found = native;
  } else {
    for (const std::wstring& folder : SearchFolders(lpPath)) {
      if (folder.empty()) continue;
      const bool ends = folder.back() == L'\\' || folder.back() == L'/';
      const std::string native = KelNativePath((folder + (ends ? L"" : L"\\") + name).c_str());
      if (KelPathExists(native)) {
        found = native;
        break;
      }
    }
  }
  if (found.empty()) return 0;
  if (found[0] != '/') {
    if (char* cwd = ::getcwd(nullptr, 0)) {
      found = std::string(cwd) + "/" + found;
      ::free(cwd);
    }
  }
  const std::wstring full = KelUtf8ToWide(found);
  if (!lpBuffer || full.size() >= nBufferLength) return static_cast<DWORD>(full.size() + 1);
  full.copy(lpBuffer, full.size());
  lpBuffer[full.size()] = L'\0';
  if (lpFilePart) *lpFilePart = lpBuffer + full.rfind(L'/') + 1;
  return static_cast<DWORD>(full.size());
}

BOOL CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists) {
  const std::string from = KelNativePath(lpExistingFileName), to = KelNativePath(lpNewFileName);
  std::string bytes;
  if (to.empty() || !KelReadFile(from, bytes)) return FALSE;
  if (!bFailIfExists) return KelReplaceFile(to, bytes) ? TRUE : FALSE;
  struct stat st;
  const unsigned mode = ::stat(from.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0666;
  return KelCreateFile(to, bytes, mode) ? TRUE : FALSE;
}
