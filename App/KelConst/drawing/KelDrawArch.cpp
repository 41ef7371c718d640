#include "KelDrawArch.h"

#include <climits>

#include "KelDrawMessages.h"
#include "KelFigureArc.h"
#include "gchost.h"

int KelDrawArch::Draw(KelFigure* pFigure) {
  KelFigureArc* pArc = static_cast<KelFigureArc*>(pFigure);

  m_attribute = *pArc->GetAttribute();
  m_strLayerKey = UpperKey(m_attribute);
  if (m_strLayerKey == KELDRAW_LAYER_DEFPOINTS) return FIGRET_SKIP_ARC;
  m_strLineType = m_attribute.GetLineType();

  m_ptCenter[0] = pArc->GetCenter().GetX() + m_dX;
  m_ptCenter[1] = pArc->GetCenter().GetY() + m_dY;
  m_ptStart[0] = pArc->GetPoint().GetX() + m_dX;
  m_ptStart[1] = pArc->GetPoint().GetY() + m_dY;
  m_dStartAngle = pArc->GetStartAngle().Get(ANGLE_RADIANS);
  m_dEndAngle = pArc->GetEndAngle().Get(ANGLE_RADIANS);
  m_dRadius = pArc->GetRadius();
  KelCoordinate center(m_ptCenter[0], m_ptCenter[1], 0.0);
  KelCoordinate endPoint;
  center.PolarPoint(m_dEndAngle, m_dRadius, endPoint);
  UpdateExtents(m_ptCenter[0], m_ptCenter[1]);
  UpdateExtents(m_ptStart[0], m_ptStart[1]);
  UpdateExtents(endPoint.GetX(), endPoint.GetY());

  const CString layer = LayerOfKey(m_strLayerKey, m_arrLayers);
  const int nPrepared = PrepareLayer(m_pFacade, layer, m_strLineType, m_strUnlockedLayer, m_strThawedLayer);
  if (nPrepared != FIGRET_OK) return nPrepared;

  const double ucsCenter[3] = {m_ptCenter[0], m_ptCenter[1], 0.0};
  double wcsCenter[3];
  gcdbUcs2Wcs(ucsCenter, wcsCenter);

  // The arc helper reports success even when the entity never reached the
  // drawing; an unchanged last entity tells that it did not.
  const OdDbObjectId idBefore = m_pFacade->m_idLast;
  const int nAdded =
      m_pFacade->AddArc(wcsCenter, m_dRadius, m_dStartAngle + m_dRotation, m_dEndAngle + m_dRotation);
  if (nAdded != RTNORM || m_pFacade->m_idLast == idBefore) return FIGRET_ARC_FAILED;
  return FIGRET_OK;
}

void KelDrawArch::UpdateExtents(double x, double y) { GrowExtents(x, y, m_dMinX, m_dMinY, m_dMaxX, m_dMaxY); }

void KelDrawArch::OffsetY(double value, double& out, int flag) const {
  if (flag == 1) out = m_dY + value;
}

// The difference is cut once, not each value: 0.0004 to 1.0003 is less than a
// whole unit. Beyond the integer range the cut saturates instead of wrapping.
double KelDrawArch::WholeDifference(double a, double b) {
  const double thousandths = b * 1000.0 - a * 1000.0;
  long long cut = 0;
  if (thousandths >= 9223372036854775807.0)
    cut = LLONG_MAX;
  else if (thousandths <= -9223372036854775808.0)
    cut = LLONG_MIN;
  else if (thousandths == thousandths)
    cut = static_cast<long long>(thousandths);
  return static_cast<double>(cut / 1000);
}
