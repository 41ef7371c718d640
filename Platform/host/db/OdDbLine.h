// LINE: a segment from its start to its end point.
#pragma once

#include "OdDbEntity.h"

// A curve whose parameter runs from 0 at startPoint to the length at endPoint.
class OdDbLine : public OdDbCurve {
  ODDB_DECLARE_MEMBERS(OdDbLine)
  ODDB_DECLARE_STATE(OdDbLine)

 public:
  OdDbLine() = default;
  // The points are stored as given; only the setters and transforms check them for finite values.
  OdDbLine(const OdGePoint3d& start, const OdGePoint3d& end) : m_start(start), m_end(end) {}

  OdGePoint3d startPoint() const { return m_start; }
  OdGePoint3d endPoint() const { return m_end; }
  OdResult setStartPoint(const OdGePoint3d& p);
  OdResult setEndPoint(const OdGePoint3d& p);

  bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const override;
  double distanceTo(const OdGePoint3d& p) const override;
  bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const override;
  OdResult moveBy(const OdGeVector3d& v) override;
  OdResult rotateBy(const OdGePoint3d& base, double angle) override;
  bool dbIsFinite() const override;
  OdResult getPointAtParam(double param, OdGePoint3d& pt) const override;
  OdResult getStartPoint(OdGePoint3d& pt) const override;
  OdResult getEndPoint(OdGePoint3d& pt) const override;

 protected:
  OdDbLine(const OdDbLine&) = default;
  OdDbLine& operator=(const OdDbLine&) = default;
  // The distance between the two points. getEndParam and the parameter range checks build on it.
  double length() const override;

 private:
  OdGePoint3d m_start, m_end;
};
