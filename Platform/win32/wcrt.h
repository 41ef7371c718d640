// Wide-string number conversions of the C run-time, as on Windows:
// locale-independent, 32-bit results that saturate on overflow.
#pragma once

#include "wintypes.h"

double _wtof(const wchar_t* str);
int _wtoi(const wchar_t* str);
LONG _wtol(const wchar_t* str);
