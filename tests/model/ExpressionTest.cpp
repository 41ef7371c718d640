/*
 * Checks EvaluateExpression and the KelExpressionNode text helpers against fixed inputs. A
 * parameterised table pairs each text with the double it must give, and separate tests cover
 * division by zero, a German locale, texts around KEL_EXPRESSION_GUARD, trimming and substring
 * helpers, and a parsed tree after its children are deleted. The table expects 0 for texts that
 * are not numbers or sums, such as W, empty or blank text, unbalanced brackets, inf and 0x10.
 * EXPECT_EQ compares doubles exactly, so every expected value is exactly representable, such as
 * 1000.5.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "KelExpressionNode.h"

namespace {

// One table row: a wide text and the value it must evaluate to exactly.
struct ExpressionCase {
  const wchar_t* text;
  double value;
};

class ExpressionTable : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionTable, Evaluates) {
  const ExpressionCase& c = GetParam();
  // The text is appended to the failure message as UTF-8, so a failing row shows which expression
  // it was.
  EXPECT_EQ(EvaluateExpression(c.text), c.value) << CString(c.text).ToUtf8();
}

// 8-3-2 giving 3 and 8/4/2 giving 1 pin left associativity; grouping from the right would give 7
// and 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpressionTable,
    ::testing::Values(ExpressionCase{L"1+2*3", 7}, ExpressionCase{L"8-3-2", 3}, ExpressionCase{L"8/4/2", 1},
                      ExpressionCase{L"(1+2)*3", 9}, ExpressionCase{L"2*(3+4)*5", 70},
                      ExpressionCase{L"(2+3)*(4+5)", 45}, ExpressionCase{L"1+(2+3)*4", 21}, ExpressionCase{L"((5))", 5},
                      ExpressionCase{L"-5", -5}, ExpressionCase{L"  3 + 4  ", 7}, ExpressionCase{L"(1+2)*3+4", 21},
                      ExpressionCase{L"1+2*(3)", 9}, ExpressionCase{L"10-(2)*3+1", 2}, ExpressionCase{L"2*-3", -3},
                      ExpressionCase{L"1e-5", -4}, ExpressionCase{L"W", 0}, ExpressionCase{L"", 0},
                      ExpressionCase{L"(3", 0}, ExpressionCase{L"3)", 0}, ExpressionCase{L"900.500000+100", 1000.5},
                      ExpressionCase{L"2.5e2", 250}, ExpressionCase{L"   ", 0}, ExpressionCase{L"inf", 0},
                      ExpressionCase{L"0x10", 0}),
    [](const ::testing::TestParamInfo<ExpressionCase>& info) {
      // The expression spelt out, as a case name holds only letters, digits and '_'.
      std::string name;
      for (const wchar_t* p = info.param.text; *p; ++p) {
        switch (*p) {
          case L'+': name += "plus"; break;
          case L'-': name += "minus"; break;
          case L'*': name += "times"; break;
          case L'/': name += "over"; break;
          case L'(': name += "open"; break;
          case L')': name += "close"; break;
          case L'.': name += "point"; break;
          case L' ': name += "_"; break;
          // Letters and digits are narrowed to char unchanged, which suffices for the ASCII texts
          // in the table; for example 1e-5 is named 1eminus5.
          default: name += static_cast<char>(*p);
        }
      }
      // The empty text yields no characters and gtest rejects an empty case name, so it is called
      // empty; the blank text still becomes ___.
      return name.empty() ? std::string("empty") : name;
    });

TEST(ExpressionTest, DivisionByZeroIsInfinite) {
  // Division by zero gives IEEE infinity and 0/0 gives NaN, not 0; NaN is checked with isnan
  // because it never compares equal, not even to itself.
  EXPECT_EQ(EvaluateExpression(L"1/0"), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(EvaluateExpression(L"0/0")));
}

TEST(ExpressionTest, NumbersIgnoreTheLocale) {
  // The locale name is copied into a string before switching, because the pointer setlocale
  // returns may be overwritten by the next setlocale call.
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  // In de_DE the decimal separator is a comma, so a number conversion that followed the locale
  // would misread 900.5.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(EvaluateExpression(L"900.5+0.25"), 900.75);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(ExpressionTest, LongTextsAreWholeUpToTheGuard) {
  // Far beyond 255 characters: every term counts, nothing is cut.
  std::wstring sum = L"1";
  // 1 followed by 999 copies of +1 is 1999 characters long and sums to 1000.
  for (int i = 0; i < 999; ++i) sum += L"+1";
  EXPECT_EQ(EvaluateExpression(CString(sum)), 1000.0);
  // 1000 opening brackets, 7 and 1000 closing brackets: 2001 characters around a single number.
  std::wstring nested(1000, L'(');
  nested += L"7";
  nested += std::wstring(1000, L')');
  EXPECT_EQ(EvaluateExpression(CString(nested)), 7.0);
  // Just under the guard: the deepest tree a parameter can reach.
  std::wstring longest = L"1";
  while (longest.size() + 2 <= static_cast<size_t>(KEL_EXPRESSION_GUARD)) longest += L"+1";
  // The loop stops while the length is still at most the guard; the text is 1 and repeated +1, so
  // its length is odd and (length+1)/2 counts the ones, e.g. 1+1+1 has length 5 and sums to 3.
  EXPECT_EQ(EvaluateExpression(CString(longest)), static_cast<double>((longest.size() + 1) / 2));
  // Beyond the guard the text is refused, not truncated.
  std::wstring tooLong = L"1";
  while (tooLong.size() <= static_cast<size_t>(KEL_EXPRESSION_GUARD)) tooLong += L"+1";
  // This text is longer than the guard; 0 is expected rather than the sum of any prefix.
  EXPECT_EQ(EvaluateExpression(CString(tooLong)), 0.0);
}

TEST(ExpressionTest, TextHelpers) {
  std::wstring t = L"  ab  ", d;
  KelExpressionNode::TrimLeft(t);
  EXPECT_EQ(t, L"ab  ");
  KelExpressionNode::TrimRight(t);
  EXPECT_EQ(t, L"ab");
  std::wstring blanks = L"   ";
  KelExpressionNode::TrimLeft(blanks);
  KelExpressionNode::TrimRight(blanks);
  // A text made only of blanks is left as it was by both trims, not emptied.
  EXPECT_EQ(blanks, L"   ");
  // Positions are zero-based, and -1 means the character does not occur.
  EXPECT_EQ(KelExpressionNode::FindLast(L"a+b+c", L'+'), 3);
  EXPECT_EQ(KelExpressionNode::FindFirst(L"a+b+c", L'+'), 1);
  EXPECT_EQ(KelExpressionNode::FindFirst(L"abc", L'+'), -1);
  // A count beyond the length yields the whole text.
  KelExpressionNode::Left(L"abc", d, 5);
  EXPECT_EQ(d, L"abc");
  KelExpressionNode::Right(L"abc", d, 2);
  EXPECT_EQ(d, L"bc");
  // A count of -1 takes the rest of the text from index 2.
  KelExpressionNode::Mid(L"abcdef", d, 2, -1);
  EXPECT_EQ(d, L"cdef");
  KelExpressionNode::Mid(L"abcdef", d, 1, 2);
  EXPECT_EQ(d, L"bc");
}

TEST(ExpressionTest, TreeFreedByItsChildren) {
  KelExpressionNode root;
  ASSERT_EQ(root.Parse(L"1+2*3", nullptr), 1);
  EXPECT_EQ(root.Evaluate(), 7.0);
  EXPECT_EQ(root.GetOperator(), L"+");
  // Once the children are deleted the root has no operands left and evaluates to 0.
  root.DeleteChildren();
  EXPECT_EQ(root.Evaluate(), 0.0);
}

}  // namespace
