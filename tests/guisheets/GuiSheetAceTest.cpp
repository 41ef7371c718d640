// The sheets of types A, C and E driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CKelGuiPropertySheet.h"
#include "GuiSheetFixture.h"
#include "KelGuiCurFinish.h"

namespace {

// The captions of the sheet's pages, checked from inside the open sheet.
KelTestUiDriver::Step ExpectTabs(std::vector<CString> captions) {
  return [captions](CWnd& dialog) {
    auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
    std::vector<CString> have;
    for (int i = 0; i < sheet.GetPageCount(); ++i) have.push_back(sheet.GetPage(i)->KelCaption());
    EXPECT_EQ(have, captions);
  };
}

// Whether a control of the active page (a label, say) is visible.
KelTestUiDriver::Step ExpectVisible(int nId, bool bVisible) {
  return [nId, bVisible](CWnd& dialog) {
    CWnd* pPage = dynamic_cast<CPropertySheet&>(dialog).GetActivePage();
    ASSERT_NE(pPage, nullptr);
    CWnd* pItem = pPage->GetDlgItem(nId);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->IsWindowVisible() != FALSE, bVisible) << nId;
  };
}

TEST_F(GuiSheetTest, A11SheetShowsItsValuesByTheMarkers) {
  KelTestUiDriver ui;
  ui.Add(ExpectTabs({L"一般", L"詳細", L"レイヤー設定"}));
  ui.Add(ExpectRendered(L"#1026 picture A11\n"));
  ui.Add([](CWnd& dialog) {
    auto& sheet = dynamic_cast<CKelGuiPropertySheet&>(dialog);
    EXPECT_EQ(sheet.m_psh.dwFlags & (PSH_HASHELP | PSH_NOAPPLYNOW), static_cast<DWORD>(PSH_NOAPPLYNOW));
    for (CPropertyPage* pPage :
         {static_cast<CPropertyPage*>(&sheet.m_pageGeneral1), static_cast<CPropertyPage*>(&sheet.m_pageGeneral2),
          static_cast<CPropertyPage*>(&sheet.m_pageDetail), static_cast<CPropertyPage*>(&sheet.m_pageLayer)})
      EXPECT_EQ(pPage->m_psp.dwFlags & PSP_HASHELP, 0u);
    EXPECT_EQ(sheet.m_strTypeTitle, L"内片引窓 (A11)");
  });
  for (LPCWSTR line : {
           L"expect title 詳細建具 内片引窓 (A11)",
           L"expect tab 一般",
           L"expect selected 躯体図 打放",
           L"expect items 連窓 1",
           L"expect selected 連窓 1",
           L"expect disabled 連窓",
           L"expect enabled 左右反転",
           L"expect checked 左右反転",
           L"expect hidden #1017",
           L"expect unchecked 画面指示",
           L"expect enabled Ｗ",
           L"expect text Ｗ 1690",
           L"expect hidden Ｗ1",
           L"expect hidden Ｗ2",
           L"expect text Ｈ 1200",
           L"expect disabled Ｌ",
           L"expect text Ｌ \"\"",
           L"expect text Ｌ1 70",
           L"tab 詳細",
           L"expect text Ｎ 35",
           L"expect text Ｄ 100",
           L"expect hidden Ｇ",
           L"expect disabled Ｃ",
           L"expect text ｔ１ 10",
           L"expect hidden ｔ２",
           L"expect hidden ｔ５",
       })
    ui.Add(line);
  ui.Add(ExpectVisible(1025, false));
  ui.Add(ExpectRendered(L"#1027 picture D\n"));
  ui.Add(L"tab 一般");
  ui.Add(L"set Ｗ 1700");
  ui.Add(L"cancel");
  ui.Add(L"tab 一般");  // never run: the sheet is closed
  const std::string before = Bytes(DatPath());
  EXPECT_EQ(Main().kelGuiMain(L"A11"), GUIRET_CANCEL);
  ExpectNoErrors(ui);
  EXPECT_EQ(ui.Remaining(), 1);
  EXPECT_EQ(Main().m_nType, FTYPE_NONE);
  // Opening the detail page wrote the shown N back as the remembered value, nothing else.
  EXPECT_EQ(Bytes(DatPath()), before);
}

TEST_F(GuiSheetTest, A11OkHandsBackWhatWasTypedAndWritesTheSection) {
  KelTestUiDriver ui({L"set Ｗ 1800", L"set Ｌ1 75", L"click 左右反転", L"tab 詳細", L"set ｔ１ 11", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_strW, L"1800");
  EXPECT_EQ(Main().m_strL1, L"75");
  EXPECT_EQ(Main().m_nMirror, 0);
  EXPECT_EQ(Main().m_strT1, L"11");
  // Hidden and disabled values come back as they were.
  EXPECT_EQ(Main().m_strW1, L"-9");
  EXPECT_EQ(Main().m_strL, L"-1");
  EXPECT_EQ(Main().m_strC, L"-1");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"W"), L"1800");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"MIRROR"), L"0");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"T1"), L"11");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"N"), L"35");
}

// The detail page shows the remembered N of the finish picked on the general
// page, and typing stores it at once, also when the sheet is cancelled.
TEST_F(GuiSheetTest, FinishChangeSwitchesTheRememberedValues) {
  KelTestUiDriver ui({L"tab 詳細", L"expect text Ｎ 35", L"tab 一般", L"pick 躯体図 仕上有", L"tab 詳細",
                      L"expect text Ｎ 45", L"set Ｎ 47", L"cancel"});
  EXPECT_EQ(Main().kelGuiMain(L"A11"), GUIRET_CANCEL);
  ExpectNoErrors(ui);
  EXPECT_EQ(g_nCurFinish, 1);
  EXPECT_EQ(Ini(DatPath(), L"DEF_A_FIN", L"DEF_N0"), L"35");
  EXPECT_EQ(Ini(DatPath(), L"DEF_A_FIN", L"DEF_N1"), L"47");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"N"), L"99");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"FINISH"), L"0");

  // The next read of an A type takes finish 仕上有's N only with FINISH 1.
  SetIni(DatPath(), L"A11", L"FINISH", L"1");
  ASSERT_EQ(Main().kelGuiMain1(L"A11", false), GUIRET_OK);
  EXPECT_EQ(Main().m_strN, L"47");
}

TEST_F(GuiSheetTest, TypingAMinusWarnsOnceTheTextIsNegative) {
  KelTestUiDriver ui({L"set Ｈ \"\"", L"type Ｈ -5", L"expect message 負の値は入力できません", L"expect nomessage",
                      L"expect text Ｈ -5", L"set Ｈ \"\"", L"type Ｈ 1.5", L"expect message 負の値は入力できません",
                      L"expect message 負の値は入力できません", L"expect nomessage", L"set Ｈ 1300", L"tab 詳細",
                      L"set Ｎ -3", L"expect message 負の値は入力できません", L"set Ｎ 3", L"expect nomessage",
                      L"cancel"});
  EXPECT_EQ(Main().kelGuiMain(L"A11"), GUIRET_CANCEL);
  ExpectNoErrors(ui);
}

TEST_F(GuiSheetTest, OkWithABadValueWritesNothing) {
  KelTestUiDriver ui({L"set Ｈ 12.5", L"ok"});
  const std::string before = Bytes(DatPath());
  EXPECT_EQ(Main().kelGuiMain(L"A11"), GUIRET_BAD_VALUE);
  ExpectNoErrors(ui);
  EXPECT_EQ(Bytes(DatPath()), before);
  EXPECT_EQ(Main().m_nType, FTYPE_NONE);
  EXPECT_TRUE(Main().m_strH.IsEmpty());
}

// A negative text typed in an edit fails at OK, markers included: the
// engines would leave the dimension out. The markers the sheet gives stay
// valid, also where a page locks a value itself (E4's t4).
TEST_F(GuiSheetTest, OkWithANegativeTypedValueIsABadValue) {
  // Nor is a size beyond the bound remembered as it is typed.
  const std::wstring setNines = L"set Ｎ " + std::wstring(400, L'9');
  const struct {
    bool bFgh;
    LPCWSTR type;
    std::vector<LPCWSTR> steps;
    int result;
  } cases[] = {
      {false, L"A11", {L"set Ｗ -5"}, GUIRET_BAD_VALUE},
      {false, L"A11", {L"set Ｗ -1"}, GUIRET_BAD_VALUE},
      {false, L"A11", {L"set Ｌ1 -9"}, GUIRET_BAD_VALUE},
      {false, L"A11", {L"set Ｈ --5"}, GUIRET_BAD_VALUE},
      {false, L"A11", {L"tab 詳細", L"set Ｎ -1"}, GUIRET_BAD_VALUE},
      {false, L"A11", {L"set Ｈ 1300", L"tab 詳細", L"set Ｎ 3"}, GUIRET_OK},
      {false, L"A11", {L"tab 詳細", setNines.c_str()}, GUIRET_BAD_VALUE},
      {false, L"A11", {L"tab 詳細", L"set Ｎ 1000000001"}, GUIRET_BAD_VALUE},
      // Typed on a page the user left before OK.
      {false, L"A11", {L"set Ｗ -5", L"tab 詳細"}, GUIRET_BAD_VALUE},
      {false, L"E4", {L"tab 詳細"}, GUIRET_OK},
      {true, L"F14", {L"set Ｈ -1300"}, GUIRET_BAD_VALUE},
      {true, L"F14", {L"tab 詳細", L"set L1 -1"}, GUIRET_BAD_VALUE},
      {true, L"F14", {L"set Ｈ 1200"}, GUIRET_OK},
  };
  for (const auto& c : cases) {
    SetUp();
    KelTestUiDriver ui;
    for (LPCWSTR step : c.steps) {
      ui.Add(step);
      // A negative text warns as it is set ("--5" reads as 0 and does not).
      if (CString(step).Find(L" -") >= 0 && CString(step).Find(L" --") < 0)
        ui.Add(L"expect message 負の値は入力できません");
    }
    ui.Add(L"ok");
    const std::string before = Bytes(DatPath());
    Main().m_strW = L"kept";
    const int nResult = c.bFgh ? Main().kelGuiSMain(c.type) : Main().kelGuiMain(c.type);
    EXPECT_EQ(nResult, c.result) << CString(c.type).ToUtf8() << " " << CString(c.steps.back()).ToUtf8();
    ExpectNoErrors(ui);
    if (c.result == GUIRET_BAD_VALUE) {
      EXPECT_EQ(Bytes(DatPath()), before);
      EXPECT_EQ(Main().m_strW, L"kept");
    }
  }
}

// A stored value the page cannot show stops its set-up: what follows stays as
// the template made it, and OK takes back only what was set up.
TEST_F(GuiSheetTest, GeneralPageStopsAtAValueItCannotShow) {
  SetIni(DatPath(), L"A11", L"LWIN", L"2");
  g_nCurFinish = 1;
  {
    KelTestUiDriver ui({L"expect selected 躯体図 打放", L"expect items 連窓 1", L"expect selected 連窓",
                        L"expect enabled 連窓", L"expect disabled 左右反転", L"expect unchecked 左右反転",
                        L"expect text Ｗ \"\"", L"expect visible Ｗ1", L"pick 躯体図 仕上有", L"ok"});
    ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
    ExpectNoErrors(ui);
  }
  EXPECT_EQ(Main().m_nFinish, 1);
  EXPECT_EQ(Main().m_nLWin, 2);
  EXPECT_EQ(Main().m_nMirror, 1);
  EXPECT_EQ(Main().m_strW, L"1690");

  // FINISH 2 names no item: the set-up stops at once and the finish of the
  // earlier sheet stays current.
  SetIni(DatPath(), L"A11", L"FINISH", L"2");
  g_nCurFinish = 1;
  {
    KelTestUiDriver ui({L"expect selected 躯体図", L"expect items 連窓 1 2 3 4 5 6 7 8 9 10", L"ok"});
    ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
    ExpectNoErrors(ui);
  }
  EXPECT_EQ(g_nCurFinish, 1);
  EXPECT_EQ(Main().m_nFinish, 2);
}

TEST_F(GuiSheetTest, A27OffersTenCoupledWindows) {
  KelTestUiDriver ui({L"expect items 連窓 1 2 3 4 5 6 7 8 9 10", L"expect selected 連窓 3", L"expect enabled 連窓",
                      L"expect disabled 左右反転", L"pick 連窓 5", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A27"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nLWin, 5);
  EXPECT_EQ(Ini(DatPath(), L"A27", L"LWIN"), L"5");
}

// C7: a mirror type given its width on screen, finish 仕上有, remembered N and D.
TEST_F(GuiSheetTest, C7ScreenBoxGovernsTheWidth) {
  KelTestUiDriver ui({L"expect title 詳細建具 面付片引窓 (C7)",
                      L"expect selected 躯体図 仕上有",
                      L"expect enabled 左右反転",
                      L"expect unchecked 左右反転",
                      L"expect items 連窓 1",
                      L"expect checked 画面指示",
                      L"expect disabled Ｗ",
                      L"expect text Ｗ 1800",
                      L"click 画面指示",
                      L"expect enabled Ｗ",
                      L"expect text Ｗ 1800",
                      L"set Ｗ 1900",
                      L"click 画面指示",
                      L"expect disabled Ｗ",
                      L"click 画面指示",
                      L"expect text Ｗ 1900",
                      L"set Ｗ 2000",
                      L"tab 詳細",
                      L"expect text Ｎ 25",
                      L"expect text Ｄ 60",
                      L"expect text ｔ５ 4",
                      L"set Ｄ 61",
                      L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"C7"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nScreen, 0);
  EXPECT_EQ(Main().m_strW, L"2000");
  EXPECT_EQ(Main().m_nFinish, 1);
  EXPECT_EQ(Main().m_strD, L"61");
  EXPECT_EQ(Ini(DatPath(), L"DEF_C_FIN", L"DEF_D1"), L"61");
  EXPECT_EQ(Ini(DatPath(), L"DEF_C_FIN", L"DEF_D0"), L"50");
  EXPECT_EQ(Ini(DatPath(), L"C7", L"SCREEN"), L"0");
}

TEST_F(GuiSheetTest, C7CheckedScreenKeepsTheEditsText) {
  KelTestUiDriver ui({L"click 画面指示", L"set Ｗ 1750", L"click 画面指示", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"C7"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nScreen, 1);
  EXPECT_EQ(Main().m_strW, L"1750");
}

// E4: G shown locked (its "-1" warns as it is shown), t4 fixed, N remembered,
// D and t1 open only for finish 打放.
TEST_F(GuiSheetTest, E4DetailLocksItsFixedValues) {
  KelTestUiDriver ui;
  ui.Add(ExpectTabs({L"一般", L"詳細", L"レイヤー設定"}));
  ui.Add(ExpectRendered(L"#1026 picture E4\n"));
  for (LPCWSTR line : {
           L"expect title 詳細建具 親子扉２ (E4)",
           L"expect disabled 左右反転",
           L"expect text Ｗ1 800",
           L"expect text Ｈ 2000",
           L"expect hidden Ｈ1",
           L"expect hidden Ｌ2",
           L"tab 詳細",
           L"expect message 負の値は入力できません",
           L"expect nomessage",
           L"expect disabled Ｇ",
           L"expect text Ｇ -1",
           L"expect disabled ｔ４",
           L"expect text Ｎ 30",
           L"expect enabled Ｄ",
           L"expect enabled ｔ１",
           L"tab 一般",
           L"pick 躯体図 仕上有",
           L"tab 詳細",
           L"expect text Ｎ 40",
           L"expect disabled Ｄ",
           L"expect disabled ｔ１",
       })
    ui.Add(line);
  ui.Add(ExpectRendered(L"#1027 picture DE\n"));
  ui.Add(L"ok");
  ASSERT_EQ(Main().kelGuiMain(L"E4"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nType, FTYPE_E);
  EXPECT_EQ(Main().m_nMirror, 0);
  EXPECT_EQ(Main().m_strT4, L"-1");
  EXPECT_EQ(Main().m_strG, L"-1");
  EXPECT_EQ(Main().m_strN, L"40");
  EXPECT_EQ(Main().m_strD, L"120");
  EXPECT_EQ(Main().m_strT1, L"12");
  EXPECT_EQ(Main().m_nFinish, 1);
  // For every E type the E27 members are copies of W1, H, H2 and L1.
  EXPECT_EQ(Main().m_str27G, L"800");
  EXPECT_EQ(Main().m_str27N, L"2000");
  EXPECT_EQ(Ini(DatPath(), L"E4", L"T4"), L"-1");
}

TEST_F(GuiSheetTest, E27ShowsItsOwnValuesUnderOtherLabels) {
  KelTestUiDriver ui;
  ui.Add(ExpectTabs({L"一般", L"レイヤー設定"}));
  for (LPCWSTR line : {
           L"expect title 詳細建具 木枠開口 (E27)",
           L"expect text #1029 Ｇ",
           L"expect text #1030 Ｎ",
           L"expect text #1032 ｔ１",
           L"expect text #1033 ｔ２",
           L"expect text #1013 30",
           L"expect text #1014 50",
           L"expect text #1018 5",
           L"expect text #1016 6",
           L"expect hidden #1015",
           L"expect hidden #1031",
           L"expect hidden #1017",
           L"expect hidden #1034",
           L"set #1014 55",
           L"ok",
       })
    ui.Add(line);
  ASSERT_EQ(Main().kelGuiMain(L"E27"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_str27G, L"30");
  EXPECT_EQ(Main().m_str27N, L"55");
  EXPECT_EQ(Main().m_str27T1, L"5");
  EXPECT_EQ(Main().m_str27T2, L"6");
  EXPECT_EQ(Ini(DatPath(), L"E27", L"H"), L"55");
  EXPECT_EQ(Ini(DatPath(), L"E27", L"N"), L"55");
}

TEST_F(GuiSheetTest, E5AndE10KeepTheNRuleAfterTheSheet) {
  SetIni(DatPath(), L"DEF_E_FIN", L"DEF_N1", L"100");
  {
    KelTestUiDriver ui({L"set #1017 61", L"ok"});
    EXPECT_EQ(Main().kelGuiMain(L"E5"), GUIRET_N_RULE);
    ExpectNoErrors(ui);
  }
  EXPECT_EQ(Main().m_strL2, L"61");
  EXPECT_EQ(Ini(DatPath(), L"E5", L"L2"), L"61");
  {
    KelTestUiDriver ui({L"set #1017 60", L"ok"});
    EXPECT_EQ(Main().kelGuiMain(L"E5"), GUIRET_OK);
    ExpectNoErrors(ui);
  }
  {
    KelTestUiDriver ui({L"tab 詳細", L"set Ｎ 99", L"ok"});
    EXPECT_EQ(Main().kelGuiMain(L"E10"), GUIRET_N_RULE);
    ExpectNoErrors(ui);
  }
  EXPECT_EQ(Main().m_strN, L"99");
}

TEST_F(GuiSheetTest, NoDriverMeansCancel) {
  const std::string before = Bytes(DatPath());
  EXPECT_EQ(Main().kelGuiMain(L"A11"), GUIRET_CANCEL);
  EXPECT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_CANCEL);
  EXPECT_EQ(Bytes(DatPath()), before);
}

}  // namespace
