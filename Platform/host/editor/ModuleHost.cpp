/*
 * Loads plug-in libraries and drives their lifecycle through one entry point. Load resolves the
 * real path, refuses duplicates and libraries lacking the three required exports, and Start sends
 * kInitAppMsg then kLoadDwgMsg. Modules are owned by m_modules in load order; Send marks the
 * receiving module as current so definitions made while it runs are tied to it. A refused start
 * and UnloadAll undo the same things in the same order: unload message, LISP functions, registered
 * commands, library.
 */
#include "ModuleHost.h"

#include <sys/stat.h>

#include <cstdlib>

#include "DbResbuf.h"
#include "EditorRecorder.h"
#include "KelModule.h"
#include "KelPath.h"
#include "Lisp.h"
#include "edCommandStack.h"
#include "gcrxApp.h"

CString ModuleLibraryPath(const CString& path, CString& error) {
  std::string native = KelNativePath(path);
  struct stat st;
  // A path that names no existing regular file, a folder for example, is refused before any
  // library call.
  if (native.empty() || stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = L"no such file";
    return CString();
  }
  // A bare file name means the current folder, not the library search path.
  char* real = realpath(native.c_str(), nullptr);
  // If realpath fails, the native path is used unresolved.
  CString full = CString::FromUtf8(real ? real : native.c_str());
  free(real);
  return full;
}

void* ModuleOpenLibrary(const CString& path, CString& error) {
  CString full = ModuleLibraryPath(path, error);
  if (full.IsEmpty()) return nullptr;
  HMODULE lib = LoadLibraryExW(full, nullptr, 0);
  if (!lib) error = L"not a loadable library";
  return lib;
}

void* ModuleSymbol(void* library, const char* name) {
  return library ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name)) : nullptr;
}

void ModuleCloseLibrary(void* library) {
  if (library) FreeLibrary(static_cast<HMODULE>(library));
}

ModuleHost& ModuleHost::Instance() {
  static ModuleHost host;
  return host;
}

int ModuleHost::Load(const CString& path, CString* pError) {
  auto fail = [pError](const CString& message) {
    if (pError)
      *pError = message;
    else
      EditorRecorder::Instance().Error(message);
    return RTERROR;
  };
  CString error;
  CString file = ModuleLibraryPath(path, error);
  if (file.IsEmpty()) return fail(L"Cannot load " + path + L": " + error);
  // A second load would start the plug-in twice over one library.
  for (const auto& m : m_modules)
    if (m->file == file) return fail(L"Cannot load " + path + L": it is already loaded");
  void* lib = ModuleOpenLibrary(file, error);
  if (!lib) return fail(L"Cannot load " + path + L": " + error);
  static const char* const kExports[] = {"gcrxEntryPoint", "odrxCreateModuleObject", "odrxGetAPIVersion"};
  for (const char* name : kExports) {
    if (!ModuleSymbol(lib, name)) {
      // The library is closed again when an export is missing, so nothing of it stays loaded.
      ModuleCloseLibrary(lib);
      return fail(path + L" is not a plug-in (no " + CString::FromUtf8(name) + L").");
    }
  }
  auto m = std::make_unique<Module>();
  m->name = path;
  m->file = file;
  m->library = lib;
  m->handle = static_cast<HMODULE>(lib);
  m->entry = reinterpret_cast<GcRxEntryPointFn>(ModuleSymbol(lib, "gcrxEntryPoint"));
  return Start(std::move(m), pError);
}

int ModuleHost::AddInProcess(const CString& name, GcRxEntryPointFn entry) {
  if (!entry) return RTERROR;
  auto m = std::make_unique<Module>();
  m->name = name;
  m->entry = entry;
  // With no library, the module's own address serves as its handle: unique and non-null, so Find
  // and the unlock and MDI calls can match it, while the null library makes closing do nothing.
  m->handle = reinterpret_cast<HMODULE>(m.get());
  return Start(std::move(m), nullptr);
}

int ModuleHost::Start(std::unique_ptr<Module> module, CString* pError) {
  Module& m = *module;
  // The module is listed before kInitAppMsg so gcrxUnlockApplication and gcrxRegisterAppMDIAware,
  // given the handle during start-up, can find it.
  m_modules.push_back(std::move(module));
  // A nonzero reply to the init message is a refusal.
  if (Send(m, GcRx::kInitAppMsg, m.handle) != 0) {
    if (pError)
      *pError = m.name + L" refused to start.";
    else
      EditorRecorder::Instance().Error(m.name + L" refused to start.");
    Send(m, GcRx::kUnloadAppMsg, m.handle);
    Lisp::Instance().Forget(&m);
    odedRegCmds()->removeModule(m.handle);  // no handler may outlive its library
    ModuleCloseLibrary(m.library);
    m_modules.pop_back();
    return RTERROR;
  }
  // The reply to the document-loaded message is ignored.
  Send(m, GcRx::kLoadDwgMsg, nullptr);
  return RTNORM;
}

void ModuleHost::UnloadAll() {
  while (!m_modules.empty()) {
    Module& m = *m_modules.back();
    Send(m, GcRx::kUnloadAppMsg, m.handle);
    Lisp::Instance().Forget(&m);
    odedRegCmds()->removeModule(m.handle);  // no handler may outlive its library
    ModuleCloseLibrary(m.library);
    m_modules.pop_back();
  }
}

int ModuleHost::Send(Module& module, int msg, void* pkt) {
  // The previous current module is restored afterwards, so a message sent while another is being
  // handled hands currency back to the outer module.
  Module* saved = m_current;
  m_current = &module;
  int rc = module.entry(msg, pkt);
  m_current = saved;
  return rc;
}

ModuleHost::Module* ModuleHost::Find(HMODULE handle) {
  for (auto& m : m_modules)
    if (m->handle == handle) return m.get();
  return nullptr;
}

bool gcrxUnlockApplication(void* pkt) {
  // The packet is the handle that kInitAppMsg carried; an unknown handle returns false.
  ModuleHost::Module* m = ModuleHost::Instance().Find(static_cast<HMODULE>(pkt));
  if (!m) return false;
  m->unlocked = true;
  return true;
}

bool gcrxRegisterAppMDIAware(void* pkt) {
  ModuleHost::Module* m = ModuleHost::Instance().Find(static_cast<HMODULE>(pkt));
  if (!m) return false;
  m->mdiAware = true;
  return true;
}
