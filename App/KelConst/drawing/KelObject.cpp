#include "KelObject.h"

#include <cstdint>

IMPLEMENT_DYNCREATE(KelObject, CObject)

namespace {

// Truncation toward zero to a 32-bit integer, saturating where the value
// does not fit, so a huge coordinate cannot make the conversion undefined.
int32_t Thousandths(double v) {
  const double t = v * 1000.0;
  if (!(t == t)) return 0;
  if (t >= 2147483647.0) return INT32_MAX;
  if (t <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(t);
}

}  // namespace

int KelObject::Compare(double a, double b) {
  const int64_t diff = static_cast<int64_t>(Thousandths(a)) - Thousandths(b);
  const int64_t whole = diff / 1000;
  if (whole > 0) return 1;
  if (whole < 0) return -1;
  return 0;
}
