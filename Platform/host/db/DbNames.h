// Name matching of tables and dictionaries: case-insensitive.
#pragma once

#include <cwctype>
#include <string>

inline bool DbSameName(const std::wstring& a, const wchar_t* b) {
  if (!b) return false;
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  return i == a.size() && !b[i];
}
