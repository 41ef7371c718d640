// Draws one template arc figure, offset by (m_dX, m_dY), on the detail layer of
// its key, unlocking or thawing that layer when it has to.
#pragma once

#include "KelDrawFigure.h"

class KelDrawArch : public KelDrawFigure {
 public:
  KelDrawArch() = default;
  ~KelDrawArch() override = default;

  int Draw(KelFigure* pFigure) override;

  double GetMinX() const { return m_dMinX; }
  double GetMinY() const { return m_dMinY; }
  double GetMaxX() const { return m_dMaxX; }
  double GetMaxY() const { return m_dMaxY; }
  void UpdateExtents(double x, double y);
  void SetFacade(CKelARXIF* pFacade) { m_pFacade = pFacade; }
  void SetGroup(CKelARXGroup* pGroup) { m_pGroup = pGroup; }
  void OffsetY(double value, double& out, int flag) const;
  static double WholeDifference(double a, double b);

  KelFigureAttribute m_attribute;
  CKelARXIF* m_pFacade = nullptr;
  CKelARXGroup* m_pGroup = nullptr;
  CString m_strLayerKey;
  CString m_strLineType;
  double m_ptCenter[2] = {0, 0};
  double m_ptStart[2] = {0, 0};
  double m_dStartAngle = 0.0;
  double m_dEndAngle = 0.0;
  double m_dRadius = 0.0;
  double m_dMinX = 0.0;
  double m_dMinY = 0.0;
  double m_dMaxX = 0.0;
  double m_dMaxY = 0.0;
  CStringArray m_arrLayers;
  CString m_strUnlockedLayer;
  CString m_strThawedLayer;
};
