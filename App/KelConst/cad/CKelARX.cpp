/*
 * Plane geometry on points of three doubles, of which only x and y are read: bearings, distances,
 * polar points, implicit line equations and where two lines meet. IntersectLines builds both lines
 * through LineCoefficients and solves the pair together. The one state kept is an angle in
 * degrees, which GetAngleRad turns into radians.
 */
#include "CKelARX.h"

#include <cmath>
#include <cstdint>

namespace {
const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;
}  // namespace

// Example: 1.23456 scales to 1234.56, is cut to 1234 and gives 1.234; -1.23456 gives -1.234, since
// the cut goes toward zero.
double KelCutToThousandths(double v) {
  double scaled = v * 1000.0;
  // Through a 32-bit integer as the bearing has always been computed; values
  // beyond its range are cut in floating point instead of overflowing.
  if (scaled > -2147483648.0 && scaled < 2147483648.0) return static_cast<int32_t>(scaled) / 1000.0;
  if (std::isnan(scaled)) return 0.0;
  return std::trunc(scaled) / 1000.0;
}

double CKelARX::SegmentAngle(const double p1[3], const double p2[3]) const {
  // The cut comes before the differences, so points less than 0.001 apart can land in the dx == 0
  // or dy == 0 cases.
  double x1 = KelCutToThousandths(p1[0]);
  double y1 = KelCutToThousandths(p1[1]);
  double x2 = KelCutToThousandths(p2[0]);
  double y2 = KelCutToThousandths(p2[1]);

  double dx = x2 - x1;
  double dy = y2 - y1;
  double a = 0.0;
  if (dx == 0.0) {
    if (dy > 0.0) return kPi / 2.0;
    if (dy == 0.0) return 0.0;
    return kPi * 3.0 / 2.0;
  }
  if (dx > 0.0) {
    a = std::atan(dy / dx);
  } else {
    if (dy == 0.0) return kPi;
    // atan gives values in (-pi/2, pi/2), so pi is added or subtracted to reach the left
    // half-plane; dx=-1, dy=-1 gives pi/4 - pi = -3pi/4, which the next step lifts to 5pi/4.
    a = dy > 0.0 ? std::atan(dy / dx) + kPi : std::atan(dy / dx) - kPi;
  }
  if (a < 0.0) a += kTwoPi;
  return a;
}

double CKelARX::Distance(const double p1[3], const double p2[3]) const {
  double dx = p1[0] - p2[0];
  double dy = p1[1] - p2[1];
  return std::sqrt(std::fabs(dx * dx + dy * dy));
}

double CKelARX::Distance2D(const double p1[3], const double p2[3]) const {
  double dx = p1[0] - p2[0];
  double dy = p1[1] - p2[1];
  return std::sqrt(dx * dx + dy * dy);
}

void CKelARX::PolarPoint(const double base[3], double dAngle, double dDistance, double out[3]) const {
  out[0] = base[0] + std::cos(dAngle) * dDistance;
  out[1] = base[1] + std::sin(dAngle) * dDistance;
}

int CKelARX::LineCoefficients(const double p1[3], const double p2[3], double dTolerance, double out[3]) const {
  if (dTolerance > Distance2D(p1, p2)) return -1;
  // (sin, -cos) is the unit normal of the direction, so p1=(0,0), p2=(1,0) gives (0,-1,0), which
  // is the line y=0.
  double theta = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
  out[0] = std::sin(theta);
  out[1] = -std::cos(theta);
  out[2] = -(out[0] * p1[0] + out[1] * p1[1]);
  return 0;
}

int CKelARX::IntersectLines(const double p1[3], const double p2[3], const double p3[3], const double p4[3],
                            double out[3]) const {
  double l1[3] = {0.0, 0.0, 0.0};
  double l2[3] = {0.0, 0.0, 0.0};
  // A line given by two coincident points has no direction; it meets nothing.
  if (LineCoefficients(p1, p2, 1e-4, l1) != 0 || LineCoefficients(p3, p4, 1e-4, l2) != 0) return 0;

  double dot = l1[0] * l2[0] + l1[1] * l2[1];
  if (dot > 1.0) dot = 1.0;
  if (dot < -1.0) dot = -1.0;
  double theta = std::acos(dot);
  if (theta < 1e-4 || std::fabs(kPi - theta) < 1e-4) return 0;

  double d = l1[0] * l2[1] - l2[0] * l1[1];
  out[0] = (l1[1] * l2[2] - l2[1] * l1[2]) / d;
  out[1] = (l1[2] * l2[0] - l2[2] * l1[0]) / d;
  out[2] = 0.0;
  return 1;
}

double CKelARX::VectorAngle(const double u[3], const double w[3]) const {
  // The dot product is not divided by the lengths, so the result is the angle only for unit
  // vectors; the clamp keeps rounding from pushing acos out of its domain.
  double dot = u[0] * w[0] + u[1] * w[1];
  if (dot > 1.0) dot = 1.0;
  if (dot < -1.0) dot = -1.0;
  return std::acos(dot);
}

double CKelARX::GetAngleRad() const { return m_dAngle / 180.0 * kPi; }
