// Entities: objects of model space with layer, linetype, colour and the rest
// of the common properties. OdDbCurve adds length parameters.
#pragma once

#include "OdDbObject.h"
#include "OdGePoint3d.h"

class OdDbEntity : public OdDbObject {
  ODDB_DECLARE_MEMBERS(OdDbEntity)

 public:
  // Layer: by name, which must name a layer of the database (the working
  // database for a new entity); otherwise eKeyNotFound and no change.
  OdResult setLayer(const wchar_t* name, bool doSubents = true);
  OdResult setLayer(OdDbObjectId layerId, bool doSubents = true);
  CString layer() const;
  OdDbObjectId layerId() const { return m_layerId; }
  // Linetype by name, "ByLayer" and "ByBlock" included; a name the drawing
  // does not know yet is added to its linetype table.
  OdResult setLinetype(const wchar_t* name, bool doSubents = true);
  CString linetype() const;
  OdDbObjectId linetypeId() const { return m_linetypeId; }
  // 256 = by layer, 0 = by block.
  OdResult setColorIndex(uint16_t index, bool doSubents = true);
  uint16_t colorIndex() const { return m_color; }
  OdResult setLinetypeScale(double scale, bool doSubents = true);
  double linetypeScale() const { return m_ltScale; }
  OdResult setLineWeight(OdDb::LineWeight weight, bool doSubents = true);
  OdDb::LineWeight lineWeight() const { return m_lineWeight; }
  OdResult setPlotStyleName(const wchar_t* name, bool doSubents = true);
  CString plotStyleName() const;
  OdResult setVisibility(OdDb::Visibility v, bool doSubents = true);
  OdDb::Visibility visibility() const { return m_visibility; }
  // Current layer, "ByLayer", colour 256 of the database (the working one by default).
  void setDatabaseDefaults(OdDbDatabase* db = nullptr);

  // Geometry for selection, commands and pictures, in world coordinates
  // (the plan: x and y). Entities that are only held have none: their
  // extents are false and they are never inside or crossing a window.
  virtual bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const;
  // Plan distance from a point to the entity (a large value when none).
  virtual double distanceTo(const OdGePoint3d& p) const;
  // True when some part of the entity lies inside the rectangle or crosses its border.
  virtual bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const;
  // True when the whole entity lies inside the rectangle.
  bool insideWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const;
  // Moves, or turns counter-clockwise about base by angle (radians).
  virtual OdResult moveBy(const OdGeVector3d& v);
  virtual OdResult rotateBy(const OdGePoint3d& base, double angle);
  // Every number of the geometry is finite (entities without geometry are).
  virtual bool dbIsFinite() const { return true; }

 protected:
  OdDbEntity() = default;
  OdDbEntity(const OdDbEntity&) = default;
  OdDbEntity& operator=(const OdDbEntity&) = default;

 private:
  OdDbObjectId m_layerId;
  OdDbObjectId m_linetypeId;  // null = ByLayer
  uint16_t m_color = 256;
  double m_ltScale = 1.0;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
  OdDb::Visibility m_visibility = OdDb::kVisible;
  std::shared_ptr<const std::wstring> m_plotStyle;  // null = ByLayer; few entities name one
};

class OdDbCurve : public OdDbEntity {
  ODDB_DECLARE_MEMBERS(OdDbCurve)

 public:
  // Parameters run from 0; the distance at the end parameter is the length.
  virtual OdResult getStartParam(double& param) const;
  virtual OdResult getEndParam(double& param) const;
  virtual OdResult getDistAtParam(double param, double& dist) const;
  virtual OdResult getPointAtDist(double dist, OdGePoint3d& pt) const;
  virtual OdResult getPointAtParam(double param, OdGePoint3d& pt) const;
  virtual OdResult getStartPoint(OdGePoint3d& pt) const;
  virtual OdResult getEndPoint(OdGePoint3d& pt) const;

 protected:
  OdDbCurve() = default;
  OdDbCurve(const OdDbCurve&) = default;
  OdDbCurve& operator=(const OdDbCurve&) = default;
  // Curves are parameterised by length by default.
  virtual double length() const { return 0.0; }
};
