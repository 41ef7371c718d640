/*
 * Supplies the application base's default behaviour: every message handler does nothing and
 * answers 0. OnMessage routes a host message code to its virtual handler, so a derived application
 * overrides only what it needs. GcRxArxApp's initialisation handler does the real work. It records
 * the module handle, calls the host's linker hooks and RegisterServerComponents, and then adds the
 * application's command table to the shared command stack. Each command is tagged with the module,
 * so removeModule can drop the commands when the module goes.
 */
#include "gcrxApp.h"

// 0 is GcRx::kRetOK, so a message the application does not handle counts as handled successfully.
int GcRxDbxApp::On_kInitAppMsg(void*) { return 0; }
int GcRxDbxApp::On_kUnloadAppMsg(void*) { return 0; }
int GcRxDbxApp::On_kLoadDwgMsg(void*) { return 0; }
int GcRxDbxApp::On_kUnloadDwgMsg(void*) { return 0; }
int GcRxDbxApp::On_kInvkSubrMsg(void*) { return 0; }
int GcRxDbxApp::On_kCfgMsg(void*) { return 0; }
int GcRxDbxApp::On_kEndMsg(void*) { return 0; }
int GcRxDbxApp::On_kQuitMsg(void*) { return 0; }
int GcRxDbxApp::On_kSaveMsg(void*) { return 0; }
int GcRxDbxApp::On_kDependencyMsg(void*) { return 0; }
int GcRxDbxApp::On_kNoDependencyMsg(void*) { return 0; }
int GcRxDbxApp::On_kOleUnloadAppMsg(void*) { return 0; }
int GcRxDbxApp::On_kPreQuitMsg(void*) { return 0; }
int GcRxDbxApp::On_kInitDialogMsg(void*) { return 0; }
int GcRxDbxApp::On_kEndDialogMsg(void*) { return 0; }
int GcRxDbxApp::On_kNullMsg(void*) { return 0; }

int GcRxDbxApp::OnMessage(int msg, void* pkt) {
  switch (msg) {
    case GcRx::kNullMsg:
      return On_kNullMsg(pkt);
    case GcRx::kInitAppMsg:
      return On_kInitAppMsg(pkt);
    case GcRx::kUnloadAppMsg:
      return On_kUnloadAppMsg(pkt);
    case GcRx::kLoadDwgMsg:
      return On_kLoadDwgMsg(pkt);
    case GcRx::kUnloadDwgMsg:
      return On_kUnloadDwgMsg(pkt);
    case GcRx::kInvkSubrMsg:
      return On_kInvkSubrMsg(pkt);
    case GcRx::kCfgMsg:
      return On_kCfgMsg(pkt);
    case GcRx::kEndMsg:
      return On_kEndMsg(pkt);
    case GcRx::kQuitMsg:
      return On_kQuitMsg(pkt);
    case GcRx::kSaveMsg:
      return On_kSaveMsg(pkt);
    case GcRx::kDependencyMsg:
      return On_kDependencyMsg(pkt);
    case GcRx::kNoDependencyMsg:
      return On_kNoDependencyMsg(pkt);
    case GcRx::kOleUnloadAppMsg:
      return On_kOleUnloadAppMsg(pkt);
    case GcRx::kPreQuitMsg:
      return On_kPreQuitMsg(pkt);
    case GcRx::kInitDialogMsg:
      return On_kInitDialogMsg(pkt);
    case GcRx::kEndDialogMsg:
      return On_kEndDialogMsg(pkt);
    default:
      return 0;
  }
}

int GcRxArxApp::On_kInitAppMsg(void* pkt) {
  // With a null packet, the handle stored earlier through SetModuleInstance is kept, and the
  // commands are tagged with it.
  if (pkt) m_hdllInstance = static_cast<HINSTANCE>(pkt);
  // Both flags default to true, so both hooks run unless a derived class clears them.
  if (m_bUnlocked) gcrxUnlockApplication(pkt);
  if (m_bMDIAware) gcrxRegisterAppMDIAware(pkt);
  // Runs before any command is in the stack.
  RegisterServerComponents();
  for (int i = 0; i < m_commandCount; ++i) {
    const GcRxCommandRow& row = m_commands[i];
    // The stack's answer is not looked at. A row it refuses, such as one with a duplicate global
    // name or no handler, is left out, the loop goes on with the next row, and the handler still
    // returns 0.
    odedRegCmds()->addCommand(row.group, row.globalName, row.localName, row.flags, row.handler, m_hdllInstance);
  }
  return 0;
}
