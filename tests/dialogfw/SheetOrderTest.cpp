// Page events and notifications of a property sheet, in the order a person
// operating it causes them.
#include <gtest/gtest.h>

#include "DialogFixtures.h"
#include "KelTestUiDriver.h"

namespace {

using Lines = std::vector<CString>;

// Each test registers the templates; the fixture's pages serve tests that use one sheet only.
class SheetOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestTemplates(); }
  TestPage general{9100};
  TestPage layers{9101};
  TestPage detail{9102};
};

// With no driver installed, DoModal returns IDCANCEL at once; no page window is created and
// nothing is recorded.
TEST_F(SheetOrderTest, NoDriverAnswersCancelWithoutCreatingPages) {
  ASSERT_EQ(KelGetUiDriver(), nullptr);
  CPropertySheet sheet(L"title");
  sheet.AddPage(&general);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(general.calls.empty());
  EXPECT_EQ(general.m_hWnd, nullptr);
}

// One table row: the actions fed to the test driver, the expected DoModal result and the trace
// entries that start with "On".
struct OrderCase {
  const char* name;
  Lines actions;
  INT_PTR result;
  Lines trace;  // page events only
};

TEST_F(SheetOrderTest, PageEventsAsTable) {
  // Pages are added in the order 9100, 9102, 9101, so "tab 3" picks 9101 by position while 詳細
  // picks 9102 by title. OnInitDialog runs only on a page's first showing. Only created pages get
  // OnOK, and cancel brings neither OnKillActive nor OnOK.
  const OrderCase cases[] = {
      {"cancel at once", {L"cancel"}, IDCANCEL, {L"OnInitDialog 9100", L"OnSetActive 9100"}},
      {"ok at once", {L"ok"}, IDOK, {L"OnInitDialog 9100", L"OnSetActive 9100", L"OnKillActive 9100", L"OnOK 9100"}},
      {"second page created on first show, pages left and re-entered",
       {L"tab 詳細", L"tab 一般", L"tab 3", L"tab 詳細", L"ok"},
       IDOK,
       {L"OnInitDialog 9100", L"OnSetActive 9100", L"OnKillActive 9100", L"OnInitDialog 9102", L"OnSetActive 9102",
        L"OnKillActive 9102", L"OnSetActive 9100", L"OnKillActive 9100", L"OnInitDialog 9101", L"OnSetActive 9101",
        L"OnKillActive 9101", L"OnSetActive 9102", L"OnKillActive 9102", L"OnOK 9100", L"OnOK 9102", L"OnOK 9101"}},
      {"a page never shown gets no OnOK",
       {L"tab 3", L"ok"},
       IDOK,
       {L"OnInitDialog 9100", L"OnSetActive 9100", L"OnKillActive 9100", L"OnInitDialog 9101", L"OnSetActive 9101",
        L"OnKillActive 9101", L"OnOK 9100", L"OnOK 9101"}},
      {"cancel after a page change",
       {L"tab 詳細", L"cancel"},
       IDCANCEL,
       {L"OnInitDialog 9100", L"OnSetActive 9100", L"OnKillActive 9100", L"OnInitDialog 9102", L"OnSetActive 9102"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh pages for each row keep call logs and windows from one row out of the next.
    TestPage g(9100), l(9101), d(9102);
    CPropertySheet sheet(L"詳細建具 テスト");
    sheet.AddPage(&g);
    sheet.AddPage(&d);
    sheet.AddPage(&l);
    // The driver lives only for this row's DoModal and ends with the iteration.
    KelTestUiDriver ui(c.actions);
    EXPECT_EQ(sheet.DoModal(), c.result);
    EXPECT_EQ(ui.TraceOf(L"On"), c.trace);
    EXPECT_TRUE(ui.ErrorLines().empty());
    // Windows are gone, the objects stay.
    EXPECT_EQ(g.m_hWnd, nullptr);
    EXPECT_EQ(g.m_editA.m_hWnd, nullptr);
  }
}

// "tab 詳細" fails because the page refuses to be left, and "ok" fails too because it also calls
// OnKillActive first. That makes two errors and two "kill" entries; "cancel" then closes the sheet
// without asking the page.
TEST_F(SheetOrderTest, PageThatRefusesToBeLeftKeepsTheSheetOnIt) {
  general.refuseKill = true;
  CPropertySheet sheet(L"t");
  sheet.AddPage(&general);
  sheet.AddPage(&detail);
  KelTestUiDriver ui({L"tab 詳細", L"ok", L"cancel"});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(general.calls, (Lines{L"init", L"active", L"kill", L"kill"}));
  EXPECT_TRUE(detail.calls.empty());
  EXPECT_EQ(ui.ErrorLines().size(), 2u);
}

// Text set in OnInitDialog notifies before OnSetActive. Typing "-5" sends one pair for '-' and one
// for '5', and since both texts contain '-', a box follows each change. "expect message" checks
// that a box was shown.
TEST_F(SheetOrderTest, HandlersRunBetweenTheEventsTheyBelongTo) {
  general.setTextOnInit = true;
  general.boxOnChange = true;
  CPropertySheet sheet(L"t");
  sheet.AddPage(&general);
  KelTestUiDriver ui({L"type Ｗ1 -5", L"expect message 負の値は入力できません", L"ok"});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(ui.Trace(),
            (Lines{L"OnInitDialog 9100", L"EN_UPDATE 9002", L"EN_CHANGE 9002", L"OnSetActive 9100", L"EN_UPDATE 9002",
                   L"EN_CHANGE 9002", L"MessageBox 負の値は入力できません", L"EN_UPDATE 9002", L"EN_CHANGE 9002",
                   L"MessageBox 負の値は入力できません", L"OnKillActive 9100", L"OnOK 9100"}));
  EXPECT_EQ(general.calls, (Lines{L"init", L"update 12", L"change 12", L"active", L"update 12-", L"change 12-",
                                  L"update 12-5", L"change 12-5", L"kill", L"ok"}));
  // gtest evaluates the streamed index only when the check fails, which happens only when the list
  // is not empty.
  EXPECT_TRUE(ui.ErrorLines().empty()) << ui.ErrorLines()[0].ToUtf8();
}

// Running out of lines cancels the sheet and reports exactly one error.
TEST_F(SheetOrderTest, RunningOutOfStepsCancels) {
  CPropertySheet sheet(L"t");
  sheet.AddPage(&general);
  KelTestUiDriver ui({L"tab 一般"});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_EQ(ui.ErrorLines().size(), 1u);
}

// Page 9999 has no template. In the first sheet it is never shown, so "ok" still succeeds; in the
// second it is the first page, and DoModal returns -1.
TEST_F(SheetOrderTest, MissingTemplateIsOnlyAnErrorWhenThePageIsShown) {
  TestPage ghost(9999);
  CPropertySheet sheet(L"t");
  sheet.AddPage(&general);
  sheet.AddPage(&ghost);
  KelTestUiDriver ui({L"ok"});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  CPropertySheet second(L"t");
  second.AddPage(&ghost);
  KelTestUiDriver ui2({L"ok"});
  EXPECT_EQ(second.DoModal(), -1);
}

}  // namespace
