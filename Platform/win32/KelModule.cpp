/*
 * Maps the Windows module calls onto the dynamic loader. An HMODULE here is a dlopen handle cast
 * to that type, so the handle given back by LoadLibraryExW or GetModuleHandleExW goes straight to
 * dlsym, dlclose or dlinfo. Wide file names pass through KelNativePath on the way in, and module
 * paths come back through KelRealPath and KelUtf8ToWide.
 */
#include "KelModule.h"

#include <dlfcn.h>
#include <link.h>

#include <string>

#include "CString.h"
#include "KelFileIo.h"
#include "KelPath.h"

HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE /*hFile*/, DWORD /*dwFlags*/) {
  std::string path = KelNativePath(lpLibFileName);
  if (path.empty()) return nullptr;
  const size_t n = path.size();
  // The extension test ignores case by setting bit 0x20 on each letter, so "x.DLL" also becomes
  // "x.so".
  if (n >= 4 && path[n - 4] == '.' && (path[n - 3] | 0x20) == 'd' && (path[n - 2] | 0x20) == 'l' &&
      (path[n - 1] | 0x20) == 'l')
    path.replace(n - 4, 4, ".so");
  // RTLD_NOW resolves every symbol at load, so an unresolved one makes this return null rather
  // than fail at a later call; RTLD_LOCAL keeps the library's symbols out of lookups made for
  // libraries loaded later.
  return reinterpret_cast<HMODULE>(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  if (!hModule || !lpProcName) return nullptr;
  return reinterpret_cast<FARPROC>(::dlsym(hModule, lpProcName));
}

BOOL FreeLibrary(HMODULE hLibModule) { return hLibModule && ::dlclose(hLibModule) == 0 ? TRUE : FALSE; }

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  std::string path;
  if (hModule) {
    struct link_map* map = nullptr;
    // The link map gives the name the library was opened by; the main program's entry has an empty
    // name and falls through to /proc/self/exe.
    if (::dlinfo(hModule, RTLD_DI_LINKMAP, &map) != 0 || !map) return 0;
    if (map->l_name && *map->l_name) path = KelRealPath(map->l_name);
  }
  if (path.empty()) path = KelRealPath("/proc/self/exe");
  if (!lpFilename || nSize == 0) return 0;
  const std::wstring wide = KelUtf8ToWide(path);
  // Example: a 10-character path with nSize 11 fits and returns 10; with nSize 10 it is cut to 9
  // characters and returns 10, which is how a caller tells it was cut.
  if (wide.size() < nSize) {
    wide.copy(lpFilename, wide.size());
    lpFilename[wide.size()] = L'\0';
    return static_cast<DWORD>(wide.size());
  }
  wide.copy(lpFilename, nSize - 1);
  lpFilename[nSize - 1] = L'\0';
  return nSize;
}

BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule) {
  if (!phModule) return FALSE;
  *phModule = nullptr;
  if (!(dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) return FALSE;
  Dl_info info;
  if (!::dladdr(reinterpret_cast<const void*>(lpModuleName), &info) || !info.dli_fname) return FALSE;
  // RTLD_NOLOAD only takes a new reference to a library that is already loaded and never loads
  // one.
  void* handle = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) handle = ::dlopen(nullptr, RTLD_LAZY);  // the program itself
  if (!handle) return FALSE;
  // Dropping the reference just taken leaves the count where it was, so the caller must not
  // FreeLibrary this handle.
  if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) ::dlclose(handle);
  *phModule = reinterpret_cast<HMODULE>(handle);
  return TRUE;
}
