// Plane steps of the frame drawers and pieces in the wall UCS, and the
// conversion of a wall-UCS point into the drawing's world coordinates.
#pragma once

#include <cmath>

#include "gchost.h"

// The point reached from p by going dist along the angle (radians).
inline void KelFrameMove(const double p[2], double angle, double dist, double out[2]) {
  const double x = p[0] + dist * std::cos(angle);
  const double y = p[1] + dist * std::sin(angle);
  out[0] = x;
  out[1] = y;
}

// World coordinates of a wall-UCS point at z 0.
inline void KelFrameToWorld(const double p[2], double out[3]) {
  const double ucs[3] = {p[0], p[1], 0.0};
  if (gcdbUcs2Wcs(ucs, out, 0) != RTNORM) {
    out[0] = ucs[0];
    out[1] = ucs[1];
    out[2] = 0.0;
  }
}
