// The driver that reads actions from text lines, as gcad's script and
// terminal use it.
#include <gtest/gtest.h>

#include <deque>

#include "DialogFixtures.h"
#include "KelActionUiDriver.h"

namespace {

using Lines = std::vector<CString>;

// Each read pops one queued line and each print is collected. installed is declared last, so it is
// destroyed first and removes the driver before the driver and its captured queues go away.
struct Session {
  explicit Session(Lines input, bool echo = false)
      : lines(input.begin(), input.end()),
        driver(
            [this](CString& line) {
              // Returning false reports end of input; EndOfInputCancelsInsteadOfWaiting expects
              // the open dialog to be cancelled then.
              if (lines.empty()) return false;
              line = lines.front();
              lines.pop_front();
              return true;
            },
            [this](const CString& text) { printed.push_back(text); }, echo) {}
  std::deque<CString> lines;
  Lines printed;
  KelLineUiDriver driver;
  KelUiDriverScope installed{&driver};
};

class LineDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestTemplates(); }
  TestPage general{9100};
  TestPage detail{9102};
};

// With zero errors expected, comment and blank lines must cause none. A quoted label works, and a
// value containing a space is kept whole. "ok" ends the run, so "left over" stays unread.
TEST_F(LineDriverTest, ScriptRunsTheSheetAndChecksItsState) {
  Session s({L"# a comment", L"", L"expect title 詳細建具 内片引窓 (A11)", L"expect tab 一般", L"set \"Ｗ1\" 1 200",
             L"expect text W1 1 200", L"expect disabled 左右反転", L"expect hidden 引違い表示",
             L"expect items 躯体図 打放 仕上有", L"pick 躯体図 仕上有", L"expect selected 躯体図 仕上有",
             L"click 画面指示", L"expect checked 画面指示", L"tab 詳細", L"set Ｎ 40", L"ok", L"left over"});
  CPropertySheet sheet(L"詳細建具 内片引窓 (A11)");
  sheet.AddPage(&general);
  sheet.AddPage(&detail);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // Shows the first printed line only if the count check fails.
  EXPECT_EQ(s.driver.Errors(), 0) << (s.printed.empty() ? "" : s.printed[0].ToUtf8());
  EXPECT_EQ(s.lines.size(), 1u);  // the rest is left for the next prompt
  EXPECT_EQ(general.calls.back(), CString(L"ok"));
}

// Each failed expect or action prints one error and adds to Errors(), while the sheet stays open
// until "cancel". A line with surrounding spaces is quoted trimmed, and "tab 9" fails because no
// page has that name or position.
TEST_F(LineDriverTest, FailedChecksAndActionsAreReportedAndCounted) {
  Session s({L"expect text Ｗ1 9", L"set nothing 1", L"frobnicate", L" 1000,0 ", L"tab 9", L"expect message x",
             L"cancel"});
  CPropertySheet sheet(L"t");
  sheet.AddPage(&general);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(s.driver.Errors(), 6);
  EXPECT_EQ(s.printed,
            (Lines{L"error: expect text \"Ｗ1\" failed: it is \"\"", L"error: no control \"nothing\" on this page",
                   L"error: \"frobnicate\" is no action: the sheet is still open; ok or cancel closes it, help lists "
                   L"the actions",
                   L"error: \"1000,0\" is no action: the sheet is still open; ok or cancel closes it, help lists the "
                   L"actions",
                   L"error: no page \"9\"", L"error: no message box was shown"}));
}

// With the sheet open and no lines left, the driver cancels it and prints a single error instead
// of waiting.
TEST_F(LineDriverTest, EndOfInputCancelsInsteadOfWaiting) {
  Session s({L"tab 一般"});
  CPropertySheet sheet(L"t");
  sheet.AddPage(&general);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_EQ(s.printed.size(), 1u);
  EXPECT_EQ(s.printed[0], CString(L"error: no input left for the open dialog; it is cancelled"));
}

// An MB_OK box is answered without reading a line. A YES/NO box reads the next line: "yes" gives
// IDYES, "maybe" prints an error and the box then reads "no". A box with no input left gets IDNO
// and an error.
TEST_F(LineDriverTest, MessageBoxesAnsweredAtOnceOrFromTheNextLine) {
  Session s({L"yes", L"maybe", L"no"});
  EXPECT_EQ(AfxMessageBox(L"just OK", MB_OK), IDOK);
  EXPECT_EQ(AfxMessageBox(L"sure?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox(L"again?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox(L"and now?", MB_YESNO), IDNO);  // no input left
  EXPECT_EQ(s.printed, (Lines{L"[メッセージ] just OK", L"[メッセージ] sure?", L"[メッセージ] again?",
                              L"error: not an answer to a message box: maybe", L"[メッセージ] and now?",
                              L"error: no input left to answer the message box"}));
}

// With echo on, two renderings are printed: the first shows page 一般 active and the second, after
// the tab change, shows 詳細. The closing "cancel" prints nothing more.
TEST_F(LineDriverTest, EchoedPagesFollowEveryAction) {
  Session s({L"tab 詳細", L"cancel"}, true);
  CPropertySheet sheet(L"T");
  sheet.AddPage(&general);
  sheet.AddPage(&detail);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_EQ(s.printed.size(), 2u);
  CString head = L"=== T ===\ntabs: [一般] 詳細\npage: 一般\n";
  // Only the heading of the first print is compared, because page 9100's body is checked in full
  // in ControlTest.
  EXPECT_EQ(s.printed[0].Left(head.GetLength()), head);
  EXPECT_EQ(s.printed[1], CString(L"=== T ===\ntabs: 一般 [詳細]\npage: 詳細\n  Ｎ #9016 edit: \nbuttons: [OK] [キャンセル]\n"));
}

TEST_F(LineDriverTest, HelpListsEveryActionWithAnExample) {
  Session s({L"help", L"cancel"});
  CPropertySheet sheet(L"T");
  sheet.AddPage(&general);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_EQ(s.printed.size(), 1u);
  // Several examples name labels on neither page, so the help text is not built from the page
  // shown.
  for (const wchar_t* example : {L"tab 詳細", L"set Ｗ 1800", L"type Ｈ 5", L"pick 建具レイヤー WALL", L"click 画面指示",
                                 L"select 選択レイヤー 0 WALL", L"ok", L"cancel", L"show", L"expect text Ｗ 1800"})
    EXPECT_NE(s.printed[0].Find(example), -1) << CString(example).ToUtf8();
}

// The driver also runs a plain CDialog. "ok" goes through the overridden OnOK, whose base call
// ends the dialog with IDOK.
TEST_F(LineDriverTest, PlainDialogRunsOkThroughItsOnOK) {
  class Dlg : public CDialog {
   public:
    Dlg() : CDialog(9102) {}
    void OnOK() override {
      ok = true;
      CDialog::OnOK();
    }
    bool ok = false;
  } dlg;
  {
    // The inner block ends this session before the second one is installed.
    Session s({L"set Ｎ 3", L"ok"});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.ok);
  }
  Session s2({L"cancel"});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // After DoModal the window is destroyed while the object remains, so it can be run again.
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

}  // namespace
