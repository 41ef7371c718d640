// The entry object without sheets: titles, value checks, type strings, the
// result codes, the N rule, edit mode and what an accepted call leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "CKelGuiPropertySheet.h"
#include "CKelGuiSPropertySheet.h"
#include "GuiSheetFixture.h"
#include "KelGuiNumberCheck.h"
#include "KelGuiTypeTitle.h"

namespace {

TEST_F(GuiSheetTest, TitleTableHoldsEveryTypeOnceAndIsSearchedByLetterAndNumber) {
  int nCount = 0;
  for (const TypeTitle& rec : TypeTitleTable) {
    CString strType;
    strType.Format(L"%s%d", rec.szLetter, rec.nNumber);
    EXPECT_EQ(Main().kelGetTitle(strType), CString(rec.szTitle)) << strType.ToUtf8();
    EXPECT_EQ(CString(rec.szTitle).Right(strType.GetLength() + 2), L"(" + strType + L")");
    ++nCount;
  }
  EXPECT_EQ(nCount, 104);

  const struct {
    LPCWSTR type;
    LPCWSTR title;
  } cases[] = {
      {L"A11", L"内片引窓 (A11)"},
      {L"A011", L"内片引窓 (A11)"},
      {L"C24", L"両付両袖フレーム (C24)"},
      {L"E27", L"木枠開口 (E27)"},
      {L"F14", L"オーニング窓 (F14)"},
      {L"H13", L"木枠開口 (H13)"},
      {L"A10", L""},
      {L"E15", L""},
      {L"B1", L""},
      {L"", L""},
      {L"@A11", L""},
      {L"a11", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(Main().kelGetTitle(c.type), CString(c.title)) << CString(c.type).ToUtf8();
}

TEST_F(GuiSheetTest, ValueChecksAcceptOnlyNumberCharacters) {
  const struct {
    LPCWSTR value;
    int general;
    int detail;
  } cases[] = {
      {L"12", 1, 1},   {L"-9", 1, 1},   {L"-1", 1, 1},  {L"0", 0, 1},          {L"", 0, 1},
      {L"12.5", 0, 0}, {L"１２", 0, 0}, {L"12 ", 0, 0}, {L" 12", 0, 0},        {L"--5", 0, 1},
      {L"5-3", 1, 1},  {L"abc", 0, 0},  {L"-", 0, 1},   {L"4294967296", 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Main().kelGnrlNumChkInclude(c.value), c.general) << CString(c.value).ToUtf8();
    EXPECT_EQ(Main().kelDtlNumChkInclude(c.value), c.detail) << CString(c.value).ToUtf8();
  }
}

TEST_F(GuiSheetTest, TypeStringsChooseTheOperationsTypesOnly) {
  const struct {
    bool bFgh;
    LPCWSTR type;
    int result;
    int number;
  } cases[] = {
      {false, L"A11", GUIRET_OK, 11},      {false, L"a11", GUIRET_OK, 11},     {false, L"A011", GUIRET_OK, 11},
      {false, L"c7", GUIRET_OK, 7},        {false, L"B5", GUIRET_NO_TYPE, 0},  {false, L"F14", GUIRET_NO_TYPE, 0},
      {false, L"A10", GUIRET_NO_TYPE, 0},  {false, L"", GUIRET_NO_TYPE, 0},    {false, L"@", GUIRET_NO_TYPE, 0},
      {false, L"@F14", GUIRET_NO_TYPE, 0}, {true, L"F14", GUIRET_OK, 14},      {true, L"f14", GUIRET_OK, 14},
      {true, L"g3", GUIRET_OK, 3},         {true, L"A11", GUIRET_NO_TYPE, 0},  {true, L"", GUIRET_NO_TYPE, 0},
      {true, L"@", GUIRET_NO_TYPE, 0},     {true, L"@A11", GUIRET_NO_TYPE, 0},
  };
  for (const auto& c : cases) {
    Main().m_nNumber = 0;
    Main().kelSetEntFilePath(L"");
    const int nResult = c.bFgh ? Main().kelGuiSMain1(c.type, false) : Main().kelGuiMain1(c.type, false);
    EXPECT_EQ(nResult, c.result) << CString(c.type).ToUtf8();
    EXPECT_EQ(Main().m_nNumber, c.number) << CString(c.type).ToUtf8();
    // The template folder is taken before the type is looked at.
    EXPECT_EQ(Main().kelGetEntFilePath(), Main().m_strCurDir) << CString(c.type).ToUtf8();
  }
  // A011 was read from and written back to [A11].
  EXPECT_EQ(Ini(DatPath(), L"A011", L"FINISH"), L"");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"W"), L"1690");
}

TEST_F(GuiSheetTest, WithoutTemplateFolderNothingIsReadOrWrittenAndTheUserIsTold) {
  KelTestUiDriver ui;
  Main().m_strCurDir = L"";
  const std::string before = Bytes(DatPath());
  EXPECT_EQ(Main().kelGuiMain(L"A11"), GUIRET_CANCEL);
  EXPECT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_CANCEL);
  EXPECT_EQ(Bytes(DatPath()), before);
  EXPECT_EQ(Main().m_nType, FTYPE_NONE);
  EXPECT_EQ(ui.TraceOf(L"MessageBox").size(), 2u);
  CString strDir = L"x";
  EXPECT_EQ(Main().kelGetCurDir(strDir), 0);
  EXPECT_TRUE(strDir.IsEmpty());
}

TEST_F(GuiSheetTest, HiddenRunHandsBackTheStoredValuesAndWritesThemBack) {
  ASSERT_EQ(Main().kelGuiMain1(L"A11", false), GUIRET_OK);
  EXPECT_EQ(Main().m_nType, FTYPE_A);
  EXPECT_EQ(Main().m_nNumber, 11);
  EXPECT_EQ(Main().m_nFinish, 0);
  EXPECT_EQ(Main().m_nLWin, 1);
  EXPECT_EQ(Main().m_nMirror, 1);
  EXPECT_EQ(Main().m_nScreen, 0);
  EXPECT_EQ(Main().m_nDiffer, 0);
  EXPECT_EQ(Main().m_strW, L"1690");
  EXPECT_EQ(Main().m_strW1, L"-9");
  EXPECT_EQ(Main().m_strL, L"-1");
  EXPECT_EQ(Main().m_strL1, L"70");
  // N is the remembered N of finish 打放, not the section's.
  EXPECT_EQ(Main().m_strN, L"35");
  EXPECT_EQ(Main().m_strD, L"100");
  EXPECT_EQ(Main().m_strT1, L"10");
  EXPECT_EQ(Main().m_strFitting, L"建具");
  EXPECT_EQ(Main().m_strFrame1, L"枠1");
  EXPECT_EQ(Main().m_strFrame2, L"枠2");
  EXPECT_EQ(Main().m_strListDst, L"WALL");
  EXPECT_EQ(Ini(DatPath(), L"A11", L"N"), L"35");
  EXPECT_EQ(Ini(DatPath(), L"DEF_LAYER", L"LIST_DST"), L"WALL");

  ASSERT_EQ(Main().kelGuiSMain1(L"H2", false), GUIRET_OK);
  EXPECT_EQ(Main().m_nType, FTYPE_H);
  EXPECT_EQ(Main().m_strH, L"2100");
  EXPECT_EQ(Main().m_strW1, L"850");
  EXPECT_EQ(Main().m_strL2, L"-1");
  EXPECT_EQ(Main().m_strN1, L"2");
  // Members the F/G/H operation does not fill keep the A/C/E values.
  EXPECT_EQ(Main().m_strW, L"1690");
  EXPECT_EQ(Main().m_strN, L"35");
}

// A stored value the sheet refuses after OK (not a number, a size that no
// detail can be drawn from: not finite, beyond the bound, negative other than
// a marker) writes nothing and leaves the members as they were.
TEST_F(GuiSheetTest, BadValueAfterOkWritesNothingAndKeepsTheMembers) {
  const CString nines(L'9', 400);
  const struct {
    LPCWSTR section;
    LPCWSTR key;
    CString value;
    int result;
  } cases[] = {
      {L"A11", L"W1", L"", GUIRET_BAD_VALUE},  {L"A11", L"W1", L"0", GUIRET_BAD_VALUE},
      {L"A11", L"H2", L"x", GUIRET_BAD_VALUE}, {L"A11", L"T1", L"12.5", GUIRET_BAD_VALUE},
      {L"A11", L"W", L"0", GUIRET_BAD_VALUE},  {L"C7", L"W", L"", GUIRET_OK},
      {L"E27", L"H1", L"", GUIRET_BAD_VALUE},  {L"E27", L"T1", L"1.5", GUIRET_BAD_VALUE},
      {L"F14", L"D", L"", GUIRET_OK},          {L"F14", L"D1", L"", GUIRET_BAD_VALUE},
      {L"F14", L"H", L"0", GUIRET_BAD_VALUE},  {L"G3", L"H", L"0", GUIRET_OK},
      {L"H2", L"N2", L"a", GUIRET_BAD_VALUE},

      {L"A11", L"W", nines, GUIRET_BAD_VALUE},
      {L"A11", L"W", L"1000000001", GUIRET_BAD_VALUE},
      {L"A11", L"W", L"1000000000", GUIRET_OK},
      {L"A11", L"W", L"-5", GUIRET_BAD_VALUE},
      {L"A11", L"L1", L"-1", GUIRET_OK},
      {L"A11", L"L1", L"-3", GUIRET_BAD_VALUE},
      {L"A11", L"D", L"99999999999", GUIRET_BAD_VALUE},
      {L"A11", L"T1", L"-7", GUIRET_BAD_VALUE},
      // W given on screen is not taken from the sheet.
      {L"C7", L"W", nines, GUIRET_OK},
      {L"E27", L"W1", L"-1", GUIRET_OK},
      {L"E27", L"H2", L"-4", GUIRET_BAD_VALUE},
      {L"F14", L"H", nines, GUIRET_BAD_VALUE},
      {L"F14", L"L", L"-600", GUIRET_BAD_VALUE},
      {L"F14", L"T6", L"5000000000", GUIRET_BAD_VALUE},
      {L"G3", L"H", nines, GUIRET_OK},
      {L"H2", L"N1", L"-2", GUIRET_BAD_VALUE},
      // A minus inside a number passes the character check; the value is
      // then no whole number as written ("12-00" would be drawn as 12).
      {L"A11", L"W", L"12-00", GUIRET_BAD_VALUE},
      {L"A11", L"D", L"7-0", GUIRET_BAD_VALUE},
      {L"A11", L"T1", L"5-", GUIRET_BAD_VALUE},
      {L"E27", L"H", L"1-1", GUIRET_BAD_VALUE},
      {L"F14", L"H", L"12-00", GUIRET_BAD_VALUE},
      {L"G3", L"T1", L"5-5", GUIRET_BAD_VALUE},
      {L"A11", L"W", L"01690", GUIRET_OK},
      {L"C7", L"W", L"12-00", GUIRET_OK},
  };
  for (const auto& c : cases) {
    SetUp();
    SetIni(DatPath(), c.section, c.key, c.value);
    const std::string before = Bytes(DatPath());
    Main().m_strW = L"kept";
    const bool bFgh = c.section[0] >= L'F';
    const int nResult = bFgh ? Main().kelGuiSMain1(c.section, false) : Main().kelGuiMain1(c.section, false);
    EXPECT_EQ(nResult, c.result) << CString(c.section).ToUtf8() << " " << CString(c.key).ToUtf8() << " "
                                 << c.value.Left(20).ToUtf8();
    if (c.result == GUIRET_BAD_VALUE) {
      EXPECT_EQ(Bytes(DatPath()), before);
      EXPECT_EQ(Main().m_strW, L"kept");
    }
  }
}

// After OK no value is handed on that a detail cannot be drawn from: a
// negative one other than a marker, one that does not read as a finite
// number, one beyond the bound of a billion units.
TEST_F(GuiSheetTest, AcceptedValuesAreMarkersOrDrawableSizes) {
  const struct {
    CString value;
    bool accepted;
  } cases[] = {
      {L"1690", true},       {L"", true},           {L"0", true},         {L"1000000000", true},
      {L"1000000001", false}, {CString(L'9', 400), false}, {L"-9", true},  {L"-1", true},
      {L"-5", false},        {L"--5", false},        {L"-0", false},       {L"-", false},
      {L"12-00", false},     {L"9-00", false},       {L"5-", false},       {L"1-9", false},
      {L"-9-9", false},      {L"-1-", false},        {L"01690", true},     {L"1e3", false},
      {L"12.5", false},      {L"+12", false},        {L" 12", false},      {L"12 ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(KelIsAcceptedValue(c.value), c.accepted) << c.value.Left(20).ToUtf8();
}

// What the detail pages remember while the user types is what OK would take,
// markers left out.
TEST_F(GuiSheetTest, RememberedValuesAreWholeNumbersAsWritten) {
  const struct {
    CString value;
    bool remembered;
  } cases[] = {
      {L"70", true},     {L"", true},      {L"0", true},       {L"-9", false},  {L"-1", false},
      {L"7-0", false},   {L"12-00", false}, {L"7.5", false},   {L"1000000001", false},
  };
  for (const auto& c : cases) EXPECT_EQ(KelIsRememberedValue(c.value), c.remembered) << c.value.ToUtf8();
}

// L1 + L2 may not exceed N for E5 and E10; the file is written and the
// members filled all the same.
TEST_F(GuiSheetTest, NRuleOfE5AndE10) {
  const struct {
    LPCWSTR type;
    LPCWSTR n, l1, l2;
    int result;
  } cases[] = {
      {L"E10", L"100", L"40", L"60", GUIRET_OK},
      {L"E10", L"100", L"40", L"61", GUIRET_N_RULE},
      {L"E5", L"100", L"40", L"60", GUIRET_OK},
      {L"E5", L"100", L"41", L"60", GUIRET_N_RULE},
      {L"E10", L"-9", L"-9", L"-9", GUIRET_OK},
      // Values at the bound: their sum lies beyond it and is still compared.
      {L"E10", L"1000000000", L"1000000000", L"1", GUIRET_N_RULE},
      {L"E4", L"1", L"40", L"60", GUIRET_OK},
  };
  for (const auto& c : cases) {
    // E5 takes N from the remembered value of its finish (仕上有 in the fixture).
    SetIni(DatPath(), c.type, L"N", c.n);
    SetIni(DatPath(), L"DEF_E_FIN", L"DEF_N1", c.n);
    SetIni(DatPath(), c.type, L"L1", c.l1);
    SetIni(DatPath(), c.type, L"L2", c.l2);
    Main().m_strL2 = L"";
    EXPECT_EQ(Main().kelGuiMain1(c.type, false), c.result) << CString(c.type).ToUtf8() << " " << CString(c.l2).ToUtf8();
    EXPECT_EQ(Main().m_strL2, CString(c.l2));
    EXPECT_EQ(Ini(DatPath(), c.type, L"L2"), CString(c.l2));
  }
}

TEST_F(GuiSheetTest, EditModeReadsTheEditSectionsAndWritesNoDataFile) {
  KelTempDir::WriteBytes(ModPath(),
                         "[MOD]\nFINISH=1\nLWIN=1\nMIRROR=0\nSCREEN=0\nW=1500\nW1=-9\nW2=-9\nH=1000\nH1=-9\nH2=-9\n"
                         "L=-1\nL1=60\nL2=-9\nN=12\nD=90\nG=-9\nC=-1\nT1=9\nT2=-9\nT3=-9\nT4=-9\nT5=-9\n"
                         "[MODS]\nFINISH=0\nLWIN=2\nMIRROR=1\nSCREEN=0\nW1=-9\nW2=-9\nH=1400\nH1=-9\nL=500\nL1=19\n"
                         "L2=-9\nD=140\nG=-9\nT1=2\nT2=-9\nT3=-9\nT4=-9\nT5=-9\nD1=-9\nD2=-9\nL3=-1\nL4=10\nL5=-9\n"
                         "L6=-9\nT6=7\nN1=-9\nN2=-9\n"
                         "[DEF_LAYER]\nFITTING=F2\nFRAME1=A\nFRAME2=B\nLIST_DST=W1,W2\n");
  const std::string before = Bytes(DatPath());

  ASSERT_EQ(Main().kelGuiMain1(L"@A11", false), GUIRET_OK);
  EXPECT_EQ(Main().m_nType, FTYPE_A);
  EXPECT_EQ(Main().m_nNumber, 11);
  EXPECT_EQ(Main().m_nFinish, 1);
  EXPECT_EQ(Main().m_strW, L"1500");
  EXPECT_EQ(Main().m_strN, L"12");
  EXPECT_EQ(Main().m_strListDst, L"W1,W2");

  // A lower-case letter after the prefix is taken as its upper-case one.
  ASSERT_EQ(Main().kelGuiSMain1(L"@f14", false), GUIRET_OK);
  EXPECT_EQ(Main().m_nType, FTYPE_F);
  EXPECT_EQ(Main().m_nNumber, 14);
  EXPECT_EQ(Main().m_strH, L"1400");
  EXPECT_EQ(Main().m_strL1, L"19");
  EXPECT_EQ(Main().m_nLWin, 2);
  EXPECT_EQ(Bytes(DatPath()), before);

  // The sheet of edit mode is titled as the type.
  KelTestUiDriver ui({L"expect title 詳細建具 内片引窓 (A11)", L"ok"});
  EXPECT_EQ(Main().kelGuiMain1(L"@A11", true), GUIRET_OK);
  EXPECT_TRUE(ui.ErrorLines().empty());
  EXPECT_EQ(Bytes(DatPath()), before);

  std::filesystem::remove(ModPath());
  EXPECT_EQ(Main().kelGuiMain1(L"@A11", false), GUIRET_NO_TYPE);
}

// The installed data opens the types a user meets first, values passing
// their checks as they stand.
TEST_F(GuiSheetTest, InstalledDataOpensTheCommonTypes) {
  std::filesystem::copy_file(KEL_EXAMPLES_DIR "/data/DUZUZADER.DAT", DatPath(),
                             std::filesystem::copy_options::overwrite_existing);
  for (LPCWSTR pszType : {L"A11", L"C7", L"E4", L"E27", L"F14", L"G3", L"H2", L"H11"}) {
    const bool bFgh = pszType[0] >= L'F';
    const int nResult = bFgh ? Main().kelGuiSMain1(pszType, false) : Main().kelGuiMain1(pszType, false);
    EXPECT_EQ(nResult, GUIRET_OK) << CString(pszType).ToUtf8();
    EXPECT_EQ(Main().m_nNumber, _wtol(pszType + 1)) << CString(pszType).ToUtf8();
  }
}

TEST_F(GuiSheetTest, PagesAreMadeByTheirRunTimeClasses) {
  for (const CRuntimeClass* pClass : {RUNTIME_CLASS(CKelGuiProPageGeneral1), RUNTIME_CLASS(CKelGuiProPageGeneral2),
                                      RUNTIME_CLASS(CKelGuiProPageDetail), RUNTIME_CLASS(CKelGuiProPageLayer1),
                                      RUNTIME_CLASS(CKelGuiSProPageGeneral1), RUNTIME_CLASS(CKelGuiSProPageGeneral2),
                                      RUNTIME_CLASS(CKelGuiSProPageDetail)}) {
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(pObject, nullptr) << pClass->m_lpszClassName;
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CPropertyPage))) << pClass->m_lpszClassName;
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    delete pObject;
  }
  CKelGuiPropertySheet sheet(L"", nullptr);
  EXPECT_TRUE(sheet.IsKindOf(RUNTIME_CLASS(CPropertySheet)));
}

TEST_F(GuiSheetTest, FactoryMakesAnObjectTheCallerDeletesThroughItsBase) {
  CKelGuiMainBase* pMain = CreateCKelGuiMain();
  ASSERT_NE(pMain, nullptr);
  EXPECT_EQ(pMain->SetLayerInfo(L"0,A"), 1);
  EXPECT_EQ(pMain->m_strFrame2LayerInfo, L"0,A");
  delete pMain;
}

}  // namespace
