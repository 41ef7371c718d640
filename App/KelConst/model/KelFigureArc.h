// A circular arc from its start angle to its end angle (degrees). The current
// start point is set only by the recompute; it is neither stored nor reset.
#pragma once

#include "KelAngle.h"
#include "KelFigure.h"

class KelFigureArc : public KelFigure {
  DECLARE_SERIAL(KelFigureArc)

 public:
  KelFigureArc();
  KelFigureArc(KelCoordinate center, double startAngle, double endAngle, double radius);
  KelFigureArc(const KelFigureArc& o) : KelFigure() { *this = o; }
  KelFigureArc& operator=(const KelFigureArc& o);

  void Reset() override;
  void GetBaseExtents(KelFigureExtents& out) override;
  void GetCurrentExtents(KelFigureExtents& out) override;

  KelCoordinate& GetCenter() { return m_curCenter; }
  void SetCenter(KelCoordinate c) { m_curCenter = c; }
  KelCoordinate& GetPoint() { return m_curPoint; }
  void SetPoint(KelCoordinate p) { m_curPoint = p; }
  double GetRadius() const { return m_dCurRadius; }
  void SetRadius(double r) { m_dCurRadius = r; }
  KelAngle& GetStartAngle() { return m_startAngle; }
  KelAngle& GetEndAngle() { return m_endAngle; }
  const KelAngle& GetStartAngle() const { return m_startAngle; }
  const KelAngle& GetEndAngle() const { return m_endAngle; }
  void SetStartAngle(const KelAngle& a) { m_startAngle = a; }
  void SetEndAngle(const KelAngle& a) { m_endAngle = a; }
  const KelCoordinate& GetBaseCenter() const { return m_baseCenter; }
  void SetBaseCenter(KelCoordinate c) { m_baseCenter = c; }
  const KelCoordinate& GetBasePoint() const { return m_basePoint; }
  void SetBasePoint(KelCoordinate p) { m_basePoint = p; }
  double GetBaseRadius() const { return m_dBaseRadius; }
  void SetBaseRadius(double r) { m_dBaseRadius = r; }
  // 1 below 90 degrees (radius line up from the centre), 2 below 270 (down),
  // else 0; thresholds carry 1e-5.
  int GetQuadrant() const;

  KelFigurePtrArray& GetFigures() { return m_figures; }
  void SetFigures(const KelFigurePtrArray& list) { m_figures.Copy(list); }
  KelFigure* GetFigureAt(INT_PTR i) const { return m_figures.GetAt(i); }
  void AddFigure(KelFigure* figure, INT_PTR index);

  void Serialize(CArchive& ar) override;

 private:
  KelCoordinate m_baseCenter, m_curCenter, m_basePoint, m_curPoint;
  KelAngle m_startAngle, m_endAngle;
  double m_dBaseRadius, m_dCurRadius;
  KelFigurePtrArray m_figures;
};
