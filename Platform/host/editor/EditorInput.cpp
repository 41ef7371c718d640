/*
 * Turns prompt answers to and from text. Numbers are read with from_chars and written with
 * to_chars, so the decimal point is "." whatever the locale. Points are split on commas, and
 * answers built from numbers are kept as the text a user would type.
 */
#include "EditorInput.h"

#include <charconv>
#include <cmath>
#include <string>

EditorAnswer EditorAnswer::Point(double x, double y, double z) {
  return Text(EditorFormatReal(x) + L"," + EditorFormatReal(y) + L"," + EditorFormatReal(z));
}

EditorAnswer EditorAnswer::Number(double value) { return Text(EditorFormatReal(value)); }

// Answers come out first in, first out; the prompt is ignored.
bool EditorAnswerQueue::Next(const CString&, EditorAnswer& answer) {
  if (m_answers.empty()) return false;
  answer = m_answers.front();
  m_answers.pop_front();
  return true;
}

bool EditorIsCancelText(const CString& text) {
  CString t(text);
  t.Trim();
  return t.CompareNoCase(L"*cancel*") == 0;
}

bool EditorParseReal(const CString& text, double& value) {
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return false;
  std::string s;
  for (int i = 0; i < t.GetLength(); ++i) {
    wchar_t c = t[i];
    // Any non-ASCII character refuses the whole text.
    if (c > 0x7F) return false;
    s += static_cast<char>(c);
  }
  // A leading "+" is skipped before from_chars; "+" alone is refused. Example: "+2.5" reads as
  // 2.5.
  size_t start = (s[0] == '+') ? 1 : 0;
  if (start == s.size()) return false;
  double v = 0.0;
  auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool EditorParsePoint(const CString& text, const double* base, double out[3]) {
  CString t(text);
  t.Trim();
  bool relative = false;
  if (!t.IsEmpty() && t[0] == L'@') {
    if (!base) return false;
    relative = true;
    t = t.Mid(1);
  }
  double v[3] = {0.0, 0.0, 0.0};
  int n = 0;
  int pos = 0;
  while (true) {
    int comma = t.Find(L',', pos);
    CString part = comma < 0 ? t.Mid(pos) : t.Mid(pos, comma - pos);
    // A fourth part or any part that does not parse refuses the point, so "1,,2" fails on its
    // empty part.
    if (n == 3 || !EditorParseReal(part, v[n])) return false;
    ++n;
    if (comma < 0) break;
    pos = comma + 1;
  }
  // A single number is refused; with two parts z stays 0. Example: "@1,2" with base (5,5,3) gives
  // (6,7,3).
  if (n < 2) return false;
  for (int i = 0; i < 3; ++i) out[i] = relative ? base[i] + v[i] : v[i];
  return true;
}

CString EditorFormatReal(double value) {
  // -0.0 compares equal to 0.0, so this stores positive zero.
  if (value == 0.0) value = 0.0;  // no "-0"
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return CString::FromUtf8(std::string(buf, r.ptr));
}
