/*
 * Wires the plug-in into the host. The static command table feeds the base application's
 * constructor, and the unload handler removes those same rows. Each document load defines the LISP
 * functions, with each function's table index serving as its function code. When the host invokes
 * one, On_kInvkSubrMsg reads the code back and dispatches through the same table. The command and
 * LISP handlers check their input and pass the fitting type to DrawDetail or DrawDetailS by its
 * first letter, or call the edit and delete drivers, turning driver results into T or nil for
 * LISP.
 */
#include "CKelConstApp.h"

#include "CKelARXIF.h"
#include "KelCommandMessages.h"
#include "KelFolders.h"
#include "KelDetailDrivers.h"
#include "gchost.h"

namespace {

const GcRxCommandRow kCommands[] = {
    {L"KEL", L"_WDTLDEL", L"WDTLDEL", 1, KelCmdWdtlDel},
    {L"KEL", L"_WDTLEDIT", L"WDTLEDIT", 1, KelCmdWdtlEdit},
    {L"KEL", L"_DUZUZADER", L"DUZUZADER", 1, KelCmdDuzuzader},
};
// Derived from the array, so adding a row also updates the count given to the base class.
const int kCommandCount = sizeof(kCommands) / sizeof(kCommands[0]);

struct LispRow {
  const wchar_t* name;
  void (*handler)();
};
// The row index is the function code.
const LispRow kLispFunctions[] = {
    {L"windtl", KelLispWindtl},
    {L"wdtledit", KelLispWdtlEdit},
    {L"wdtldel", KelLispWdtlDel},
    {L"wdtlpath", KelLispWdtlPath},
};
const int kLispCount = sizeof(kLispFunctions) / sizeof(kLispFunctions[0]);

// The letters A, C and E select the plain detail driver and F, G and H the section driver; B, D
// and every other letter select neither.
bool IsAceLetter(wchar_t c) { return c == L'A' || c == L'C' || c == L'E'; }
bool IsFghLetter(wchar_t c) { return c == L'F' || c == L'G' || c == L'H'; }
// Only ASCII a to z are raised; every other character, full-width letters included, passes
// unchanged.
wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// A nonzero driver result returns T to LISP; zero returns nil.
void SetLispResult(int nDriverResult) {
  if (nDriverResult != 0)
    gcedRetT();
  else
    gcedRetNil();
}

}  // namespace

// Built before the module's attach work records the module handle in it.
CKelConstApp theApp __attribute__((init_priority(101)));

CKelConstApp::CKelConstApp() : GcRxArxApp(kCommands, kCommandCount) {}

int CKelConstApp::On_kInitAppMsg(void* pkt) { return GcRxArxApp::On_kInitAppMsg(pkt); }

int CKelConstApp::On_kUnloadAppMsg(void* /*pkt*/) {
  // Each row is removed by its group and global name, the same pair it was registered under.
  for (const GcRxCommandRow& row : kCommands) odedRegCmds()->removeCmd(row.group, row.globalName);
  return 0;
}

int CKelConstApp::On_kLoadDwgMsg(void* /*pkt*/) {
  // Stops at the first definition the host refuses, so the functions after it stay undefined in
  // that document.
  for (int code = 0; code < kLispCount; ++code)
    if (!gcedDefun(kLispFunctions[code].name, code)) break;
  return 0;
}

int CKelConstApp::On_kInvkSubrMsg(void* /*pkt*/) {
  int code = gcedGetFunCode();
  // Codes outside 0 to kLispCount - 1 report a failure rather than indexing outside the table.
  if (code >= 0 && code < kLispCount)
    kLispFunctions[code].handler();
  else
    gcdbFail(KELCMD_FAIL_FUNCTION_CODE);
  return 0;
}

void CKelConstApp::RegisterServerComponents() {}

int KelConstEntryPoint(int msg, void* pkt) {
  // Messages outside kNullMsg to kEndDialogMsg answer 0 without reaching the application object.
  if (msg < GcRx::kNullMsg || msg > GcRx::kEndDialogMsg) return 0;
  return theApp.OnMessage(msg, pkt);
}

void KelCmdDuzuzader() {
  wchar_t szType[512] = {0};
  if (gcedGetString(1, KELCMD_PROMPT_TYPE, szType, 512) != RTNORM) {
    gcutPrintText(KELCMD_PRINT_CANCEL);
    return;
  }
  CString strType = szType;
  if (strType.IsEmpty()) {
    gcutPrintText(KELCMD_PRINT_NO_TYPE);
    return;
  }
  // Upper lets a typed lowercase letter pick a driver. Any other first letter does nothing and
  // prints nothing.
  wchar_t cFirst = Upper(strType.GetAt(0));
  if (IsAceLetter(cFirst))
    DrawDetail(strType);
  else if (IsFghLetter(cFirst))
    DrawDetailS(strType);
}

void KelCmdWdtlEdit() { EditDetail(true, nullptr); }

void KelCmdWdtlDel() { DeleteDetails(); }

void KelLispWindtl() {
  const resbuf* args = gcedGetArgs();
  if (!args) {
    gcutPrintText(KELCMD_PRINT_LISP_NO_TYPE);
    gcedRetNil();
    return;
  }
  if (args->restype != RTSTR || !args->resval.rstring || args->resval.rstring[0] == L'\0') {
    gcutPrintText(KELCMD_PRINT_LISP_BAD_TYPE);
    gcedRetNil();
    return;
  }

  CString strType = args->resval.rstring;
  // Unlike the command, this function does not fold case, so "a1" returns nil while "A1" draws.
  wchar_t cFirst = strType.GetAt(0);
  if (IsAceLetter(cFirst))
    SetLispResult(DrawDetail(strType));
  else if (IsFghLetter(cFirst))
    SetLispResult(DrawDetailS(strType));
  else
    gcedRetNil();
}

void KelLispWdtlEdit() {
  int nResult = EditDetail(true, nullptr);
  // A zero result, which EditDetail also gives when no record could be read, undoes the last step
  // before nil is returned.
  if (nResult == 0) {
    CKelARXIF arxif;
    arxif.Undo();
  }
  SetLispResult(nResult);
}

void KelLispWdtlDel() { SetLispResult(DeleteDetails()); }

void KelLispWdtlPath() {
  const resbuf* args = gcedGetArgs();
  const resbuf* second = args ? args->rbnext : nullptr;
  // Both arguments must be strings; otherwise the two folders keep their values and nil is
  // returned.
  if (!args || !second || args->restype != RTSTR || second->restype != RTSTR) {
    gcedRetNil();
    return;
  }
  g_strPrmDir = args->resval.rstring;
  g_strDataDir = second->resval.rstring;
  gcedRetVoid();
}
