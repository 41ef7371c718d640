/*
 * Converts wide strings to numbers without the current locale: integers through a saturating
 * parser, doubles through strtod_l in a cached "C" locale.
 */
#include "wcrt.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <string>

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

LONG ToLong(const wchar_t* s) {
  if (!s) return 0;
  while (IsBlank(*s)) ++s;
  bool neg = false;
  if (*s == L'+' || *s == L'-') neg = (*s++ == L'-');
  long long v = 0;
  bool over = false;
  for (; *s >= L'0' && *s <= L'9'; ++s) {
    if (!over) {
      v = v * 10 + (*s - L'0');
      // Accumulating stops once the value passes INT_MAX + 1, the size of INT_MIN, so later digits
      // cannot overflow long long.
      if (v > static_cast<long long>(INT_MAX) + 1) over = true;
    }
  }
  if (over) return neg ? INT_MIN : INT_MAX;
  // Example: "-2147483648" gives INT_MIN exactly, and "-2147483649" sets over and also gives
  // INT_MIN.
  if (neg) return v > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<LONG>(-v);
  return v > INT_MAX ? INT_MAX : static_cast<LONG>(v);
}

}  // namespace

double _wtof(const wchar_t* str) {
  if (!str) return 0.0;
  // Only ASCII can be part of a number; stop at the first other character.
  std::string narrow;
  for (const wchar_t* p = str; *p && *p < 0x80; ++p) narrow += static_cast<char>(*p);
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(narrow.c_str(), nullptr, loc);
}

int _wtoi(const wchar_t* str) { return ToLong(str); }

LONG _wtol(const wchar_t* str) { return ToLong(str); }
