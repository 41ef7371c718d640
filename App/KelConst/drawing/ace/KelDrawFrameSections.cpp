// The frame-section pieces of types A, C and E: short polylines walked from a
// start point in the fitting's own frame (u along the fitting's rotation, v a
// quarter turn further), drawn as marked LINEs on the frame and wall layers.
#include <cmath>

#include "KelARXHost.h"
#include "KelDrawFrame.h"
#include "KelFrameGeometry.h"

namespace {

// The points of one piece, given from its start point in the piece's frame.
// A side point (a, v) lies a outside the opening: left of it on side 0, right
// of the opening's width W plus the row's extra X on side 1.
class PiecePath {
 public:
  // The width is only used by SideU to place side 1 points beyond the opening.
  PiecePath(const double start[2], double dRotation, double dWidth)
      : m_dRotation(dRotation), m_dWidth(dWidth), m_nCount(0) {
    m_start[0] = start[0];
    m_start[1] = start[1];
  }

  // u is taken along the rotation and v a quarter turn further, both measured from the start
  // point.
  void Add(double u, double v) {
    double p[2];
    KelFrameMove(m_start, m_dRotation, u, p);
    KelFrameMove(p, m_dRotation + g_dRad90, v, p);
    AddPoint(p);
  }
  void AddSide(double a, double v, int side, double dExtra = 0.0) { Add(SideU(a, side, dExtra), v); }
  void AddPoint(const double p[2]) {
    // Points past kMaxPoints are dropped.
    if (m_nCount >= kMaxPoints) return;
    m_points[m_nCount][0] = p[0];
    m_points[m_nCount][1] = p[1];
    ++m_nCount;
  }
  // Example: W 800, a 25 and extra 30 give u 855 on side 1 and -25 on side 0.
  double SideU(double a, int side, double dExtra = 0.0) const { return side == 0 ? -a : m_dWidth + dExtra + a; }

  // A point moved along the piece's u direction.
  void Along(const double p[2], double dist, double out[2]) const { KelFrameMove(p, m_dRotation, dist, out); }
  // A point moved along the piece's v direction.
  void Across(const double p[2], double dist, double out[2]) const {
    KelFrameMove(p, m_dRotation + g_dRad90, dist, out);
  }
  // Needs at least one point.
  const double* Last() const { return m_points[m_nCount - 1]; }

  int Draw(KelDrawFrame& f, const CString& strLayer) const {
    if (m_nCount < 1) return 0;
    // The first point goes as ptFirst and the array from the second point on, so m_nCount points
    // become m_nCount - 1 segments. A one-point path draws nothing.
    return f.DrawPolyline(m_points + 1, m_nCount, m_points[0], strLayer);
  }

 private:
  static const int kMaxPoints = 8;
  double m_start[2];
  double m_dRotation;
  double m_dWidth;
  double m_points[kMaxPoints][2];
  int m_nCount;
};

// Releases the caller's hold on a new entity: closed once it is in the
// drawing, deleted when it never got there.
void ReleaseEntity(OdDbEntity* pEntity) {
  // isDBRO tells whether the entity was added to the database; only then does it get close.
  if (pEntity->isDBRO())
    pEntity->close();
  else
    delete pEntity;
}

}  // namespace

int KelDrawFrame::DrawPolyline(const double (*points)[2], int count, const double ptFirst[2], CString layer) {
  // Fewer than two points draw nothing and return 0.
  if (count < 2) return 0;

  if (!layer.IsEmpty()) {
    // LayerExists returns 0 for an existing layer. A missing layer is replaced by layer "0", and
    // no unlock or thaw is done for it.
    const bool bExists = m_pFacade->LayerExists(layer) == 0;
    // Negative results name the step that stopped: -3 current layer, -4 unlock, -5 thaw, -1
    // append. Lines drawn before the stop stay in the drawing and the group.
    if (m_pFacade->SetCurrentLayer(bExists ? layer : CString(L"0")) != 0) return -3;

    // Unlocked and thawed layers are listed so the caller can see which layers this piece changed.
    if (bExists && m_pFacade->IsLayerLocked(layer) == 1) {
      if (m_pFacade->LockLayer(layer, 0) != RTNORM) return -4;
      m_arrUnlocked.Add(layer);
    }

    if (bExists && m_pFacade->IsLayerFrozen(layer) == 1) {
      if (m_pFacade->FreezeLayer(layer, 0) != RTNORM) return -5;
      m_arrThawed.Add(layer);
    }
  }

  // Segment i runs from the previous point (ptFirst for i 0) to points[i].
  for (int i = 0; i + 1 < count; ++i) {
    const double* pFrom = i == 0 ? ptFirst : points[i - 1];
    double wFrom[3], wTo[3];
    KelFrameToWorld(pFrom, wFrom);
    KelFrameToWorld(points[i], wTo);
    // Each segment is its own LINE in world coordinates, carrying the marker xdata.
    OdDbLine* pLine = new OdDbLine(OdGePoint3d(wFrom[0], wFrom[1], wFrom[2]), OdGePoint3d(wTo[0], wTo[1], wTo[2]));
    KelRbHolder marker(KelBuildMarkerList());
    pLine->setXData(marker.Get());
    m_pFacade->AppendToModelSpace(pLine, m_pFacade->m_szLayer);
    const bool bInDrawing = pLine->isDBRO();
    ReleaseEntity(pLine);
    // A line the drawing did not take cannot be grouped; the rest of the piece would be incomplete.
    if (!bInDrawing) return -1;
    // m_idLast and m_szHandle are read back from the facade after the append.
    m_pGroup->AppendToGroup(m_pFacade->m_idLast);
    KelCopyText(m_szLastHandle, 512, m_pFacade->m_szHandle);
  }

  return 0;
}

// Pieces on frame layer 1.

int KelDrawFrame::DrawFramePiece1(const double o[3]) {
  const double W = ParamValue(L"W"), D = ParamValue(L"D"), t2 = ParamValue(L"t2"), t3 = ParamValue(L"t3");
  PiecePath path(o, m_dFitRotation, W);
  // A three-sided outline from 30 before the opening to 30 past its width, between D + t3 and D +
  // t3 + t2.
  path.Add(-30.0, D + t3);
  path.Add(-30.0, D + t3 + t2);
  path.Add(W + 30.0, D + t3 + t2);
  path.Add(W + 30.0, D + t3);
  return path.Draw(*this, m_strFrameLayer1);
}

int KelDrawFrame::DrawFramePiece2(const double o[3], int side) {
  const double t1 = ParamValue(L"t1"), t3 = ParamValue(L"t3");
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  // One segment t1 + 5 outside the opening, from v 0 to t3.
  path.AddSide(t1 + 5.0, 0.0, side);
  path.AddSide(t1 + 5.0, t3, side);
  return path.Draw(*this, m_strFrameLayer1);
}

int KelDrawFrame::DrawFramePiece3(const double o[3]) {
  const double W = ParamValue(L"W"), t5 = ParamValue(L"t5");
  // Reads m_dDepthRest, so it must be drawn after MeasureDepthRest.
  const double v = -(ParamValue(L"H") + ParamValue(L"t4") + m_dDepthRest);
  PiecePath path(o, m_dFitRotation, W);
  path.Add(-t5, v);
  path.Add(W + t5, v);
  return path.Draw(*this, m_strFrameLayer1);
}

int KelDrawFrame::DrawFramePiece4(const double o[3], int side) {
  const double H = ParamValue(L"H"), G = ParamValue(L"G"), t5 = ParamValue(L"t5");
  const double vDeep = -(H + ParamValue(L"t4") + m_dDepthRest);
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  // A closed rectangle G wide, t5 outside the opening, from -H down to the depth; the fifth point
  // closes it.
  path.AddSide(t5, -H, side);
  path.AddSide(t5, vDeep, side);
  path.AddSide(t5 + G, vDeep, side);
  path.AddSide(t5 + G, -H, side);
  path.AddSide(t5, -H, side);
  return path.Draw(*this, m_strFrameLayer1);
}

int KelDrawFrame::DrawFramePiece5(const double o[3], int side) {
  const double H = ParamValue(L"H"), G = ParamValue(L"G"), t4 = ParamValue(L"t4");
  const double vDeep = -(H + ParamValue(L"t3") + m_dDepthRest);
  // Not symmetric: the frame stands further out on side 1.
  const double a0 = side == 0 ? t4 - 15.0 : t4 + 15.0;
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  path.AddSide(a0, -H, side);
  path.AddSide(a0, vDeep, side);
  path.AddSide(a0 + G, vDeep, side);
  path.AddSide(a0 + G, -H, side);
  path.AddSide(a0, -H, side);
  return path.Draw(*this, m_strFrameLayer1);
}

int KelDrawFrame::DrawFramePiece6(const double o[3], int side) {
  // One segment t1 long, starting 35 outside the opening, at v -2·t2.
  const double t1 = ParamValue(L"t1"), v = -2.0 * ParamValue(L"t2");
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  path.AddSide(35.0, v, side);
  path.AddSide(35.0 + t1, v, side);
  return path.Draw(*this, m_strFrameLayer1);
}

int KelDrawFrame::DrawFramePiece7(const double o[3], int side, int variant) {
  const double t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2");
  // Variant 1 needs m_dTotalThickness, which only BreakWallsE25 records.
  const double l = variant == 0 ? t2 + 5.0 : t2 + m_dTotalThickness - 5.0;
  // The defaults 25 and 30 match the E1/E2 beyond distance and the 30 added to their span.
  double e = 25.0, X = 30.0;
  if (m_nNumber == 5) {
    e = ParamValue(L"L1");
    X = 2.0 * ParamValue(L"L2");
  } else if (m_nNumber == 10) {
    e = ParamValue(L"L1");
    X = 0.0;
  } else if (m_nNumber == 27) {
    e = ParamValue(L"G");
    X = 0.0;
  }
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  path.AddSide(e, -l, side, X);
  path.AddSide(e + t1, -l, side, X);
  return path.Draw(*this, m_strFrameLayer1);
}

// Pieces on the first wall line's layer: the wall's returns at the opening.

int KelDrawFrame::DrawFacePiece1(const double o[3], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), D = ParamValue(L"D");
  const double t1 = ParamValue(L"t1"), t3 = ParamValue(L"t3");
  PiecePath path(o, m_dFitRotation, W);
  // The wall return: down from D + t3 to t3, then N along the face.
  path.AddSide(t1, D + t3, side);
  path.AddSide(t1, t3, side);
  path.AddSide(t1 + N, t3, side);
  if (m_nBodyIndex == 0) {
    double p[2];
    path.Along(m_ptBodyFace2, side == 0 ? 0.0 : 2.0 * (N + t1) + W, p);
    path.AddPoint(p);
  }
  return path.Draw(*this, m_strFirstWallLayer);
}

int KelDrawFrame::DrawFacePiece2(const double o[3], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), D = ParamValue(L"D");
  const double t1 = ParamValue(L"t1"), t2 = ParamValue(L"t2");
  PiecePath path(o, m_dFitRotation, W);
  path.AddSide(t1 + 35.0, -t2, side);
  path.AddSide(t1 + 35.0, -(t2 + D), side);
  path.AddSide(t1 + 35.0 + N, -(t2 + D), side);
  // Mode 4 closes the return to Face2, mirrored with C's face distance N + t1 + 35.
  if (m_nMode == 4) {
    double p[2];
    path.Along(m_ptBodyFace2, side == 0 ? 0.0 : 2.0 * (N + t1 + 35.0) + W, p);
    path.AddPoint(p);
  }
  return path.Draw(*this, m_strFirstWallLayer);
}

int KelDrawFrame::DrawFacePiece3(const double p[2], int side) {
  // Used when the body begins at the first line. Under kZeroC both first lines are cut t1 + 35
  // before the origin, so this shift mirrors that cut past the width.
  const double b = side == 0 ? 0.0 : 2.0 * (ParamValue(L"t1") + 35.0) + ParamValue(L"W");
  PiecePath path(p, m_dFitRotation, ParamValue(L"W"));
  double q[2];
  path.Along(p, b, q);
  path.AddPoint(q);
  path.Along(m_ptBodyFace2, b, q);
  path.AddPoint(q);
  return path.Draw(*this, m_strFirstWallLayer);
}

int KelDrawFrame::DrawFacePiece4(const double o[3], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), D = ParamValue(L"D");
  const double t1 = ParamValue(L"t1"), t3 = ParamValue(L"t3");
  // The chamfer leg, ≈ 10.61, that BreakWallsA2 adds to its before distance.
  const double k = 15.0 * std::sin(g_dRad45);
  PiecePath path(o, m_dFitRotation, W);
  path.AddSide(t1 + k, D + t3, side);
  path.AddSide(t1, D + t3 - k, side);
  path.AddSide(t1, t3, side);
  path.AddSide(t1 + N, t3, side);
  double p[2];
  path.Along(m_ptBodyFace2, side == 0 ? 0.0 : 2.0 * (N + t1) + W, p);
  path.AddPoint(p);
  return path.Draw(*this, m_strFirstWallLayer);
}

int KelDrawFrame::DrawFacePiece5(const double p[2], int side, int /*count*/) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), D = ParamValue(L"D"), t1 = ParamValue(L"t1");
  double s1 = 2.0 * (t1 + 40.0) + W;
  if (m_nNumber == 5) s1 = 2.0 * (t1 + ParamValue(L"L1") + ParamValue(L"L2")) + W;
  if (m_nNumber == 10) s1 = 2.0 * (t1 + ParamValue(L"L1")) + W;

  PiecePath path(p, m_dFitRotation, W);
  double q[2];
  path.Along(p, side == 0 ? 0.0 : s1, q);
  path.AddPoint(q);
  // From the start the path goes D across, then N outward, then to Face2 shifted by 2N + s1.
  path.Across(path.Last(), -D, q);
  path.AddPoint(q);
  path.Along(path.Last(), side == 0 ? -N : N, q);
  path.AddPoint(q);
  path.Along(m_ptBodyFace2, side == 0 ? 0.0 : 2.0 * N + s1, q);
  path.AddPoint(q);
  return path.Draw(*this, m_strFirstWallLayer);
}

// Pieces on the body wall line's layer: one line across the body each.

int KelDrawFrame::DrawBodyPiece1(const double p[2], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), t1 = ParamValue(L"t1"), G = ParamValue(L"G");
  const double L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  // Side 1 starts W + c along from p. In mode 3, for example, N 100 and t1 20 give c 310. FaceA is
  // cut 155 before the origin, so 1110 more lands at W + 155.
  double c = 0.0;
  switch (m_nMode) {
    case 1:
      // Mode 1 with the body at the first line draws no body piece and returns 0.
      if (m_nBodyIndex == 0) return 0;
      c = 2.0 * (N + t1);
      break;
    case 3:
    case 4:
      c = 2.0 * (N + t1 + 35.0);
      break;
    case 5:
      c = m_nNumber == 10 ? 2.0 * (N - L2) : 2.0 * N;
      break;
    case 6:
      c = 2.0 * (t1 + 40.0);
      if (m_nNumber == 5) c = 2.0 * (L2 + L1 + t1);
      if (m_nNumber == 10) c = 2.0 * (L1 + t1);
      break;
    case 7:
      if (m_nNumber == 25) c = 2.0 * L1;
      if (m_nNumber == 26) c = 2.0 * L2;
      if (m_nNumber == 27) c = 2.0 * (G + t1 + N);
      break;
    default:
      break;
  }
  PiecePath path(p, m_dFitRotation, W);
  double q[2];
  path.Along(p, side == 0 ? 0.0 : W + c, q);
  path.AddPoint(q);
  // The line is m_dBodyThickness long, as recorded by the last break that had kRecordBody.
  path.Across(q, -m_dBodyThickness, q);
  path.AddPoint(q);
  return path.Draw(*this, m_strBodyWallLayer);
}

int KelDrawFrame::DrawBodyPiece2(const double p[2], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), t1 = ParamValue(L"t1"), G = ParamValue(L"G");
  const double L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  const double k45 = std::cos(g_dRad45);
  double d = 0.0, c = 0.0;
  // Example for type 25: L1 50 and L2 20 give d 35.86 and c 28.28, so side 1 sits W + 64.14 along
  // from p.
  if (m_nNumber == 25) {
    d = L1 - L2 * k45;
    c = 2.0 * L2 * k45;
  } else if (m_nNumber == 26) {
    d = L2 - L1;
    c = 2.0 * L1;
  } else if (m_nNumber == 27) {
    d = N + G + t1;
    c = N + G + t1;
  }
  PiecePath path(p, m_dFitRotation, W);
  double q[2];
  path.Along(p, side == 0 ? -d : W + d + c, q);
  path.AddPoint(q);
  path.Across(q, -m_dBodyThickness, q);
  path.AddPoint(q);
  return path.Draw(*this, m_strBodyWallLayer);
}

int KelDrawFrame::DrawBodyPiece3(const double o[3], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), D = ParamValue(L"D"), t1 = ParamValue(L"t1");
  double f = 0.0, h = 0.0, e = 0.0;
  // Only modes 2 and 4 set the offsets; other modes start at the origin with f, h and e all 0.
  if (m_nMode == 2) {
    f = N + t1;
    h = ParamValue(L"t3");
  } else if (m_nMode == 4) {
    f = N + t1 + 35.0;
    h = -(D + ParamValue(L"t2"));
    e = 35.0;
  }
  PiecePath path(o, m_dFitRotation, W);
  path.AddSide(f, h, side);
  double q[2];
  // In mode 2 with the body at the first line, the piece is one D-long line across. Otherwise it
  // runs to FaceB shifted to the matching side.
  if (m_nMode == 2 && m_nBodyIndex == 0)
    path.Across(path.Last(), D, q);
  else
    path.Along(m_ptBodyFaceB, side == 0 ? 0.0 : 2.0 * (N + t1 + e) + W, q);
  path.AddPoint(q);
  return path.Draw(*this, m_strBodyWallLayer);
}

int KelDrawFrame::DrawBodyPiece4(const double o[3], int side) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), D = ParamValue(L"D"), t1 = ParamValue(L"t1");
  // The defaults match E2's face distance and the 30 added to its span; types 5 and 10 use L1 and
  // L2 like their breaks.
  double d = N + t1 + 25.0, c = 30.0;
  if (m_nNumber == 5 || m_nNumber == 10) {
    d = N + t1 + ParamValue(L"L1");
    c = m_nNumber == 5 ? 2.0 * ParamValue(L"L2") : 0.0;
  }
  PiecePath path(o, m_dFitRotation, W);
  path.AddSide(d, -(D + ParamValue(L"t2")), side, c);
  double q[2];
  // With the body at the first line, a D-long line across. Otherwise it runs to FaceB, mirrored by
  // 2d + W + c.
  if (m_nBodyIndex == 0)
    path.Across(path.Last(), D, q);
  else
    path.Along(m_ptBodyFaceB, side == 0 ? 0.0 : 2.0 * d + W + c, q);
  path.AddPoint(q);
  return path.Draw(*this, m_strBodyWallLayer);
}

// Pieces on the last wall line's layer, and those of types E25 to E27.

int KelDrawFrame::DrawLastPiece1(const double o[3], int side) {
  const double H = ParamValue(L"H");
  double a = 25.0, X = 30.0;
  if (m_nNumber == 10) {
    a = ParamValue(L"L1");
    X = 0.0;
  }
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  path.AddSide(a, -H, side, X);
  // The segment reaches m_dDepthRest below -H, the wall left beyond the fitting's depth.
  path.AddSide(a, -(H + m_dDepthRest), side, X);
  return path.Draw(*this, m_strLastWallLayer);
}

int KelDrawFrame::DrawLastPiece2(const double o[3], int side) {
  // G + t1 is type 27's before distance in BreakWallsE25.
  const double a = ParamValue(L"G") + ParamValue(L"t1"), t2 = ParamValue(L"t2");
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  path.AddSide(a, -t2, side);
  path.AddSide(a, -(t2 + m_dTotalThickness), side);
  return path.Draw(*this, m_strLastWallLayer);
}

int KelDrawFrame::DrawEndPiece1(const double o[3], int side) {
  // Side 1 mirrors u about the opening. Example: W 800 and L2 20 give k 14.14 and dMirror 828.28,
  // so side 1 points lie at u 828.28 and 814.14.
  const double T = m_dTotalThickness, k = ParamValue(L"L2") * std::cos(g_dRad45);
  const double dMirror = ParamValue(L"W") + 2.0 * k;
  const double pts[4][2] = {{0.0, 0.0}, {k, -k}, {k, -T + k}, {0.0, -T}};
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  for (const auto& p : pts) path.Add(side == 0 ? p[0] : dMirror - p[0], p[1]);
  return path.Draw(*this, m_strEndWallLayer);
}

int KelDrawFrame::DrawEndPiece2(const double o[3], int side) {
  const double T = m_dTotalThickness, L1 = ParamValue(L"L1");
  const double dMirror = ParamValue(L"W") + 2.0 * L1;
  // A stepped end L1 deep at top and bottom, over the total thickness T.
  const double pts[6][2] = {{0.0, 0.0}, {0.0, -L1}, {L1, -L1}, {L1, -T + L1}, {0.0, -T + L1}, {0.0, -T}};
  PiecePath path(o, m_dFitRotation, ParamValue(L"W"));
  for (const auto& p : pts) path.Add(side == 0 ? p[0] : dMirror - p[0], p[1]);
  return path.Draw(*this, m_strEndWallLayer);
}

int KelDrawFrame::DrawFitPiece(const double o[3], int side) {
  const double W = ParamValue(L"W"), G = ParamValue(L"G");
  // v reaches 2·t2 plus the total thickness below the origin.
  const double v = -(2.0 * ParamValue(L"t2") + m_dTotalThickness);
  // A closed frame of width G beside the opening, walked from its top corner
  // on the opening's side (side 0) or on the outer side (side 1).
  const double uFirst = side == 0 ? 0.0 : W + G;
  const double uSecond = side == 0 ? -G : W;
  PiecePath path(o, m_dFitRotation, W);
  path.Add(uFirst, 0.0);
  path.Add(uSecond, 0.0);
  path.Add(uSecond, v);
  path.Add(uFirst, v);
  path.Add(uFirst, 0.0);
  return path.Draw(*this, m_strFitLayer);
}
