// The fitting record's strings: their order and format, and reading lines back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "CKelARXDialogue.h"
#include "DbResbuf.h"

namespace {

TEST(FittingRecordStrings, FormatsFiftyStringsInStoredOrder) {
  CKelARXDialogue dlg;
  dlg.m_strDialogType = L"A11";
  dlg.m_strD1 = L"15";
  dlg.m_strPrmT6 = L"6";
  dlg.m_strListDst = L"壁,W1-WALL";
  dlg.m_ptPreBase[0] = 1.5;
  dlg.m_ptPreBase[1] = -2.25;
  // The third coordinate is set only to show that it is never written: the expected PREBASE string
  // below carries just x and y.
  dlg.m_ptPreBase[2] = 99.0;
  dlg.m_dPreMove = 30.0;
  dlg.m_nPreSide = -1;
  dlg.m_dPreObjAng = 1.5707963;
  dlg.m_nPreOpSt = 0;

  CStringArray arr;
  dlg.FormatRecordStrings(arr);
  ASSERT_EQ(arr.GetSize(), 50);
  // The keys in their stored order. Entry i of the formatted array must begin with keys[i]
  // followed by "=", so any reordering, dropped key or added key fails here.
  const wchar_t* keys[50] = {
      L"DIALOGTYPE", L"FINISH",    L"LWIN",    L"DIFFER",    L"MIRROR",   L"SCREEN",  L"W0",      L"W1",     L"W2",
      L"H0",         L"H1",        L"H2",      L"L0",        L"L1",       L"L2",      L"27N",     L"27G",    L"27T1",
      L"27T2",       L"PRMN",      L"PRMD",    L"PRMG",      L"PRMC",     L"PRMT1",   L"PRMT2",   L"PRMT3",  L"PRMT4",
      L"PRMT5",      L"D1",        L"D2",      L"PRML3",     L"PRML4",    L"PRML5",   L"PRML6",   L"PRMT6",  L"PRMN1",
      L"PRMN2",      L"FITTING",   L"FRAME1",  L"FRAME2",    L"LIST_DST", L"PREBASE", L"PREMOVE", L"PREIND", L"PREINS",
      L"PRESIDE",    L"PREOBJANG", L"PREOPST", L"PREBREAKS", L"PREBREAKE"};
  for (int i = 0; i < 50; ++i) {
    CString prefix = CString(keys[i]) + L"=";
    // Only the key part is compared, so the values need not be spelled out for all fifty entries.
    // The exact values are checked for a few chosen indices below.
    EXPECT_EQ(arr[i].Left(prefix.GetLength()), prefix) << i;
  }
  EXPECT_EQ(arr[0], L"DIALOGTYPE=A11");
  // A string member that was never set is written with an empty value, not left out.
  EXPECT_EQ(arr[1], L"FINISH=");
  EXPECT_EQ(arr[28], L"D1=15");
  EXPECT_EQ(arr[34], L"PRMT6=6");
  EXPECT_EQ(arr[40], L"LIST_DST=壁,W1-WALL");
  // Doubles are written with six decimals. For example, 1.5 becomes 1.500000, and 1.5707963 below
  // rounds to 1.570796.
  EXPECT_EQ(arr[41], L"PREBASE=1.500000,-2.250000");
  EXPECT_EQ(arr[42], L"PREMOVE=30.000000");
  EXPECT_EQ(arr[45], L"PRESIDE=-1");
  EXPECT_EQ(arr[46], L"PREOBJANG=1.570796");
  EXPECT_EQ(arr[47], L"PREOPST=0");
}

// ApplyRecordLine is fed one line at a time. Lines with no "=" or with an unknown key change
// nothing, a later line for a key overwrites an earlier one, and PREINS is never read back.
TEST(FittingRecordStrings, ReadsLinesBack) {
  CKelARXDialogue dlg;
  dlg.m_strPrmN = L"keep";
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
      L"PREIND= 1.5 , 2.5 ,3.5",
      L"PREBREAKS=-3,-4",
      L"PREINS=100,100",  // written, not read back
      L"PREMOVE=12.5",
      L"PRESIDE=-1",
      L"PREOBJANG=3.14159265",
      L"PREOPST=7",
      L"LIST_DST=A=B,C",  // value after the first "="
  };
  for (const wchar_t* l : lines) dlg.ApplyRecordLine(l);

  // Keys are matched whole, so "PRMN1=" leaves PRMN at its earlier value.
  EXPECT_EQ(dlg.m_strPrmN, L"keep");
  EXPECT_EQ(dlg.m_strPrmN1, L"");
  EXPECT_EQ(dlg.m_strFrame1, L"W1-WALL");
  EXPECT_EQ(dlg.m_strW1, L"");
  EXPECT_EQ(dlg.m_strFitting, L"建具");
  EXPECT_EQ(dlg.m_strDialogType, L"E27");
  EXPECT_DOUBLE_EQ(dlg.m_ptPreInd[0], 1.5);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreInd[1], 2.5);
  // Only two coordinates are taken from "1.5 , 2.5 ,3.5", with the spaces accepted. The third
  // keeps its starting 0, not 3.5.
  EXPECT_DOUBLE_EQ(dlg.m_ptPreInd[2], 0.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBreakS[0], -3.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreBreakS[1], -4.0);
  // m_ptPreIns keeps 5 and 6 even though PREINS=100,100 was applied.
  EXPECT_DOUBLE_EQ(dlg.m_ptPreIns[0], 5.0);
  EXPECT_DOUBLE_EQ(dlg.m_ptPreIns[1], 6.0);
  EXPECT_DOUBLE_EQ(dlg.m_dPreMove, 12.5);
  EXPECT_EQ(dlg.m_nPreSide, -1);
  EXPECT_DOUBLE_EQ(dlg.m_dPreObjAng, 3.14159265);
  EXPECT_EQ(dlg.m_nPreOpSt, 7);
  EXPECT_EQ(dlg.m_strListDst, L"A=B,C");
}

// Every line the writer formats, applied to a fresh object, gives back the values that were set.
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
  // The angle comes back only to within 1e-6, because six decimals are written: 4.71238898 is
  // stored as 4.712389, which is off by 2e-8.
  EXPECT_NEAR(b.m_dPreObjAng, 4.71238898, 1e-6);
  EXPECT_EQ(b.m_nPreSide, 1);
}

}  // namespace

namespace {

// A record as the writer formats it, with one key's line replaced (a null
// value drops the line) and further lines after it.
CStringArray RecordWith(const wchar_t* pszKey, const wchar_t* pszValue, std::initializer_list<const wchar_t*> later) {
  // These placement values make the unchanged record sound, so each case below tests just the one
  // line it replaces or adds.
  CKelARXDialogue dlg;
  dlg.m_ptPreBase[0] = 1200;
  dlg.m_ptPreBase[1] = -350.5;
  dlg.m_dPreMove = 30;
  dlg.m_ptPreInd[0] = 1300;
  dlg.m_nPreSide = -1;
  dlg.m_dPreObjAng = 1.5707963;
  dlg.m_ptPreBreakE[0] = 2000;
  CStringArray formatted, out;
  dlg.FormatRecordStrings(formatted);
  // With no key, the prefix is never used, and the loop copies every formatted line as it is.
  const CString strPrefix = pszKey ? CString(pszKey) + L"=" : CString();
  for (INT_PTR i = 0; i < formatted.GetSize(); ++i) {
    // The prefix includes "=", so one key does not match a longer key that starts with it: "PRMN="
    // does not match "PRMN1=".
    if (pszKey && formatted[i].Find(strPrefix) == 0) {
      // A null value drops the key's line altogether, which is how a missing key is tested.
      if (pszValue) out.Add(strPrefix + pszValue);
    } else {
      out.Add(formatted[i]);
    }
  }
  // Lines appended here come after the formatted ones, so each is the last line of its key.
  for (const wchar_t* line : later) out.Add(line);
  return out;
}

// IsSoundPlacement must accept or reject the whole record. The cases show the rules: PRESIDE must
// read exactly as 1 or -1, coordinates past 1e9 in size are rejected, nan, inf, hex and trailing
// text fail, and PREBASE needs at least two values.
TEST(FittingRecordCheck, APlacementThatDoesNotReadRightIsNoRecord) {
  struct Case {
    const wchar_t* key;
    const wchar_t* value;  // null: the line is missing
    std::initializer_list<const wchar_t*> later;
    bool sound;
  };
  const Case cases[] = {
      {nullptr, nullptr, {}, true},
      {L"PRESIDE", L"1", {}, true},
      {L"PRESIDE", L"0", {}, false},
      {L"PRESIDE", L"2", {}, false},
      {L"PRESIDE", L"99999999", {}, false},
      {L"PRESIDE", L"1.5", {}, false},
      {L"PRESIDE", L"", {}, false},
      {L"PRESIDE", nullptr, {}, false},
      {L"PREBASE", L"", {}, false},
      {L"PREBASE", L"1.5", {}, false},
      {L"PREBASE", L"1e300,1e300", {}, false},
      {L"PREBASE", L"1000000001,0", {}, false},
      {L"PREBASE", L"-1000000000,1000000000", {}, true},
      {L"PREBASE", L"nan,0", {}, false},
      {L"PREBASE", L"inf,0", {}, false},
      {L"PREBASE", L"12abc,0", {}, false},
      {L"PREBASE", L",5", {}, false},
      {L"PREBASE", L" 1.5 , 2.5 ", {}, true},
      {L"PREBASE", L"1.5,2.5,3.5", {}, true},
      {L"PREBASE", nullptr, {}, false},
      {L"PREMOVE", L"-1e300", {}, false},
      {L"PREMOVE", L"", {}, false},
      {L"PREMOVE", L"-12.5", {}, true},
      {L"PREIND", L"1e12,0", {}, false},
      {L"PREIND", nullptr, {}, false},
      {L"PREOBJANG", L"nan", {}, false},
      {L"PREOPST", L"x", {}, false},
      {L"PREBREAKS", L"0,-1e10", {}, false},
      {L"PREBREAKE", nullptr, {}, false},
      // The insertion point is not read back: nothing of it moves the detail.
      {L"PREINS", L"1e300,1e300", {}, true},
      // The last line of a key is the one the reader takes.
      {nullptr, nullptr, {L"PRESIDE=0"}, false},
      {L"PRESIDE", L"0", {L"PRESIDE=1"}, true},
      {nullptr, nullptr, {L"PREBASE=1e300,0"}, false},
      // Read as one number, as an int up to its first other character: no side.
      {L"PRESIDE", L"10e-1", {}, false},
      {L"PRESIDE", L"-10e-1", {}, false},
      {L"PRESIDE", L"0.99999999999999999999", {}, false},
      {L"PRESIDE", L"-0.1e1", {}, false},
      {L"PRESIDE", L"1.0", {}, false},
      {L"PRESIDE", L"+1", {}, false},
      {L"PRESIDE", L"1x", {}, false},
      {L"PRESIDE", L"01", {}, true},
      {L"PRESIDE", L" -1 ", {}, true},
      {L"PREOPST", L"10e-1", {}, false},
      {L"PREOPST", L"0.1e1", {}, false},
      {L"PREOPST", L"99999999999", {}, false},
      {L"PREOPST", L"-3", {}, true},
      {L"PREMOVE", L"5e2", {}, true},
      {L"PREMOVE", L"0x1f4", {}, false},
      {L"PREBASE", L"0x3e8,0", {}, false},
      {L"PREBASE", L"1e3,-.5", {}, true},
  };
  // Each case builds its record from scratch, so no case leaks into the next.
  for (const Case& c : cases) {
    const CStringArray record = RecordWith(c.key, c.value, c.later);
    // The result is a BOOL, and comparing it with FALSE turns it into a bool for the check.
    EXPECT_EQ(CKelARXDialogue::IsSoundPlacement(record) != FALSE, c.sound)
        << (c.key ? CString(c.key).ToUtf8() : "-") << "=" << (c.value ? CString(c.value).ToUtf8() : "(missing)")
        << (c.later.size() ? " then " + CString(*c.later.begin()).ToUtf8() : "");
  }
}

// HasRecordItemCodes accepts an empty list, or a 1001 application item followed only by 1000
// strings. Any other code, or 1001 anywhere but first, fails.
TEST(FittingRecordCheck, OnlyTheCodesTheWriterGivesAreARecord) {
  struct Case {
    const char* name;
    std::vector<int> codes;
    bool sound;
  };
  const Case cases[] = {
      {"no data", {}, true},
      {"application, then strings", {1001, 1000, 1000}, true},
      {"application only", {1001}, true},
      {"a real among the strings", {1001, 1000, 1040}, false},
      {"a point among the strings", {1001, 1010, 1000}, false},
      {"a handle among the strings", {1001, 1000, 1005}, false},
      {"a second application item", {1001, 1000, 1001}, false},
      {"a string where the application belongs", {1000, 1000}, false},
  };
  for (const Case& c : cases) {
    resbuf* pHead = nullptr;
    // A pointer to the next link lets each new item be appended without a separate case for the
    // head.
    resbuf** ppNext = &pHead;
    for (int code : c.codes) {
      *ppNext = odutNewRb(code);
      // Only codes below 1010 (1000, 1001 and 1005) are given a string value. The point and real
      // items carry none.
      if (code < 1010) (*ppNext)->resval.rstring = odutNewString(L"W0=1650");
      ppNext = &(*ppNext)->rbnext;
    }
    EXPECT_EQ(CKelARXDialogue::HasRecordItemCodes(pHead) != FALSE, c.sound) << c.name;
    // The whole chain is released in one call. An empty case built no list, so there is nothing to
    // release.
    if (pHead) odutRelRb(pHead);
  }
}

// The check and the reader take a placement value through one reading: what
// passes is what the detail is placed by, and a line that does not pass sets
// nothing.
TEST(FittingRecordCheck, WhatPassesIsWhatTheDetailIsPlacedBy) {
  struct Case {
    const wchar_t* key;
    const wchar_t* value;
    bool sound;
    double placed;  // the member's value after the record is read, when sound
  };
  const Case cases[] = {
      {L"PRESIDE", L"1", true, 1},          {L"PRESIDE", L"01", true, 1},
      {L"PRESIDE", L"-1", true, -1},        {L"PRESIDE", L"10e-1", false, 0},
      {L"PRESIDE", L"-10e-1", false, 0},    {L"PRESIDE", L"0.99999999999999999999", false, 0},
      {L"PRESIDE", L"-0.1e1", false, 0},    {L"PREOPST", L"10e-1", false, 0},
      {L"PREOPST", L"4", true, 4},          {L"PREMOVE", L"5e2", true, 500},
      {L"PREMOVE", L"0x1f4", false, 0},     {L"PREMOVE", L"500abc", false, 0},
      {L"PREBASE", L"1e3,0", true, 1000},   {L"PREBASE", L"1.5", false, 0},
      {L"PREBASE", L",6", false, 0},        {L"PREBASE", L"0x3e8,0", false, 0},
  };
  // This maps a key to the member it sets, read as a double. Any key not listed falls through to
  // PREBASE's x.
  auto member = [](const CKelARXDialogue& d, const CString& key) -> double {
    if (key == L"PRESIDE") return d.m_nPreSide;
    if (key == L"PREOPST") return d.m_nPreOpSt;
    if (key == L"PREMOVE") return d.m_dPreMove;
    return d.m_ptPreBase[0];
  };
  for (const Case& c : cases) {
    const std::string what = CString(c.key).ToUtf8() + "=" + CString(c.value).ToUtf8();
    const CStringArray record = RecordWith(c.key, c.value, {});
    EXPECT_EQ(CKelARXDialogue::IsSoundPlacement(record) != FALSE, c.sound) << what;

    CKelARXDialogue read;
    // All four members start at 7, which no case places, so a rejected line shows up as an
    // unchanged 7.
    read.m_nPreSide = 7;
    read.m_nPreOpSt = 7;
    read.m_dPreMove = 7;
    read.m_ptPreBase[0] = 7;
    const CString line = CString(c.key) + L"=" + c.value;
    // ApplyRecordLine's result must agree with the check: a line the check rejects is not taken.
    EXPECT_EQ(read.ApplyRecordLine(line) != FALSE, c.sound) << what;
    // For example, PREMOVE=5e2 places 500 and PRESIDE=01 places 1. PRESIDE=10e-1 leaves the 7 in
    // place.
    EXPECT_EQ(member(read, c.key), c.sound ? c.placed : 7.0) << what;
  }
}

// A dimension of a record is empty or a whole number as written, as the
// sheets and the engines read it; the sheet then refuses one it may not take.
TEST(FittingRecordCheck, DimensionsAreWholeNumbersAsWritten) {
  struct Case {
    std::vector<const wchar_t*> lines;  // after a sound A11 record
    bool sound;
  };
  // Four hundred nines is too large for any integer type, yet the check passes it as a whole
  // number.
  const std::wstring nines = L"W0=" + std::wstring(400, L'9');
  const Case cases[] = {
      {{}, true},
      {{L"W0=12-00"}, false},
      {{L"W0=1690.5"}, false},
      {{L"W0=1.69e3"}, false},
      {{L"W0= 1690"}, false},
      {{L"W0=+1690"}, false},
      {{L"W0=-"}, false},
      {{L"W0=--5"}, false},
      {{L"PRMN2=7-0"}, false},
      {{L"27T2=x"}, false},
      {{L"PRMT5=5-"}, false},
      {{L"W0=01690"}, true},
      {{L"W0=-5"}, true},
      {{L"W0="}, true},
      {{L"PRML6=-1"}, true},
      // Read whole; the sheet refuses it as beyond the bound.
      {{nines.c_str()}, true},
      // The last line of a key counts.
      {{L"W0=12-00", L"W0=1690"}, true},
      {{L"W0=1690", L"W0=12-00"}, false},
      // The width given on screen is neither checked nor drawn from.
      {{L"SCREEN=1", L"W0=12-00"}, true},
      {{L"SCREEN=0", L"W0=12-00"}, false},
      {{L"SCREEN=1", L"H0=12-00"}, false},
      {{L"DIALOGTYPE=F14", L"SCREEN=1", L"H0=abc"}, true},
      {{L"DIALOGTYPE=g3", L"SCREEN=1", L"W0=abc"}, false},
      {{L"DIALOGTYPE=c7", L"SCREEN=1", L"W0=abc"}, true},
  };
  for (const Case& c : cases) {
    CStringArray record;
    // This base record is sound: type A11 with SCREEN=0, and whole-number dimensions including the
    // negative PRMT5=-9.
    for (const wchar_t* line : {L"DIALOGTYPE=A11", L"SCREEN=0", L"W0=1690", L"H0=100", L"PRMN=70", L"PRMT5=-9"})
      record.Add(line);
    std::string what;
    for (const wchar_t* line : c.lines) {
      record.Add(line);
      what += CString(line).ToUtf8() + " ";
    }
    // The cases show that whether a bad W0 or H0 counts depends on SCREEN and on DIALOGTYPE,
    // including its letter case: c7 passes where g3 fails.
    EXPECT_EQ(CKelARXDialogue::HasSoundDimensions(record) != FALSE, c.sound) << what;
  }
}

}  // namespace
