// The installed example data keeps the rules the dialogs rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "CKelGuiSBitmap.h"
#include "CKelGuiSParamFile.h"
#include "CKelParamFile.h"
#include "KelGUIBitmap.h"
#include "KelGuiProfile.h"

namespace {

// KEL_TEST_SOURCE_DIR and "/" are joined as string literals at compile time, then rel is appended;
// for example "examples/data" becomes the source folder followed by "/examples/data", read back
// from UTF-8.
CString Source(const char* rel) {
  return CString::FromUtf8(std::string(KEL_TEST_SOURCE_DIR "/") + rel);
}

// SpanIncluding returns the leading run of allowed characters, so comparing it with v means every
// character is a digit or minus sign. The value must also be non-empty and must not parse to zero:
// "1800" and "-9" pass, while "", "0" and "12a" fail.
bool GeneralOk(const CString& v) { return !v.IsEmpty() && v.SpanIncluding(L"-0123456789") == v && _wtol(v) != 0; }
// Only the character rule applies here, so an empty value passes.
bool DetailOk(const CString& v) { return v.SpanIncluding(L"-0123456789") == v; }

// Each row lists the numbers under one letter that must have a titled section in the data file.
// The row lengths are 30, 23, 13, 16, 9 and 13, which add up to the 104 checked at the end.
const struct {
  wchar_t letter;
  std::vector<int> numbers;
} kTitled[] = {
    {L'A',
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 27, 28, 29, 30, 31, 32, 33, 34}},
    {L'C', {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    {L'E', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27}},
    {L'F', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18}},
    {L'G', {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {L'H', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
};

// A key counts as having a picture if either bitmap table lists it. Both tables are built again on
// every call and scanned in full.
bool HasPicture(const CString& key) {
  KelGUIBitmap ace;
  for (const BitmapEntry& e : ace.m_entries)
    if (e.strName == key) return true;
  CKelGuiSBitmap fgh;
  for (const BitmapEntry& e : fgh.m_entries)
    if (e.strName == key) return true;
  return false;
}

// The installed file as sections of keys in file order (the file is plain
// "[name]" and "key=value" lines, so a reader this simple sees all of it).
std::map<std::string, std::vector<std::pair<std::string, std::string>>> ReadSections(const CString& path) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> out;
  std::ifstream in(path.ToUtf8());
  std::string line, current;
  while (std::getline(in, line)) {
    // Blank lines and lines starting with ';' are skipped.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // The section name runs from after '[' up to the first ']'; "[A11]" gives "A11".
      current = line.substr(1, line.find(']') - 1);
      // A repeated header fails the test, but reading goes on and later keys are added to the
      // first section of that name.
      EXPECT_EQ(out.count(current), 0u) << "duplicate section " << current;
      // operator[] creates the entry, so a header with no keys still counts in the number of
      // sections.
      out[current];
    } else {
      size_t eq = line.find('=');
      // Pairs are stored in file order, so key order can later be compared exactly.
      out[current].emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
  }
  return out;
}

TEST(InstalledDataTest, EveryTitledTypeHasItsKeySetAndPassesItsChecks) {
  const std::vector<std::string> aceKeys = {"FINISH", "LWIN", "MIRROR", "SCREEN", "W",  "W1", "W2", "H",
                                            "H1",     "H2",   "L",      "L1",     "L2", "N",  "D",  "G",
                                            "C",      "T1",   "T2",     "T3",     "T4", "T5"};
  const std::vector<std::string> fghKeys = {"FINISH", "LWIN", "MIRROR", "SCREEN", "H",  "H1", "D",  "D1", "D2",
                                            "W1",     "W2",   "L",      "L1",     "L2", "L3", "L4", "L5", "L6",
                                            "T1",     "T2",   "T3",     "T4",     "T5", "T6", "N1", "N2", "G"};
  auto sections = ReadSections(Source("examples/data/DUZUZADER.DAT"));
  int count = 0;
  for (const auto& group : kTitled) {
    // A, C and E use the first key set; every other letter in the table (F, G and H) uses the
    // second.
    bool ace = group.letter == L'A' || group.letter == L'C' || group.letter == L'E';
    for (int n : group.numbers) {
      CString type;
      type.Format(L"%c%d", group.letter, n);
      SCOPED_TRACE(type.ToUtf8());
      ++count;
      EXPECT_TRUE(HasPicture(type));
      // This is an ASSERT because every later check would otherwise read an empty section.
      ASSERT_EQ(sections.count(type.ToUtf8()), 1u);
      std::map<std::string, CString> v;
      std::vector<std::string> keys;
      for (const auto& kv : sections[type.ToUtf8()]) {
        keys.push_back(kv.first);
        v[kv.first] = CString::FromUtf8(kv.second);
      }
      // Comparing whole vectors catches missing keys, extra keys and wrong order at once.
      EXPECT_EQ(keys, ace ? aceKeys : fghKeys);
      EXPECT_TRUE(v["FINISH"] == L"0" || v["FINISH"] == L"1");
      EXPECT_TRUE(_wtol(v["LWIN"]) >= 1 && _wtol(v["LWIN"]) <= 10);
      // These sizes must be non-zero numbers; the negative codes such as -1 and -9 still pass.
      std::vector<std::string> general = ace ? std::vector<std::string>{"W1", "W2", "H", "H1", "H2", "L", "L1", "L2"}
                                             : std::vector<std::string>{"H1", "D1", "D2", "W1", "W2", "L"};
      general.push_back(ace ? "W" : "H");  // checked while SCREEN is "0"
      for (const std::string& k : general) EXPECT_TRUE(GeneralOk(v[k])) << k;
      for (const std::string& k : ace ? aceKeys : fghKeys) EXPECT_TRUE(DetailOk(v[k])) << k;
      // For E27 only, H1 and L2 must each be one of the two negative codes.
      if (type == L"E27") {
        EXPECT_TRUE(v["H1"] == L"-1" || v["H1"] == L"-9");
        EXPECT_TRUE(v["L2"] == L"-1" || v["L2"] == L"-9");
      }
      // For E5 and E10, L1 plus L2 must not exceed N.
      if (type == L"E5" || type == L"E10") {
        EXPECT_LE(_wtol(v["L1"]) + _wtol(v["L2"]), _wtol(v["N"]));
      }
    }
  }
  EXPECT_EQ(count, 104);
  EXPECT_EQ(sections.count("E15"), 0u);  // no title, no section
  // The file holds the 104 titled sections plus exactly four others, so adding any section means
  // changing this count.
  EXPECT_EQ(sections.size(), 104u + 4u);
}

TEST(InstalledDataTest, RecordsReadTheInstalledFile) {
  CString data = Source("examples/data");
  CKelParamFile e27;
  e27.m_strTypeLetter = L"E";
  e27.m_nTypeNumber = 27;
  e27.SetDataDir(data);
  // ReadDat returns 1 when the section was found and read.
  ASSERT_EQ(e27.ReadDat(L"E27"), 1);
  // For E27 the N value is read into m_str27N, not m_strN.
  EXPECT_EQ(e27.m_str27N, CString(L"100"));
  EXPECT_EQ(e27.m_strFitting, CString(L"KEL_FITTING"));
  CKelParamFile a11;
  a11.m_strTypeLetter = L"A";
  a11.m_nTypeNumber = 11;
  a11.SetDataDir(data);
  ASSERT_EQ(a11.ReadDat(L"A11"), 1);
  EXPECT_EQ(a11.m_strN, CString(L"70"));  // the remembered value of finish 0
  CKelGuiSParamFile f14;
  f14.m_strTypeLetter = L"F";
  f14.m_nTypeNumber = 14;
  f14.SetDataDir(data);
  ASSERT_EQ(f14.ReadDat(L"F14"), 1);
  EXPECT_EQ(f14.m_strL, CString(L"1690"));
}

TEST(InstalledDataTest, RememberedValuesAreInstalled) {
  CString dat = Source("examples/data/DUZUZADER.DAT");
  for (LPCWSTR key : {L"DEF_N0", L"DEF_N1"}) {
    // An empty result means the key is either missing or has no value; the check fails in both
    // cases.
    EXPECT_FALSE(KelGuiGetProfileString(L"DEF_A_FIN", key, dat).IsEmpty());
    EXPECT_FALSE(KelGuiGetProfileString(L"DEF_C_FIN", key, dat).IsEmpty());
    EXPECT_FALSE(KelGuiGetProfileString(L"DEF_E_FIN", key, dat).IsEmpty());
  }
  EXPECT_FALSE(KelGuiGetProfileString(L"DEF_C_FIN", L"DEF_D1", dat).IsEmpty());
  // The F and H remembered values are looked up in the template file, not in the data file.
  CString def = Source("examples/templates/DUZUZADER.DEF");
  for (LPCWSTR key : {L"DEF_L1_0", L"DEF_L1_1", L"DEF_L3_0", L"DEF_L3_1", L"DEF_T6_0", L"DEF_T6_1"})
    EXPECT_FALSE(KelGuiGetProfileString(L"DEF_F_FIN", key, def).IsEmpty()) << CString(key).ToUtf8();
  for (LPCWSTR key : {L"DEF_L1_0", L"DEF_L1_1", L"DEF_L2_0", L"DEF_L2_1", L"DEF_L5_0", L"DEF_L5_1", L"DEF_T1_0",
                      L"DEF_T1_1", L"DEF_T6_0", L"DEF_T6_1"})
    EXPECT_FALSE(KelGuiGetProfileString(L"DEF_H_FIN", key, def).IsEmpty()) << CString(key).ToUtf8();
}

}  // namespace
