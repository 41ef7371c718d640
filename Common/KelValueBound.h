// The one bound on every size a detail is drawn from, shared by the sheets,
// which refuse a value beyond it, and by both drawing engines, which refuse a
// measured or computed size, distance or point beyond it. Nothing a user may
// mean lies beyond a billion drawing units; beyond that, wall lines are cut
// to absurd places and numbers lose the precision a drawing needs.
#pragma once

#include <cmath>

const double KEL_VALUE_BOUND = 1e9;

// A finite number whose magnitude is within the bound.
inline bool KelIsDrawableValue(double dValue) { return std::isfinite(dValue) && std::fabs(dValue) <= KEL_VALUE_BOUND; }

// A point whose coordinates are drawable values.
inline bool KelIsDrawablePoint(const double pt[3]) {
  return KelIsDrawableValue(pt[0]) && KelIsDrawableValue(pt[1]) && KelIsDrawableValue(pt[2]);
}
