// The application base a plug-in's application object derives from. The host
// sends a module its life-cycle messages through the module's exported
// gcrxEntryPoint; OnMessage hands codes 0 to 15 to the virtual handlers.
#pragma once

#include "edCommandStack.h"
#include "wintypes.h"

namespace GcRx {
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace GcRx

// One command of an application's table.
struct GcRxCommandRow {
  const wchar_t* group;
  const wchar_t* globalName;
  const wchar_t* localName;
  int flags;
  GcRxFunctionPtr handler;
};

class GcRxDbxApp {
 public:
  GcRxDbxApp() = default;
  virtual ~GcRxDbxApp() = default;

  // Every handler takes the host's message packet and answers 0 for success;
  // the base handlers do nothing.
  virtual int On_kInitAppMsg(void* pkt);
  virtual int On_kUnloadAppMsg(void* pkt);
  virtual int On_kLoadDwgMsg(void* pkt);
  virtual int On_kUnloadDwgMsg(void* pkt);
  virtual int On_kInvkSubrMsg(void* pkt);
  virtual int On_kCfgMsg(void* pkt);
  virtual int On_kEndMsg(void* pkt);
  virtual int On_kQuitMsg(void* pkt);
  virtual int On_kSaveMsg(void* pkt);
  virtual int On_kDependencyMsg(void* pkt);
  virtual int On_kNoDependencyMsg(void* pkt);
  virtual int On_kOleUnloadAppMsg(void* pkt);
  virtual int On_kPreQuitMsg(void* pkt);
  virtual int On_kInitDialogMsg(void* pkt);
  virtual int On_kEndDialogMsg(void* pkt);
  virtual int On_kNullMsg(void* pkt);
  virtual void RegisterServerComponents() {}

  // Codes 0 to 15 go to their handler, whose result is returned; any other
  // code answers 0 at once.
  int OnMessage(int msg, void* pkt);

  HINSTANCE GetModuleInstance() const { return m_hdllInstance; }
  void SetModuleInstance(HINSTANCE h) { m_hdllInstance = h; }

 protected:
  HINSTANCE m_hdllInstance = nullptr;
  bool m_bUnlocked = true;  // unlock the application at initialisation
  bool m_bMDIAware = true;  // register it as MDI-aware at initialisation
};

class GcRxArxApp : public GcRxDbxApp {
 public:
  // commands: the application's command table, added in order at
  // initialisation (the table must outlive the application object).
  explicit GcRxArxApp(const GcRxCommandRow* commands = nullptr, int count = 0)
      : m_commands(commands), m_commandCount(count) {}

  // Stores the module handle (the packet, when the host gives one), unlocks
  // the application and registers it as MDI-aware when the flags are set,
  // calls RegisterServerComponents, then adds every row of the command table
  // to the host's command stack. Returns 0.
  int On_kInitAppMsg(void* pkt) override;

 protected:
  const GcRxCommandRow* m_commands;
  int m_commandCount;
};

// The host's dynamic linker, as the application base calls it: the packet
// names the module (its handle). Both return true when the module is known.
bool gcrxUnlockApplication(void* pkt);
bool gcrxRegisterAppMDIAware(void* pkt);
