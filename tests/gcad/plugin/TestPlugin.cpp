// A small plug-in for the host's tests: commands that ask for points and
// names and drive host commands, and one LISP function. It proves the path
// from gcad to a module's commands before the real plug-in exists.
#include <cmath>

#include "afxwin.h"
#include "gchost.h"

namespace {

void TestLine() {
  double p1[3], p2[3];
  if (gcedGetPoint(nullptr, L"\nFirst point: ", p1) != RTNORM) return;
  if (gcedGetPoint(p1, L"\nSecond point: ", p2) != RTNORM) return;
  if (gcedCommand(RTSTR, L"_line", RT3DPOINT, p1, RT3DPOINT, p2, RTSTR, L"", 0) == RTNORM)
    gcutPrintf(L"\nLine drawn.\n");
}

// Groups what a crossing window takes under a name, then turns the group.
void TestGroup() {
  wchar_t name[64];
  double c1[3], c2[3], angle = 0.0;
  if (gcedGetString(0, L"\nGroup name: ", name, 64) != RTNORM) return;
  if (gcedGetPoint(nullptr, L"\n 一点目を指示:", c1) != RTNORM) return;
  if (gcedGetCorner(c1, L"\n 二点目を指示:", c2) != RTNORM) return;
  if (gcedGetAngle(c1, L"\nAngle: ", &angle) != RTNORM) return;
  gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
  gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
  int rc = gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, name, RTSTR, name, RTSTR, L"c", RT3DPOINT, c1, RT3DPOINT,
                       c2, RTSTR, L"", 0);
  if (rc == RTNORM)
    rc = gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, name, RTSTR, L"", RT3DPOINT, c1, RTANG,
                     angle * 180.0 / M_PI, 0);
  if (rc != RTNORM) {
    gcutPrintf(L"\nグループを作れませんでした: %s\n", name);
    gcedCommand(RTSTR, L"_u", 0);
  }
  gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
}

// A dialog with one edit: the text given on OK is printed; a box comes first.
class NameDialog : public CDialog {
 public:
  NameDialog() : CDialog(kTemplateId, gcedGetGcadFrame()) {}
  static constexpr UINT kTemplateId = 4100;
  CString m_strName;

 protected:
  void OnOK() override {
    if (CWnd* edit = GetDlgItem(1001)) edit->GetWindowText(m_strName);
    CDialog::OnOK();
  }
};

void TestDialog() {
  static bool registered = false;
  if (!registered) {
    KelRegisterDialogTemplate(
        {NameDialog::kTemplateId,
         L"名前",
         120,
         60,
         WS_CAPTION | DS_SETFONT,
         L"",
         9,
         {KelLabel(L"名前", 5, 5, 30, 10), KelEdit(1001, 40, 5, 70, 12), KelPush(IDOK, L"OK", 10, 40, 40, 14),
          KelPush(IDCANCEL, L"キャンセル", 60, 40, 40, 14)}});
    registered = true;
  }
  KelShowMessageBox(L"名前を入力してください", L"KELTEST", MB_OK);
  NameDialog dlg;
  if (dlg.DoModal() == IDOK)
    gcutPrintf(L"\nName: %s\n", dlg.m_strName);
  else
    gcutPrintf(L"\nNo name.\n");
}

const GcRxCommandRow kCommands[] = {
    {L"KELTEST", L"_TESTLINE", L"TESTLINE", 1, TestLine},
    {L"KELTEST", L"_TESTGROUP", L"TESTGROUP", 1, TestGroup},
    {L"KELTEST", L"_TESTDIALOG", L"TESTDIALOG", 1, TestDialog},
};

class TestPluginApp : public GcRxArxApp {
 public:
  TestPluginApp() : GcRxArxApp(kCommands, 3) {}
  int On_kUnloadAppMsg(void*) override {
    for (const GcRxCommandRow& row : kCommands) odedRegCmds()->removeCmd(row.group, row.globalName);
    gcutPrintf(L"\nKELTEST unloaded.\n");
    return 0;
  }
  int On_kLoadDwgMsg(void*) override {
    gcedDefun(L"tprint", 0);
    return 0;
  }
  // (tprint "text"): prints the text and answers T; nil without a string.
  int On_kInvkSubrMsg(void*) override {
    if (gcedGetFunCode() != 0) {
      gcdbFail(L"Received nonexistent function code.");
      return 0;
    }
    const resbuf* args = gcedGetArgs();
    if (!args || args->restype != RTSTR) {
      gcedRetNil();
      return 0;
    }
    gcutPrintf(L"\n%s\n", args->resval.rstring);
    gcedRetT();
    return 0;
  }
};

TestPluginApp theApp;

__attribute__((constructor)) void Attach() { InitGcUiDLL(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) int gcrxEntryPoint(int msg, void* pkt) {
  return theApp.OnMessage(msg, pkt);
}
extern "C" __attribute__((visibility("default"))) void* odrxCreateModuleObject() { return nullptr; }
extern "C" __attribute__((visibility("default"))) int odrxGetAPIVersion() { return 1; }
