/*
 * Implements the line segment figure: copying, resetting, extents, length and angle, offsets,
 * orientation and collinearity, plus static helpers that place a point relative to a segment.
 * Reset copies the base ends into the current ones, and GetLength, the offsets and the position
 * check of IsCollinear then work on those current ends. Serialize sends the arc and both partners
 * through the archive's object references, so a figure referenced several times is stored once and
 * shared again on loading.
 */
#include "KelFigureLine.h"

#include <cmath>

#include "KelFigureArc.h"
#include "KelGeometry.h"

IMPLEMENT_SERIAL(KelFigureLine, KelFigure, 0)

KelFigureLine* KelAsLine(CObject* figure) {
  // IsKindOf also accepts classes derived from KelFigureLine; a null figure yields nullptr.
  return figure && figure->IsKindOf(RUNTIME_CLASS(KelFigureLine)) ? static_cast<KelFigureLine*>(figure) : nullptr;
}

KelFigureLine::KelFigureLine(int radiusLine)
    : KelFigure(0, 0),
      m_pPartnerStart(nullptr),
      m_pPartnerEnd(nullptr),
      m_dValue(0),
      m_pArc(nullptr),
      m_nRadiusLine(radiusLine) {}

KelFigureLine::KelFigureLine(KelCoordinate baseStart, KelCoordinate baseEnd, int radiusLine)
    : KelFigureLine(radiusLine) {
  m_baseStart = baseStart;
  m_baseEnd = baseEnd;
}

KelFigureLine& KelFigureLine::operator=(const KelFigureLine& o) {
  KelFigure::operator=(o);
  m_baseStart = o.m_baseStart;
  m_baseEnd = o.m_baseEnd;
  m_curStart = o.m_curStart;
  m_curEnd = o.m_curEnd;
  m_dValue = o.m_dValue;
  m_figures.Copy(o.m_figures);
  // The copy refers to the same arc figure; no arc is duplicated here.
  m_pArc = o.m_pArc;
  m_nRadiusLine = o.m_nRadiusLine;
  m_extra1 = o.m_extra1;
  m_extra2 = o.m_extra2;
  m_pPartnerStart = nullptr;
  m_pPartnerEnd = nullptr;
  return *this;
}

void KelFigureLine::Reset() {
  m_curStart = m_baseStart;
  m_curEnd = m_baseEnd;
}

KelPointRelation KelFigureLine::PointRelation(KelCoordinate point, double tolerance) {
  // Uses the base ends, not the current ones, so moving the current ends does not change the
  // answer.
  return RelationToSegment(point, m_baseStart, m_baseEnd, tolerance);
}

static void Extents(const KelCoordinate& a, const KelCoordinate& b, KelFigureExtents& out) {
  out.minX = std::fmin(a.GetX(), b.GetX());
  out.maxX = std::fmax(a.GetX(), b.GetX());
  out.minY = std::fmin(a.GetY(), b.GetY());
  out.maxY = std::fmax(a.GetY(), b.GetY());
}

void KelFigureLine::GetBaseExtents(KelFigureExtents& out) { Extents(m_baseStart, m_baseEnd, out); }

void KelFigureLine::GetCurrentExtents(KelFigureExtents& out) { Extents(m_curStart, m_curEnd, out); }

double KelFigureLine::GetLength() const {
  // Plane length of the current ends: (0,0) to (3,4) gives 5.
  double dx = m_curEnd.GetX() - m_curStart.GetX(), dy = m_curEnd.GetY() - m_curStart.GetY();
  return std::sqrt(std::fabs(dx * dx + dy * dy));
}

double KelFigureLine::GetBaseLength() const {
  double dx = m_baseEnd.GetX() - m_baseStart.GetX(), dy = m_baseEnd.GetY() - m_baseStart.GetY();
  return std::sqrt(std::fabs(dx * dx + dy * dy));
}

double KelFigureLine::GetBaseAngle(int reverse) const {
  // Base (0,0) to (1,1) gives pi/4, or -3pi/4 when reverse is nonzero.
  return reverse ? m_baseEnd.AngleTo(m_baseStart) : m_baseStart.AngleTo(m_baseEnd);
}

// Only the current ends move; the base ends and the orientation stay as they were.
void KelFigureLine::OffsetX(double d) {
  m_curStart.SetX(m_curStart.GetX() + d);
  m_curEnd.SetX(m_curEnd.GetX() + d);
}

void KelFigureLine::OffsetY(double d) {
  m_curStart.SetY(m_curStart.GetY() + d);
  m_curEnd.SetY(m_curEnd.GetY() + d);
}

KelLineOrientation KelFigureLine::GetOrientation() const {
  if (std::fabs(m_baseStart.GetX() - m_baseEnd.GetX()) < KEL_POINT_TOL) return LO_VERTICAL;
  if (std::fabs(m_baseStart.GetY() - m_baseEnd.GetY()) < KEL_POINT_TOL) return LO_HORIZONTAL;
  return LO_OBLIQUE;
}

// Orientation comes from the base ends, the position check from the current end points; oblique
// lines are never collinear, and two vertical lines whose current end x differ by 1e-6 are.
BOOL KelFigureLine::IsCollinear(const KelFigureLine* other) const {
  KelLineOrientation o = GetOrientation();
  if (!other || o == LO_OBLIQUE || o != other->GetOrientation()) return FALSE;
  if (o == LO_VERTICAL) return std::fabs(m_curEnd.GetX() - other->m_curEnd.GetX()) <= KEL_POINT_TOL;
  return std::fabs(m_curEnd.GetY() - other->m_curEnd.GetY()) <= KEL_POINT_TOL;
}

double KelFigureLine::Distance(KelCoordinate a, KelCoordinate b) {
  double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
  return std::sqrt(dx * dx + dy * dy);
}

int KelFigureLine::LineEquation(KelCoordinate start, KelCoordinate end, double tolerance, double* out) {
  double p[2] = {start.GetX(), start.GetY()}, q[2] = {end.GetX(), end.GetY()};
  // RelationToSegment reads out as a, b, c of a*x + b*y + c and treats a return of -1 as no line.
  return LineEquation2D(p, q, tolerance, out);
}

int KelFigureLine::UnitVector(KelCoordinate from, KelCoordinate to, double* out) {
  out[0] = to.GetX() - from.GetX();
  out[1] = to.GetY() - from.GetY();
  double len = std::sqrt(out[0] * out[0] + out[1] * out[1]);
  // Below KEL_MIN_VECTOR the result is -1 and out keeps the unnormalised difference; (0,0) to
  // (3,4) gives (0.6, 0.8).
  if (len < KEL_MIN_VECTOR) return -1;
  out[0] /= len;
  out[1] /= len;
  return 0;
}

KelPointRelation KelFigureLine::RelationToSegment(KelCoordinate point, KelCoordinate start, KelCoordinate end,
                                                  double tolerance) {
  // Ends are tested before the line, so a point near both ends of a very short segment is
  // PR_AT_START.
  if (Distance(point, start) < tolerance) return PR_AT_START;
  if (Distance(point, end) < tolerance) return PR_AT_END;
  double eq[3];
  if (LineEquation(start, end, tolerance, eq) == -1) return PR_DEGENERATE;
  if (std::fabs(eq[0] * point.GetX() + eq[1] * point.GetY() + eq[2]) >= tolerance) return PR_OFF_LINE;
  double u[2], v[2];
  UnitVector(point, start, u);
  UnitVector(point, end, v);
  // Unit vectors from the point to each end point opposite ways when it lies between them (dot -1)
  // and the same way outside (dot 1). For (0,0)-(10,0), point (5,0) gives BETWEEN; point (-2,0)
  // gives dot 1 and is 12 from the end against 2 from the start, so BEYOND_START.
  if (u[0] * v[0] + u[1] * v[1] < 0.5) return PR_BETWEEN;
  return Distance(point, end) > Distance(point, start) ? PR_BEYOND_START : PR_BEYOND_END;
}

void KelFigureLine::Serialize(CArchive& ar) {
  KelFigure::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_dValue << m_nRadiusLine;
    // Order: figure part, value, radius flag, arc, both partners, then the base, current and extra
    // points; loading reads the same order.
    ar.WriteObject(m_pArc);
    ar.WriteObject(m_pPartnerStart);
    ar.WriteObject(m_pPartnerEnd);
  } else {
    ar >> m_dValue >> m_nRadiusLine;
    // Each reference is read back against its expected class; a stored null comes back as nullptr.
    m_pArc = static_cast<KelFigureArc*>(ar.ReadObject(RUNTIME_CLASS(KelFigureArc)));
    m_pPartnerStart = static_cast<KelFigureLine*>(ar.ReadObject(RUNTIME_CLASS(KelFigureLine)));
    m_pPartnerEnd = static_cast<KelFigureLine*>(ar.ReadObject(RUNTIME_CLASS(KelFigureLine)));
  }
  m_baseStart.Serialize(ar);
  m_baseEnd.Serialize(ar);
  m_curStart.Serialize(ar);
  m_curEnd.Serialize(ar);
  m_extra1.Serialize(ar);
  m_extra2.Serialize(ar);
}
