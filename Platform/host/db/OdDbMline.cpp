/*
 * Implements the multiline as a list of vertices, with extents, distance and window tests taken
 * over the chain. appendSeg refuses a non-finite point. moveBy and rotateBy transform a copy of
 * every vertex and store it only when all results are finite and write access is granted. A
 * refused change therefore leaves the entity untouched.
 */
#include "OdDbMline.h"

#include <algorithm>
#include <cmath>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbMline, L"MLINE", OdDbEntity)

OdResult OdDbMline::appendSeg(const OdGePoint3d& p) {
  if (!DbGeom::isFinite(p)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts.push_back(p);
  return eOk;
}

OdGePoint3d OdDbMline::vertexAt(int index) const {
  // An out-of-range index gives a default point rather than failing.
  return index >= 0 && index < numVertices() ? m_verts[index] : OdGePoint3d();
}

bool OdDbMline::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  // With no vertices there are no extents, so the multiline is never inside a window.
  if (m_verts.empty()) return false;
  bool first = true;
  for (const OdGePoint3d& p : m_verts) DbGeom::growBox(lo, hi, p, first);
  return true;
}

double OdDbMline::distanceTo(const OdGePoint3d& p) const { return DbGeom::chainDistance(m_verts, p); }

bool OdDbMline::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  return DbGeom::chainCrossesBox(m_verts, lo, hi);
}

OdResult OdDbMline::moveBy(const OdGeVector3d& v) {
  // The loop works on a copy so that the first non-finite vertex aborts with the stored vertices
  // unchanged.
  std::vector<OdGePoint3d> verts = m_verts;
  for (OdGePoint3d& p : verts) {
    p = p + v;
    if (!DbGeom::isFinite(p)) return eInvalidInput;
  }
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts = verts;
  return eOk;
}

bool OdDbMline::dbIsFinite() const {
  for (const OdGePoint3d& p : m_verts)
    if (!DbGeom::isFinite(p)) return false;
  return true;
}

OdResult OdDbMline::rotateBy(const OdGePoint3d& base, double angle) {
  std::vector<OdGePoint3d> verts = m_verts;
  for (OdGePoint3d& p : verts) {
    p = DbGeom::rotatePoint(p, base, angle);
    if (!DbGeom::isFinite(p)) return eInvalidInput;
  }
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts = verts;
  return eOk;
}
