/*
 * Plane-geometry helpers on (x, y) pairs: distance, the angle between unit vectors, the
 * unit-normal line through two points, and the meeting point of two lines found by solving their
 * two line equations.
 */
#include "KelGeometry.h"

#include <cmath>

double Distance2D(const double* p, const double* q) {
  double dx = p[0] - q[0], dy = p[1] - q[1];
  return std::sqrt(dx * dx + dy * dy);
}

double UnitVectorAngle(const double* u, const double* v) {
  double dot = u[0] * v[0] + u[1] * v[1];
  // Rounding can push a unit-vector dot product just past ±1, where acos returns NaN.
  if (dot > 1.0) dot = 1.0;
  if (dot < -1.0) dot = -1.0;
  return std::acos(dot);
}

int LineEquation2D(const double* p, const double* q, double tolerance, double* out) {
  if (tolerance > Distance2D(p, q)) return -1;
  double t = std::atan2(q[1] - p[1], q[0] - p[0]);
  // (sin t, -cos t) is the direction turned by -90°, so (a, b) has length 1; p = (0,0), q = (1,0)
  // gives t = 0 and out = (0, -1, 0), the line y = 0.
  out[0] = std::sin(t);
  out[1] = -std::cos(t);
  out[2] = -(out[0] * p[0] + out[1] * p[1]);
  return 0;
}

int IntersectLines(const double* p1, const double* p2, const double* q1, const double* q2, double* out) {
  double l1[3], l2[3];
  if (LineEquation2D(p1, p2, KEL_PARALLEL_TOL, l1) == -1 || LineEquation2D(q1, q2, KEL_PARALLEL_TOL, l2) == -1) return 0;
  double det = l1[0] * l2[1] - l1[1] * l2[0];
  double g = UnitVectorAngle(l1, l2);
  // Normals at nearly 0 or pi apart mean parallel lines, where det is near zero.
  if (g < KEL_PARALLEL_TOL || std::fabs(KEL_PI - g) < KEL_PARALLEL_TOL) return 0;
  out[0] = (-l1[2] * l2[1] + l1[1] * l2[2]) / det;
  out[1] = (l1[0] * (-l2[2]) + l1[2] * l2[0]) / det;
  out[2] = 0;
  return 1;
}
