// Types F, G and H are drawn by a drawer of the type: the controller hands
// it its input fields, lets it draw and takes back the group name, the
// placement and the layers the drawing unlocked or thawed.
#include <memory>

#include "CKelCSDrawTypeF.h"
#include "CKelCSDrawTypeG.h"
#include "CKelCSDrawTypeH.h"
#include "KelDrawCtrl.h"

namespace {

// Maps m_nType 4, 5 and 6 to the drawers of types F, G and H. Any other type gives null, which
// DrawSection and RedrawSection both turn into false before anything is drawn.
std::unique_ptr<CKelCSDrawCtrl> CreateSectionDrawer(int nType) {
  switch (nType) {
    case 4:
      return std::make_unique<CKelCSDrawTypeF>();
    case 5:
      return std::make_unique<CKelCSDrawTypeG>();
    case 6:
      return std::make_unique<CKelCSDrawTypeH>();
    default:
      return nullptr;
  }
}

// Copies x and y and sets z to 0, so every point handed across lies in the drawing plane whatever
// z the source held.
void CopyPlanePoint(double to[3], const double from[3]) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = 0.0;
}

// Every field but the insertion point, points in the plane.
void CopyPlacement(DetailPlacement& to, const DetailPlacement& from) {
  CopyPlanePoint(to.m_ptBase, from.m_ptBase);
  CopyPlanePoint(to.m_ptWindow1, from.m_ptWindow1);
  CopyPlanePoint(to.m_ptWindow2, from.m_ptWindow2);
  to.m_dMove = from.m_dMove;
  CopyPlanePoint(to.m_ptDirection, from.m_ptDirection);
  to.m_nSide = from.m_nSide;
  to.m_dWallAngle = from.m_dWallAngle;
  to.m_nOpState = from.m_nOpState;
  CopyPlanePoint(to.m_ptBreakStart, from.m_ptBreakStart);
  CopyPlanePoint(to.m_ptBreakEnd, from.m_ptBreakEnd);
}

// Gives the entry at i, or an empty string when the list is too short. A list of fewer than four
// layers hands the drawer blank layer names instead of reading past its end.
const CString& LayerAt(const CStringArray& arr, int i) {
  static const CString empty;
  return i < arr.GetSize() ? arr[i] : empty;
}

}  // namespace

// Draw of a new detail. The drawer gets the controller's inputs and draws for the given wall group
// with a second argument of 0; RedrawSection passes 1 instead.
bool KelDrawCtrl::DrawSection(CString& wallGroup) {
  std::unique_ptr<CKelCSDrawCtrl> pDrawer = CreateSectionDrawer(m_nType);
  if (!pDrawer) return false;

  CopyToSectionDrawer(pDrawer.get());

  int nResult = pDrawer->Draw(wallGroup, 0);

  // Only a result from -15 to -10 undoes the drawing through the facade and reports failure. Any
  // other result, other negative values included, returns true and takes back the layers and the
  // placement.
  if (nResult >= -15 && nResult <= -10) {
    m_arxif.Undo();
    return false;
  }
  // Everything must be taken back before return, because the unique_ptr destroys the drawer when
  // it goes out of scope.
  m_arrFitUnlocked.Copy(pDrawer->m_arrFitUnlocked);
  m_arrFitThawed.Copy(pDrawer->m_arrFitThawed);
  m_arrFrameUnlocked.Copy(pDrawer->m_arrFrameUnlocked);
  m_arrFrameThawed.Copy(pDrawer->m_arrFrameThawed);
  CopyFromSectionDrawer(pDrawer.get());
  return true;
}

// Redraw at the stored placement. The placement is sent before drawing, no wall group is given,
// and only a result of exactly 0 succeeds. Unlike DrawSection, a failure here is not undone.
bool KelDrawCtrl::RedrawSection() {
  std::unique_ptr<CKelCSDrawCtrl> pDrawer = CreateSectionDrawer(m_nType);
  if (!pDrawer) return false;

  // For type H the value "40" is written into m_strD2 before the hand-over, and the controller
  // keeps that value afterwards.
  if (m_nType == 6) m_strD2 = L"40";
  CopyToSectionDrawer(pDrawer.get());
  CopyPlacementToSectionDrawer(pDrawer.get());

  CString strNoGroup;
  if (pDrawer->Draw(strNoGroup, 1) != 0) return false;

  m_arrFitUnlocked.Copy(pDrawer->m_arrFitUnlocked);
  m_arrFitThawed.Copy(pDrawer->m_arrFitThawed);
  m_arrFrameUnlocked.Copy(pDrawer->m_arrFrameUnlocked);
  m_arrFrameThawed.Copy(pDrawer->m_arrFrameThawed);
  CopyFromSectionDrawer(pDrawer.get());
  return true;
}

// Sends the type, the numbers and the string dimensions, field by field. m_strW, m_strH2, m_strN
// and m_strC are not handed over.
void KelDrawCtrl::CopyToSectionDrawer(CKelCSDrawCtrl* pDrawer) {
  pDrawer->m_nType = m_nType;
  pDrawer->m_nNumber = m_nNumber;
  pDrawer->m_nFinish = m_nFinish;
  pDrawer->m_nMirror = m_nMirror;
  pDrawer->m_nScreen = m_nScreen;
  pDrawer->m_nLWin = m_nLWin;

  pDrawer->m_strH = m_strH;
  pDrawer->m_strH1 = m_strH1;
  pDrawer->m_strD = m_strD;
  pDrawer->m_strD1 = m_strD1;
  pDrawer->m_strD2 = m_strD2;
  pDrawer->m_strW1 = m_strW1;
  pDrawer->m_strW2 = m_strW2;
  pDrawer->m_strL = m_strL;
  pDrawer->m_strL1 = m_strL1;
  pDrawer->m_strL2 = m_strL2;
  pDrawer->m_strL3 = m_strL3;
  pDrawer->m_strL4 = m_strL4;
  pDrawer->m_strL5 = m_strL5;
  pDrawer->m_strL6 = m_strL6;
  pDrawer->m_strT1 = m_strT1;
  pDrawer->m_strT2 = m_strT2;
  pDrawer->m_strT3 = m_strT3;
  pDrawer->m_strT4 = m_strT4;
  pDrawer->m_strT5 = m_strT5;
  pDrawer->m_strT6 = m_strT6;
  pDrawer->m_strG = m_strG;
  pDrawer->m_strN1 = m_strN1;
  pDrawer->m_strN2 = m_strN2;

  // Layers 1 to 3 of m_arrLayers become the fitting layer and the two frame layers. The full list
  // and the wall layers are copied as well.
  pDrawer->m_strFitLayer = LayerAt(m_arrLayers, 1);
  pDrawer->m_strFrameLayer1 = LayerAt(m_arrLayers, 2);
  pDrawer->m_strFrameLayer2 = LayerAt(m_arrLayers, 3);
  pDrawer->m_arrLayers.Copy(m_arrLayers);
  pDrawer->m_arrWallLayers.Copy(m_arrWallLayers);
}

void KelDrawCtrl::CopyFromSectionDrawer(CKelCSDrawCtrl* pDrawer) {
  m_strGroupName = pDrawer->m_strGroupName;
  DetailPlacement& from = pDrawer->m_placement;
  CopyPlacement(m_placement, from);
  // CopyPlacement leaves out the insertion point, so it is copied separately here. As a result,
  // the drawer's insertion point comes back to the controller but is never sent to the drawer.
  CopyPlanePoint(m_placement.m_ptInsert, from.m_ptInsert);
}

void KelDrawCtrl::CopyPlacementToSectionDrawer(CKelCSDrawCtrl* pDrawer) { CopyPlacement(pDrawer->m_placement, m_placement); }
