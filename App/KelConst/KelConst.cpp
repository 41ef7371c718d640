// The module's entry points as the host's loader sees them, and its
// start-up: the module records its handle and its own folder, from which the
// commands load the dialog library.
#include "CKelConstApp.h"
#include "KelModuleFolder.h"
#include "gchost.h"
#include "windows.h"

namespace {

// Stands for the module's attach work; the loader runs it when the library
// is mapped, before the host sends any message.
__attribute__((constructor)) void KelConstAttach() {
  HMODULE hModule = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&KelConstAttach), &hModule);
  theApp.SetModuleInstance(hModule);

  wchar_t szPath[1024] = {0};
  GetModuleFileNameW(hModule, szPath, 1024);
  g_strModuleDir = KelModuleFolderOf(szPath);

  InitGcUiDLL();
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int gcrxEntryPoint(int msg, void* pkt) { return KelConstEntryPoint(msg, pkt); }
__attribute__((visibility("default"))) void* odrxCreateModuleObject() { return nullptr; }
__attribute__((visibility("default"))) int odrxGetAPIVersion() { return 1; }

}  // extern "C"
