/*
 * Helpers behind the shared records. They cover lookups and bound checks over ParameterEntry
 * tables, the module-level radian constants and wall-order flag, and a check of a template's line
 * and arc figures against the drawing bound. The bound itself is applied through
 * KelIsDrawableValue and KelIsDrawablePoint.
 */
#include "KelDrawRecords.h"

#include <cmath>
#include <limits>

#include "KelAngle.h"
#include "KelFigure.h"
#include "KelValueBound.h"

double g_dRad0 = 0.0;
double g_dRad45 = 0.0;
double g_dRad90 = 0.0;
double g_dRad180 = 0.0;
double g_dRad270 = 0.0;
int g_bWallsAscending = 0;

// Linear search in which the first match wins. A missing name gives 0.0, the same as a stored
// zero.
double KelParamLookup(const ParameterEntry* table, int count, const CString& name) {
  for (int i = 0; i < count; ++i) {
    if (table[i].m_strName == name) return table[i].m_dValue;
  }
  return 0.0;
}

void KelFillRadianConstants() {
  KelAngle a;
  a.Set(0.0, ANGLE_DEGREES);
  g_dRad0 = a.Get(ANGLE_RADIANS);
  a.Set(45.0, ANGLE_DEGREES);
  g_dRad45 = a.Get(ANGLE_RADIANS);
  a.Set(90.0, ANGLE_DEGREES);
  g_dRad90 = a.Get(ANGLE_RADIANS);
  a.Set(180.0, ANGLE_DEGREES);
  g_dRad180 = a.Get(ANGLE_RADIANS);
  a.Set(270.0, ANGLE_DEGREES);
  g_dRad270 = a.Get(ANGLE_RADIANS);
}

double KelDimensionValue(const CString& strText) {
  if (strText.IsEmpty()) return 0.0;
  double dValue = 0.0;
  // A text KelReadWholeNumber rejects yields NaN, so the failure travels inside the value to the
  // bound checks.
  if (!KelReadWholeNumber(strText, strText.GetLength(), dValue)) return std::numeric_limits<double>::quiet_NaN();
  return dValue;
}

// Free entries, those with an empty name, are skipped both here and in the reach. For example,
// named values 100 and -30 pass one by one, and their reach of 130 must be drawable too.
bool KelParamsWithinBound(const ParameterEntry* table, int count) {
  for (int i = 0; i < count; ++i) {
    if (!table[i].m_strName.IsEmpty() && !KelIsDrawableValue(table[i].m_dValue)) return false;
  }
  return KelIsDrawableValue(KelParamsReach(table, count));
}

// NaN fails the bound check, and a drawable 0.5 is still refused by the 1.0 minimum.
bool KelIsMeasuredSize(double dSize) { return KelIsDrawableValue(dSize) && dSize >= 1.0; }

double KelParamsReach(const ParameterEntry* table, int count) {
  double dReach = 0.0;
  for (int i = 0; i < count; ++i) {
    if (!table[i].m_strName.IsEmpty()) dReach += std::fabs(table[i].m_dValue);
  }
  return dReach;
}

bool KelFiguresWithinBound(KelFigurePtrArray& figures, double dX, double dY) {
  for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
    KelFigure* pFigure = figures.GetAt(i);
    // Only lines and arcs are drawn.
    if (!pFigure || (pFigure->GetType() != FIGTYPE_LINE && pFigure->GetType() != FIGTYPE_ARC)) continue;
    // The extents start at zero in case GetCurrentExtents fills nothing. Both corners are then
    // offset to the placement, and one corner out of bound fails the whole template.
    KelFigureExtents ext = {0.0, 0.0, 0.0, 0.0};
    pFigure->GetCurrentExtents(ext);
    const double corners[2][3] = {{ext.minX + dX, ext.minY + dY, 0.0}, {ext.maxX + dX, ext.maxY + dY, 0.0}};
    if (!KelIsDrawablePoint(corners[0]) || !KelIsDrawablePoint(corners[1])) return false;
  }
  return true;
}
