// MLINE: a multiline through its vertices. Held, listed, selected and
// moved; what a drawing file holds beyond the vertices is kept as read
// (DbFileExtra::own, with the vertices written from the entity).
#pragma once

#include "OdDbEntity.h"

class OdDbMline : public OdDbEntity {
  ODDB_DECLARE_MEMBERS(OdDbMline)
  ODDB_DECLARE_STATE(OdDbMline)

 public:
  OdDbMline() = default;

  int numVertices() const { return static_cast<int>(m_verts.size()); }
  OdResult appendSeg(const OdGePoint3d& p);
  OdGePoint3d vertexAt(int index) const;
  const std::vector<OdGePoint3d>& vertices() const { return m_verts; }

  bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const override;
  double distanceTo(const OdGePoint3d& p) const override;
  bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const override;
  OdResult moveBy(const OdGeVector3d& v) override;
  OdResult rotateBy(const OdGePoint3d& base, double angle) override;
  bool dbIsFinite() const override;

 protected:
  OdDbMline(const OdDbMline&) = default;
  OdDbMline& operator=(const OdDbMline&) = default;

 private:
  std::vector<OdGePoint3d> m_verts;
};
