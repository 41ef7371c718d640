/*
 * Draws one line figure as a LINE entity. DEFPOINTS figures are skipped, and the end points are
 * shifted by (m_dX, m_dY) and added to the extents. The layer of the key is then prepared, and the
 * points are turned from UCS to WCS. Finally the entity, tagged with marker xdata, is appended to
 * model space on the facade's current layer.
 */
#include "KelDrawLine.h"

#include "KelARXHost.h"
#include "KelDrawMessages.h"
#include "KelFigureLine.h"
#include "gchost.h"

int KelDrawLine::Draw(KelFigure* pFigure) {
  KelFigureLine* pLine = static_cast<KelFigureLine*>(pFigure);

  m_attribute = *pLine->GetAttribute();
  m_strLayerKey = UpperKey(m_attribute);
  if (m_strLayerKey == KELDRAW_LAYER_DEFPOINTS) return FIGRET_SKIP_LINE;
  m_strLineType = m_attribute.GetLineType();

  m_ptStart[0] = pLine->GetStartPoint().GetX() + m_dX;
  m_ptStart[1] = pLine->GetStartPoint().GetY() + m_dY;
  m_ptEnd[0] = pLine->GetEndPoint().GetX() + m_dX;
  m_ptEnd[1] = pLine->GetEndPoint().GetY() + m_dY;
  // Extents grow before the layer is prepared, so a line whose layer fails still widens them.
  UpdateExtents(m_ptStart[0], m_ptStart[1]);
  UpdateExtents(m_ptEnd[0], m_ptEnd[1]);

  const CString layer = LayerOfKey(m_strLayerKey, m_arrLayers);
  const int nPrepared = PrepareLayer(m_pFacade, layer, m_strLineType, m_strUnlockedLayer, m_strThawedLayer);
  if (nPrepared != FIGRET_OK) return nPrepared;

  const double ucsStart[3] = {m_ptStart[0], m_ptStart[1], 0.0};
  const double ucsEnd[3] = {m_ptEnd[0], m_ptEnd[1], 0.0};
  double wcsStart[3], wcsEnd[3];
  gcdbUcs2Wcs(ucsStart, wcsStart);
  gcdbUcs2Wcs(ucsEnd, wcsEnd);

  // After the append, the entity is closed if it belongs to the database and deleted otherwise.
  // Either way, this method leaves no open or orphaned entity behind.
  OdDbLine* pEntity = new OdDbLine(OdGePoint3d(wcsStart[0], wcsStart[1], wcsStart[2]),
                                   OdGePoint3d(wcsEnd[0], wcsEnd[1], wcsEnd[2]));
  KelRbHolder marker(KelBuildMarkerList());
  pEntity->setXData(marker.Get());
  const int nAppended = m_pFacade->AppendToModelSpace(pEntity, m_pFacade->m_szLayer);
  if (pEntity->isDBRO()) {
    pEntity->close();
  } else {
    delete pEntity;
  }
  return nAppended == RTNORM ? FIGRET_OK : FIGRET_LINE_FAILED;
}

void KelDrawLine::UpdateExtents(double x, double y) { GrowExtents(x, y, m_dMinX, m_dMinY, m_dMaxX, m_dMaxY); }

// Writes out only when flag is 1; any other flag leaves out as it was.
void KelDrawLine::OffsetY(double value, double& out, int flag) const {
  if (flag == 1) out = m_dY + value;
}
