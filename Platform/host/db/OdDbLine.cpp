/*
 * Implements a line segment as a curve whose parameter is the distance from its start point. Each
 * change computes the new points first and refuses any non-finite result with eInvalidInput. Only
 * then does it ask for write access, so a refused change leaves both the line and the journal
 * untouched. Selection geometry comes from DbGeom's segment helpers.
 */
#include "OdDbLine.h"

#include <algorithm>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbLine, L"LINE", OdDbCurve)

OdResult OdDbLine::setStartPoint(const OdGePoint3d& p) {
  if (!DbGeom::isFinite(p)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_start = p;
  return eOk;
}

OdResult OdDbLine::setEndPoint(const OdGePoint3d& p) {
  if (!DbGeom::isFinite(p)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_end = p;
  return eOk;
}

double OdDbLine::length() const { return m_start.distanceTo(m_end); }

bool OdDbLine::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  // A line always has extents, even at zero length. growBox with first set starts the box at the
  // start point, and the end point then widens it.
  bool first = true;
  DbGeom::growBox(lo, hi, m_start, first);
  DbGeom::growBox(lo, hi, m_end, first);
  return true;
}

double OdDbLine::distanceTo(const OdGePoint3d& p) const { return DbGeom::segmentDistance(m_start, m_end, p); }

bool OdDbLine::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  return DbGeom::segmentCrossesBox(m_start, m_end, lo, hi);
}

OdResult OdDbLine::moveBy(const OdGeVector3d& v) {
  // Both translated points are checked before anything is stored, so the line never ends up half
  // moved.
  const OdGePoint3d start = m_start + v, end = m_end + v;
  if (!DbGeom::isFinite(start) || !DbGeom::isFinite(end)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_start = start;
  m_end = end;
  return eOk;
}

bool OdDbLine::dbIsFinite() const {
  return DbGeom::isFinite(m_start) && DbGeom::isFinite(m_end);
}

OdResult OdDbLine::rotateBy(const OdGePoint3d& base, double angle) {
  const OdGePoint3d start = DbGeom::rotatePoint(m_start, base, angle);
  const OdGePoint3d end = DbGeom::rotatePoint(m_end, base, angle);
  if (!DbGeom::isFinite(start) || !DbGeom::isFinite(end)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_start = start;
  m_end = end;
  return eOk;
}

OdResult OdDbLine::getPointAtParam(double param, OdGePoint3d& pt) const {
  const double len = length();
  if (param < -1e-12 || param > len + 1e-9) return eInvalidInput;
  // The ratio is clamped to 0..1, which absorbs the tolerances. For start (0,0) and end (3,4), len
  // is 5, so param 2.5 gives t 0.5 and the point (1.5,2). A zero-length line gives its start
  // point.
  const double t = len > 0.0 ? std::min(1.0, std::max(0.0, param / len)) : 0.0;
  pt = m_start + (m_end - m_start) * t;
  return eOk;
}

OdResult OdDbLine::getStartPoint(OdGePoint3d& pt) const {
  // The stored points are returned directly, with none of the rounding of the parameter route.
  pt = m_start;
  return eOk;
}

OdResult OdDbLine::getEndPoint(OdGePoint3d& pt) const {
  pt = m_end;
  return eOk;
}
