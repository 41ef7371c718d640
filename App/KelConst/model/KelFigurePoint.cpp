/*
 * Serializes a point figure's base data, then its coordinate; MatchPoint always returns 0.
 */
#include "KelFigurePoint.h"

IMPLEMENT_SERIAL(KelFigurePoint, KelFigure, 0)

int KelFigurePoint::MatchPoint(KelCoordinate&, double) { return 0; }

void KelFigurePoint::Serialize(CArchive& ar) {
  KelFigure::Serialize(ar);
  m_point.Serialize(ar);
}
