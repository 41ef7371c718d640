/*
 * Tests CString trimming, searching, substrings, out-of-range access, case and concatenation, and
 * UTF-8 conversion both ways. Also tests wide Format with %s, %c, widths and precisions, and the
 * _wtoi, _wtol and _wtof parsers. The last two tests switch LC_NUMERIC to a comma-decimal locale
 * and set it back to "C" afterwards.
 */
#include <gtest/gtest.h>
#include <clocale>

#include "afx.h"

TEST(CStringTest, BasicOperations) {
  CString s(L"  ABC,def ");
  EXPECT_EQ(s.GetLength(), 10);
  EXPECT_FALSE(s.IsEmpty());
  s.Trim();
  EXPECT_TRUE(s == L"ABC,def");
  EXPECT_EQ(s.Find(L','), 3);
  EXPECT_EQ(s.Find(L"def"), 4);
  EXPECT_EQ(s.Find(L'x'), -1);
  EXPECT_TRUE(s.Left(3) == L"ABC");
  EXPECT_TRUE(s.Mid(4) == L"def");
  EXPECT_TRUE(s.Mid(4, 1) == L"d");
  EXPECT_TRUE(s.Right(2) == L"ef");
  // Out-of-range arguments on the 7-character string give an empty result or a zero character
  // instead of failing.
  EXPECT_TRUE(s.Left(-1).IsEmpty());
  EXPECT_TRUE(s.Mid(99).IsEmpty());
  EXPECT_EQ(s.GetAt(99), L'\0');
  // SpanIncluding keeps the leading run of characters found in the set, stopping at 'b'.
  EXPECT_TRUE(CString(L"a12b").SpanIncluding(L"a12") == L"a12");
  CString up(L"a11");
  up.MakeUpper();
  EXPECT_TRUE(up == L"A11");
  EXPECT_TRUE(CString(L"x") + L"y" + CString(L"z") == L"xyz");
}

TEST(CStringTest, Utf8RoundTrip) {
  CString s(L"詳細建具 ｱｲ");
  EXPECT_EQ(s.ToUtf8(), "詳細建具 ｱｲ");
  EXPECT_TRUE(CString::FromUtf8("詳細建具 ｱｲ") == s);
}

struct FormatCase {
  const wchar_t* fmt;
  const wchar_t* expected;
};

TEST(CStringTest, FormatIsLocaleIndependentAndWide) {
  // A comma locale must not change "%f".
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  CString name(L"W1");
  CString s;
  s.Format(L"%s=%f", name, 900.5);
  EXPECT_TRUE(s == L"W1=900.500000") << s.ToUtf8();
  s.Format(L"%4.2f|%d|%c|%s", 3.14159, -42, L'Z', L"詳細");
  EXPECT_TRUE(s == L"3.14|-42|Z|詳細") << s.ToUtf8();
  s.Format(L"詳細建具 %s", CString(L"A11"));
  EXPECT_TRUE(s == L"詳細建具 A11");
  s.Format(L"%s%d", L"L", 3);
  EXPECT_TRUE(s == L"L3");
  s.Format(L"%c%d-%d.prm", L'a', 11, 1);
  EXPECT_TRUE(s == L"a11-1.prm");
  s.Format(L"%-4s|%5.1f|%03d|%%", L"ab", 2.25, 7);
  // 2.25 is exact in binary, so %5.1f meets a true tie and rounds it to even, giving "  2.2"; %03d
  // pads 7 to "007", and %% prints one percent sign.
  EXPECT_TRUE(s == L"ab  |  2.2|007|%") << s.ToUtf8();
  if (old) std::setlocale(LC_NUMERIC, "C");
}

TEST(CStringTest, WideToNumber) {
  struct Case {
    const wchar_t* text;
    int i;
    double d;
  } cases[] = {
      {L"", 0, 0.0},         {L"  42abc", 42, 42.0},        {L"-17", -17, -17.0},
      {L"+8", 8, 8.0},       {L"4294967296", 2147483647, 4294967296.0},
      {L"-99999999999", -2147483647 - 1, -99999999999.0}, {L"12.75", 12, 12.75},
      {L"x1", 0, 0.0},       {L"1e3", 1, 1000.0},
  };
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  for (const auto& c : cases) {
    // The cases expect _wtoi and _wtol to clamp to the int range, so "4294967296" gives 2147483647
    // and "-99999999999" gives INT_MIN, while _wtof keeps the full value. "1e3" gives 1 as an
    // integer but 1000 as a double.
    EXPECT_EQ(_wtoi(c.text), c.i) << CString(c.text).ToUtf8();
    EXPECT_EQ(_wtol(c.text), c.i) << CString(c.text).ToUtf8();
    EXPECT_DOUBLE_EQ(_wtof(c.text), c.d) << CString(c.text).ToUtf8();
  }
  if (old) std::setlocale(LC_NUMERIC, "C");
}
