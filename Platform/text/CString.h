// Wide-character string with the operations of the framework's CString.
// Indexes and lengths count wchar_t units. Format follows the Windows wide
// conventions ("%s" takes a wide string, "%c" a wide character) and never
// depends on the C locale ("." is always the decimal point).
#pragma once

#include <string>

#include "KelTextCodec.h"
#include "wintypes.h"

class CString;

// One argument of CString::Format, taken by type so that a CString can be
// passed for "%s" without a cast.
struct CFormatArg {
  enum Kind { kNone, kInt, kUInt, kDouble, kWStr, kStr, kPtr };
  Kind kind = kNone;
  long long i = 0;
  unsigned long long u = 0;
  double d = 0.0;
  const wchar_t* ws = nullptr;
  const char* s = nullptr;
  const void* p = nullptr;

  CFormatArg() = default;
  CFormatArg(int v) : kind(kInt), i(v) {}
  CFormatArg(long v) : kind(kInt), i(v) {}
  CFormatArg(long long v) : kind(kInt), i(v) {}
  CFormatArg(short v) : kind(kInt), i(v) {}
  CFormatArg(bool v) : kind(kInt), i(v ? 1 : 0) {}
  CFormatArg(char v) : kind(kInt), i(static_cast<unsigned char>(v)) {}
  CFormatArg(wchar_t v) : kind(kUInt), u(static_cast<unsigned long long>(v)) {}
  CFormatArg(unsigned int v) : kind(kUInt), u(v) {}
  CFormatArg(unsigned long v) : kind(kUInt), u(v) {}
  CFormatArg(unsigned long long v) : kind(kUInt), u(v) {}
  CFormatArg(unsigned short v) : kind(kUInt), u(v) {}
  CFormatArg(unsigned char v) : kind(kUInt), u(v) {}
  CFormatArg(double v) : kind(kDouble), d(v) {}
  CFormatArg(float v) : kind(kDouble), d(v) {}
  CFormatArg(const wchar_t* v) : kind(kWStr), ws(v) {}
  CFormatArg(wchar_t* v) : kind(kWStr), ws(v) {}
  CFormatArg(const char* v) : kind(kStr), s(v) {}
  CFormatArg(char* v) : kind(kStr), s(v) {}
  CFormatArg(const CString& v);
  CFormatArg(const std::wstring& v) : kind(kWStr), ws(v.c_str()) {}
  template <class T>
  CFormatArg(T* v) : kind(kPtr), p(v) {}
};

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(const wchar_t* psz) : m_str(psz ? psz : L"") {}
  CString(const wchar_t* pch, int nLength) : m_str(pch ? pch : L"", pch && nLength > 0 ? nLength : 0) {}
  CString(wchar_t ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
  CString(const std::wstring& s) : m_str(s) {}
  // 8-bit text is taken as UTF-8.
  explicit CString(const char* psz);

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const wchar_t* psz) {
    m_str = psz ? psz : L"";
    return *this;
  }
  CString& operator=(wchar_t ch) {
    m_str.assign(1, ch);
    return *this;
  }

  CString& operator+=(const CString& s) {
    m_str += s.m_str;
    return *this;
  }
  CString& operator+=(const wchar_t* psz) {
    if (psz) m_str += psz;
    return *this;
  }
  CString& operator+=(wchar_t ch) {
    m_str += ch;
    return *this;
  }

  operator LPCWSTR() const { return m_str.c_str(); }
  LPCWSTR GetString() const { return m_str.c_str(); }
  const std::wstring& str() const { return m_str; }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  // Out-of-range indexes give 0 instead of undefined behaviour.
  wchar_t GetAt(int i) const { return i >= 0 && i < GetLength() ? m_str[i] : L'\0'; }
  wchar_t operator[](int i) const { return GetAt(i); }
  void SetAt(int i, wchar_t ch) {
    if (i >= 0 && i < GetLength()) m_str[i] = ch;
  }

  int Compare(LPCWSTR psz) const;
  int CompareNoCase(LPCWSTR psz) const;

  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString Mid(int iFirst) const;
  CString Mid(int iFirst, int nCount) const;
  CString SpanIncluding(LPCWSTR pszCharSet) const;
  CString SpanExcluding(LPCWSTR pszCharSet) const;

  int Find(wchar_t ch, int iStart = 0) const;
  int Find(LPCWSTR pszSub, int iStart = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(LPCWSTR pszCharSet) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(LPCWSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(LPCWSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(LPCWSTR pszTargets);

  int Replace(wchar_t chOld, wchar_t chNew);
  int Replace(LPCWSTR pszOld, LPCWSTR pszNew);
  int Remove(wchar_t ch);
  int Insert(int iIndex, wchar_t ch);
  int Insert(int iIndex, LPCWSTR psz);
  int Delete(int iIndex, int nCount = 1);
  CString Tokenize(LPCWSTR pszTokens, int& iStart) const;

  // Raw buffer access; ReleaseBuffer(-1) takes the length up to the first 0.
  LPWSTR GetBuffer(int nMinBufLength = 0);
  LPWSTR GetBufferSetLength(int nLength);
  void ReleaseBuffer(int nNewLength = -1);

  template <class... Args>
  void Format(LPCWSTR pszFormat, const Args&... args) {
    const CFormatArg list[] = {CFormatArg(args)..., CFormatArg()};
    m_str = FormatList(pszFormat, list, sizeof...(Args));
  }
  template <class... Args>
  void AppendFormat(LPCWSTR pszFormat, const Args&... args) {
    const CFormatArg list[] = {CFormatArg(args)..., CFormatArg()};
    m_str += FormatList(pszFormat, list, sizeof...(Args));
  }

  // Formats with an argument list; a conversion without an argument prints nothing.
  static std::wstring FormatList(LPCWSTR pszFormat, const CFormatArg* args, int nArgs);

  std::string ToUtf8() const;
  static CString FromUtf8(const std::string& s);

 private:
  std::wstring m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCWSTR b);
CString operator+(LPCWSTR a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCWSTR b);
bool operator==(LPCWSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCWSTR b);
bool operator!=(LPCWSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

inline CFormatArg::CFormatArg(const CString& v) : kind(kWStr), ws(v.GetString()) {}
