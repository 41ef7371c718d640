/*
 * Implements the plan polyline's edits and geometry queries over its vertex list. Setters that
 * take numbers check them before calling assertWriteEnabled, so a refused value leaves no undo
 * entry and no change. moveBy and rotateBy work on a copy of the vertices and assign it only once
 * every result is finite. Geometry queries flatten the vertices into a chain of straight segments
 * through points and hand that chain to the DbGeom helpers.
 */
#include "OdDbPolyline.h"

#include <algorithm>
#include <cmath>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbPolyline, L"LWPOLYLINE", OdDbEntity)

OdResult OdDbPolyline::addVertexAt(unsigned index, double x, double y, double bulge, double startWidth,
                                   double endWidth) {
  // index may equal numVerts(), which appends: with 3 vertices, index 3 adds a fourth at the end,
  // while index 4 is refused.
  if (index > m_verts.size()) return eInvalidIndex;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(bulge) || !std::isfinite(startWidth) ||
      !std::isfinite(endWidth))
    return eInvalidInput;
  // The state is journalled only once the input is known good, so a rejected call leaves no undo
  // step.
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts.insert(m_verts.begin() + index, DbPolyVertex{x, y, startWidth, endWidth, bulge});
  return eOk;
}

OdResult OdDbPolyline::getPointAt(unsigned index, OdGePoint3d& pt) const {
  if (index >= m_verts.size()) return eInvalidIndex;
  pt.set(m_verts[index].x, m_verts[index].y, m_elevation);
  return eOk;
}

OdResult OdDbPolyline::setClosed(bool closed) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // Bit 1 of the flags is the closed flag, and the other bits pass through unchanged: flags 129
  // become 128 when the polyline is opened.
  m_flags = closed ? (m_flags | 1) : (m_flags & ~1);
  return eOk;
}

OdResult OdDbPolyline::setFileData(int flags, double elevation, double constWidth) {
  if (!std::isfinite(elevation) || !std::isfinite(constWidth)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // flags are stored as given and not checked, so this call also sets or clears the closed bit.
  m_flags = flags;
  m_elevation = elevation;
  m_constWidth = constWidth;
  return eOk;
}

// Segments are taken as straight between vertices (bulges are kept, not drawn).
static std::vector<OdGePoint3d> points(const std::vector<DbPolyVertex>& v, bool closed) {
  std::vector<OdGePoint3d> p;
  for (const DbPolyVertex& x : v) p.emplace_back(x.x, x.y, 0.0);
  // The first point is repeated only when there are three or more vertices, so a closed two-vertex
  // polyline stays a single segment.
  if (closed && p.size() > 2) p.push_back(p.front());
  return p;
}

bool OdDbPolyline::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  // An empty polyline has no extents, and lo and hi are left untouched.
  if (m_verts.empty()) return false;
  bool first = true;
  // The box needs no closing point, so the chain is taken open whatever the flags say.
  for (const OdGePoint3d& p : points(m_verts, false)) DbGeom::growBox(lo, hi, p, first);
  return true;
}

double OdDbPolyline::distanceTo(const OdGePoint3d& p) const {
  return DbGeom::chainDistance(points(m_verts, isClosed()), p);
}

bool OdDbPolyline::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  return DbGeom::chainCrossesBox(points(m_verts, isClosed()), lo, hi);
}

OdResult OdDbPolyline::moveBy(const OdGeVector3d& v) {
  // Works on a copy, so a vertex that overflows to infinity makes the call return before anything
  // is journalled or changed.
  std::vector<DbPolyVertex> verts = m_verts;
  for (DbPolyVertex& x : verts) {
    x.x += v.x;
    x.y += v.y;
    if (!std::isfinite(x.x) || !std::isfinite(x.y)) return eInvalidInput;
  }
  // The z part of the move goes into the elevation, since the vertices hold only x and y.
  if (!std::isfinite(m_elevation + v.z)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts = verts;
  m_elevation += v.z;
  return eOk;
}

// Checks every stored number, including bulges and widths.
bool OdDbPolyline::dbIsFinite() const {
  for (const DbPolyVertex& v : m_verts)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.startWidth) || !std::isfinite(v.endWidth) ||
        !std::isfinite(v.bulge))
      return false;
  return std::isfinite(m_elevation) && std::isfinite(m_constWidth);
}

OdResult OdDbPolyline::rotateBy(const OdGePoint3d& base, double angle) {
  std::vector<DbPolyVertex> verts = m_verts;
  for (DbPolyVertex& x : verts) {
    // Each vertex is turned in the plan at z 0, and its elevation, widths and bulge stay as they
    // are.
    const OdGePoint3d p = DbGeom::rotatePoint(OdGePoint3d(x.x, x.y, 0), base, angle);
    if (!DbGeom::isFinite(p)) return eInvalidInput;
    x.x = p.x;
    x.y = p.y;
  }
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_verts = verts;
  return eOk;
}
