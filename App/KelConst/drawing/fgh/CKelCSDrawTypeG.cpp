/*
 * Draws one type G detail through the shared DrawSteps sequence, with G's own depth, dimensions,
 * wall breaks and frame pieces. Depth() adds m_dDepthExtra from CalcFrameDepth to N1, so every
 * later step depends on CalcFrameDepth having run. CalcDimensions sets the G values and frame
 * points 5 to 8. The break passes cut each wall line and record frame points 9 and 11 to 14,
 * replacing 5 and 6 when m_nFinish is 0. DrawFrameLines then chains these points into the frame
 * group; each piece returns 0 on success, and the first nonzero result ends the drawing.
 */
#include "CKelCSDrawTypeG.h"

#include <cmath>

#include "KelCSMessages.h"

int CKelCSDrawTypeG::Draw(CString& wallGroup, int nEdit) {
  return DrawSteps(wallGroup, nEdit, L'g', m_fit, m_frameLine);
}

void CKelCSDrawTypeG::CalcFrameDepth() {
  // Numbers 1, 2, 6 and 7 are 20 deeper: with N1 = 100, number 1 gets 120 and number 3 gets 100.
  m_dDepthExtra = (m_nNumber == 1 || m_nNumber == 2 || m_nNumber == 6 || m_nNumber == 7) ? 20.0 : 0.0;
  m_dFrameDepth = ParamValue(L"N1") + m_dDepthExtra;
}

void CKelCSDrawTypeG::SetFitBase() { PlaceFitBase(ParamValue(L"t2")); }

void CKelCSDrawTypeG::CalcDimensions() {
  // Zeroed first so nothing carries over from an earlier run; m_dExcess stays 0 unless the
  // overshoot test below sets it.
  m_dExcess = m_dL2Offset = m_dBodyRest = m_dJamb = m_dGFrame = m_dG = m_dT6 = 0.0;
  FindBody();
  m_dG = ParamValue(L"G");
  m_dT6 = ParamValue(L"t6");
  // Numbers 7 and 9 take G out of the far-wall back break only; m_dG itself still sizes the boxes
  // and the far-wall ahead break.
  m_dGFrame = (m_nNumber == 7 || m_nNumber == 9) ? 0.0 : m_dG;

  const double t2 = ParamValue(L"t2"), t4 = ParamValue(L"t4"), D = ParamValue(L"D");
  const double L2 = ParamValue(L"L2"), L4 = ParamValue(L"L4"), L5 = ParamValue(L"L5");
  const double BT = m_dBodyThickness, BD = m_dFinishThickness, Dg = Depth();

  // With exactly two walls, the body thickness stands in for the wall thickness.
  double dSum = t2 + t4 + (m_nWallCount == 2 ? BT : m_dWallThickness);
  // The overshoot is kept only when Compare returns 1. For example, t2 = 20, t4 = 30, wall 150 and
  // D = 180 give dSum 200 and an excess of 20.
  if (Compare(dSum, D) == 1) m_dExcess = dSum - D;
  m_dL2Offset = std::fabs(BD - L2);
  // With BD = 30 and L2 = 50, the offset is 20 and the rest is BT − 20; with L2 = 10, the rest is
  // BT + 20.
  m_dBodyRest = L2 > BD ? BT - m_dL2Offset : BT + m_dL2Offset;
  // Fixed jamb width, read by JambDistance, both break passes, DrawInnerLine and DrawReturn.
  m_dJamb = 35.0;

  // Points 5 and 6 are the body line, and 7 starts the inner line at t2 + 10. Point 8 comes from
  // Crossing on the body line and an inner segment run L5 + 150 back past 7.
  SetFrame(5, At(Dg - L4 - L5, t2));
  SetFrame(6, At(Dg - L4, t2 + BD + BT));
  SetFrame(7, At(0.0, t2 + 10.0));
  SetFrame(8, Crossing(Frame(5), Frame(6), Frame(7), At(-(L5 + 150.0), t2 + 10.0)));
}

double CKelCSDrawTypeG::BodyDistance(int i) {
  CSPoint pt = CrossWall(Frame(5), Frame(6), i);
  return std::fabs(m_ptFitBase[0] - pt[0]);
}

double CKelCSDrawTypeG::JambDistance(int i) {
  double dAcross = std::fabs(WallY(i) - WallY(0));
  // A wall lying farther across from wall 0 than L2 is opened L1 further. With L2 = 50, a wall 150
  // across gets L1 added and a wall 40 across does not.
  double dL1 = dAcross > ParamValue(L"L2") ? ParamValue(L"L1") : 0.0;
  return dL1 + Depth() + ParamValue(L"H") + m_dJamb + ParamValue(L"t1");
}

// The mirror flag swaps which break end counts as near. When the body is wall 0, the wall-0 and
// body branches both run on that one wall.
void CKelCSDrawTypeG::BreakAndMark(int i, double dBack, double dAhead) {
  CSPoint ptF1, ptF2;
  BreakWallLine(i, dBack, dAhead, ptF1, ptF2);
  const CSPoint& ptNear = m_nMirror == 1 ? ptF2 : ptF1;
  const CSPoint& ptFar = m_nMirror == 1 ? ptF1 : ptF2;
  const int b = m_nBodyIndex;
  if (i == 0) {
    SetFrame(9, ptNear);
    // When m_nFinish is 0, the break points replace the body-line ends set by CalcDimensions, so
    // CalcDimensions must come first.
    if (m_nFinish == 0) SetFrame(5, ptNear);
  }
  if (i == b) {
    SetFrame(11, ptNear);
    SetFrame(12, ptFar);
  }
  if (i == b + 1) {
    SetFrame(13, ptNear);
    SetFrame(14, ptFar);
    if (m_nFinish == 0) SetFrame(6, ptNear);
  }
}

int CKelCSDrawTypeG::BreakWalls1() {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t5 = ParamValue(L"t5"), L1 = ParamValue(L"L1");
  const double L4 = ParamValue(L"L4"), L5 = ParamValue(L"L5"), Dg = Depth();
  const int b = m_nBodyIndex;
  // The ahead break of the body wall gains L1 only when walls come before the body.
  const double dBodyAhead = b == 0 ? Dg + H + m_dJamb + t1 : L1 + Dg + H + m_dJamb + t1;
  for (int i = 0; i < m_nWallCount; ++i) {
    // Walls before the body open back by L4 + L5 − depth. The wall after the body opens back by L4
    // − depth. The later walls take a negative back distance, Dg − T6 − GFrame, and reach ahead
    // past H, t5 and G.
    if (i < b)
      BreakAndMark(i, L4 + L5 - Dg, JambDistance(i));
    else if (i == b)
      BreakAndMark(i, L4 + L5 - Dg, dBodyAhead);
    else if (i == b + 1)
      BreakAndMark(i, L4 - Dg, dBodyAhead);
    else
      BreakAndMark(i, -(Dg - m_dT6 - m_dGFrame), t5 + Dg + H + m_dG);
  }
  // Always reports success; DrawSteps is not shown checking anything else.
  return 1;
}

int CKelCSDrawTypeG::BreakWalls2() {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t5 = ParamValue(L"t5"), L1 = ParamValue(L"L1");
  const double L4 = ParamValue(L"L4"), L5 = ParamValue(L"L5"), Dg = Depth();
  const int b = m_nBodyIndex;
  for (int i = 0; i < m_nWallCount; ++i) {
    if (i == 0)
      BreakAndMark(i, L4 + L5 - Dg, Dg + H + m_dJamb + t1);
    else if (i < b)
      BreakAndMark(i, BodyDistance(i), JambDistance(i));
    else if (i == b)
      BreakAndMark(i, BodyDistance(b), L1 + Dg + H + m_dJamb + t1);
    else if (i == b + 1)
      BreakAndMark(i, L4 - Dg, b > 0 ? L1 + Dg + H + m_dJamb + t1 : Dg + H + m_dJamb + t1);
    else
      BreakAndMark(i, -(Dg - m_dT6 - m_dGFrame), t5 + Dg + H + m_dG);
  }
  return 1;
}

int CKelCSDrawTypeG::DrawFrameLines(CKelARXGroup& group) {
  // Pieces are drawn in this order: far line, both inner lines, the two boxes, the return, the
  // body edge and the body line.
  group.CreateGroup(KELCS_GROUP_FRAME);

  int nResult = DrawFarLine(group);
  if (nResult == 0) nResult = DrawInnerLine(group, 0);
  if (nResult == 0) nResult = DrawInnerLine(group, 1);
  if (nResult != 0) return nResult;

  // Numbers 7 and 9 draw a single line where the other numbers draw the near box.
  nResult = (m_nNumber == 7 || m_nNumber == 9) ? DrawBoxLine(group) : DrawBox(group, 0);
  if (nResult == 0) nResult = DrawBox(group, 1);
  if (nResult != 0) return nResult;

  // The return is drawn only when there are more than two walls and the body is not the first
  // wall.
  if (m_nWallCount > 2 && m_nBodyIndex > 0) {
    nResult = DrawReturn(group);
    if (nResult != 0) return nResult;
  }

  nResult = DrawBodyEdge(group);
  if (nResult != 0) return nResult;
  return DrawBodyLine(group);
}

int CKelCSDrawTypeG::DrawFarLine(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), t2 = ParamValue(L"t2"), t4 = ParamValue(L"t4"), t5 = ParamValue(L"t5");
  // The far face sits at t2 + t4 + wall thickness across the wall.
  const double c = t2 + t4 + m_dWallThickness, Dg = Depth();
  return Chain(m_frameLine, m_strFrameLayer1, group, {At(Dg - m_dT6, c), At(Dg + H + t5, c)});
}

int CKelCSDrawTypeG::DrawInnerLine(CKelARXGroup& group, int j) {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2");
  const double Dg = Depth();
  if (j == 0) {
    // With a finish and the body not first, the inner line runs back a fixed L4 + L5 past the
    // depth instead of stopping at the crossing point 8.
    CSPoint end = (m_nFinish == 1 && m_nBodyIndex > 0)
                      ? At(Dg - ParamValue(L"L4") - ParamValue(L"L5"), t2 + 10.0)
                      : Frame(8);
    return Chain(m_frameLine, m_strFrameLayer1, group, {Frame(7), end});
  }
  // The second inner segment starts just past the jamb and runs t1 long.
  const double a = H + Dg + m_dJamb;
  return Chain(m_frameLine, m_strFrameLayer1, group, {At(a, t2 + 10.0), At(a + t1, t2 + 10.0)});
}

int CKelCSDrawTypeG::DrawBox(CKelARXGroup& group, int j) {
  const double H = ParamValue(L"H"), t5 = ParamValue(L"t5"), D = ParamValue(L"D"), Dg = Depth();
  // The box at j = 0 sits on the near side of the opening and the box at j = 1 on the far side;
  // each is G wide and spans D to D + m_dExcess. When the excess is 0, the rectangle flattens to a
  // line.
  const double a0 = j == 0 ? Dg - m_dT6 : Dg + H + t5 + m_dG;
  const double E = m_dExcess, G = m_dG;
  return Chain(m_frameLine, m_strFrameLayer1, group,
               {At(a0, D), At(a0, D + E), At(a0 - G, D + E), At(a0 - G, D), At(a0, D)});
}

int CKelCSDrawTypeG::DrawBoxLine(CKelARXGroup& group) {
  const double D = ParamValue(L"D"), a = Depth() - m_dT6;
  return Chain(m_frameLine, m_strFirstWallLayer, group, {At(a, D), At(a, D + m_dExcess)});
}

int CKelCSDrawTypeG::DrawReturn(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2");
  const double L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  const double a = Depth() + H + m_dJamb + t1;
  CSPoint q2 = At(a + L1, t2 + L2);
  // With a finish, the return ends at the L1 step. Otherwise it turns back into the wall by
  // m_dBodyRest.
  if (m_nFinish == 1) return Chain(m_frameLine, m_strFirstWallLayer, group, {At(a, t2), At(a, t2 + L2), q2});
  return Chain(m_frameLine, m_strFirstWallLayer, group,
               {At(a, t2), At(a, t2 + L2), q2, Along(q2, InAngle(), m_dBodyRest)});
}

int CKelCSDrawTypeG::DrawBodyEdge(CKelARXGroup& group) {
  double d = m_dBodyThickness;
  if (m_nFinish != 1) {
    // With no finish, a finish thicker than L2 draws no edge and still returns success.
    if (m_dFinishThickness > ParamValue(L"L2")) return 0;
    d = m_nBodyIndex > 0 ? m_dL2Offset : m_dBodyThickness;
  }
  return Chain(m_frameLine, m_strBodyWallLayer, group, {Frame(12), Along(Frame(12), InAngle(), d)});
}

int CKelCSDrawTypeG::DrawBodyLine(CKelARXGroup& group) {
  // With a finish and the body not first, the body line follows the break points 9, 11 and 13.
  // Otherwise it is the segment 5–6.
  if (m_nFinish == 1 && m_nBodyIndex > 0)
    return Chain(m_frameLine, m_strBodyWallLayer, group, {Frame(9), Frame(11), Frame(13)});
  return Chain(m_frameLine, m_strBodyWallLayer, group, {Frame(5), Frame(6)});
}
