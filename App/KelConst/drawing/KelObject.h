// Root of the drawing engines' classes, and the whole-unit comparison both
// engines use for lengths and angles.
#pragma once

#include "afx.h"

class KelObject : public CObject {
  DECLARE_DYNCREATE(KelObject)

 public:
  KelObject() = default;
  ~KelObject() override = default;

  // 1 when a is greater than b, -1 when smaller, 0 when equal: both values
  // are truncated to thousandths, and their difference only counts in whole
  // units, so values less than about one drawing unit apart are equal.
  static int Compare(double a, double b);
};
