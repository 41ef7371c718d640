// The plug-in's application object: it receives the host's life-cycle
// messages, registers the three commands of group "KEL" and defines the four
// LISP functions in every document the host opens.
#pragma once

#include "gcrxApp.h"

class CKelConstApp : public GcRxArxApp {
 public:
  CKelConstApp();

  int On_kInitAppMsg(void* pkt) override;
  int On_kUnloadAppMsg(void* pkt) override;
  int On_kLoadDwgMsg(void* pkt) override;
  int On_kInvkSubrMsg(void* pkt) override;
  void RegisterServerComponents() override;
};

// The module's one application object.
extern CKelConstApp theApp;

// What the module's exported entry point does: codes 0 to 15 go to the
// application object, any other code answers 0.
int KelConstEntryPoint(int msg, void* pkt);

// The command handlers and the LISP handlers, as the host runs them.
void KelCmdDuzuzader();
void KelCmdWdtlEdit();
void KelCmdWdtlDel();
void KelLispWindtl();
void KelLispWdtlEdit();
void KelLispWdtlDel();
void KelLispWdtlPath();
