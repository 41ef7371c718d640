// The host's module loader: loads a plug-in, checks the exports a plug-in
// must have (gcrxEntryPoint, odrxCreateModuleObject, odrxGetAPIVersion),
// sends it its start-up messages (initialise, then document loaded) and, when
// the host ends, the unload message.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"
#include "wintypes.h"

typedef int (*GcRxEntryPointFn)(int msg, void* pkt);

class ModuleHost {
 public:
  struct Module {
    CString name;
    CString file;  // the library's real path; empty for a module built into the process
    HMODULE handle = nullptr;
    void* library = nullptr;  // null for a module built into the process
    GcRxEntryPointFn entry = nullptr;
    bool unlocked = false;
    bool mdiAware = false;
  };

  static ModuleHost& Instance();

  // Loads the plug-in file and sends it messages 1 and 3. RTNORM, or RTERROR
  // with a one-line message (missing file, not a plug-in, already loaded,
  // refused start-up), shown on the command line or, given pError, put there
  // for the caller to show; a file that is not a plug-in is unloaded again.
  int Load(const CString& path, CString* pError = nullptr);
  // A module linked into the process (tests): the entry point stands for the
  // module's export. Sends messages 1 and 3 like Load.
  int AddInProcess(const CString& name, GcRxEntryPointFn entry);
  // Sends message 2 to every module, newest first, and unloads them.
  void UnloadAll();

  // Sends one message to a module, which is the current module meanwhile.
  int Send(Module& module, int msg, void* pkt);
  // The module receiving a message now, or null.
  Module* Current() const { return m_current; }
  Module* Find(HMODULE handle);
  const std::vector<std::unique_ptr<Module>>& Modules() const { return m_modules; }

 private:
  ModuleHost() = default;
  int Start(std::unique_ptr<Module> module, CString* pError);

  std::vector<std::unique_ptr<Module>> m_modules;
  Module* m_current = nullptr;
};

// Library loading used by the loader (the Win32 module calls of the platform).
// The real path of a library file, or "" with the reason.
CString ModuleLibraryPath(const CString& path, CString& error);
void* ModuleOpenLibrary(const CString& path, CString& error);
void* ModuleSymbol(void* library, const char* name);
void ModuleCloseLibrary(void* library);
