// The parameter records against ini files in a temporary data folder.
#include <gtest/gtest.h>

#include "CKelGuiSParamFile.h"
#include "CKelParamFile.h"
#include "KelTempDir.h"

namespace {

// Each test gets its own temporary folder. Dat names the data file in that folder, and Ace and Fgh
// return records already set to a letter, a number and that folder.
class ParamFileTest : public ::testing::Test {
 protected:
  CString Dir() const { return CString::FromUtf8(tmp.Path().string()); }
  std::string Dat() const { return tmp / "DUZUZADER.DAT"; }
  void WriteDat(const std::string& text) { KelTempDir::WriteBytes(Dat(), text); }
  // Ace builds the record used for letters A, C and E; Fgh builds the one used for F, G and H.
  CKelParamFile Ace(const wchar_t* letter, int number) {
    CKelParamFile r;
    r.m_strTypeLetter = letter;
    r.m_nTypeNumber = number;
    r.SetDataDir(Dir());
    return r;
  }
  CKelGuiSParamFile Fgh(const wchar_t* letter, int number) {
    CKelGuiSParamFile r;
    r.m_strTypeLetter = letter;
    r.m_nTypeNumber = number;
    r.SetDataDir(Dir());
    return r;
  }
  // tmp lives as long as the fixture, so the folder stays in place for every record a test makes.
  KelTempDir tmp;
};

// A full A/C/E key set without FINISH, which each test puts in front. The FITTING key here is
// never taken: fitting is read only from DEF_LAYER.
const char* const kAceSection =
    "LWIN=1\nMIRROR=0\nSCREEN=0\nW=1800\nW1=10\nW2=-9\nH=1200\nH1=-1\nH2=5\nL=-9\nL1=6\nL2=-9\n"
    "N=70\nD=40\nG=10\nC=15\nT1=1\nT2=2\nT3=3\nT4=4\nT5=-9\nFITTING=NOT_THIS\n";
// The layer section always comes last, after any remembered-value sections.
const char* const kLayers = "[DEF_LAYER]\nFITTING=建具\nFRAME1=枠1\nFRAME2=枠2\nLIST_DST=WALL,WALL2\n";

// N comes from DEF_N0 or DEF_N1, chosen by finish, but only when that value is non-empty. For
// example, finish 1 gives 40 instead of N=70, and finish 2 counts as 0 and gives 30. DEF_D is used
// only for C. E4 uses DEF_E_FIN while E6 keeps N.
TEST_F(ParamFileTest, RememberedValuesByLetterAndFinish) {
  struct Case {
    const char* name;
    const wchar_t* letter;
    int number;
    const char* finish;
    const char* fin;  // remembered-value sections
    const wchar_t* n;
    const wchar_t* d;
  };
  const Case cases[] = {
      {"A finish 1 takes DEF_N1", L"A", 11, "1", "[DEF_A_FIN]\nDEF_N0=30\nDEF_N1=40\n", L"40", L"40"},
      {"A with empty DEF_N1 reads N", L"A", 11, "1", "[DEF_A_FIN]\nDEF_N0=30\nDEF_N1=\n", L"70", L"40"},
      {"A never reads DEF_D", L"A", 11, "0", "[DEF_A_FIN]\nDEF_N0=30\n[DEF_C_FIN]\nDEF_D0=99\n", L"30", L"40"},
      {"finish other than 1 is 0", L"A", 11, "2", "[DEF_A_FIN]\nDEF_N0=30\nDEF_N1=40\n", L"30", L"40"},
      {"C takes N and D each alone", L"C", 7, "0", "[DEF_C_FIN]\nDEF_N0=\nDEF_D0=22\n", L"70", L"22"},
      {"C finish 1", L"C", 7, "1", "[DEF_C_FIN]\nDEF_N1=31\nDEF_D1=23\n", L"31", L"23"},
      {"E4 applies DEF_E_FIN", L"E", 4, "0", "[DEF_E_FIN]\nDEF_N0=55\n", L"55", L"40"},
      {"E6 ignores DEF_E_FIN", L"E", 6, "0", "[DEF_E_FIN]\nDEF_N0=55\n", L"70", L"40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every section is named X, so the record's letter and number, not the section name, decide
    // which remembered values apply.
    WriteDat(std::string("[X]\nFINISH=") + c.finish + "\n" + kAceSection + c.fin + kLayers);
    CKelParamFile r = Ace(c.letter, c.number);
    ASSERT_EQ(r.ReadDat(L"X"), 1);
    EXPECT_EQ(r.m_strN, CString(c.n));
    EXPECT_EQ(r.m_strD, CString(c.d));
  }
}

TEST_F(ParamFileTest, AceReadFillsEveryMemberAndLayersOnlyFromTheirSection) {
  WriteDat(std::string("[A11]\nFINISH=0\n") + kAceSection + kLayers);
  CKelParamFile r = Ace(L"A", 11);
  // m_str27G is preset so the test can show that a type other than E27 leaves the E27 members
  // alone.
  r.m_str27G = L"keep";
  ASSERT_EQ(r.ReadDat(L"A11"), 1);
  EXPECT_EQ(r.m_strW, CString(L"1800"));
  EXPECT_EQ(r.m_strW2, CString(L"-9"));
  EXPECT_EQ(r.m_strH1, CString(L"-1"));
  EXPECT_EQ(r.m_strT4, CString(L"4"));
  EXPECT_EQ(r.m_strT5, CString(L"-9"));
  EXPECT_EQ(r.m_strFitting, CString(L"建具"));
  EXPECT_EQ(r.m_strListDst, CString(L"WALL,WALL2"));
  EXPECT_EQ(r.m_str27G, CString(L"keep"));  // not E27
  EXPECT_TRUE(r.m_strDiffer.IsEmpty());
}

TEST_F(ParamFileTest, FailedReadsChangeNothing) {
  const char* files[] = {
      "",                       // no such section
      "[A11]\nFINISH=\nW=5\n",  // FINISH present but empty
      "[A11]\nW=5\n",           // no FINISH
  };
  for (const char* f : files) {
    SCOPED_TRACE(f);
    WriteDat(f);
    CKelParamFile r = Ace(L"A", 11);
    r.m_strW = L"old";
    EXPECT_EQ(r.ReadDat(L"A11"), 0);
    // A failed read returns 0 before any member is assigned.
    EXPECT_EQ(r.m_strW, CString(L"old"));
  }
  // With the file removed altogether, the read also returns 0.
  std::filesystem::remove(Dat());
  CKelParamFile missing = Ace(L"A", 11);
  EXPECT_EQ(missing.ReadDat(L"A11"), 0);
}

// For E27, the W1, H, H2 and L1 keys land in m_str27G, m_str27N, m_str27T1 and m_str27T2, while N
// stays in m_strN. WriteDat then copies m_str27N into m_strN, so 50 replaces 1 and is read back.
TEST_F(ParamFileTest, E27KeepsItsValuesUnderOtherKeysAndWritesN) {
  WriteDat("[E27]\nFINISH=0\nW1=30\nH=50\nH2=5\nL1=6\nN=1\n");
  CKelParamFile r = Ace(L"E", 27);
  ASSERT_EQ(r.ReadDat(L"E27"), 1);
  EXPECT_EQ(r.m_str27G, CString(L"30"));
  EXPECT_EQ(r.m_str27N, CString(L"50"));
  EXPECT_EQ(r.m_str27T1, CString(L"5"));
  EXPECT_EQ(r.m_str27T2, CString(L"6"));
  EXPECT_EQ(r.m_strN, CString(L"1"));
  r.WriteDat(L"E27");
  EXPECT_EQ(r.m_strN, CString(L"50"));
  CKelParamFile back = Ace(L"E", 27);
  ASSERT_EQ(back.ReadDat(L"E27"), 1);
  EXPECT_EQ(back.m_strN, CString(L"50"));
}

TEST_F(ParamFileTest, AceWriteOrderByteForByte) {
  CKelParamFile r = Ace(L"A", 11);
  const wchar_t* values[] = {L"1",  L"2",  L"3",  L"4",  L"5",  L"6",  L"7",  L"8",  L"9",  L"10", L"11",
                             L"12", L"13", L"14", L"15", L"16", L"17", L"18", L"19", L"20", L"21", L"22"};
  CString* members[] = {&r.m_strFinish, &r.m_strLWin, &r.m_strMirror, &r.m_strScreen, &r.m_strW, &r.m_strW1,
                        &r.m_strW2,     &r.m_strH,    &r.m_strH1,     &r.m_strH2,     &r.m_strL, &r.m_strL1,
                        &r.m_strL2,     &r.m_strN,    &r.m_strD,      &r.m_strG,      &r.m_strC, &r.m_strT1,
                        &r.m_strT2,     &r.m_strT3,   &r.m_strT4,     &r.m_strT5};
  // The 22 members get "1" to "22" in member order, so the expected text shows the write order by
  // number.
  for (size_t i = 0; i < std::size(members); ++i) *members[i] = values[i];
  // These members are set to show they are not written for A11: the output has N=14, with no 99
  // and no 77.
  r.m_strDefN = L"99";
  r.m_str27N = L"77";
  r.m_strFitting = L"F";
  r.m_strFrame1 = L"F1";
  r.m_strFrame2 = L"F2";
  r.m_strListDst = L"W,X";
  EXPECT_EQ(r.WriteDat(L"A11"), 1);
  EXPECT_EQ(KelTempDir::ReadBytes(Dat()),
            "[A11]\nFINISH=1\nLWIN=2\nMIRROR=3\nSCREEN=4\nW=5\nW1=6\nW2=7\nH=8\nH1=9\nH2=10\nL=11\nL1=12\nL2=13\n"
            "N=14\nD=15\nG=16\nC=17\nT1=18\nT2=19\nT3=20\nT4=21\nT5=22\n"
            "[DEF_LAYER]\nFITTING=F\nFRAME1=F1\nFRAME2=F2\nLIST_DST=W,X\n");
}

// Changing one key keeps the leading comment, other sections and unknown keys such as EXTRA where
// they were. rfind(..., 0) == 0 checks that the file starts with this text.
TEST_F(ParamFileTest, WriteKeepsTheRestOfTheFile) {
  WriteDat("; installed\n[DEF_A_FIN]\nDEF_N0=30\n[A11]\nFINISH=0\nW=1\nEXTRA=x\n");
  CKelParamFile r = Ace(L"A", 11);
  ASSERT_EQ(r.ReadDat(L"A11"), 1);
  r.m_strW = L"2";
  r.WriteDat(L"A11");
  std::string text = KelTempDir::ReadBytes(Dat());
  EXPECT_EQ(text.rfind("; installed\n[DEF_A_FIN]\nDEF_N0=30\n[A11]\nFINISH=0\nW=2\nEXTRA=x\n", 0), 0u) << text;
}

// ReadMod reads [MOD] for the A record and [MODS] for the F record, whatever name it is given, so
// the [A11] section is ignored. Layers come from the MOD file. The remembered values in the DAT
// file (DEF_N1=40, DEF_L3_0=12) are not applied.
TEST_F(ParamFileTest, ReadModReadsItsOwnSectionWhateverTheArgument) {
  KelTempDir::WriteBytes(tmp / "DUZUZADER.MOD",
                         "[MOD]\nFINISH=1\nN=8\n[MODS]\nFINISH=0\nL3=4\n[A11]\nFINISH=0\n[DEF_LAYER]\nFITTING=M\n");
  WriteDat("[DEF_A_FIN]\nDEF_N1=40\n[DEF_F_FIN]\nDEF_L3_0=12\n");
  CKelParamFile a = Ace(L"A", 11);
  ASSERT_EQ(a.ReadMod(L"A11"), 1);
  EXPECT_EQ(a.m_strFinish, CString(L"1"));
  EXPECT_EQ(a.m_strN, CString(L"8"));  // no remembered values in the MOD file
  EXPECT_EQ(a.m_strFitting, CString(L"M"));
  CKelGuiSParamFile f = Fgh(L"F", 14);
  ASSERT_EQ(f.ReadMod(L"anything"), 1);
  EXPECT_EQ(f.m_strL3, CString(L"4"));
}

TEST_F(ParamFileTest, LongLayerListIsReadWhole) {
  std::string list;
  // Sixty comma-joined names make a list of more than 600 characters, which both record kinds must
  // read without cutting it short.
  for (int i = 0; i < 60; ++i) list += (i ? "," : "") + std::string("WALL_LAYER_") + std::to_string(i);
  ASSERT_GT(list.size(), 600u);
  WriteDat("[F1]\nFINISH=0\n[DEF_LAYER]\nLIST_DST=" + list + "\n");
  CKelGuiSParamFile f = Fgh(L"F", 1);
  ASSERT_EQ(f.ReadDat(L"F1"), 1);
  EXPECT_EQ(f.m_strListDst, CString::FromUtf8(list));
  CKelParamFile a = Ace(L"A", 1);
  WriteDat("[A1]\nFINISH=0\n[DEF_LAYER]\nLIST_DST=" + list + "\n");
  ASSERT_EQ(a.ReadDat(L"A1"), 1);
  EXPECT_EQ(a.m_strListDst.GetLength(), static_cast<int>(list.size()));
}

// For F at finish 1, the empty DEF_L1_1 leaves L1=1, DEF_L3_1 and DEF_T6_1 win, DEF_L3_0 belongs
// to finish 0, and L4 and L5 are not remembered. H at finish 0 takes its five _0 values but keeps
// L3. G has no remembered section, so m_strDefL3 stays empty.
TEST_F(ParamFileTest, FghRememberedValuesWinOnlyWhenNotEmpty) {
  WriteDat(
      "[F14]\nFINISH=1\nL1=1\nL2=2\nL3=3\nL4=4\nL5=5\nT1=11\nT6=16\n"
      "[H2]\nFINISH=0\nL1=1\nL2=2\nL3=3\nL5=5\nT1=11\nT6=16\n"
      "[G3]\nFINISH=0\nL1=1\nL3=3\n"
      "[DEF_F_FIN]\nDEF_L1_1=\nDEF_L3_1=12\nDEF_T6_1=60\nDEF_L3_0=99\n"
      "[DEF_H_FIN]\nDEF_L1_0=21\nDEF_L2_0=22\nDEF_L5_0=25\nDEF_T1_0=31\nDEF_T6_0=36\n");
  CKelGuiSParamFile f = Fgh(L"F", 14);
  ASSERT_EQ(f.ReadDat(L"F14"), 1);
  EXPECT_EQ(f.m_strL1, CString(L"1"));
  EXPECT_EQ(f.m_strL3, CString(L"12"));
  EXPECT_EQ(f.m_strL4, CString(L"4"));
  EXPECT_EQ(f.m_strT6, CString(L"60"));
  EXPECT_EQ(f.m_strL5, CString(L"5"));  // F remembers no L5
  CKelGuiSParamFile h = Fgh(L"H", 2);
  ASSERT_EQ(h.ReadDat(L"H2"), 1);
  EXPECT_EQ(h.m_strL1 + L"," + h.m_strL2 + L"," + h.m_strL3 + L"," + h.m_strL5 + L"," + h.m_strT1 + L"," + h.m_strT6,
            CString(L"21,22,3,25,31,36"));
  CKelGuiSParamFile g = Fgh(L"G", 3);
  ASSERT_EQ(g.ReadDat(L"G3"), 1);
  EXPECT_EQ(g.m_strL3, CString(L"3"));
  EXPECT_TRUE(g.m_strDefL3.IsEmpty());
}

TEST_F(ParamFileTest, FghWriteOrderByteForByte) {
  CKelGuiSParamFile r = Fgh(L"F", 14);
  r.m_strFinish = L"0";
  r.m_strLWin = L"1";
  r.m_strMirror = L"0";
  r.m_strScreen = L"1";
  r.m_strH = L"h";
  r.m_strG = L"g";
  r.m_strT6 = L"t6";
  r.m_strListDst = L"A";
  // Members left unset are written as "KEY=" with nothing after it, so every F/G/H key appears in
  // its fixed order.
  r.WriteDat(L"F14");
  EXPECT_EQ(KelTempDir::ReadBytes(Dat()),
            "[F14]\nFINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=1\nH=h\nH1=\nD=\nD1=\nD2=\nW1=\nW2=\nL=\nL1=\nL2=\nL3=\nL4=\n"
            "L5=\nL6=\nT1=\nT2=\nT3=\nT4=\nT5=\nT6=t6\nN1=\nN2=\nG=g\n"
            "[DEF_LAYER]\nFITTING=\nFRAME1=\nFRAME2=\nLIST_DST=A\n");
}

// SetDataDir is never called. WriteDat still returns 1 but writes nothing, ReadDat returns 0, and
// no data file appears at the filesystem root.
TEST_F(ParamFileTest, EmptyDataFolderIsNeverTouched) {
  CKelParamFile r;
  r.m_strTypeLetter = L"A";
  r.m_nTypeNumber = 11;
  r.m_strFinish = L"0";
  EXPECT_EQ(r.WriteDat(L"A11"), 1);
  EXPECT_EQ(r.ReadDat(L"A11"), 0);
  EXPECT_FALSE(std::filesystem::exists("/DUZUZADER.DAT"));
}

}  // namespace
