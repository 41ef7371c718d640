// LWPOLYLINE: a plan polyline of vertices with bulges and widths. Held,
// listed, selected and moved; no editing beyond that.
#pragma once

#include "OdDbEntity.h"

// One stored vertex. addVertexAt takes the bulge before the widths, while this struct lists it
// last.
struct DbPolyVertex {
  double x = 0.0, y = 0.0;
  double startWidth = 0.0, endWidth = 0.0, bulge = 0.0;
};

class OdDbPolyline : public OdDbEntity {
  ODDB_DECLARE_MEMBERS(OdDbPolyline)
  ODDB_DECLARE_STATE(OdDbPolyline)

 public:
  OdDbPolyline() = default;

  // Narrowed to unsigned, the same type as the index arguments of addVertexAt and getPointAt.
  unsigned numVerts() const { return static_cast<unsigned>(m_verts.size()); }
  OdResult addVertexAt(unsigned index, double x, double y, double bulge = 0.0, double startWidth = 0.0,
                       double endWidth = 0.0);
  OdResult getPointAt(unsigned index, OdGePoint3d& pt) const;
  const std::vector<DbPolyVertex>& vertices() const { return m_verts; }
  // Closed is bit 1 of m_flags, which both setClosed and setFileData write.
  bool isClosed() const { return (m_flags & 1) != 0; }
  OdResult setClosed(bool closed);
  int flags() const { return m_flags; }
  double elevation() const { return m_elevation; }
  double constantWidth() const { return m_constWidth; }
  OdResult setFileData(int flags, double elevation, double constWidth);

  bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const override;
  double distanceTo(const OdGePoint3d& p) const override;
  bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const override;
  OdResult moveBy(const OdGeVector3d& v) override;
  OdResult rotateBy(const OdGePoint3d& base, double angle) override;
  bool dbIsFinite() const override;

 protected:
  // Copying is protected. The cloneState and restoreState from ODDB_DECLARE_STATE use it to
  // snapshot the whole vertex list for undo and bring it back.
  OdDbPolyline(const OdDbPolyline&) = default;
  OdDbPolyline& operator=(const OdDbPolyline&) = default;

 private:
  std::vector<DbPolyVertex> m_verts;
  int m_flags = 0;
  // m_elevation is the z of every point that getPointAt returns. m_constWidth is stored but not
  // used by any geometry method here.
  double m_elevation = 0.0, m_constWidth = 0.0;
};
