// Types H11 to H13: no template; the opening, its notch and the fitting are
// frame chains drawn by code, and the fitting is not turned.
#include <cmath>

#include "CKelCSDrawTypeH.h"
#include "KelCSMessages.h"

// Uses the last wall's layer only when the body is wall 0 and there are more than two walls.
CString CKelCSDrawTypeH::CodedNearLayer() const {
  return (m_nBodyIndex == 0 && m_nWallCount > 2) ? m_strLastWallLayer : m_strFirstWallLayer;
}

// Runs the coded sequence: input, fit base, dimensions, breaks, then the detail, with any failure
// returning its own code.
int CKelCSDrawTypeH::DrawCoded(CString& wallGroup, int nEdit) {
  CKelARXGroup group;

  int nResult = InputAndAlign(wallGroup, nEdit);
  if (nResult != CSDRAW_OK) return nResult;

  SetFitBase();
  m_frameLine.SetFacade(&m_arxif);
  CalcDimensions();

  if (BreakWallsCoded() != 1) return CSDRAW_NO_BREAK;

  if (DrawCodedDetail(group) != 0) return CSDRAW_NO_FRAME;

  // Set to null after delete[] so that any later delete[] of it does nothing.
  delete[] m_pWalls;
  m_pWalls = nullptr;
  return FinishDetail(group, m_fit, m_frameLine);
}

int CKelCSDrawTypeH::DrawCodedDetail(CKelARXGroup& group) {
  group.CreateGroup(KELCS_GROUP_FRAME);
  int nResult = DrawCrossLine(group, 0);
  if (nResult == 0) nResult = DrawCodedNotch(group);
  if (nResult != 0) return nResult;

  group.CreateGroup(KELCS_GROUP_FIT);
  nResult = DrawFitCoded(group);
  // Numbers 11 and 12 stop after the fit edge. Number 13 also draws the axis, far line, both inner
  // lines and the box.
  if (nResult != 0 || m_nNumber != 13) return nResult;

  nResult = DrawAxisLine(group);
  if (nResult == 0) nResult = DrawFarLine(group);
  if (nResult == 0) nResult = DrawInnerLine(group, 1);
  if (nResult == 0) nResult = DrawInnerLine(group, 2);
  if (nResult == 0) nResult = DrawCodedBox(group);
  return nResult;
}

// Every wall opens from 0 back to the near distance. The body (when not first) and the wall after
// it (unless it is last) open to the far distance. For number 12 with H = 1000, D1 = 20 and D2 =
// 60, these are 1020 and 1060.
int CKelCSDrawTypeH::BreakWallsCoded() {
  const double H = ParamValue(L"H"), D1 = ParamValue(L"D1"), D2 = ParamValue(L"D2"), G = ParamValue(L"G");
  double dNear = 0.0, dFar = 0.0;
  if (m_nNumber == 11) {
    dNear = D1 * std::cos(KELCS_QUARTER_PI);
    dFar = D2;
  } else if (m_nNumber == 12) {
    dNear = D1;
    dFar = D2;
  } else if (m_nNumber == 13) {
    dNear = G + m_dT1Part;
    dFar = m_dL1 + G + m_dT1Part;
  }
  m_dCodedNear = H + dNear;
  m_dCodedFar = H + dFar;

  const int b = m_nBodyIndex;
  for (int i = 0; i < m_nWallCount; ++i) {
    double dAhead = m_dCodedNear;
    if (i == b && b > 0) dAhead = m_dCodedFar;
    if (i == b + 1 && i != m_nWallCount - 1) dAhead = m_dCodedFar;
    BreakAndMark(i, 0.0, dAhead);
  }
  return 1;
}

int CKelCSDrawTypeH::DrawCodedNotch(CKelARXGroup& group) {
  const double D1 = ParamValue(L"D1");
  // Starts from point 10, the far end of wall 0's break.
  const CSPoint q0 = Frame(10);
  if (m_nNumber == 11) {
    // The chamfers turn from into the wall towards the back, and back again
    // towards ahead at the far face.
    CSPoint q1 = Along(q0, InAngle() - m_nFlipDir * KELCS_QUARTER_PI, D1);
    // The chamfers cut D1 on each face, so the straight run is the wall thickness less both
    // chamfer depths.
    CSPoint q2 = Along(q1, InAngle(), m_dNotch);
    CSPoint q3 = Along(q2, InAngle() + m_nFlipDir * KELCS_QUARTER_PI, D1);
    return Chain(m_frameLine, CodedNearLayer(), group, {q0, q1, q2, q3});
  }
  if (m_nNumber == 12) {
    // Steps D1 in, D1 back, across the notch, D1 ahead, and D1 in again to the far face.
    CSPoint q1 = Along(q0, InAngle(), D1);
    CSPoint q2 = Along(q1, BackAngle(), D1);
    CSPoint q3 = Along(q2, InAngle(), m_dNotch);
    CSPoint q4 = Along(q3, AheadAngle(), D1);
    CSPoint q5 = Along(q4, InAngle(), D1);
    return Chain(m_frameLine, CodedNearLayer(), group, {q0, q1, q2, q3, q4, q5});
  }
  // Number 13 draws one straight line across the wall.
  return Chain(m_frameLine, CodedNearLayer(), group, {q0, Along(q0, InAngle(), m_dWallThickness)});
}

int CKelCSDrawTypeH::DrawFitCoded(CKelARXGroup& group) {
  // Starts at point 12 when the body is not first, otherwise at the far break distance on the near
  // face.
  CSPoint start = m_nBodyIndex > 0 ? Frame(12) : At(m_dCodedFar, m_dT2Part);
  return Chain(m_frameLine, m_strBodyWallLayer, group, {start, Along(start, InAngle(), m_dBodyThickness)});
}

int CKelCSDrawTypeH::DrawCodedBox(CKelARXGroup& group) {
  const double H = ParamValue(L"H"), G = ParamValue(L"G");
  // The box is G wide, from H to H + G, and as tall as the wall plus twice T2Part.
  const double c = 2.0 * m_dT2Part + m_dWallThickness;
  return Chain(m_frameLine, m_strFrameLayer1, group,
               {At(G + H, 0.0), At(G + H, c), At(H, c), At(H, 0.0), At(G + H, 0.0)});
}
