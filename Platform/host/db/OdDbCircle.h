// CIRCLE: centre and radius. Its parameter starts at angle 0.
#pragma once

#include "OdDbEntity.h"

// A circle kept as centre and radius only; its curve parameter is arc length.
class OdDbCircle : public OdDbCurve {
  ODDB_DECLARE_MEMBERS(OdDbCircle)
  ODDB_DECLARE_STATE(OdDbCircle)

 public:
  OdDbCircle() = default;
  // Unlike setRadius, the constructors store the radius unchecked. A default circle has radius 0,
  // and getPointAtParam then refuses every parameter.
  OdDbCircle(const OdGePoint3d& center, double radius) : m_center(center), m_radius(radius) {}
  // The normal is accepted and dropped: the circle always lies parallel to the plan, at its
  // centre's z.
  OdDbCircle(const OdGePoint3d& center, const OdGeVector3d& /*normal*/, double radius)
      : m_center(center), m_radius(radius) {}

  OdGePoint3d center() const { return m_center; }
  double radius() const { return m_radius; }
  OdResult setCenter(const OdGePoint3d& c);
  OdResult setRadius(double r);

  bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const override;
  double distanceTo(const OdGePoint3d& p) const override;
  bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const override;
  OdResult moveBy(const OdGeVector3d& v) override;
  OdResult rotateBy(const OdGePoint3d& base, double angle) override;
  bool dbIsFinite() const override;
  OdResult getPointAtParam(double param, OdGePoint3d& pt) const override;

 protected:
  OdDbCircle(const OdDbCircle&) = default;
  OdDbCircle& operator=(const OdDbCircle&) = default;
  // The full circumference 2πr, which is also the largest parameter getPointAtParam accepts.
  double length() const override;

 private:
  OdGePoint3d m_center;
  double m_radius = 0.0;
};
