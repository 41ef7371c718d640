// ARC: counter-clockwise from the start angle to the end angle (radians,
// from the x axis) about its centre.
#pragma once

#include "OdDbEntity.h"

// Stores the centre, radius and angles as given; nothing but rotateBy brings the angles into a
// range.
class OdDbArc : public OdDbCurve {
  ODDB_DECLARE_MEMBERS(OdDbArc)
  ODDB_DECLARE_STATE(OdDbArc)

 public:
  OdDbArc() = default;
  // Unlike the setters, this constructor takes its values without checking them for finiteness or
  // for a positive radius.
  OdDbArc(const OdGePoint3d& center, double radius, double startAngle, double endAngle)
      : m_center(center), m_radius(radius), m_start(startAngle), m_end(endAngle) {}

  OdGePoint3d center() const { return m_center; }
  double radius() const { return m_radius; }
  double startAngle() const { return m_start; }
  double endAngle() const { return m_end; }
  OdResult setCenter(const OdGePoint3d& c);
  OdResult setRadius(double r);
  OdResult setStartAngle(double a);
  OdResult setEndAngle(double a);
  // The swept angle, in (0, 2π].
  double sweep() const;

  bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const override;
  double distanceTo(const OdGePoint3d& p) const override;
  bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const override;
  OdResult moveBy(const OdGeVector3d& v) override;
  OdResult rotateBy(const OdGePoint3d& base, double angle) override;
  bool dbIsFinite() const override;
  OdResult getPointAtParam(double param, OdGePoint3d& pt) const override;

 protected:
  // Copying is reachable only from the class itself and its derived classes.
  OdDbArc(const OdDbArc&) = default;
  OdDbArc& operator=(const OdDbArc&) = default;
  // This is the arc length, which bounds getPointAtParam's parameter: a radius of 2 over a sweep
  // of π/2 gives π.
  double length() const override { return m_radius * sweep(); }

 private:
  OdGePoint3d m_center;
  double m_radius = 0.0, m_start = 0.0, m_end = 0.0;
};
