/*
 * Implements CString over a std::wstring member, m_str: searching, trimming, editing, raw buffer
 * access and printf-style formatting. FormatList walks a wide format string and takes the next
 * CFormatArg for each conversion. Strings and characters are padded here, while numbers are
 * rebuilt into a narrow printf spec, printed by snprintf under a fixed C locale and widened from
 * UTF-8. Most out-of-range indexes are clamped or answered with -1 or an empty string.
 */
#include "CString.h"

#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>

namespace {

// Space, tab through carriage return, and the ideographic space U+3000; the set is fixed, so
// trimming does not follow the locale.
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x3000; }

// A "C" locale for number formatting, whatever the process locale is.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Formats one number with printf in the "C" locale; long results (wide
// fields, many decimals) are not cut.
template <class T>
std::string PrintNumber(const std::string& format, T v) {
  // uselocale affects only this thread, and the old locale is put back before returning, so the
  // decimal point here is always a period.
  locale_t old = uselocale(CLocale());
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, format.c_str(), v);
  std::string out;
  // A result that fits the 512-byte buffer is copied. A longer one is printed again into a string
  // sized n + 1 for the terminator, then cut to n. A negative n (a format error) gives an empty
  // string.
  if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
    out.assign(buf, static_cast<size_t>(n));
  } else if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::snprintf(&out[0], out.size(), format.c_str(), v);
    out.resize(static_cast<size_t>(n));
  }
  uselocale(old);
  return out;
}

std::string FormatNumber(const std::string& fmtSpec, const CFormatArg* a, char conv) {
  switch (conv) {
    case 'd':
    case 'i': {
      // Other kinds are converted: a double 3.7 printed with %d truncates to 3, and a missing or
      // non-numeric argument prints 0.
      long long v = a ? (a->kind == CFormatArg::kInt      ? a->i
                         : a->kind == CFormatArg::kUInt   ? static_cast<long long>(a->u)
                         : a->kind == CFormatArg::kDouble ? static_cast<long long>(a->d)
                                                          : 0)
                      : 0;
      // FormatList drops the format's own length modifiers, so ll is added to match long long: %5d
      // becomes %5lld.
      return PrintNumber(fmtSpec + "lld", v);
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
      // A negative int is reinterpreted: -1 with %x prints ffffffffffffffff.
      unsigned long long v = a ? (a->kind == CFormatArg::kUInt     ? a->u
                                  : a->kind == CFormatArg::kInt    ? static_cast<unsigned long long>(a->i)
                                  : a->kind == CFormatArg::kDouble ? static_cast<unsigned long long>(a->d)
                                                                   : 0)
                               : 0;
      return PrintNumber(fmtSpec + "ll" + conv, v);
    }
    default: {
      // Reached for the floating conversions f, F, e, E, g, G, a and A.
      double v = a ? (a->kind == CFormatArg::kDouble ? a->d
                      : a->kind == CFormatArg::kInt  ? static_cast<double>(a->i)
                      : a->kind == CFormatArg::kUInt ? static_cast<double>(a->u)
                                                     : 0.0)
                   : 0.0;
      return PrintNumber(fmtSpec + conv, v);
    }
  }
}

// Width counts wchar_t units: Pad(L"ab", 5, false) gives three spaces then ab, and left puts the
// spaces after instead.
std::wstring Pad(std::wstring s, int width, bool left) {
  if (width > 0 && static_cast<int>(s.size()) < width) {
    if (left)
      s.append(width - s.size(), L' ');
    else
      s.insert(0, width - s.size(), L' ');
  }
  return s;
}

}  // namespace

// Narrow text is read as UTF-8; a null pointer gives an empty string.
CString::CString(const char* psz) : m_str(psz ? KelUtf8ToWide(psz) : std::wstring()) {}

int CString::Compare(LPCWSTR psz) const { return m_str.compare(psz ? psz : L""); }

// Both sides are lowered one wchar_t at a time with towlower, so folding follows the current C
// locale, and ordering is by the lowered code units.
int CString::CompareNoCase(LPCWSTR psz) const {
  std::wstring a = m_str, b = psz ? psz : L"";
  for (auto& c : a) c = static_cast<wchar_t>(std::towlower(c));
  for (auto& c : b) c = static_cast<wchar_t>(std::towlower(c));
  return a.compare(b);
}

// A count past the end gives the whole string, since substr stops at the end.
CString CString::Left(int nCount) const {
  if (nCount <= 0) return CString();
  return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const {
  if (nCount <= 0) return CString();
  if (nCount >= GetLength()) return *this;
  return CString(m_str.substr(m_str.size() - nCount));
}

CString CString::Mid(int iFirst) const { return Mid(iFirst, GetLength()); }

// Mid(-2, 3) on abcdef starts at 0 and gives abc; a start at or past the end gives an empty
// string.
CString CString::Mid(int iFirst, int nCount) const {
  if (iFirst < 0) iFirst = 0;
  if (nCount <= 0 || iFirst >= GetLength()) return CString();
  return CString(m_str.substr(iFirst, static_cast<size_t>(nCount)));
}

CString CString::SpanIncluding(LPCWSTR set) const {
  // Gives the leading run of characters that are in the set: 123ab with the digits gives 123. A
  // null set counts as empty, so the result is empty.
  size_t n = m_str.find_first_not_of(set ? set : L"");
  return CString(n == std::wstring::npos ? m_str : m_str.substr(0, n));
}

CString CString::SpanExcluding(LPCWSTR set) const {
  // Gives the text before the first character in the set, or all of it when none occurs (a null
  // set included).
  size_t n = m_str.find_first_of(set ? set : L"");
  return CString(n == std::wstring::npos ? m_str : m_str.substr(0, n));
}

int CString::Find(wchar_t ch, int iStart) const {
  // Unlike the substring form below, a start equal to the length answers -1. The substring form
  // finds an empty sub there, so Find(L"", 2) on ab is 2.
  if (iStart < 0 || iStart >= GetLength()) return -1;
  size_t n = m_str.find(ch, iStart);
  return n == std::wstring::npos ? -1 : static_cast<int>(n);
}

int CString::Find(LPCWSTR sub, int iStart) const {
  if (!sub || iStart < 0 || iStart > GetLength()) return -1;
  size_t n = m_str.find(sub, iStart);
  return n == std::wstring::npos ? -1 : static_cast<int>(n);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t n = m_str.rfind(ch);
  return n == std::wstring::npos ? -1 : static_cast<int>(n);
}

int CString::FindOneOf(LPCWSTR set) const {
  size_t n = m_str.find_first_of(set ? set : L"");
  return n == std::wstring::npos ? -1 : static_cast<int>(n);
}

CString& CString::MakeUpper() {
  for (auto& c : m_str) c = static_cast<wchar_t>(std::towupper(c));
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : m_str) c = static_cast<wchar_t>(std::towlower(c));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_str.begin(), m_str.end());
  return *this;
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && IsSpace(m_str[i])) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && IsSpace(m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(wchar_t ch) {
  size_t i = 0;
  while (i < m_str.size() && m_str[i] == ch) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimRight(wchar_t ch) {
  size_t n = m_str.size();
  while (n > 0 && m_str[n - 1] == ch) --n;
  m_str.resize(n);
  return *this;
}

CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }

CString& CString::TrimLeft(LPCWSTR t) {
  // When every character is in the set, the whole string goes.
  size_t i = m_str.find_first_not_of(t ? t : L"");
  m_str.erase(0, i == std::wstring::npos ? m_str.size() : i);
  return *this;
}

CString& CString::TrimRight(LPCWSTR t) {
  size_t i = m_str.find_last_not_of(t ? t : L"");
  m_str.resize(i == std::wstring::npos ? 0 : i + 1);
  return *this;
}

CString& CString::Trim(LPCWSTR t) { return TrimRight(t).TrimLeft(t); }

int CString::Replace(wchar_t chOld, wchar_t chNew) {
  int n = 0;
  for (auto& c : m_str)
    if (c == chOld) {
      c = chNew;
      ++n;
    }
  return n;
}

int CString::Replace(LPCWSTR pszOld, LPCWSTR pszNew) {
  // An empty or null search string changes nothing and answers 0; searching for it would match at
  // every position.
  if (!pszOld || !*pszOld) return 0;
  std::wstring o = pszOld, r = pszNew ? pszNew : L"";
  int n = 0;
  size_t pos = 0;
  while ((pos = m_str.find(o, pos)) != std::wstring::npos) {
    m_str.replace(pos, o.size(), r);
    // Scanning resumes after the inserted text, so that text is never rescanned: replacing a with
    // aa in aa gives aaaa and answers 2.
    pos += r.size();
    ++n;
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  size_t before = m_str.size();
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int iIndex, wchar_t ch) {
  // The index is clamped to 0..length, so Insert(99, ch) appends.
  iIndex = std::clamp(iIndex, 0, GetLength());
  m_str.insert(m_str.begin() + iIndex, ch);
  return GetLength();
}

int CString::Insert(int iIndex, LPCWSTR psz) {
  iIndex = std::clamp(iIndex, 0, GetLength());
  if (psz) m_str.insert(static_cast<size_t>(iIndex), psz);
  return GetLength();
}

int CString::Delete(int iIndex, int nCount) {
  if (iIndex < 0) iIndex = 0;
  if (nCount > 0 && iIndex < GetLength()) m_str.erase(iIndex, nCount);
  return GetLength();
}

CString CString::Tokenize(LPCWSTR tokens, int& iStart) const {
  if (iStart < 0 || iStart >= GetLength()) {
    iStart = -1;
    return CString();
  }
  std::wstring t = tokens ? tokens : L"";
  // Leading delimiters are skipped, so empty tokens never appear. For a,,b with a comma, the first
  // call returns a and sets iStart to 2, the next returns b and sets 5, and the third answers
  // empty with iStart -1.
  size_t b = m_str.find_first_not_of(t, iStart);
  if (b == std::wstring::npos) {
    iStart = -1;
    return CString();
  }
  size_t e = m_str.find_first_of(t, b);
  if (e == std::wstring::npos) e = m_str.size();
  iStart = static_cast<int>(e + 1);
  return CString(m_str.substr(b, e - b));
}

LPWSTR CString::GetBuffer(int nMinBufLength) {
  // Grows with zero characters but never shrinks; the pointer stays valid only until the string
  // next changes.
  if (nMinBufLength > GetLength()) m_str.resize(nMinBufLength);
  return &m_str[0];
}

LPWSTR CString::GetBufferSetLength(int nLength) {
  m_str.resize(nLength > 0 ? nLength : 0);
  return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength) {
  // -1 cuts at the first L'\0', dropping the padding GetBuffer added; with no L'\0' the length
  // stays. A length above the current one is ignored.
  if (nNewLength < 0) {
    size_t n = m_str.find(L'\0');
    if (n != std::wstring::npos) m_str.resize(n);
  } else if (nNewLength <= GetLength()) {
    m_str.resize(nNewLength);
  }
}

std::wstring CString::FormatList(LPCWSTR fmt, const CFormatArg* args, int nArgs) {
  std::wstring out;
  if (!fmt) return out;
  int next = 0;
  // Arguments past nArgs come back null, and the cases below print them as 0, (null) or a NUL
  // character.
  auto take = [&]() -> const CFormatArg* { return next < nArgs ? &args[next++] : nullptr; };
  for (const wchar_t* p = fmt; *p; ++p) {
    if (*p != L'%') {
      out += *p;
      continue;
    }
    ++p;
    if (*p == L'%') {
      out += L'%';
      continue;
    }
    std::string fmtSpec = "%";
    bool left = false;
    while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0') {
      if (*p == L'-') left = true;
      fmtSpec += static_cast<char>(*p++);
    }
    int width = -1;
    if (*p == L'*') {
      const CFormatArg* a = take();
      // A * width consumes an argument before the value; a negative one means left-justify, so %*d
      // with -5 and 42 gives 42 and three spaces.
      width = a ? static_cast<int>(a->kind == CFormatArg::kUInt ? a->u : a->i) : 0;
      if (width < 0) {
        left = true;
        fmtSpec += '-';
        width = -width;
      }
      fmtSpec += std::to_string(width);
      ++p;
    } else {
      while (*p >= L'0' && *p <= L'9') {
        width = (width < 0 ? 0 : width * 10) + (*p - L'0');
        fmtSpec += static_cast<char>(*p++);
      }
    }
    int prec = -1;
    if (*p == L'.') {
      fmtSpec += '.';
      ++p;
      prec = 0;
      if (*p == L'*') {
        const CFormatArg* a = take();
        prec = a ? static_cast<int>(a->kind == CFormatArg::kUInt ? a->u : a->i) : 0;
        fmtSpec += std::to_string(prec);
        ++p;
      } else {
        while (*p >= L'0' && *p <= L'9') {
          prec = prec * 10 + (*p - L'0');
          fmtSpec += static_cast<char>(*p++);
        }
      }
    }
    // Length modifiers are skipped and not copied into fmtSpec, since FormatNumber adds its own.
    bool narrow = false;
    while (*p == L'l' || *p == L'h' || *p == L'L' || *p == L'I' || *p == L'q' || *p == L'j' || *p == L'z' ||
           *p == L't' || (*p >= L'0' && *p <= L'9' && p[-1] == L'I')) {
      if (*p == L'h') narrow = true;
      ++p;
    }
    wchar_t conv = *p;
    // A format that ends inside a conversion ends the output there.
    if (!conv) break;
    const CFormatArg* a = take();
    switch (conv) {
      case L's':
      case L'S': {
        // %s and %S take either argument kind, the narrow one read as UTF-8. A missing or null
        // argument prints (null), and a non-string kind gives an empty string before padding.
        std::wstring s;
        if (a && a->kind == CFormatArg::kWStr && a->ws)
          s = a->ws;
        else if (a && a->kind == CFormatArg::kStr && a->s)
          s = KelUtf8ToWide(a->s);
        else if (!a || a->kind == CFormatArg::kNone || (a->kind == CFormatArg::kWStr && !a->ws) ||
                 (a->kind == CFormatArg::kStr && !a->s))
          s = L"(null)";
        (void)narrow;
        // Precision caps the length: %.2s of abc gives ab.
        if (prec >= 0 && static_cast<int>(s.size()) > prec) s.resize(prec);
        out += Pad(s, width, left);
        break;
      }
      case L'c':
      case L'C': {
        wchar_t ch = a ? static_cast<wchar_t>(a->kind == CFormatArg::kUInt ? a->u : a->i) : L'\0';
        out += Pad(std::wstring(1, ch), width, left);
        break;
      }
      case L'p': {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%p", a ? a->p : nullptr);
        out += Pad(KelUtf8ToWide(buf), width, left);
        break;
      }
      case L'd':
      case L'i':
      case L'u':
      case L'x':
      case L'X':
      case L'o':
      case L'f':
      case L'F':
      case L'e':
      case L'E':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        out += KelUtf8ToWide(FormatNumber(fmtSpec, a, static_cast<char>(conv)));
        break;
      // An unknown conversion letter is copied as is, and the argument taken above is still used
      // up.
      default:
        out += conv;
        break;
    }
  }
  return out;
}

std::string CString::ToUtf8() const { return KelWideToUtf8(m_str); }

CString CString::FromUtf8(const std::string& s) { return CString(KelUtf8ToWide(s)); }

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, LPCWSTR b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(LPCWSTR a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, wchar_t b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(wchar_t a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

// Ordering is by raw wchar_t values and is case-sensitive; CompareNoCase is the case-blind path.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
bool operator==(LPCWSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCWSTR b) { return !(a == b); }
bool operator!=(LPCWSTR a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator>(const CString& a, const CString& b) { return a.str() > b.str(); }
bool operator<=(const CString& a, const CString& b) { return a.str() <= b.str(); }
bool operator>=(const CString& a, const CString& b) { return a.str() >= b.str(); }
