/*
 * Turns a parameter expression into a binary tree of nodes and evaluates it. Parse trims blanks,
 * finds the last ')' and its matching '(', then unwraps a group that spans the whole text or
 * splits around that group. ParseFlat handles text without parentheses by splitting at the last +
 * or -, else at the last * or /, else reading a number. Each node Split creates is added to the
 * owner array, so EvaluateExpression frees the whole tree with one DeleteAll, even after a failed
 * parse.
 */
#include "KelExpressionNode.h"

#include <locale.h>

#include <cstdlib>
#include <string>

namespace {

bool IsCSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// The number a text begins with, read as the C library reads one (sign,
// digits, point, exponent) but never through the current locale.
double LeadingNumber(const std::wstring& text) {
  // Leading blanks are skipped first; space and tab through carriage return count as blanks, as in
  // the C library.
  size_t i = 0, n = text.size();
  while (i < n && IsCSpace(text[i])) ++i;
  std::string s;
  if (i < n && (text[i] == L'+' || text[i] == L'-')) s += static_cast<char>(text[i++]);
  size_t digits = 0;
  while (i < n && text[i] >= L'0' && text[i] <= L'9') s += static_cast<char>(text[i++]), ++digits;
  if (i < n && text[i] == L'.') {
    s += '.';
    ++i;
    while (i < n && text[i] >= L'0' && text[i] <= L'9') s += static_cast<char>(text[i++]), ++digits;
  }
  // No digit at all (empty text, "+", ".") gives 0.0, which also makes an empty operand of Split
  // count as 0.
  if (digits == 0) return 0.0;
  if (i < n && (text[i] == L'e' || text[i] == L'E')) {
    size_t j = i + 1;
    std::string e = "e";
    if (j < n && (text[j] == L'+' || text[j] == L'-')) e += static_cast<char>(text[j++]);
    // The exponent is taken only when a digit follows, so "2e" reads as 2 and "2e3x" as 2000.
    if (j < n && text[j] >= L'0' && text[j] <= L'9') {
      while (j < n && text[j] >= L'0' && text[j] <= L'9') e += static_cast<char>(text[j++]);
      s += e;
    }
  }
  // Created once on the first call and reused, so '.' is the decimal point whatever locale the
  // program has set.
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(s.c_str(), nullptr, cLocale);
}

}  // namespace

KelExpressionNode::KelExpressionNode() : m_dValue(0), m_pLeft(nullptr), m_pRight(nullptr) {}

int KelExpressionNode::FindLast(const std::wstring& text, wchar_t c) {
  size_t p = text.rfind(c);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int KelExpressionNode::FindFirst(const std::wstring& text, wchar_t c) {
  size_t p = text.find(c);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

void KelExpressionNode::Left(const std::wstring& source, std::wstring& destination, int n) {
  // substr clamps an n larger than the text; Left("abc", d, 9) gives "abc".
  destination = n < 0 ? std::wstring() : source.substr(0, static_cast<size_t>(n));
}

void KelExpressionNode::Right(const std::wstring& source, std::wstring& destination, int n) {
  if (n < 0) n = 0;
  // Right("abcd", d, 2) gives "cd"; an n at least the length gives the whole text.
  destination = static_cast<size_t>(n) >= source.size() ? source : source.substr(source.size() - n);
}

void KelExpressionNode::Mid(const std::wstring& source, std::wstring& destination, int i, int n) {
  // A start outside the text gives an empty result; a negative n takes everything from i on.
  if (i < 0 || static_cast<size_t>(i) >= source.size()) {
    destination.clear();
    return;
  }
  destination = n < 0 ? source.substr(i) : source.substr(i, static_cast<size_t>(n));
}

void KelExpressionNode::TrimRight(std::wstring& text) {
  size_t e = text.find_last_not_of(L' ');
  if (e != std::wstring::npos) text.erase(e + 1);
}

void KelExpressionNode::TrimLeft(std::wstring& text) {
  size_t b = text.find_first_not_of(L' ');
  if (b != std::wstring::npos) text.erase(0, b);
}

int KelExpressionNode::Split(const std::wstring& left, wchar_t op, const std::wstring& right,
                             KelExpressionNodePtrArray* owner) {
  // Each child goes into owner before the failure check, so a node allocated while its sibling
  // failed is still freed by the owner.
  m_pLeft = new (std::nothrow) KelExpressionNode;
  if (m_pLeft && owner) owner->Add(m_pLeft);
  m_pRight = new (std::nothrow) KelExpressionNode;
  if (m_pRight && owner) owner->Add(m_pRight);
  if (!m_pLeft || !m_pRight) return 0;
  m_strOperator.assign(1, op);
  // Both sides are parsed even when the left fails; the result is 1 only when both succeed.
  int a = m_pLeft->Parse(left, owner);
  int b = m_pRight->Parse(right, owner);
  return a && b ? 1 : 0;
}

int KelExpressionNode::ParseFlat(std::wstring text, KelExpressionNodePtrArray* owner) {
  // The same guard as in Parse, because Split calls Parse with parts of the text.
  if (text.size() > static_cast<size_t>(KEL_EXPRESSION_GUARD)) return 0;
  int plus = FindLast(text, L'+'), minus = FindLast(text, L'-');
  int times = FindLast(text, L'*'), divide = FindLast(text, L'/');
  int k;
  if (plus < 0 && minus < 0) {
    if (times < 0 && divide < 0) {
      m_dValue = LeadingNumber(text);
      return 1;
    }
    k = times > divide ? times : divide;
  } else {
    k = plus > minus ? plus : minus;
  }
  // The split at the last operator of a level makes chains left-associative: "1-2-3" splits at
  // index 3 into (1-2)-3 = -4, "8/4/2" gives (8/4)/2 = 1, and "-5" gives "" - 5 = -5.
  return Split(text.substr(0, k), text[k], text.substr(k + 1), owner);
}

int KelExpressionNode::Parse(std::wstring text, KelExpressionNodePtrArray* owner) {
  if (text.size() > static_cast<size_t>(KEL_EXPRESSION_GUARD)) return 0;
  std::wstring t = text;
  TrimLeft(t);
  TrimRight(t);
  for (;;) {
    int r = FindLast(t, L')');
    if (r < 0) {
      m_strText = t;
      return ParseFlat(t, owner);
    }
    // Walks back from the last ')' counting depth until its '(' is found; l stays 0 both when that
    // '(' is at index 0 and when none matches.
    int l = 0, depth = 1;
    for (int i = r - 1; i >= 0; --i) {
      if (t[i] == L'(') --depth;
      if (t[i] == L')') ++depth;
      if (depth == 0) {
        l = i;
        break;
      }
    }
    bool last = r == static_cast<int>(t.size()) - 1;
    if (l == 0 && last) {
      // The whole text is one group: unwrap it and look again.
      t = t.size() >= 2 ? t.substr(1, t.size() - 2) : std::wstring();
      if (FindLast(t, L')') < 0) {
        m_strText = t;
        return ParseFlat(t, owner);
      }
      TrimLeft(t);
      TrimRight(t);
      continue;
    }
    // Group at the start, e.g. "(1+2)*3": the first character after the group is the operator,
    // giving (1+2) * 3.
    if (l == 0) {
      std::wstring rest = t.substr(r + 1);
      TrimLeft(rest);
      return Split(t.substr(0, r + 1), rest[0], rest.substr(1), owner);
    }
    // Group at the end, e.g. "2*(3+4)": the last non-blank before the '(' is the operator, giving
    // 2 * (3+4).
    if (last) {
      std::wstring before = t.substr(0, l);
      TrimRight(before);
      wchar_t op = before.back();
      return Split(before.substr(0, before.size() - 1), op, t.substr(l), owner);
    }
    std::wstring before = t.substr(0, l);
    TrimRight(before);
    std::wstring after = t.substr(r + 1);
    TrimLeft(after);
    // Group in the middle: "1+(2)*3" has b '+' and a '*', so it splits at '+' into 1 + (2)*3 = 7;
    // "2*(3)+1" splits at the '+' after the group into 2*(3) + 1 = 7.
    wchar_t b = before.back(), a = after[0];
    if ((b == L'+' || b == L'-') && a != L'+' && a != L'-')
      return Split(before.substr(0, before.size() - 1), b, t.substr(l), owner);
    return Split(t.substr(0, r + 1), a, after.substr(1), owner);
  }
}

// Children are evaluated first; a node without children or without a one-character operator is a
// number and yields m_dValue. A division by zero follows double arithmetic, so "1/0" gives
// infinity.
double KelExpressionNode::Evaluate() {
  bool hasL = m_pLeft != nullptr, hasR = m_pRight != nullptr;
  double L = hasL ? m_pLeft->Evaluate() : 0.0;
  double R = hasR ? m_pRight->Evaluate() : 0.0;
  if (m_strOperator.size() != 1 || (!hasL && !hasR)) return m_dValue;
  if (!hasL) L = m_dValue;
  if (!hasR) R = m_dValue;
  switch (m_strOperator[0]) {
    case L'+': return L + R;
    case L'-': return L - R;
    case L'*': return L * R;
    case L'/': return L / R;
    default: return m_dValue;
  }
}

// Nodes registered in an owner array are freed by its DeleteAll, so this must not also be called
// on them.
void KelExpressionNode::DeleteChildren() {
  if (m_pLeft) {
    m_pLeft->DeleteChildren();
    delete m_pLeft;
    m_pLeft = nullptr;
  }
  if (m_pRight) {
    m_pRight->DeleteChildren();
    delete m_pRight;
    m_pRight = nullptr;
  }
}

double EvaluateExpression(CString text) {
  KelExpressionNodePtrArray owner;
  KelExpressionNode* root = new (std::nothrow) KelExpressionNode;
  if (!root) return 0.0;
  owner.Add(root);
  // Any parse failure, such as a text longer than KEL_EXPRESSION_GUARD, yields 0.0 without
  // evaluating.
  double result = root->Parse(text.str(), &owner) ? root->Evaluate() : 0.0;
  owner.DeleteAll();
  return result;
}
