/*
 * Holds a multiline as a list of vertices and answers the database's plan queries on it through
 * DbGeom, treating consecutive vertices as straight segments and a lone vertex as a point. Each
 * edit first checks that the object is open for writing and returns eNotOpenForWrite, changing
 * nothing, when it is not.
 */
#include "OdDbMline.h"

#include <algorithm>
#include <cmath>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbMline, L"MLINE", OdDbEntity)

OdResult OdDbMline::appendSeg(const OdGePoint3d& p) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts.push_back(p);
  return eOk;
}

OdGePoint3d OdDbMline::vertexAt(int index) const {
  // An index outside 0 to numVertices()-1 yields a default-constructed point instead of failing.
  return index >= 0 && index < numVertices() ? m_verts[index] : OdGePoint3d();
}

bool OdDbMline::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  if (m_verts.empty()) return false;
  bool first = true;
  // growBox seeds lo and hi from the first vertex, so whatever the caller passed in is
  // overwritten.
  for (const OdGePoint3d& p : m_verts) DbGeom::growBox(lo, hi, p, first);
  return true;
}

double OdDbMline::distanceTo(const OdGePoint3d& p) const {
  if (m_verts.size() == 1) return std::hypot(p.x - m_verts[0].x, p.y - m_verts[0].y);
  // With no vertices the loop never runs and this sentinel is returned as the distance.
  double best = 1e300;
  for (size_t i = 1; i < m_verts.size(); ++i)
    best = std::min(best, DbGeom::segmentDistance(m_verts[i - 1], m_verts[i], p));
  return best;
}

bool OdDbMline::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  if (m_verts.size() == 1) return DbGeom::pointInBox(m_verts[0], lo, hi);
  for (size_t i = 1; i < m_verts.size(); ++i)
    if (DbGeom::segmentCrossesBox(m_verts[i - 1], m_verts[i], lo, hi)) return true;
  return false;
}

OdResult OdDbMline::moveBy(const OdGeVector3d& v) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  for (OdGePoint3d& p : m_verts) p = p + v;
  return eOk;
}

OdResult OdDbMline::rotateBy(const OdGePoint3d& base, double angle) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // Each vertex turns in plan about base by angle radians; z stays as it was.
  for (OdGePoint3d& p : m_verts) p = DbGeom::rotatePoint(p, base, angle);
  return eOk;
}
