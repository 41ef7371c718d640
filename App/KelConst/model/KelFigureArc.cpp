/*
 * Implements the arc figure: construction from centre, angles in degrees and radius, copying,
 * restoring the current centre and radius from the base ones, classifying the start angle,
 * approximate extents, the child figure list and the archive form. Only the base centre, angles
 * and radius are set by the constructor; current values stay at zero until Reset.
 */
#include "KelFigureArc.h"

#include <cmath>

#include "KelGeometry.h"

IMPLEMENT_SERIAL(KelFigureArc, KelFigure, 0)

KelFigureArc::KelFigureArc() : KelFigure(0, 0), m_dBaseRadius(0), m_dCurRadius(0) {}

KelFigureArc::KelFigureArc(KelCoordinate center, double startAngle, double endAngle, double radius)
    : KelFigureArc() {
  m_baseCenter = center;
  m_startAngle = KelAngle(startAngle);
  m_endAngle = KelAngle(endAngle);
  m_dBaseRadius = radius;
}

KelFigureArc& KelFigureArc::operator=(const KelFigureArc& o) {
  KelFigure::operator=(o);
  m_baseCenter = o.m_baseCenter;
  m_curCenter = o.m_curCenter;
  m_basePoint = o.m_basePoint;
  m_curPoint = o.m_curPoint;
  m_startAngle = o.m_startAngle;
  m_endAngle = o.m_endAngle;
  m_dBaseRadius = o.m_dBaseRadius;
  m_dCurRadius = o.m_dCurRadius;
  m_figures.Copy(o.m_figures);
  return *this;
}

void KelFigureArc::Reset() {
  m_curCenter = m_baseCenter;
  m_dCurRadius = m_dBaseRadius;
}

int KelFigureArc::GetQuadrant() const {
  double a = m_startAngle.Get(ANGLE_DEGREES);
  // Start 45 gives 1, 180 gives 2, 300 gives 0; 90.000005 still gives 1 through the tolerance.
  if (a < 90 + KEL_POINT_TOL) return 1;
  if (a < 270 + KEL_POINT_TOL) return 2;
  return 0;
}

// Centre, start point and end point only: not the curve's true box.
static void ArcExtents(const KelCoordinate& c, const KelCoordinate& s, const KelAngle& endAngle, double r,
                       KelFigureExtents& out) {
  KelCoordinate e;
  // The end point is rebuilt from the centre, the end angle in radians and the radius, while the
  // start point is taken as stored.
  c.PolarPoint(endAngle.Get(ANGLE_RADIANS), r, e);
  out.minX = std::fmin(c.GetX(), std::fmin(s.GetX(), e.GetX()));
  out.maxX = std::fmax(c.GetX(), std::fmax(s.GetX(), e.GetX()));
  out.minY = std::fmin(c.GetY(), std::fmin(s.GetY(), e.GetY()));
  out.maxY = std::fmax(c.GetY(), std::fmax(s.GetY(), e.GetY()));
}

void KelFigureArc::GetBaseExtents(KelFigureExtents& out) {
  ArcExtents(m_baseCenter, m_basePoint, m_endAngle, m_dBaseRadius, out);
}

void KelFigureArc::GetCurrentExtents(KelFigureExtents& out) {
  // Uses the current point, which Reset does not set, with the current centre and radius.
  ArcExtents(m_curCenter, m_curPoint, m_endAngle, m_dCurRadius, out);
}

void KelFigureArc::AddFigure(KelFigure* figure, INT_PTR index) {
  // Index -1 appends; any other index overwrites that slot, growing the array when it lies past
  // the end.
  if (index == -1)
    m_figures.Add(figure);
  else
    m_figures.SetAtGrow(index, figure);
}

void KelFigureArc::Serialize(CArchive& ar) {
  KelFigure::Serialize(ar);
  if (ar.IsStoring())
    ar << m_dBaseRadius << m_dCurRadius;
  else
    ar >> m_dBaseRadius >> m_dCurRadius;
  // Order: figure part, both radii, base and current centre, both angles, base point; the current
  // point and the child list are not written.
  m_baseCenter.Serialize(ar);
  m_curCenter.Serialize(ar);
  m_startAngle.Serialize(ar);
  m_endAngle.Serialize(ar);
  m_basePoint.Serialize(ar);
}
