// The sheet of types F, G and H driven as a user would, with the user's own
// file of remembered values.
#include <gtest/gtest.h>

#include <filesystem>

#include "CKelGuiSPropertySheet.h"
#include "GuiSheetFixture.h"
#include "KelGuiCurFinish.h"

namespace {

// Opens F14 on a first use, when the user's file does not exist yet. The expected fields come from
// [F14] in kDat. Each edit whose stored value is -9 (Ｈ1, Ｗ1, L2, ｔ５) is expected hidden. L3 is
// stored as -1 and shows 31, which is DEF_L3_0 of the template's 打放 (finish 0) values. Picking 連窓
// 4 and clicking 上下反転 (MIRROR was 0) must come back as m_nLWin 4 and m_nMirror 1.
TEST_F(GuiSheetTest, F14FirstUseSeedsTheUsersFileAndRemembersL1L3AndT6) {
  KelTestUiDriver ui({L"expect title 詳細建具 オーニング窓 (F14)",
                      L"expect selected 躯体図 打放",
                      L"expect items 連窓 1 2 3 4 5 6 7 8 9 10",
                      L"expect selected 連窓 3",
                      L"expect enabled 連窓",
                      L"expect enabled 上下反転",
                      L"expect unchecked 上下反転",
                      L"expect enabled Ｈ",
                      L"expect text Ｈ 1300",
                      L"expect hidden Ｈ1",
                      L"expect text Ｄ 150",
                      L"expect hidden Ｗ1",
                      L"expect text Ｌ 600",
                      L"pick 連窓 4",
                      L"click 上下反転",
                      L"tab 詳細",
                      L"expect text L1 20",
                      L"expect hidden L2",
                      L"expect enabled L3",
                      L"expect text L3 31",
                      L"expect text L4 11",
                      L"expect text ｔ１ 3",
                      L"expect hidden ｔ５",
                      L"expect text ｔ６ 8",
                      L"set L1 25"});
  ui.Add(ExpectRendered(L"#2036 picture DD\n"));
  ui.Add([](CWnd& dialog) {
    auto& sheet = dynamic_cast<CKelGuiSPropertySheet&>(dialog);
    // Masking both flags and comparing with PSH_NOAPPLYNOW alone means the sheet has no help
    // button and no Apply button.
    EXPECT_EQ(sheet.m_psh.dwFlags & (PSH_HASHELP | PSH_NOAPPLYNOW), static_cast<DWORD>(PSH_NOAPPLYNOW));
    EXPECT_EQ(sheet.m_pageSGeneral2.m_psp.dwFlags & PSP_HASHELP, 0u);
    // Three pages, where the general and detail pages are the two this test visits.
    EXPECT_EQ(sheet.GetPageCount(), 3);
  });
  // Going back to the general page checks that it still renders its own picture after the detail
  // page was shown.
  ui.Add(L"tab 一般");
  ui.Add(ExpectRendered(L"#2039 picture F14\n"));
  ui.Add(L"ok");
  // The file must be absent here, so the checks below prove that this call creates it.
  ASSERT_FALSE(std::filesystem::exists(UserDatPath()));
  ASSERT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nType, FTYPE_F);
  EXPECT_EQ(Main().m_nNumber, 14);
  EXPECT_EQ(Main().m_nLWin, 4);
  EXPECT_EQ(Main().m_nMirror, 1);
  EXPECT_EQ(Main().m_strH, L"1300");
  // The typed 25 replaces the 20 that [F14] held.
  EXPECT_EQ(Main().m_strL1, L"25");
  EXPECT_EQ(Main().m_strL3, L"31");
  EXPECT_EQ(Main().m_strT6, L"8");
  EXPECT_EQ(Main().m_strL4, L"11");
  // L2 was hidden, so it keeps the -9 read from the data file.
  EXPECT_EQ(Main().m_strL2, L"-9");
  // The user's file is a copy of DUZUZADER.DEF with the shown values stored.
  EXPECT_EQ(Ini(UserDatPath(), L"FROM_DEF", L"MARK"), L"1");
  // 25 replaces the template's 21, and T6 below replaces 61 with the shown 8.
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_F_FIN", L"DEF_L1_0"), L"25");
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_F_FIN", L"DEF_L3_0"), L"31");
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_F_FIN", L"DEF_T6_0"), L"8");
  // The 仕上有 (finish 1) value was never shown, so it keeps the template's 22.
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_F_FIN", L"DEF_L1_1"), L"22");
  // The shared data file gets the type section only.
  EXPECT_EQ(Ini(DatPath(), L"F14", L"L1"), L"25");
  EXPECT_EQ(Ini(DatPath(), L"F14", L"LWIN"), L"4");
  // Ini answers "" for a missing key, so this proves that the remembered-value section stays out
  // of the shared file.
  EXPECT_EQ(Ini(DatPath(), L"DEF_F_FIN", L"DEF_L1_0"), L"");
}

// G3 has FINISH=1, LWIN=1, MIRROR=1 and SCREEN=1. The sheet therefore selects 仕上有, offers only 連窓
// 1 and disables it, and checks both boxes. The typed L1 of 16 reaches the entry object but is not
// remembered.
TEST_F(GuiSheetTest, G3RemembersNothingButSeedsTheUsersFile) {
  KelTestUiDriver ui({L"expect title 詳細建具 FIX窓 (G3)", L"expect selected 躯体図 仕上有", L"expect items 連窓 1",
                      L"expect disabled 連窓", L"expect checked 上下反転", L"expect checked 画面指示",
                      L"expect disabled Ｈ", L"expect text Ｈ 900", L"tab 詳細", L"expect text L1 15",
                      L"expect text Ｇ 25", L"set L1 16"});
  ui.Add(ExpectRendered(L"#2036 picture GS\n"));
  ui.Add(L"ok");
  ASSERT_EQ(Main().kelGuiSMain(L"G3"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nType, FTYPE_G);
  EXPECT_EQ(Main().m_nScreen, 1);
  EXPECT_EQ(Main().m_strH, L"900");
  EXPECT_EQ(Main().m_strL1, L"16");
  EXPECT_EQ(Main().m_strG, L"25");
  // A byte-for-byte copy of the template shows that the file was seeded and that nothing was
  // stored into it.
  EXPECT_EQ(Bytes(UserDatPath()), Bytes(TemplateDir() + "/DUZUZADER.DEF"));
}

// H2: a remembered "-9" hides an edit the type locks; the other finish's
// values come in on the next activation; typing is stored even on Cancel.
TEST_F(GuiSheetTest, H2RememberedValuesFollowTheFinish) {
  // The first activation shows the [H2] values: L1 30, L5 12, ｔ１ 5, ｔ６ 6. After 仕上有 is picked, the
  // detail page shows the DEF_H_FIN *_1 values of the template: 42, 56, 72 and 82. L2 stays hidden
  // in both.
  KelTestUiDriver ui({L"expect title 詳細建具 外部扉２ (H2)", L"expect text Ｗ1 850", L"tab 詳細", L"expect text L1 30",
                      L"expect hidden L2", L"expect text L5 12", L"expect text ｔ１ 5", L"expect text ｔ６ 6",
                      L"expect text Ｎ１ 2", L"tab 一般", L"pick 躯体図 仕上有", L"tab 詳細", L"expect text L1 42",
                      L"expect hidden L2", L"expect text L5 56", L"expect text ｔ１ 72", L"expect text ｔ６ 82",
                      L"set L1 35"});
  ui.Add(ExpectRendered(L"#2036 picture HDE\n"));
  ui.Add(L"cancel");
  // A snapshot of the shared file, so that Cancel can be shown to leave it byte-identical.
  const std::string before = Bytes(DatPath());
  EXPECT_EQ(Main().kelGuiSMain(L"H2"), GUIRET_CANCEL);
  ExpectNoErrors(ui);
  // The picked finish stays in the global even though the sheet was cancelled.
  EXPECT_EQ(g_nCurSFinish, 1);
  EXPECT_EQ(Bytes(DatPath()), before);
  // 30 replaces the template's 41: the values shown on the first activation were stored as the 打放
  // ones.
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_H_FIN", L"DEF_L1_0"), L"30");
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_H_FIN", L"DEF_L1_1"), L"35");
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_H_FIN", L"DEF_T1_0"), L"5");
  EXPECT_EQ(Ini(UserDatPath(), L"DEF_H_FIN", L"DEF_L2_0"), L"-9");

  // Opened again with 打放: L2 stays hidden and comes back as "-9".
  KelTestUiDriver ui2({L"tab 詳細", L"expect hidden L2", L"ok"});
  // The second run starts from the files the cancelled run left, so the L1 of 30 and the -9 of L2
  // both come back.
  ASSERT_EQ(Main().kelGuiSMain(L"H2"), GUIRET_OK);
  ExpectNoErrors(ui2);
  EXPECT_EQ(Main().m_strL2, L"-9");
  EXPECT_EQ(Main().m_strL1, L"30");
  // On OK the [H2] section is written, and the hidden L2 is kept as -9.
  EXPECT_EQ(Ini(DatPath(), L"H2", L"L2"), L"-9");
}

// H11 has only the general page, and every L and T value of it is -9. The user's file is still
// never created.
TEST_F(GuiSheetTest, H11OpensAndAcceptsWithoutItsDetailPage) {
  KelTestUiDriver ui({L"expect title 詳細建具 開口１ (H11)", L"expect tab 一般", L"expect text Ｗ1 850",
                      L"expect hidden Ｌ", L"set Ｈ 2200"});
  ui.Add(ExpectRendered(L"#2039 picture H11\n"));
  ui.Add(L"ok");
  ASSERT_EQ(Main().kelGuiSMain(L"H11"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_nNumber, 11);
  EXPECT_EQ(Main().m_strH, L"2200");
  EXPECT_EQ(Main().m_strL1, L"-9");
  EXPECT_FALSE(std::filesystem::exists(UserDatPath()));
}

// Typing into the 躯体図 box leaves it without a selection; OK then keeps
// every value of the page as the sheet set it.
TEST_F(GuiSheetTest, TypedFinishLeavesTheGeneralPageUnchanged) {
  KelTestUiDriver ui({L"set Ｈ 1400", L"set 躯体図 xyz", L"ok"});
  ASSERT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_OK);
  ExpectNoErrors(ui);
  // The typed 1400 is lost, and 1300 comes back from [F14]. 連窓 keeps its stored value of 3.
  EXPECT_EQ(Main().m_strH, L"1300");
  EXPECT_EQ(Main().m_nLWin, 3);
}

// An Ｌ of 0 is refused as a bad value, and Cancel discards the typed 700. Neither run may write to
// the shared file.
TEST_F(GuiSheetTest, F14BadValueAndCancelWriteNoSection) {
  const std::string before = Bytes(DatPath());
  {
    KelTestUiDriver ui({L"set Ｌ 0", L"ok"});
    EXPECT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_BAD_VALUE);
    ExpectNoErrors(ui);
  }
  {
    KelTestUiDriver ui({L"set Ｌ 700", L"cancel"});
    EXPECT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_CANCEL);
    ExpectNoErrors(ui);
  }
  EXPECT_EQ(Bytes(DatPath()), before);
  // FTYPE_NONE shows that neither failed run filled the entry object's type.
  EXPECT_EQ(Main().m_nType, FTYPE_NONE);
}

}  // namespace
