/*
 * Keeps an arc's centre, radius and angles, and answers the extents, distance, window and
 * parameter queries asked of an entity. Each change checks its input for finiteness before it
 * checks for writing, so bad input returns eInvalidInput even on an arc open only for reading.
 * moveBy and rotateBy compute every new value before storing any, so a refused change leaves the
 * arc as it was.
 */
#include "OdDbArc.h"

#include <cmath>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbArc, L"ARC", OdDbCurve)

OdResult OdDbArc::setCenter(const OdGePoint3d& c) {
  if (!DbGeom::isFinite(c)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_center = c;
  return eOk;
}
OdResult OdDbArc::setRadius(double r) {
  // The negated test also turns away NaN, which fails every comparison.
  if (!(r > 0.0) || !std::isfinite(r)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_radius = r;
  return eOk;
}
OdResult OdDbArc::setStartAngle(double a) {
  if (!std::isfinite(a)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_start = a;
  return eOk;
}
OdResult OdDbArc::setEndAngle(double a) {
  if (!std::isfinite(a)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_end = a;
  return eOk;
}

double OdDbArc::sweep() const {
  const double s = DbGeom::normAngle(m_end - m_start);
  // Equal start and end angles give a zero difference, which is taken as a full circle of 2π
  // rather than an empty arc.
  return s == 0.0 ? 2 * DbGeom::kPi : s;
}

bool OdDbArc::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  bool first = true;
  auto at = [&](double a) {
    return OdGePoint3d(m_center.x + m_radius * std::cos(a), m_center.y + m_radius * std::sin(a), m_center.z);
  };
  DbGeom::growBox(lo, hi, at(m_start), first);
  DbGeom::growBox(lo, hi, at(m_end), first);
  // The box's extremes lie at the ends or at the quarter angles the arc passes. For an arc from 0
  // to π about the origin with radius 1, the ends give (1,0) and (-1,0) and π/2 adds (0,1), so the
  // box is [-1,1] by [0,1].
  for (int q = 0; q < 4; ++q) {
    const double a = q * DbGeom::kPi / 2;
    if (DbGeom::angleOnArc(a, m_start, m_end)) DbGeom::growBox(lo, hi, at(a), first);
  }
  return true;
}

double OdDbArc::distanceTo(const OdGePoint3d& p) const {
  const double a = std::atan2(p.y - m_center.y, p.x - m_center.x);
  // The distance is measured in plan, with z ignored: inside the swept angle it is the gap to the
  // circle, outside it the distance to the nearer end point.
  if (DbGeom::angleOnArc(a, m_start, m_end))
    return std::fabs(std::hypot(p.x - m_center.x, p.y - m_center.y) - m_radius);
  const OdGePoint3d ps(m_center.x + m_radius * std::cos(m_start), m_center.y + m_radius * std::sin(m_start), 0);
  const OdGePoint3d pe(m_center.x + m_radius * std::cos(m_end), m_center.y + m_radius * std::sin(m_end), 0);
  return std::min(std::hypot(p.x - ps.x, p.y - ps.y), std::hypot(p.x - pe.x, p.y - pe.y));
}

bool OdDbArc::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  return DbGeom::arcCrossesBox(m_center, m_radius, m_start, m_end, false, lo, hi);
}

OdResult OdDbArc::moveBy(const OdGeVector3d& v) {
  const OdGePoint3d center = m_center + v;
  if (!DbGeom::isFinite(center)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_center = center;
  return eOk;
}

bool OdDbArc::dbIsFinite() const {
  return DbGeom::isFinite(m_center) && std::isfinite(m_radius) && std::isfinite(m_start) && std::isfinite(m_end);
}

OdResult OdDbArc::rotateBy(const OdGePoint3d& base, double angle) {
  const OdGePoint3d center = DbGeom::rotatePoint(m_center, base, angle);
  const double start = DbGeom::normAngle(m_start + angle), end = DbGeom::normAngle(m_end + angle);
  if (!DbGeom::isFinite(center) || !std::isfinite(start) || !std::isfinite(end)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_center = center;
  m_start = start;
  m_end = end;
  return eOk;
}

OdResult OdDbArc::getPointAtParam(double param, OdGePoint3d& pt) const {
  // The parameter is arc length from the start angle: a radius of 2 and a param of π give the
  // point at start + π/2.
  if (param < -1e-12 || param > length() + 1e-9 || m_radius <= 0.0) return eInvalidInput;
  const double a = m_start + param / m_radius;
  pt.set(m_center.x + m_radius * std::cos(a), m_center.y + m_radius * std::sin(a), m_center.z);
  return eOk;
}
