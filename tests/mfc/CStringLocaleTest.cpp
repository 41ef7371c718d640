/*
 * Checks CString::Format, _wtof and _wtoi under a comma-decimal locale. The CommaLocale fixture
 * saves the C locale name, installs de_DE.UTF-8 globally, and in TearDown restores both the
 * classic C++ global locale and the saved C locale. Format must keep the point and the Windows
 * meaning of %s and %c for wide arguments, and parsing must stop at a comma. A separate test
 * checks very long numeric output.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <locale>
#include <string>

#include "afx.h"

namespace {

// Runs its tests under a comma-decimal locale. In CI the locale must exist
// (.ci/run generates it), so a missing one fails there instead of passing.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // setlocale may overwrite the returned text on later calls, so it is copied into m_old.
    m_old = std::setlocale(LC_ALL, nullptr);
    bool ok = true;
    try {
      std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {
      ok = false;
    }
    if (!ok) {
      // FAIL returns from SetUp, so the skip is reached only when KEL_CI is not set.
      if (::getenv("KEL_CI")) FAIL() << "locale de_DE.UTF-8 is missing";
      GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, m_old.c_str());
  }

 private:
  std::string m_old;
};

TEST_F(CommaLocale, FormatKeepsTheWindowsMeaningAndThePoint) {
  struct Case {
    CString got;
    const wchar_t* expected;
  };
  auto fmt = [](LPCWSTR f, auto... args) {
    CString s;
    s.Format(f, args...);
    return s;
  };
  const Case cases[] = {
      {fmt(L"%s", CString(L"詳細建具")), L"詳細建具"},
      {fmt(L"%s", L"A11"), L"A11"},
      {fmt(L"%s=%f", CString(L"WT"), 1234.5), L"WT=1234.500000"},
      {fmt(L"%f", -0.25), L"-0.250000"},
      {fmt(L"%c", L'詳'), L"詳"},
      {fmt(L"%c%d-%d.prm", L'A', 11, 0), L"A11-0.prm"},
      {fmt(L"%4.2f", 3.14159), L"3.14"},
      {fmt(L"%4.2f", 0.5), L"0.50"},
      {fmt(L"%4.2f", 12345.678), L"12345.68"},
      {fmt(L"%s%4.2f%s", L"t=", 1.5, L"mm"), L"t=1.50mm"},
      {fmt(L"%d", -1234567), L"-1234567"},
      {fmt(L"%s%d", CString(L"DEF_N"), 1), L"DEF_N1"},
      {fmt(L"パラメトリックファイルが存在しません (%s)", L"a\\A11-1.prm"), L"パラメトリックファイルが存在しません (a\\A11-1.prm)"},
  };
  // Both sides go through ToUtf8 so that a mismatch prints as readable text.
  for (const Case& c : cases) EXPECT_EQ(c.got.ToUtf8(), CString(c.expected).ToUtf8());
}

TEST_F(CommaLocale, NumberTextIsReadWithAPoint) {
  EXPECT_DOUBLE_EQ(_wtof(L"12.5"), 12.5);
  // The comma ends the number even though the global locale uses it as the decimal point, so
  // "12,5" reads as 12.
  EXPECT_DOUBLE_EQ(_wtof(L"12,5"), 12.0);
  EXPECT_EQ(_wtoi(L"1.200"), 1);
}

TEST(CStringFormat, LongNumbersAreNotCut) {
  CString s;
  s.Format(L"%.600f|%700d", 1.0, 7);
  // "%.600f" of 1.0 is "1." plus 600 zeros, 602 characters; "|" adds 1 and "%700d" pads 7 to 700.
  // Next, 1e300 prints 301 integer digits plus ".000000".
  EXPECT_EQ(s.GetLength(), 602 + 1 + 700);
  EXPECT_EQ(s.Right(2), CString(L" 7"));
  s.Format(L"%f", 1e300);
  EXPECT_EQ(s.GetLength(), 301 + 7);
}

}  // namespace
