// The Japanese names of the fitting types that caption the sheets.
#pragma once

#include "CString.h"

struct TypeTitle {
  int nNumber;
  wchar_t szLetter[2];
  wchar_t szTitle[512];
};

extern const TypeTitle TypeTitleTable[104];

// The title of "A11"-style type text, or "" when the table has none.
CString KelFindTypeTitle(const CString& strType);
