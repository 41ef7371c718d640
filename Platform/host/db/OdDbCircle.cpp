/*
 * Implements the circle's geometry from its centre and radius alone, always in the plane at the
 * centre's z. Each setter and transform first computes and checks the new value, then checks that
 * the circle is open for writing, and stores the value only when both checks pass. Non-finite
 * input therefore gives eInvalidInput even on a circle opened for reading.
 */
#include "OdDbCircle.h"

#include <cmath>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbCircle, L"CIRCLE", OdDbCurve)

OdResult OdDbCircle::setCenter(const OdGePoint3d& c) {
  if (!DbGeom::isFinite(c)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_center = c;
  return eOk;
}
OdResult OdDbCircle::setRadius(double r) {
  // Written as !(r > 0.0) so that a NaN radius is refused too, along with zero and negative ones.
  if (!(r > 0.0) || !std::isfinite(r)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_radius = r;
  return eOk;
}

double OdDbCircle::length() const { return 2 * DbGeom::kPi * m_radius; }

bool OdDbCircle::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  // The extents form a square 2r wide, flat at the centre's z: centre (1, 2) with radius 3 gives
  // lo (-2, -1) and hi (4, 5).
  lo.set(m_center.x - m_radius, m_center.y - m_radius, m_center.z);
  hi.set(m_center.x + m_radius, m_center.y + m_radius, m_center.z);
  return true;
}

double OdDbCircle::distanceTo(const OdGePoint3d& p) const {
  // The distance is to the curve, not the disc, so the centre itself is r away.
  return std::fabs(std::hypot(p.x - m_center.x, p.y - m_center.y) - m_radius);
}

bool OdDbCircle::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  return DbGeom::arcCrossesBox(m_center, m_radius, 0.0, 0.0, true, lo, hi);
}

OdResult OdDbCircle::moveBy(const OdGeVector3d& v) {
  const OdGePoint3d center = m_center + v;
  if (!DbGeom::isFinite(center)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_center = center;
  return eOk;
}

bool OdDbCircle::dbIsFinite() const {
  return DbGeom::isFinite(m_center) && std::isfinite(m_radius);
}

OdResult OdDbCircle::rotateBy(const OdGePoint3d& base, double angle) {
  const OdGePoint3d center = DbGeom::rotatePoint(m_center, base, angle);
  if (!DbGeom::isFinite(center)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_center = center;
  return eOk;
}

OdResult OdDbCircle::getPointAtParam(double param, OdGePoint3d& pt) const {
  // The parameter is arc length from angle 0, so it runs from 0 to the circumference, with small
  // tolerances at both ends.
  if (param < -1e-12 || param > length() + 1e-9 || m_radius <= 0.0) return eInvalidInput;
  // Arc length divided by radius gives the angle: with radius 2, a param of π gives π/2, the point
  // straight above the centre.
  const double a = param / m_radius;
  pt.set(m_center.x + m_radius * std::cos(a), m_center.y + m_radius * std::sin(a), m_center.z);
  return eOk;
}
