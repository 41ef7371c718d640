/*
 * Draws a type F detail by filling in the hooks of the shared step list. CalcFrameDepth and
 * CalcDimensions turn named parameters and the wall body into depths, the box excess and frame
 * points 4, 5 and 6. BreakWalls1 for finish 1, or BreakWalls2 otherwise, cuts each wall line and
 * records points 10 to 12. DrawFrameLines then draws the chains in a fixed order into the frame
 * group. Finish 1 draws a square return and other finishes a chamfer, while HasCrossLine chooses
 * between a single box line and a closed box.
 */
#include "CKelCSDrawTypeF.h"

#include <cmath>

#include "KelCSMessages.h"

int CKelCSDrawTypeF::Draw(CString& wallGroup, int nEdit) {
  return DrawSteps(wallGroup, nEdit, L'f', m_fit, m_frameLine);
}

void CKelCSDrawTypeF::CalcFrameDepth() {
  // Numbers 1 to 9 add 20: N1 100, N2 50 and number 3 give 100 + 50 + 25 + 20 = 195.
  m_dDepthExtra = (m_nNumber >= 1 && m_nNumber <= 9) ? 20.0 : 0.0;
  m_dFrameDepth = ParamValue(L"N1") + ParamValue(L"N2") + 25.0 + m_dDepthExtra;
}

void CKelCSDrawTypeF::SetFitBase() { PlaceFitBase(ParamValue(L"t2")); }

bool CKelCSDrawTypeF::HasCrossLine() const {
  // Number 16 counts only with finish 0; with a cross line the gap G is left out of the frame
  // (m_dGFrame 0) and DrawBoxLine replaces the first box.
  return m_nNumber == 6 || m_nNumber == 7 || m_nNumber == 9 || m_nNumber == 18 || (m_nNumber == 16 && m_nFinish == 0);
}

void CKelCSDrawTypeF::CalcDimensions() {
  // All results are reset before FindBody, whose thicknesses the later lines read.
  m_dExcess = m_dL2Offset = m_dL2Rest = m_dBodyRest = m_dDepth = m_dGFrame = m_dG = m_dT6 = 0.0;
  m_dL4 = ParamValue(L"L4");
  m_dL5 = ParamValue(L"L5");
  FindBody();
  m_dG = ParamValue(L"G");
  m_dT6 = ParamValue(L"t6");
  m_dGFrame = HasCrossLine() ? 0.0 : m_dG;

  const double t2 = ParamValue(L"t2"), t3 = ParamValue(L"t3"), t4 = ParamValue(L"t4");
  const double L2 = ParamValue(L"L2"), L3 = ParamValue(L"L3"), D = ParamValue(L"D");
  const double N1 = ParamValue(L"N1"), N2 = ParamValue(L"N2");
  const double BT = m_dBodyThickness, BD = m_dFinishThickness;

  SetFrame(4, CrossWall(At(15.0, 0.0), At(15.0 + N2, t2 + L2 + t3 + 10.0), 0));

  // With two wall lines the body thickness stands in for the whole wall; t4 10, BT 200, L2 50, t3
  // 20 and D 100 give 210 against 170 and an excess of 40.
  double dX = t4 + (m_nWallCount == 2 ? BT : m_dWallThickness);
  double dY = L2 + t3 + D;
  if (Compare(dX, dY) == 1) m_dExcess = dX - dY;

  m_dL2Offset = std::fabs(BD - L2);
  m_dL2Rest = L2 - L3 * std::cos(KELCS_QUARTER_PI);
  // Both branches give BT + BD - L2: BD 10, L2 50 and BT 200 yield 160.
  m_dBodyRest = L2 > BD ? BT - m_dL2Offset : BT + m_dL2Offset;
  m_dDepth = N1 + N2 + 15.0 + 10.0 + m_dDepthExtra;

  SetFrame(5, At(m_dDepth - m_dL4 - m_dL5, t2));
  SetFrame(6, At(m_dDepth - m_dL4, t2 + BD + BT));
}

double CKelCSDrawTypeF::BodyDistance(int i) {
  CSPoint pt = CrossWall(Frame(5), Frame(6), i);
  return std::fabs(m_ptFitBase[0] - pt[0]);
}

void CKelCSDrawTypeF::BreakAndMark(int i, double dBack, double dAhead) {
  CSPoint ptF1, ptF2;
  BreakWallLine(i, dBack, dAhead, ptF1, ptF2);
  // Mirror 1 swaps which cut point is near. Wall 0 gives point 10, and 11 when it is the body
  // wall; the body wall gives 11 and 12; other walls record nothing, so 12 is set only for a body
  // index above 0.
  const CSPoint& ptNear = m_nMirror == 1 ? ptF2 : ptF1;
  const CSPoint& ptFar = m_nMirror == 1 ? ptF1 : ptF2;
  const int b = m_nBodyIndex;
  if (i == 0) {
    SetFrame(10, ptFar);
    if (b == 0) SetFrame(11, ptNear);
  } else if (i == b) {
    SetFrame(11, ptNear);
    SetFrame(12, ptFar);
  }
}

double CKelCSDrawTypeF::BackBeyondBody(int i) {
  const double Dp = m_dDepth;
  // The negative result starts the cut ahead of the base: Dp 195 and L4 30 give -165.
  if (i == m_nBodyIndex + 1 && i != m_nWallCount - 1) return -(Dp - m_dL4);
  return -(Dp - m_dT6 - m_dGFrame);
}

int CKelCSDrawTypeF::BreakWalls1() {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t5 = ParamValue(L"t5"), L1 = ParamValue(L"L1");
  const double Dp = m_dDepth;
  const int b = m_nBodyIndex;
  // Walls before the body are cut from the base; the body wall starts where point 5 sits and
  // reaches L1 beyond H + Dp + t1 unless it is wall 0; the next wall also reaches that far, and
  // farther walls stop at t5 + H + Dp + G.
  for (int i = 0; i < m_nWallCount; ++i) {
    double dBack = 0.0, dAhead = 0.0;
    if (i < b) {
      dAhead = H + Dp + t1;
    } else if (i == b) {
      dBack = -(Dp - m_dL4 - m_dL5);
      dAhead = b == 0 ? H + Dp + t1 : L1 + H + Dp + t1;
    } else if (i == b + 1) {
      dBack = BackBeyondBody(i);
      dAhead = L1 + H + Dp + t1;
    } else {
      dBack = BackBeyondBody(i);
      dAhead = t5 + H + Dp + m_dG;
    }
    BreakAndMark(i, dBack, dAhead);
  }
  return 1;
}

int CKelCSDrawTypeF::BreakWalls2() {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t5 = ParamValue(L"t5"), L1 = ParamValue(L"L1");
  const double Dp = m_dDepth;
  const int b = m_nBodyIndex;
  m_dL3Run = ParamValue(L"L3") * std::cos(KELCS_QUARTER_PI);
  for (int i = 0; i < m_nWallCount; ++i) {
    double dBack = 0.0, dAhead = 0.0;
    if (i == 0) {
      dAhead = H + Dp + t1 + m_dL3Run;
    } else if (i < b) {
      dBack = BodyDistance(i);
      dAhead = H + Dp + t1 + m_dL3Run;
    } else if (i == b) {
      dBack = BodyDistance(b);
      dAhead = L1 + H + Dp + t1;
    } else if (i == b + 1) {
      dBack = BackBeyondBody(i);
      dAhead = L1 + H + Dp + t1;
    } else {
      dBack = BackBeyondBody(i);
      dAhead = t5 + H + Dp + m_dG;
    }
    BreakAndMark(i, dBack, dAhead);
  }
  return 1;
}

int CKelCSDrawTypeF::DrawFrameLines(CKelARXGroup& group) {
  // The frame group is opened first so every chain joins it; the first nonzero chain result, -3,
  // -4 or -5, ends the drawing.
  group.CreateGroup(KELCS_GROUP_FRAME);

  int nResult = DrawFaceLine(group);
  if (nResult == 0) nResult = DrawFarLine(group);
  if (nResult == 0) nResult = DrawEndTick(group);
  if (nResult != 0) return nResult;

  nResult = HasCrossLine() ? DrawBoxLine(group) : DrawBox(group, 0);
  if (nResult != 0) return nResult;

  nResult = DrawBox(group, 1);
  if (nResult == 0) nResult = DrawReturn(group);
  if (nResult == 0) nResult = DrawBodyEdge(group);
  if (nResult != 0) return nResult;
  return DrawBodyLine(group);
}

int CKelCSDrawTypeF::DrawFaceLine(CKelARXGroup& group) {
  return Chain(m_frameLine, m_strFrameLayer1, group, {Frame(4), Frame(10)});
}

int CKelCSDrawTypeF::DrawFarLine(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), t2 = ParamValue(L"t2"), t4 = ParamValue(L"t4"), t5 = ParamValue(L"t5");
  // The far line runs t2 + t4 + wall thickness into the wall, from Dp - t6 to Dp + H + t5 ahead.
  const double c = t2 + t4 + m_dWallThickness;
  return Chain(m_frameLine, m_strFrameLayer1, group, {At(m_dDepth - m_dT6, c), At(m_dDepth + H + t5, c)});
}

int CKelCSDrawTypeF::DrawEndTick(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2"), t3 = ParamValue(L"t3");
  const double L2 = ParamValue(L"L2");
  // A tick t3 long, 5 beyond the return at H + Dp + t1.
  const double a = H + m_dDepth + t1 + 5.0;
  return Chain(m_frameLine, m_strFrameLayer1, group, {At(a, t2 + L2), At(a, t2 + L2 + t3)});
}

int CKelCSDrawTypeF::DrawBox(CKelARXGroup& group, int j) {
  const double H = ParamValue(L"H"), t2 = ParamValue(L"t2"), t3 = ParamValue(L"t3"), t5 = ParamValue(L"t5");
  const double L2 = ParamValue(L"L2"), D = ParamValue(L"D");
  // j 0 is the box at Dp - t6, j 1 the one at Dp + H + t5 + G; each closed rectangle is G back and
  // m_dExcess deep, drawn through five points as four segments.
  const double a0 = j == 0 ? m_dDepth - m_dT6 : m_dDepth + H + t5 + m_dG;
  const double c0 = t2 + L2 + t3 + D;
  const double E = m_dExcess, G = m_dG;
  return Chain(m_frameLine, m_strFrameLayer1, group,
               {At(a0, c0), At(a0, c0 + E), At(a0 - G, c0 + E), At(a0 - G, c0), At(a0, c0)});
}

int CKelCSDrawTypeF::DrawBoxLine(CKelARXGroup& group) {
  const double t2 = ParamValue(L"t2"), t3 = ParamValue(L"t3"), L2 = ParamValue(L"L2"), D = ParamValue(L"D");
  // One side of the box, m_dExcess long, on the first wall's layer.
  const double a = m_dDepth - m_dT6, c = t2 + L2 + t3 + D;
  return Chain(m_frameLine, m_strFirstWallLayer, group, {At(a, c), At(a, c + m_dExcess)});
}

int CKelCSDrawTypeF::DrawReturn(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2");
  const double L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2"), L3 = ParamValue(L"L3");
  const double a = H + m_dDepth + t1;
  // Finish 1 draws an L: from t2 to t2 + L2 into the wall, then L1 ahead.
  if (m_nFinish == 1)
    return Chain(m_frameLine, m_strFirstWallLayer, group, {At(a, t2), At(a, t2 + L2), At(a + L1, t2 + L2)});

  // The chamfer turns from into the wall towards the back.
  CSPoint q0 = At(a + m_dL3Run, t2);
  CSPoint q1 = Along(q0, InAngle() - m_nFlipDir * KELCS_QUARTER_PI, L3);
  CSPoint q2 = Along(q1, InAngle(), m_dL2Rest);
  CSPoint q3 = Along(q2, AheadAngle(), L1);
  CSPoint q4 = Along(q3, InAngle(), m_dBodyRest);
  return Chain(m_frameLine, m_strFirstWallLayer, group, {q0, q1, q2, q3, q4});
}

int CKelCSDrawTypeF::DrawBodyEdge(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2");
  const double L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  // Without finish 1 the edge is drawn only when the finish is no thicker than L2, its length then
  // being L2 - BD.
  if (m_nFinish != 1 && m_dFinishThickness > L2) return 0;
  // Point 12 is set only for a body index above 0; otherwise the start is L1 + H + Dp + t1 ahead
  // and t2 in.
  CSPoint start = m_nBodyIndex > 0 ? Frame(12) : At(L1 + H + m_dDepth + t1, t2);
  double d = m_nFinish == 1 ? m_dBodyThickness : m_dL2Offset;
  return Chain(m_frameLine, m_strBodyWallLayer, group, {start, Along(start, InAngle(), d)});
}

int CKelCSDrawTypeF::DrawBodyLine(CKelARXGroup& group) {
  // Finish 1 runs from point 11, L5 ahead and the body thickness in; other finishes draw the
  // slanted line from point 5 to point 6.
  if (m_nFinish == 1) {
    CSPoint end = Along(Along(Frame(11), AheadAngle(), m_dL5), InAngle(), m_dBodyThickness);
    return Chain(m_frameLine, m_strBodyWallLayer, group, {Frame(11), end});
  }
  return Chain(m_frameLine, m_strBodyWallLayer, group, {Frame(5), Frame(6)});
}
