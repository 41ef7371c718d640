/*
 * Draws one type H detail. Numbers above 10 go to the coded path, and the rest go through
 * DrawSteps. CalcFrameDepth reduces the parameters to per-number "Part" values that
 * CalcDimensions, BreakDistances and every Draw* piece read, so it has to run before them. Each
 * break pass refills m_dBreak. NextBack and NextAhead choose the distances for the wall after the
 * body, and BreakAndMark records frame points 9 to 12. DrawFrameLines chains the pieces that
 * belong to the number and stops at the first nonzero result.
 */
#include "CKelCSDrawTypeH.h"

#include <cmath>

#include "KelCSMessages.h"

int CKelCSDrawTypeH::Draw(CString& wallGroup, int nEdit) {
  if (m_nNumber > 10) return DrawCoded(wallGroup, nEdit);
  return DrawSteps(wallGroup, nEdit, L'h', m_fit, m_frameLine);
}

void CKelCSDrawTypeH::CalcFrameDepth() {
  const int n = m_nNumber;
  const double t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2"), t4 = ParamValue(L"t4"), t5 = ParamValue(L"t5");
  const double t6 = ParamValue(L"t6"), W1 = ParamValue(L"W1"), W2 = ParamValue(L"W2"), G = ParamValue(L"G");
  const double D = ParamValue(L"D"), D1 = ParamValue(L"D1");
  // The groups are 1–4, 5–8, 9–10 and 11–12; number 13 is in none. For 13, L4Part and W2Part are
  // 0, W1Part is G, T4Part is t2 and T1Part is t5.
  const bool g1 = n >= 1 && n <= 4, g2 = n >= 5 && n <= 8, g3 = n == 9 || n == 10, g4 = n == 11 || n == 12;

  m_dL4Part = g1 ? ParamValue(L"L4") : (g2 ? 20.0 : 0.0);
  m_dL5Part = g1 ? ParamValue(L"L5") : 0.0;
  m_dT6Part = (g1 || g2) ? t6 : 0.0;
  m_dW1Part = (g1 || g2) ? 25.0 : ((g3 || g4) ? W1 : G);
  m_dW2Part = (g1 || g2) ? 15.0 : ((g3 || g4) ? W2 : 0.0);
  m_dT2Part = g4 ? 0.0 : t2;
  if (n == 1 || n == 2 || n == 5 || n == 6 || n == 9)
    m_dT4Part = t4;
  else if (n == 13)
    m_dT4Part = t2;
  else
    m_dT4Part = 0.0;
  if (n == 1 || n == 5)
    m_dT5Part = t5;
  else if (n == 2 || n == 6)
    m_dT5Part = 15.0;
  else if (g3)
    m_dT5Part = W2;
  else
    m_dT5Part = 0.0;
  m_dT1Part = n == 13 ? t5 : t1;
  m_dDPart = g1 ? D : (g2 ? D1 : 0.0);
  m_dD = D;
  m_dL1 = ParamValue(L"L1");

  // For 1–4 the depth is L4 − t6, and for 5–8 it is 20 − t6. For other numbers it is 0.
  m_dFrameDepth = m_dL4Part - m_dT6Part;
}

// Numbers 11 and 12 set the fit base at 0, matching their zero T2Part.
void CKelCSDrawTypeH::SetFitBase() { PlaceFitBase((m_nNumber == 11 || m_nNumber == 12) ? 0.0 : ParamValue(L"t2")); }

void CKelCSDrawTypeH::CalcDimensions() {
  m_dExcess = m_dBodyRest = m_dCrossNear = m_dCrossFar = m_dNotch = m_dL2Offset = 0.0;
  FindBody();

  const double WT = m_dWallThickness, BT = m_dBodyThickness, BD = m_dFinishThickness;
  const double L2 = ParamValue(L"L2"), D1 = ParamValue(L"D1");
  const double T2 = m_dT2Part, B = m_dL5Part;

  // Not clamped, so this goes negative when D exceeds the sum. It sets both the far cross line
  // length and the box height.
  m_dExcess = T2 + m_dT4Part + WT - m_dD;
  m_dCrossFar = m_dExcess;
  m_dCrossNear = T2 + m_dT4Part + WT - m_dDPart;

  m_dL2Offset = std::fabs(BD - L2);
  m_dBodyRest = L2 > BD ? BT - m_dL2Offset : BT + m_dL2Offset;

  // Number 11 scales D1 by cos of KELCS_QUARTER_PI for its chamfers. For number 12 with a wall of
  // 150 and D1 = 20, the notch is 150 − 40 = 110.
  double h = m_nNumber == 11 ? std::cos(KELCS_QUARTER_PI) : 1.0;
  m_dNotch = WT - 2.0 * D1 * h;

  SetFrame(5, At(-B, T2));
  SetFrame(6, At(0.0, T2 + BD + BT));
  SetFrame(7, At(0.0, T2 + 10.0));
  SetFrame(8, Crossing(Frame(5), Frame(6), Frame(7), At(-(B + 100.0), T2 + 10.0)));
}

void CKelCSDrawTypeH::BreakDistances() {
  const int n = m_nNumber;
  const double H = ParamValue(L"H"), G = ParamValue(L"G");
  const double A = m_dL4Part, B = m_dL5Part, T6 = m_dT6Part, W = m_dW1Part + m_dW2Part;

  // The start offset is 30 for 1–4, 20 for 5–8 and 0 otherwise; every break distance is measured
  // from it.
  m_dStart = (n >= 1 && n <= 4) ? 30.0 : ((n >= 5 && n <= 8) ? 20.0 : 0.0);
  const double X = m_dStart;
  // Slot pairs (back, ahead) are kept for four cases: walls before the body (0, 1), the body (2,
  // 3), the wall after it (4, 5) and later walls (6, 7). For A = 100, B = 50 and X = 30, slots 0
  // and 2 are 120 and slot 4 is 70.
  double* d = m_dBreak;
  d[0] = d[2] = A + B - X;
  d[4] = A - X;
  d[6] = T6 - X;
  if (m_nFinish == 1) {
    d[1] = H + X - T6 + W;
    d[3] = d[5] = H + X - T6 + m_dL1;
  } else {
    d[1] = H + X - T6 + W + m_dT1Part;
    d[3] = d[5] = m_dL1 + H + X - T6 + W + m_dT1Part;
  }
  // Numbers 1 and 5 reach past G and t5; the others stop at H plus both widths.
  d[7] = (n == 1 || n == 5) ? G + X - T6 + H + m_dT5Part : H + X - T6 + W;
}

bool CKelCSDrawTypeH::InFarSet() const {
  const int n = m_nNumber;
  return n == 3 || n == 4 || n == 7 || n == 8 || n == 10;
}

// When the wall after the body is the last wall, it takes the later-wall back distance.
double CKelCSDrawTypeH::NextBack() { return m_nWallCount == m_nBodyIndex + 2 ? m_dBreak[6] : m_dBreak[4]; }

double CKelCSDrawTypeH::NextAhead() {
  const bool bLastAfterBody = m_nWallCount == m_nBodyIndex + 2;
  if (m_nFinish == 1) return bLastAfterBody && InFarSet() ? m_dBreak[7] : m_dBreak[5];
  // Without a finish and with the body first, the ahead distance is slot 1. It switches to slot 7
  // only for two walls in the far set.
  if (m_nBodyIndex == 0) return m_nWallCount == 2 && InFarSet() ? m_dBreak[7] : m_dBreak[1];
  return bLastAfterBody && InFarSet() ? m_dBreak[7] : m_dBreak[5];
}

void CKelCSDrawTypeH::BreakAndMark(int i, double dBack, double dAhead) {
  CSPoint ptF1, ptF2;
  BreakWallLine(i, dBack, dAhead, ptF1, ptF2);
  const CSPoint& ptNear = m_nMirror == 1 ? ptF2 : ptF1;
  const CSPoint& ptFar = m_nMirror == 1 ? ptF1 : ptF2;
  const int b = m_nBodyIndex;
  if (i == 0) {
    SetFrame(9, ptNear);
    SetFrame(10, ptFar);
    // With the body at wall 0, point 11 comes from wall 0 and point 12 is never set here, because
    // the wall-0 branch takes precedence.
    if (b == 0) SetFrame(11, ptNear);
  } else if (i == b) {
    SetFrame(11, ptNear);
    SetFrame(12, ptFar);
  }
}

int CKelCSDrawTypeH::BreakWalls1() {
  BreakDistances();
  const double* d = m_dBreak;
  const int b = m_nBodyIndex;
  for (int i = 0; i < m_nWallCount; ++i) {
    // Walls before the body use slots 0 and 1. The body uses slot 2 with slot 1 or 3, the next
    // wall follows NextBack and NextAhead, and later walls use slots 6 and 7.
    if (i < b)
      BreakAndMark(i, d[0], d[1]);
    else if (i == b)
      BreakAndMark(i, d[2], b == 0 ? d[1] : d[3]);
    else if (i == b + 1)
      BreakAndMark(i, NextBack(), NextAhead());
    else
      BreakAndMark(i, d[6], d[7]);
  }
  return 1;
}

int CKelCSDrawTypeH::BreakWalls2() {
  BreakDistances();
  const double* d = m_dBreak;
  const int b = m_nBodyIndex;
  for (int i = 0; i < m_nWallCount; ++i) {
    // A body at wall 0 falls in the first branch; since slot 0 equals slot 2, its back distance is
    // the same as in BreakWalls1.
    if (i < b || (i == b && b == 0))
      BreakAndMark(i, d[0], d[1]);
    else if (i == b)
      BreakAndMark(i, d[2], d[3]);
    else if (i == b + 1)
      BreakAndMark(i, NextBack(), NextAhead());
    else
      BreakAndMark(i, d[6], d[7]);
  }
  return 1;
}

int CKelCSDrawTypeH::DrawFrameLines(CKelARXGroup& group) {
  const int n = m_nNumber;
  group.CreateGroup(KELCS_GROUP_FRAME);

  int nResult = 0;
  // Each optional piece runs only for its numbers and only while every earlier piece has returned
  // 0.
  if (n == 9) nResult = DrawAxisLine(group);
  if (nResult == 0 && (n == 1 || n == 2 || n == 5 || n == 10)) nResult = DrawFarLine(group);
  if (nResult == 0 && (n == 1 || n == 5)) nResult = DrawBox(group);
  if (nResult == 0 && n >= 1 && n <= 4) nResult = DrawBodyLine(group);
  if (nResult == 0 && InFarSet()) nResult = DrawCrossLine(group, 1);
  if (nResult == 0) nResult = DrawCrossLine(group, 0);
  if (nResult == 0) nResult = DrawBodyEdge(group);
  if (nResult == 0 && n >= 1 && n <= 4) nResult = DrawInnerLine(group, 0);
  if (nResult != 0) return nResult;

  // With a finish, the return and the second inner line are skipped.
  if (m_nFinish == 1) return 0;
  if (m_nBodyIndex > 0) {
    nResult = DrawReturn(group);
    if (nResult != 0) return nResult;
  }
  return DrawInnerLine(group, 1);
}

int CKelCSDrawTypeH::DrawAxisLine(CKelARXGroup& group) {
  const double H = ParamValue(L"H");
  // Runs along y = 0 from the origin, H + W2Part long.
  return Chain(m_frameLine, m_strFrameLayer1, group, {At(0.0, 0.0), At(H + m_dW2Part, 0.0)});
}

int CKelCSDrawTypeH::DrawFarLine(CKelARXGroup& group) {
  const double H = ParamValue(L"H");
  // Sits across the wall at T2 + wall + T4 and reaches H + T5Part beyond the start.
  const double a = m_dStart - m_dT6Part, c = m_dT2Part + m_dWallThickness + m_dT4Part;
  return Chain(m_frameLine, m_strFrameLayer1, group, {At(a, c), At(a + H + m_dT5Part, c)});
}

int CKelCSDrawTypeH::DrawBox(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), G = ParamValue(L"G"), D = m_dD, E = m_dExcess;
  // The box's far side is G beyond the far line's end, and it spans m_dD to m_dD + m_dExcess.
  const double a0 = m_dStart - m_dT6Part + H + m_dT5Part + G;
  return Chain(m_frameLine, m_strFrameLayer2, group,
               {At(a0, D), At(a0, D + E), At(a0 - G, D + E), At(a0 - G, D), At(a0, D)});
}

int CKelCSDrawTypeH::DrawBodyLine(CKelARXGroup& group) {
  if (m_nBodyIndex > 0) {
    // Steps in by the body thickness from point 11 and then L5Part ahead.
    CSPoint end = Along(Along(Frame(11), InAngle(), m_dBodyThickness), AheadAngle(), m_dL5Part);
    return Chain(m_frameLine, m_strFirstWallLayer, group, {Frame(9), Frame(11), end});
  }
  return Chain(m_frameLine, m_strFirstWallLayer, group, {Frame(5), Frame(6)});
}

int CKelCSDrawTypeH::DrawCrossLine(CKelARXGroup& group, int j) {
  const double H = ParamValue(L"H");
  // Numbers 11 to 13 choose their layer from the body index and the wall count.
  CString strLayer = m_nNumber > 10 ? CodedNearLayer() : m_strLastWallLayer;
  if (j == 1) {
    // The far cross line starts past H and both widths at m_dD. The near one starts at m_dStart −
    // T6 at m_dDPart, and each runs into the wall by its own length.
    CSPoint start = At(H + m_dStart - m_dT6Part + m_dW1Part + m_dW2Part, m_dD);
    return Chain(m_frameLine, strLayer, group, {start, Along(start, InAngle(), m_dCrossFar)});
  }
  CSPoint start = At(m_dStart - m_dT6Part, m_dDPart);
  return Chain(m_frameLine, strLayer, group, {start, Along(start, InAngle(), m_dCrossNear)});
}

int CKelCSDrawTypeH::DrawBodyEdge(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), L2 = ParamValue(L"L2");
  const double base = H + m_dStart - m_dT6Part;
  double a = base + m_dL1;
  double e = m_dBodyThickness;
  if (m_nFinish != 1) {
    // With no finish, a finish thicker than L2 draws no edge and still returns success; otherwise
    // the edge moves past the widths and T1Part.
    if (m_dFinishThickness > L2) return 0;
    a = base + m_dW1Part + m_dW2Part + m_dT1Part;
    if (m_nBodyIndex > 0) e = m_dL2Offset;
  }
  CSPoint start = m_nBodyIndex > 0 ? Frame(12) : At(a, m_dT2Part);
  return Chain(m_frameLine, m_strBodyWallLayer, group, {start, Along(start, InAngle(), e)});
}

int CKelCSDrawTypeH::DrawInnerLine(CKelARXGroup& group, int j) {
  const double T2 = m_dT2Part;
  if (j == 0) {
    CSPoint end = m_nBodyIndex == 0 ? Frame(8) : At(m_dStart - m_dL4Part - m_dL5Part, T2 + 10.0);
    return Chain(m_frameLine, m_strFrameLayer1, group, {Frame(7), end});
  }
  // j = 1 runs 10 inside the near face and j = 2 runs 10 inside the far face. Both start past H
  // and the widths and run T1Part ahead.
  const double c = j == 1 ? T2 + 10.0 : T2 + m_dWallThickness - 10.0;
  CSPoint start = At(ParamValue(L"H") + m_dStart - m_dT6Part + m_dW1Part + m_dW2Part, c);
  return Chain(m_frameLine, m_strFrameLayer1, group, {start, Along(start, AheadAngle(), m_dT1Part)});
}

int CKelCSDrawTypeH::DrawReturn(CKelARXGroup& group) {
  // Steps from point 10 into the wall by L2, then L1 ahead, then m_dBodyRest further in.
  CSPoint q1 = Along(Frame(10), InAngle(), ParamValue(L"L2"));
  CSPoint q2 = Along(q1, AheadAngle(), m_dL1);
  CSPoint q3 = Along(q2, InAngle(), m_dBodyRest);
  return Chain(m_frameLine, m_strFirstWallLayer, group, {Frame(10), q1, q2, q3});
}
