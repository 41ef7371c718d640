// The text checks of dimension values.
#pragma once

#include "CString.h"

// Every character is one of "-0123456789" (the empty text passes).
bool KelIsNumberText(const CString& strValue);
// A number text whose integer value (as _wtol reads it) is not negative; what
// the pages warn about with "負の値は入力できません" while the user types.
int IsNonNegativeNumber(const CString& strValue);
// Whether OK may hand on a value that passed its number check: a value that
// begins with a minus only when it is a marker ("-9", "-1"), any other only
// when it is a whole number as written within the drawing bound ("12-00"
// passes the number check and is refused here); the empty text passes: the
// engines skip it.
bool KelIsAcceptedValue(const CString& strValue);
// A value the detail pages may remember while the user types: empty or a
// whole number as written within the bound; none that the sheet would refuse
// at OK, and no marker (a typed "-1" would lock the edit
// of every type sharing the remembered value).
bool KelIsRememberedValue(const CString& strValue);
