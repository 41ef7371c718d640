// The text checks of dimension values.
#pragma once

#include "CString.h"

// Every character is one of "-0123456789" (the empty text passes).
bool KelIsNumberText(const CString& strValue);
// A number text whose integer value (as _wtol reads it) is not negative; what
// the pages warn about with "負の値は入力できません" while the user types.
int IsNonNegativeNumber(const CString& strValue);
