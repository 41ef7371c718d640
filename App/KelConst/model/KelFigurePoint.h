// A control point of a parameter.
#pragma once

#include "KelFigure.h"

class KelFigurePoint : public KelFigure {
  DECLARE_SERIAL(KelFigurePoint)

 public:
  // Both constructors pass 0, 0 to KelFigure.
  KelFigurePoint() : KelFigure(0, 0) {}
  explicit KelFigurePoint(KelCoordinate point) : KelFigure(0, 0), m_point(point) {}

  KelCoordinate& GetPoint() { return m_point; }
  void SetPoint(KelCoordinate point) { m_point = point; }
  // Always returns 0, whatever point and tolerance are given.
  int MatchPoint(KelCoordinate& point, double tolerance);

  void Serialize(CArchive& ar) override;

 private:
  // Written and read after the base figure's data.
  KelCoordinate m_point;
};
