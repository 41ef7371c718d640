/*
 * Holds the shared step list and geometry of the F, G and H detail drawers. DrawSteps reads and
 * aligns the input and checks the template before any wall line is touched. It then places the fit
 * base and lets the drawer compute dimensions, cut wall lines and draw frame chains. Finally it
 * draws the template's fit, rotates it and merges both temporary groups into one group named by
 * its handle. Geometry works in the wall-aligned system: directions come from m_nMirror and
 * m_nFlipDir, points are measured from m_ptFitBase, and only cut points and the insertion point
 * become world coordinates. m_ptFrame carries points from the dimension and break steps into the
 * frame-line step.
 */
#include "CKelCSDrawFrame.h"

#include <cmath>
#include <vector>

#include "KelCSMessages.h"
#include "KelGeometry.h"
#include "gced.h"

IMPLEMENT_DYNAMIC(CKelCSDrawFrame, CKelCSDrawCtrl)

namespace {

// Adds each name of from not yet in to, keeping order; a name repeated within from is added once,
// as to grows while it is scanned.
void AppendOnce(CStringArray& to, const CStringArray& from) {
  for (INT_PTR i = 0; i < from.GetSize(); ++i) {
    bool bKnown = false;
    for (INT_PTR j = 0; j < to.GetSize() && !bKnown; ++j) bKnown = to[j] == from[i];
    if (!bKnown) to.Add(from[i]);
  }
}

// World coordinates of a wall-aligned point; the point itself when the host cannot convert it.
void ToWorld(CKelARXUCS& ucs, const double ptIn[3], double ptOut[3]) {
  for (int k = 0; k < 3; ++k) ptOut[k] = ptIn[k];
  ucs.UcsToWcs(ptIn, ptOut);
}

}  // namespace

CKelCSDrawFrame::CKelCSDrawFrame()
    : m_nBodyIndex(0),
      m_dWallThickness(0.0),
      m_dBodyThickness(0.0),
      m_dFinishThickness(0.0),
      m_ptFrame{},
      m_ptFitBase{0, 0, 0} {}

// Picks the neighbouring pair with the widest gap in start y, the first on ties: y 0, 10, 210, 220
// give gaps 10, 200, 10 and index 1. With all gaps zero the result is 0; pWalls needs at least one
// line.
int CKelCSDrawFrame::FindBodyGap(int nCount, const IndexedWallLine* pWalls) {
  double dBest = 0.0;
  int nBest = 0;
  for (int i = 0; i + 1 < nCount; ++i) {
    double dGap = std::fabs(pWalls[i + 1].ptStart[1] - pWalls[i].ptStart[1]);
    if (Compare(dGap, dBest) == 1) {
      dBest = dGap;
      nBest = i;
    }
  }
  m_strFirstWallLayer = pWalls[0].szLayer;
  m_strBodyWallLayer = pWalls[nBest].szLayer;
  m_strLastWallLayer = pWalls[nCount - 1].szLayer;
  return nBest;
}

// With the walls above and body index 1: wall thickness 220, body 200, finish 10; b + 1 is read,
// so at least two wall lines are needed.
void CKelCSDrawFrame::FindBody() {
  m_dWallThickness = m_dBodyThickness = m_dFinishThickness = 0.0;
  m_nBodyIndex = FindBodyGap(m_nWallCount, m_pWalls);
  int b = m_nBodyIndex;
  m_dWallThickness = std::fabs(WallY(0) - WallY(m_nWallCount - 1));
  m_dBodyThickness = std::fabs(WallY(b) - WallY(b + 1));
  m_dFinishThickness = std::fabs(WallY(0) - WallY(b));
}

// Swaps A and B so A lies towards the line's start in x: a line from x 100 to 0 with A at 10 and B
// at 50 becomes A 50, B 10; equal start and end x keep the order.
void CKelCSDrawFrame::OrderCutPoints(const double ptStart[3], const double ptEnd[3], double ptA[3], double ptB[3]) {
  bool bSwap = false;
  if (Compare(ptStart[0], ptEnd[0]) == 1)
    bSwap = Compare(ptB[0], ptA[0]) == 1;
  else if (Compare(ptEnd[0], ptStart[0]) == 1)
    bSwap = Compare(ptA[0], ptB[0]) == 1;
  if (bSwap) {
    for (int k = 0; k < 3; ++k) std::swap(ptA[k], ptB[k]);
  }
}

void CKelCSDrawFrame::ResetToPickedLine(double ptStart[3], double ptEnd[3], double ptA[3], double ptB[3], int i) {
  const PickedWallLine& picked = m_pWallCoords[i];
  // When the converted start and the picked line's start differ in x + y, the picked line's own
  // ends are used and the cut points swapped, keeping their order for a line stored the other way
  // round.
  if (Compare(ptStart[0] + ptStart[1], picked.ptStart[0] + picked.ptStart[1]) == 0) return;
  for (int k = 0; k < 3; ++k) {
    ptStart[k] = picked.ptStart[k];
    ptEnd[k] = picked.ptEnd[k];
    std::swap(ptA[k], ptB[k]);
  }
}

// Mirror 0 faces ahead at 0, mirror 1 at pi; with mirror 0 and m_nFlipDir 1, in is 3pi/2 (down),
// out pi/2 and back pi, while flip -1 turns in to up.
double CKelCSDrawFrame::AheadAngle() const { return m_nMirror * KELCS_PI; }
double CKelCSDrawFrame::InAngle() const { return AheadAngle() + m_nFlipDir * KELCS_THREE_HALF_PI; }
double CKelCSDrawFrame::OutAngle() const { return AheadAngle() + m_nFlipDir * KELCS_HALF_PI; }
double CKelCSDrawFrame::BackAngle() const { return AheadAngle() + m_nFlipDir * KELCS_PI; }

// From (0, 0) at pi/2 for 10 the result is about (0, 10).
CSPoint CKelCSDrawFrame::Along(const CSPoint& from, double dAngle, double dDistance) const {
  return {from[0] + dDistance * std::cos(dAngle), from[1] + dDistance * std::sin(dAngle)};
}

CSPoint CKelCSDrawFrame::At(double a, double c) const {
  CSPoint pt = {m_ptFitBase[0], m_ptFitBase[1]};
  // With mirror 0, flip 1 and base (100, 50), At(20, 5) is (120, 45).
  return Along(Along(pt, AheadAngle(), a), InAngle(), c);
}

void CKelCSDrawFrame::SetFrame(int i, const CSPoint& pt) {
  m_ptFrame[i][0] = pt[0];
  m_ptFrame[i][1] = pt[1];
}

CSPoint CKelCSDrawFrame::Crossing(const CSPoint& p1, const CSPoint& p2, const CSPoint& q1, const CSPoint& q2) {
  double a1[3] = {p1[0], p1[1], 0}, a2[3] = {p2[0], p2[1], 0};
  double b1[3] = {q1[0], q1[1], 0}, b2[3] = {q2[0], q2[1], 0};
  // out starts at p1, which is what comes back if IntersectLines leaves it unwritten.
  double out[3] = {p1[0], p1[1], 0};
  IntersectLines(a1, a2, b1, b2, out);
  return {out[0], out[1]};
}

CSPoint CKelCSDrawFrame::CrossWall(const CSPoint& p1, const CSPoint& p2, int i) const {
  return Crossing(p1, p2, {m_pWalls[i].ptStart[0], m_pWalls[i].ptStart[1]},
                  {m_pWalls[i].ptEnd[0], m_pWalls[i].ptEnd[1]});
}

void CKelCSDrawFrame::BreakWallLine(int i, double dBack, double dAhead, CSPoint& ptF1, CSPoint& ptF2) {
  // Wall lines are taken as constant in y: the centre is the base x on wall i's start y. With base
  // x 100, mirror 0, flip 1, dBack 30 and dAhead 50 the cut runs from x 70 to 150; a negative
  // dBack starts it ahead of the base.
  CSPoint ptC = {m_ptFitBase[0], WallY(i)};
  CSPoint ptP = Along(ptC, BackAngle(), dBack);
  CSPoint ptQ = Along(ptC, AheadAngle(), dAhead);

  double ptA[3] = {ptP[0], ptP[1], 0.0};
  double ptB[3] = {ptQ[0], ptQ[1], 0.0};
  OrderCutPoints(m_pWalls[i].ptStart, m_pWalls[i].ptEnd, ptA, ptB);
  ptF1 = {ptA[0], ptA[1]};
  ptF2 = {ptB[0], ptB[1]};

  double ptStart[3], ptEnd[3], ptW1[3], ptW2[3];
  ToWorld(m_ucs, m_pWalls[i].ptStart, ptStart);
  ToWorld(m_ucs, m_pWalls[i].ptEnd, ptEnd);
  ToWorld(m_ucs, ptA, ptW1);
  ToWorld(m_ucs, ptB, ptW2);
  ResetToPickedLine(ptStart, ptEnd, ptW1, ptW2, m_pWalls[i].nIndex);

  m_arxif.BreakLine(ptStart, ptEnd, ptW1, ptW2);
}

int CKelCSDrawFrame::Chain(CKelCSDrawFrameLine& frameLine, const CString& strLayer, CKelARXGroup& group,
                           std::initializer_list<CSPoint> points) {
  // The first point goes as ptFirst and the rest are flattened with one zero pair added, so {A, B,
  // C} gives rest B, C, (0, 0), count 3 and segments A-B, B-C; the zero pair is never drawn, and
  // an empty list draws nothing.
  std::vector<CSPoint> pts(points);
  if (pts.empty()) return 0;
  std::vector<double> rest;
  for (size_t k = 1; k < pts.size(); ++k) {
    rest.push_back(pts[k][0]);
    rest.push_back(pts[k][1]);
  }
  rest.resize(rest.size() + 2, 0.0);
  return frameLine.DrawPolyline(reinterpret_cast<const double(*)[2]>(rest.data()), static_cast<int>(pts.size()),
                                pts[0].data(), strLayer, group);
}

void CKelCSDrawFrame::PlaceFitBase(double dOut) {
  // The base lies dOut out of the wall from m_ptFitOrigin with z 0, and the placement's insertion
  // point is its world position.
  CSPoint ptO = Along({m_ptFitOrigin[0], m_ptFitOrigin[1]}, OutAngle(), dOut);
  m_ptFitBase[0] = ptO[0];
  m_ptFitBase[1] = ptO[1];
  m_ptFitBase[2] = 0.0;
  double ptWorld[3];
  ToWorld(m_ucs, m_ptFitBase, ptWorld);
  m_placement.m_ptInsert[0] = ptWorld[0];
  m_placement.m_ptInsert[1] = ptWorld[1];
  m_placement.m_ptInsert[2] = 0.0;
}

void CKelCSDrawFrame::SetFitBase() { PlaceFitBase(ParamValue(L"t2")); }

int CKelCSDrawFrame::InputAndAlign(CString& wallGroup, int nEdit) {
  m_arxif.SnapOff();
  m_arxif.BlipmodeOff();

  // nEdit 0 reads new input with the wall group, otherwise the stored one; a nonzero input result
  // or an alignment other than 1 ends the list.
  int nInput = nEdit == 0 ? InputNew(wallGroup) : InputStored();
  if (nInput != 0) return CSDRAW_NO_INPUT;

  CalcFrameDepth();

  int nAlign = nEdit == 0 ? AlignToWall() : AlignToWallStored();
  if (nAlign != 1) return CSDRAW_NO_ALIGN;
  return CSDRAW_OK;
}

int CKelCSDrawFrame::DrawSteps(CString& wallGroup, int nEdit, wchar_t chType, CKelCSDrawFit& fit,
                               CKelCSDrawFrameLine& frameLine) {
  CKelARXGroup group;

  int nResult = InputAndAlign(wallGroup, nEdit);
  if (nResult != CSDRAW_OK) return nResult;

  fit.m_chType = chType;
  fit.m_nLWin = m_nLWin;
  fit.m_nNumber = m_nNumber;
  fit.m_nMirror = m_nMirror;
  fit.m_arrLayers.Copy(m_arrLayers);
  fit.m_nSideFlag = g_bWallsAscending;

  // The template must exist and read as one before any wall line is touched.
  if (fit.PrmFileName() != 1) return CSDRAW_NO_TEMPLATE;
  // The facade is set before LoadTemplate because its failure message is printed through it.
  fit.SetFacade(&m_arxif);
  if (fit.LoadTemplate() != 1) return CSDRAW_NO_TEMPLATE;

  SetFitBase();
  frameLine.SetFacade(&m_arxif);
  CalcDimensions();

  // Finish 1 uses BreakWalls1, any other finish BreakWalls2; each must return 1.
  int nBreak = m_nFinish == 1 ? BreakWalls1() : BreakWalls2();
  if (nBreak != 1) return CSDRAW_NO_BREAK;

  if (DrawFrameLines(group) != 0) return CSDRAW_NO_FRAME;

  // The wall lines are freed once the frame chains are drawn; the remaining steps read none of
  // them.
  delete[] m_pWalls;
  m_pWalls = nullptr;

  fit.SetFacade(&m_arxif);
  fit.SetBasePoint(m_ptFitBase);
  fit.m_dWT = m_dWallThickness;
  fit.m_nParams = m_nParams;
  fit.m_dWallAngle = m_dWallAngle;
  fit.BuildParameterList(m_params);
  if (!fit.DrawFit(group)) return CSDRAW_NO_FIT;

  // Only the fit group turns, about the fit base by m_dRotateDeg.
  m_arxif.RotateGroup(KELCS_GROUP_FIT, m_ptFitBase, m_dRotateDeg);

  return FinishDetail(group, fit, frameLine);
}

int CKelCSDrawFrame::FinishDetail(CKelARXGroup& group, CKelCSDrawFit& fit, CKelCSDrawFrameLine& frameLine) {
  CString strHandle = group.m_strHandle;
  // The -group command creates a group named and described by the handle, selects the members of
  // the frame and fit groups by name, and ends the selection with the empty string.
  const int nMerged = gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, (LPCWSTR)strHandle, RTSTR, (LPCWSTR)strHandle,
                                  RTSTR, L"g", RTSTR, KELCS_GROUP_FRAME, RTSTR, L"g", RTSTR, KELCS_GROUP_FIT, RTSTR, L"", 0);

  const bool bFitNameGone = group.RemoveGroupName(KELCS_GROUP_FIT);
  const bool bFrameNameGone = group.RemoveGroupName(KELCS_GROUP_FRAME);
  // A detail that is not one named group, or whose temporary names stay,
  // fails whole, so that it is taken back with the wall lines it cut.
  if (nMerged != RTNORM || !bFitNameGone || !bFrameNameGone) return CSDRAW_NO_FIT;

  m_strGroupName = strHandle;

  // A layer both figure drawers touched is handed back once.
  AppendOnce(fit.m_line.m_arrUnlocked, fit.m_arch.m_arrUnlocked);
  AppendOnce(fit.m_line.m_arrThawed, fit.m_arch.m_arrThawed);
  // The arch's lists were appended into the line's, so the line lists now hold every layer the fit
  // touched.
  m_arrFitUnlocked.Copy(fit.m_line.m_arrUnlocked);
  m_arrFitThawed.Copy(fit.m_line.m_arrThawed);
  m_arrFrameUnlocked.Copy(frameLine.m_arrUnlocked);
  m_arrFrameThawed.Copy(frameLine.m_arrThawed);

  // The host UCS returns to world as the last step of a finished detail.
  m_ucs.SetWorldUcs();
  return CSDRAW_OK;
}
