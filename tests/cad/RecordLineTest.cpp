// The fitting record's strings: their order and format, and reading lines back.
#include <gtest/gtest.h>

#include "CKelARXDialogue.h"

namespace {

TEST(FittingRecordStrings, FormatsFiftyStringsInStoredOrder) {
  CKelARXDialogue dlg;
  dlg.m_strDialogType = L"A11";
  dlg.m_strD1 = L"15";
  dlg.m_strPrmT6 = L"6";
  dlg.m_strListDst = L"壁,W1-WALL";
  dlg.m_ptPreBase[0] = 1.5;
  dlg.m_ptPreBase[1] = -2.25;
  dlg.m_ptPreBase[2] = 99.0;
  dlg.m_dPreMove = 30.0;
  dlg.m_nPreSide = -1;
  dlg.m_dPreObjAng = 1.5707963;
  dlg.m_nPreOpSt = 0;

  CStringArray arr;
  dlg.FormatRecordStrings(arr);
  ASSERT_EQ(arr.GetSize(), 50);
  const wchar_t* keys[50] = {
      L"DIALOGTYPE", L"FINISH",    L"LWIN",    L"DIFFER",    L"MIRROR",   L"SCREEN",  L"W0",      L"W1",     L"W2",
      L"H0",         L"H1",        L"H2",      L"L0",        L"L1",       L"L2",      L"27N",     L"27G",    L"27T1",
      L"27T2",       L"PRMN",      L"PRMD",    L"PRMG",      L"PRMC",     L"PRMT1",   L"PRMT2",   L"PRMT3",  L"PRMT4",
      L"PRMT5",      L"D1",        L"D2",      L"PRML3",     L"PRML4",    L"PRML5",   L"PRML6",   L"PRMT6",  L"PRMN1",
      L"PRMN2",      L"FITTING",   L"FRAME1",  L"FRAME2",    L"LIST_DST", L"PREBASE", L"PREMOVE", L"PREIND", L"PREINS",
      L"PRESIDE",    L"PREOBJANG", L"PREOPST", L"PREBREAKS", L"PREBREAKE"};
  for (int i = 0; i < 50; ++i) {
    CString prefix = CString(keys[i]) + L"=";
    EXPECT_EQ(arr[i].Left(prefix.GetLength()), prefix) << i;
  }
  EXPECT_EQ(arr[0], L"DIALOGTYPE=A11");
  EXPECT_EQ(arr[1], L"FINISH=");
  EXPECT_EQ(arr[28], L"D1=15");
  EXPECT_EQ(arr[34], L"PRMT6=6");
  EXPECT_EQ(arr[40], L"LIST_DST=壁,W1-WALL");
  EXPECT_EQ(arr[41], L"PREBASE=1.500000,-2.250000");
  EXPECT_EQ(arr[42], L"PREMOVE=30.000000");
  EXPECT_EQ(arr[45], L"PRESIDE=-1");
  EXPECT_EQ(arr[46], L"PREOBJANG=1.570796");
  EXPECT_EQ(arr[47], L"PREOPST=0");
}

TEST(FittingRecordStrings, ReadsLinesBack) {
  CKelARXDialogue dlg;
  dlg.m_strPrmN = L"keep";
  dlg.m_ptPreBase[0] = 7;
  dlg.m_ptPreBase[1] = 8;
  dlg.m_ptPreBase[2] = 9;
  dlg.m_ptPreIns[0] = 5;
  dlg.m_ptPreIns[1] = 6;

  const wchar_t* lines[] = {
      L"KELVRA",  // no "=": not a record line
      L"PRMN1=",  // sets only PRMN1, not PRMN
      L"PRMN2=",
      L"FRAME1=W1-WALL",  // a value holding another key's name
      L"FITTING=建具",
      L"UNKNOWN=1",
      L"DIALOGTYPE=C5",
      L"DIALOGTYPE=E27",  // a later line wins
      L"PREBASE=1.5",     // only x; y kept; z becomes 0
      L"PREIND= 1.5 , 2.5 ,3.5",
      L"PREBREAKS=-3,-4",
      L"PREBREAKE=,6",    // empty first part reads as 0
      L"PREINS=100,100",  // written, not read back
      L"PREMOVE=12.5abc",
      L"PRESIDE=-1",
      L"PREOBJANG=3.14159265",
      L"PREOPST=7",
      L"LIST_DST=A=B,C",  // value after the first "="
  };
  for (const wchar_t* l : lines) dlg.ApplyRecordLine(l);

  EXPECT_EQ(dlg.m_strPrmN, L"keep");
  EXPECT_EQ(dlg.m_strPrmN1, L"");
  EXPECT_EQ(dlg.m_strFrame1, L"W1-WALL");
  EXPECT_EQ(dlg.m_strW1, L"");
  EXPECT_EQ(dlg.m_strFitting, L"建具");
  EXPECT_EQ(dlg.m_strDialogType, L"E27");
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBase[0], 1.5);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBase[1], 8.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBase[2], 0.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreInd[0], 1.5);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreInd[1], 2.5);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreInd[2], 0.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBreakS[0], -3.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBreakS[1], -4.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBreakE[0], 0.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBreakE[1], 6.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreIns[0], 5.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreIns[1], 6.0);
  EXPECT_DOUBLE_EQ(dlg.m_dPreMove, 12.5);
  EXPECT_EQ(dlg.m_nPreSide, -1);
  EXPECT_DOUBLE_EQ(dlg.m_dPreObjAng, 3.14159265);
  EXPECT_EQ(dlg.m_nPreOpSt, 7);
  EXPECT_EQ(dlg.m_strListDst, L"A=B,C");
}

TEST(FittingRecordStrings, RoundTripThroughStrings) {
  CKelARXDialogue a;
  a.m_strDialogType = L"H12";
  a.m_strScreen = L"網戸";
  a.m_strPrmL5 = L"-9";
  a.m_strFrame2 = L"枠2";
  a.m_ptPreInd[0] = -1234.5;
  a.m_ptPreInd[1] = 0.125;
  a.m_ptPreBreakE[0] = 10;
  a.m_ptPreBreakE[1] = 20;
  a.m_dPreObjAng = 4.71238898;
  a.m_nPreSide = 1;
  CStringArray arr;
  a.FormatRecordStrings(arr);

  CKelARXDialogue b;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) b.ApplyRecordLine(arr[i]);
  EXPECT_EQ(b.m_strDialogType, L"H12");
  EXPECT_EQ(b.m_strScreen, L"網戸");
  EXPECT_EQ(b.m_strPrmL5, L"-9");
  EXPECT_EQ(b.m_strFrame2, L"枠2");
  EXPECT_DOUBLE_EQ(b.m_ptPreInd[0], -1234.5);
  EXPECT_DOUBLE_EQ(b.m_ptPreInd[1], 0.125);
  EXPECT_DOUBLE_EQ(b.m_ptPreBreakE[1], 20.0);
  EXPECT_NEAR(b.m_dPreObjAng, 4.71238898, 1e-6);
  EXPECT_EQ(b.m_nPreSide, 1);
}

}  // namespace
