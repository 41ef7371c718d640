/*
 * Implements the point arithmetic, the tolerance comparison, the plane direction and distance, the
 * polar offset and the archive form of KelCoordinate. The += and -= operators work on all three
 * components, while AngleTo, DistanceTo and PolarPoint use only x and y.
 */
#include "KelCoordinate.h"

#include <cmath>

#include "KelGeometry.h"

IMPLEMENT_SERIAL(KelCoordinate, CObject, 0)

KelCoordinate& KelCoordinate::operator+=(const KelCoordinate& o) {
  m_x += o.m_x;
  m_y += o.m_y;
  m_z += o.m_z;
  return *this;
}

KelCoordinate& KelCoordinate::operator-=(const KelCoordinate& o) {
  m_x -= o.m_x;
  m_y -= o.m_y;
  m_z -= o.m_z;
  return *this;
}

BOOL KelCoordinate::IsEqual(KelCoordinate other) const {
  return std::fabs(m_x - other.m_x) <= KEL_POINT_TOL && std::fabs(m_y - other.m_y) <= KEL_POINT_TOL &&
         std::fabs(m_z - other.m_z) <= KEL_POINT_TOL;
}

double KelCoordinate::AngleTo(const KelCoordinate& other) const {
  // z is not read, so two points differing only in z give direction 0 and distance 0.
  double dx = other.m_x - m_x, dy = other.m_y - m_y;
  if (dx == 0) {
    if (dy > 0) return KEL_HALF_PI;
    if (dy == 0) return 0;
    return -KEL_HALF_PI;
  }
  if (dx > 0) return std::atan(dy / dx);
  // Left half-plane: atan gives the wrong half, so pi is added or subtracted; dx=-1, dy=1 gives
  // -pi/4 + pi = 3pi/4, and dx=-1, dy=-1 gives pi/4 - pi = -3pi/4.
  if (dy > 0) return std::atan(dy / dx) + KEL_PI;
  if (dy == 0) return KEL_PI;
  return std::atan(dy / dx) - KEL_PI;
}

double KelCoordinate::DistanceTo(const KelCoordinate& other) const {
  double dx = other.m_x - m_x, dy = other.m_y - m_y;
  return std::sqrt(std::fabs(dx * dx + dy * dy));
}

void KelCoordinate::PolarPoint(double angle, double distance, KelCoordinate& out) const {
  // angle is in radians; out's z keeps its old value.
  out.m_x = m_x + std::cos(angle) * distance;
  out.m_y = m_y + std::sin(angle) * distance;
}

void KelCoordinate::Serialize(CArchive& ar) {
  // x, y, z in this order both ways, so stored data reads back only in the same order.
  if (ar.IsStoring())
    ar << m_x << m_y << m_z;
  else
    ar >> m_x >> m_y >> m_z;
}
