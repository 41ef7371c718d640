// Records that both drawing engines share: a named dimension value, where a
// detail was placed (as its fitting record stores it), and the module-level
// values both engines read.
#pragma once

#include "afx.h"
#include "KelPtrArrays.h"

struct ParameterEntry {
  CString m_strName;  // empty for a free entry
  double m_dValue = 0.0;
};

struct DetailPlacement {
  double m_ptBase[3] = {0, 0, 0};
  double m_ptWindow1[3] = {0, 0, 0};
  double m_ptWindow2[3] = {0, 0, 0};
  double m_dMove = 0.0;
  double m_ptDirection[3] = {0, 0, 0};
  double m_ptInsert[3] = {0, 0, 0};
  int m_nSide = 0;
  double m_dWallAngle = 0.0;
  int m_nOpState = 0;
  double m_ptBreakStart[3] = {0, 0, 0};
  double m_ptBreakEnd[3] = {0, 0, 0};
};

// Table sizes of the two engines.
const int KEL_ACE_PARAMS = 40;
const int KEL_FGH_PARAMS = 50;

// The value of the first of `count` entries named exactly `name`, else 0.0.
double KelParamLookup(const ParameterEntry* table, int count, const CString& name);

// 0, 45, 90, 180 and 270 degrees in radians (pi = 3.1415926535); filled by
// every KelDrawFrame constructor.
extern double g_dRad0;
extern double g_dRad45;
extern double g_dRad90;
extern double g_dRad180;
extern double g_dRad270;

// Sort order of the wall lines across the wall: 0 descending start y,
// 1 ascending; set by the last placement of either engine.
extern int g_bWallsAscending;

// Fills the five radian constants through KelAngle.
void KelFillRadianConstants();

// The value a detail is drawn from for a dimension's trimmed text that is no
// marker: what KelReadWholeNumber (KelValueBound.h), the reading the sheets
// check it with, gives; a blank text is 0. Any other text gives no number,
// which KelParamsWithinBound refuses: nothing is drawn from a text that
// would read other than it was checked.
double KelDimensionValue(const CString& strText);

// Every named entry of a parameter table is a finite value, and so is their
// reach, within the drawing bound (KelValueBound.h); a detail is not drawn
// from any other.
bool KelParamsWithinBound(const ParameterEntry* table, int count);
// A width or height given by two points on screen that a detail may be drawn
// from, as a typed one: a whole unit at least (a typed size is a whole number
// and 0 is refused) and within the drawing bound. A pick that was not
// finished gives no size.
bool KelIsMeasuredSize(double dSize);
// How far a detail may reach from its insertion point: the sum of the
// magnitudes of its dimensions (frames and fittings are built by adding
// them up).
double KelParamsReach(const ParameterEntry* table, int count);

// Every figure of a computed template, placed at (dX, dY), lies within the
// drawing bound.
bool KelFiguresWithinBound(KelFigurePtrArray& figures, double dX, double dY);
