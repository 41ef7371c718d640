// The one bound on every size a detail is drawn from, shared by the sheets,
// which refuse a value beyond it, and by both drawing engines, which refuse a
// measured or computed size, distance or point beyond it. Nothing a user may
// mean lies beyond a billion drawing units; beyond that, wall lines are cut
// to absurd places and numbers lose the precision a drawing needs.
//
// Also the one reading of a dimension's text. The sheets check a value at OK,
// the edit command checks the values of a fitting record, and the engines
// draw from the value; all of them read the text here, so that no text can
// pass a check as one number and be drawn as another ("12-00" is no 12).
#pragma once

#include <cmath>

const double KEL_VALUE_BOUND = 1e9;

// A finite number whose magnitude is within the bound.
inline bool KelIsDrawableValue(double dValue) { return std::isfinite(dValue) && std::fabs(dValue) <= KEL_VALUE_BOUND; }

// A point whose coordinates are drawable values.
inline bool KelIsDrawablePoint(const double pt[3]) {
  return KelIsDrawableValue(pt[0]) && KelIsDrawableValue(pt[1]) && KelIsDrawableValue(pt[2]);
}

// The value of a whole number as written, nLength characters: an optional
// minus, then the digits 0 to 9 and nothing else. "12-00", "1e3", "12.5",
// "+12", " 12" and the empty text are none. A long run of digits reads as
// infinity.
inline bool KelReadWholeNumber(const wchar_t* pText, int nLength, double& dValue) {
  if (!pText || nLength <= 0) return false;
  const bool bNegative = pText[0] == L'-';
  if (bNegative && nLength == 1) return false;
  double d = 0.0;
  for (int i = bNegative ? 1 : 0; i < nLength; ++i) {
    if (pText[i] < L'0' || pText[i] > L'9') return false;
    d = d * 10.0 + static_cast<double>(pText[i] - L'0');
  }
  dValue = bNegative ? -d : d;
  return true;
}

// "-9" marks a value the type does not use, "-1" one the type fixes; the
// engines leave both out.
inline bool KelIsDimensionMarker(const wchar_t* pText, int nLength) {
  return nLength == 2 && pText[0] == L'-' && (pText[1] == L'9' || pText[1] == L'1');
}

// A dimension as a sheet may hand it on: empty (the engines leave it out), a
// marker, or a whole number as written, not negative and within the bound.
inline bool KelIsDimensionItem(const wchar_t* pText, int nLength) {
  if (nLength == 0 || KelIsDimensionMarker(pText, nLength)) return true;
  double d = 0.0;
  return pText[0] != L'-' && KelReadWholeNumber(pText, nLength, d) && KelIsDrawableValue(d);
}
