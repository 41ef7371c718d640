// The frame of a detail of types A, C and E: where the fitting's origin goes
// and how the fitting turns, the wall lines cut open around the opening, the
// body data that the frame pieces read, the frame's temporary groups and the
// pieces of each frame mode.
#include <cmath>

#include "KelDrawFrame.h"
#include "KelDrawMessages.h"
#include "KelFrameGeometry.h"

namespace {

// Where a sorted wall line stands relative to the structural body.
enum WallClass { kBefore, kBodyFace, kBeyond };

// The distances of one break variant: the span of the opening and the near
// distance per class.
struct BreakDistances {
  // Length of the cut past the fitting's origin beyond the near distance: the far cut point lies d
  // + dSpan ahead of the origin, the near one d behind it.
  double dSpan = 0.0;
  // Near distance for lines classed kBefore; dFace serves kBodyFace lines and dBeyond every other
  // line.
  double dBefore = 0.0;
  double dFace = 0.0;
  double dBeyond = 0.0;
};

// Which body points a variant records.
enum RecordFlags {
  // Bit flags, combined with | by each variant and tested with & at the end of BreakWalls.
  kRecordFaceA = 1,
  kRecordFaceB = 2,
  kRecordFace2 = 4,
  kRecordFirst = 8,
  kRecordBody = 16,
  kRecordTotal = 32,
};

// How a variant classes the lines when the body begins at the first line.
enum ZeroIndexRule { kZeroA, kZeroC, kZeroE1, kZeroE2, kZeroE25 };

// With a body index, lines before it are kBefore, the body line and the one after it are
// kBodyFace, and the rest are kBeyond. For example, nBody 2 and count 5 give 0–1 before, 2–3 face
// and 4 beyond. With nBody 0, the variant's rule decides instead.
WallClass ClassOf(int i, int nBody, int count, ZeroIndexRule rule) {
  if (nBody != 0) {
    if (i < nBody) return kBefore;
    if (i == nBody || i == nBody + 1) return kBodyFace;
    return kBeyond;
  }
  switch (rule) {
    case kZeroA:
      return i == 0 ? kBefore : (i == 1 ? kBodyFace : kBeyond);
    case kZeroC:
      return i <= 1 ? kBefore : kBeyond;
    case kZeroE1:
      return i <= 1 ? kBodyFace : kBeyond;
    case kZeroE2:
      if (i == 0) return kBefore;
      // With only two lines, E2 keeps both as kBefore, so no line gets the face distance.
      if (i == 1) return count == 2 ? kBefore : kBodyFace;
      return kBeyond;
    case kZeroE25:
      // Fewer than three lines are all kBefore under this rule.
      if (count < 3) return kBefore;
      return i <= 1 ? kBodyFace : kBeyond;
  }
  // Reached only for a rule value outside the enum.
  return kBeyond;
}

// Planar distance; only the first two coordinates are read.
double Distance2(const double a[2], const double b[2]) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

void Copy2(const double from[2], double to[2]) {
  to[0] = from[0];
  to[1] = from[1];
}

// One algorithm for the six variants: every sorted line is cut open from its
// near distance before the fitting's origin to the span beyond it.
int BreakWalls(KelDrawFrame& f, int count, SortedWallLine* lines, const BreakDistances& dist, ZeroIndexRule rule,
               int record) {
  // Stored on the frame because the piece drawers read m_nBodyIndex afterwards to pick their
  // shapes.
  f.m_nBodyIndex = f.FindCoreGap(count, lines);
  if (count > 0) {
    f.m_strFirstWallLayer = lines[0].szLayer;
    // An index at or past count means no body line, and m_strBodyWallLayer keeps whatever it held.
    if (f.m_nBodyIndex < count) f.m_strBodyWallLayer = lines[f.m_nBodyIndex].szLayer;
    // Only the E variants set the last wall layer, which DrawLastPiece1/2 draw on.
    if (rule == kZeroE1 || rule == kZeroE2 || rule == kZeroE25) f.m_strLastWallLayer = lines[count - 1].szLayer;
    // The end layer is what DrawEndPiece1/2 draw on.
    if (rule == kZeroE25)
      f.m_strEndWallLayer = (f.m_nBodyIndex != 0 || count < 3) ? lines[0].szLayer : lines[count - 1].szLayer;
  }

  // A point whose index is never reached stays at 0,0, so the record step below guards each copy
  // by index.
  double ptNearFirst[2] = {0, 0}, ptNearLast[2] = {0, 0};
  double ptNearBody1[2] = {0, 0}, ptNearBody2[2] = {0, 0};
  for (int i = 0; i < count; ++i) {
    const SortedWallLine& line = lines[i];
    double d = dist.dBeyond;
    const WallClass wallClass = ClassOf(i, f.m_nBodyIndex, count, rule);
    if (wallClass == kBefore) d = dist.dBefore;
    if (wallClass == kBodyFace) d = dist.dFace;

    // Point on this line straight across from the origin: x from the origin, y from the line's
    // start.
    const double q[2] = {f.m_ptFitOrigin[0], line.ptStart[1]};
    double ptNear[2], ptFar[2];
    // Example: rotation 0, origin x 100, d 25 and span 130 put the near point at x 75 and the far
    // point at x 255.
    KelFrameMove(q, f.m_dFitRotation + g_dRad180, d, ptNear);
    KelFrameMove(q, f.m_dFitRotation, d + dist.dSpan, ptFar);

    // The cut point met first when walking the line from its start goes first.
    const double* pFirst = ptNear;
    const double* pSecond = ptFar;
    // When nDir is 1 and the far point has the larger x, or nDir is -1 and it has the smaller x,
    // the pair is swapped. Otherwise, including nDir 0, the near point goes first.
    const int nDir = KelObject::Compare(line.ptStart[0], line.ptEnd[0]);
    if ((nDir == 1 && ptFar[0] > ptNear[0]) || (nDir == -1 && ptFar[0] < ptNear[0])) {
      pFirst = ptFar;
      pSecond = ptNear;
    }

    double wStart[3], wEnd[3], wFirst[3], wSecond[3];
    KelFrameToWorld(line.ptStart, wStart);
    KelFrameToWorld(line.ptEnd, wEnd);
    KelFrameToWorld(pFirst, wFirst);
    KelFrameToWorld(pSecond, wSecond);
    // The facade gets world points, so all four are converted first.
    f.m_pFacade->BreakLine(wStart, wEnd, wFirst, wSecond);

    // Near points are kept by position (first, body, after body, last) for the record step.
    if (i == 0) Copy2(ptNear, ptNearFirst);
    if (i == f.m_nBodyIndex) Copy2(ptNear, ptNearBody1);
    if (i == f.m_nBodyIndex + 1) Copy2(ptNear, ptNearBody2);
    if (i == count - 1) Copy2(ptNear, ptNearLast);
  }

  const bool bBody1 = f.m_nBodyIndex < count;
  const bool bBody2 = f.m_nBodyIndex + 1 < count;
  // FaceA and FaceB both take the body line's near point; they differ only in which variants fill
  // them and which pieces read them.
  if ((record & kRecordFaceA) && bBody1) Copy2(ptNearBody1, f.m_ptBodyFaceA);
  if ((record & kRecordFaceB) && bBody1) Copy2(ptNearBody1, f.m_ptBodyFaceB);
  if ((record & kRecordFace2) && bBody2) Copy2(ptNearBody2, f.m_ptBodyFace2);
  if ((record & kRecordFirst) && count > 0) Copy2(ptNearFirst, f.m_ptFirstCut);
  // When both body lines share a class, their near points share x, and this is their distance
  // across the wall.
  if ((record & kRecordBody) && bBody2) f.m_dBodyThickness = Distance2(ptNearBody1, ptNearBody2);
  if ((record & kRecordTotal) && count > 0) f.m_dTotalThickness = Distance2(ptNearFirst, ptNearLast);
  // Always 1.
  return 1;
}

// Steps shared by the four frame drawers: the fitting's rotation, the across
// direction and the fitting's origin. Gives the across direction.
double StartFrame(KelDrawFrame& f, const double ptInsert[3], bool bIntoWall, double dOffset) {
  // Ascending walls turn the fitting half a turn.
  f.m_dFitRotation = g_bWallsAscending == 1 ? g_dRad180 : g_dRad0;

  // The across direction points into the wall or away from it, and flips with the wall order.
  double c =
      bIntoWall ? (g_bWallsAscending == 1 ? g_dRad90 : g_dRad270) : (g_bWallsAscending == 1 ? g_dRad270 : g_dRad90);
  c += f.m_dBaseAngle;

  double ptOrigin[2];
  // The origin is moved dOffset from the insertion point along the across direction; z is then set
  // to 0.
  KelFrameMove(ptInsert, c, dOffset, ptOrigin);
  f.m_ptFitOrigin[0] = ptOrigin[0];
  f.m_ptFitOrigin[1] = ptOrigin[1];
  f.m_ptFitOrigin[2] = 0.0;
  return c;
}

// What is left of the wall beyond the fitting's depth: from the depth point
// to the last wall line, measured on the line through the origin.
void MeasureDepthRest(KelDrawFrame& f, double dDepthAngle, int count, const SortedWallLine* lines) {
  // ptDepth lies H from the origin along the depth direction. With no lines, m_dDepthRest is left
  // untouched.
  double ptDepth[3] = {0, 0, 0};
  KelFrameMove(f.m_ptFitOrigin, dDepthAngle, f.ParamValue(L"H"), ptDepth);
  if (count < 1) return;
  const SortedWallLine& last = lines[count - 1];
  const double a[3] = {last.ptStart[0], last.ptStart[1], 0.0};
  const double b[3] = {last.ptEnd[0], last.ptEnd[1], 0.0};
  // The line through the origin is given by its direction, so a depth of 0
  // still finds the wall.
  double ptAhead[3] = {0, 0, 0};
  KelFrameMove(f.m_ptFitOrigin, dDepthAngle, 1.0, ptAhead);
  // ptCross starts at the depth point, so the rest is 0 if IntersectLines leaves it unchanged.
  double ptCross[3] = {ptDepth[0], ptDepth[1], 0.0};
  CKelARX().IntersectLines(f.m_ptFitOrigin, ptAhead, a, b, ptCross);
  // Unsigned, whichever side of the depth point the wall lies on.
  f.m_dDepthRest = std::hypot(ptCross[0] - ptDepth[0], ptCross[1] - ptDepth[1]);
}

void CreateFrameGroup(KelDrawFrame& f, const wchar_t* pszName, OdDbObjectId& idOut) {
  CString strName;
  strName.Format(L"%s", pszName);
  f.m_pGroup->CreateGroup(strName);
  // The group just created is the one DrawPolyline appends to, so every piece drawn after this
  // call joins it.
  idOut = f.m_pGroup->m_idGroup;
}

}  // namespace

void KelDrawFrame::DrawFrameA(const double ptInsert[3], int count, SortedWallLine* lines) {
  // Type A goes into the wall, with the origin D + t3 from the insertion point.
  const double c = StartFrame(*this, ptInsert, true, ParamValue(L"D") + ParamValue(L"t3"));

  if (m_nMode == 1)
    BreakWallsA1(count, lines);
  else
    BreakWallsA2(count, lines);

  // A measures along c itself, while C and E measure the opposite way.
  MeasureDepthRest(*this, c, count, lines);

  // The group is made after the walls are cut, so only the frame pieces join it.
  CreateFrameGroup(*this, KELDRAW_GROUP_FRAME, m_idFrameGroup);

  const double* o = m_ptFitOrigin;
  DrawFramePiece1(o);
  DrawFramePiece3(o);
  DrawFramePiece2(o, 0);
  DrawFramePiece2(o, 1);
  DrawFramePiece4(o, 0);
  DrawFramePiece4(o, 1);
  if (m_nMode == 1) {
    DrawFacePiece1(o, 0);
    DrawFacePiece1(o, 1);
    // FaceA is filled only by BreakWallsA1, which is the mode 1 branch.
    if (count > 2) {
      DrawBodyPiece1(m_ptBodyFaceA, 1);
      DrawBodyPiece1(m_ptBodyFaceA, 0);
    }
  } else {
    DrawFacePiece4(o, 0);
    DrawFacePiece4(o, 1);
    // Mode 2 body pieces read m_ptBodyFaceB, which BreakWallsA2 records.
    DrawBodyPiece3(o, 1);
    DrawBodyPiece3(o, 0);
  }
}

void KelDrawFrame::DrawFrameC(const double ptInsert[3], int count, SortedWallLine* lines) {
  // C and E point away from the wall, with the origin t2 from the insertion point.
  const double c = StartFrame(*this, ptInsert, false, ParamValue(L"t2"));

  BreakWallsC(count, lines);

  MeasureDepthRest(*this, c + g_dRad180, count, lines);

  CreateFrameGroup(*this, KELDRAW_GROUP_FRAME, m_idFrameGroup);

  const double* o = m_ptFitOrigin;
  // With a body line after the first, pieces start from the body face; otherwise FacePiece3 spans
  // from FaceB to Face2.
  if (m_nBodyIndex > 0) {
    if (m_nMode == 3) {
      DrawBodyPiece1(m_ptBodyFaceA, 1);
      DrawBodyPiece1(m_ptBodyFaceA, 0);
    } else {
      DrawBodyPiece3(o, 1);
      DrawBodyPiece3(o, 0);
    }
    DrawFacePiece2(o, 0);
    DrawFacePiece2(o, 1);
  } else {
    DrawFacePiece3(m_ptBodyFaceB, 1);
    DrawFacePiece3(m_ptBodyFaceB, 0);
  }
  DrawFramePiece3(o);
  DrawFramePiece4(o, 0);
  DrawFramePiece4(o, 1);
  DrawFramePiece6(o, 1);
  DrawFramePiece6(o, 0);
}

void KelDrawFrame::DrawFrameE(const double ptInsert[3], int count, SortedWallLine* lines) {
  const double c = StartFrame(*this, ptInsert, false, ParamValue(L"t2"));

  if (m_nMode == 5)
    BreakWallsE1(count, lines);
  else
    BreakWallsE2(count, lines);

  MeasureDepthRest(*this, c + g_dRad180, count, lines);

  CreateFrameGroup(*this, KELDRAW_GROUP_FRAME, m_idFrameGroup);

  const double* o = m_ptFitOrigin;
  const int n = m_nNumber;
  // Numbers 2 or less get the deep frame rectangles on both sides.
  if (n <= 2) {
    DrawFramePiece5(o, 0);
    DrawFramePiece5(o, 1);
  }
  // Mode 5 stops here and draws no FramePiece7.
  if (m_nMode == 5) {
    if (n >= 6 && n <= 10) {
      DrawLastPiece1(o, 0);
      DrawLastPiece1(o, 1);
    }
    if (n <= 10) {
      // FaceA is recorded by BreakWallsE1 in this mode.
      DrawBodyPiece1(m_ptBodyFaceA, 1);
      DrawBodyPiece1(m_ptBodyFaceA, 0);
    }
    return;
  }

  const bool bReturns = (n >= 1 && n <= 10) && count > 2;
  if (bReturns) {
    // m_ptFirstCut is recorded by BreakWallsE2; DrawFacePiece5 ignores the count it is passed.
    DrawFacePiece5(m_ptFirstCut, 0, count);
    DrawFacePiece5(m_ptFirstCut, 1, count);
  }
  if (n >= 6 && n <= 10) {
    DrawLastPiece1(o, 0);
    DrawLastPiece1(o, 1);
  }
  if (count > 2) {
    DrawBodyPiece4(o, 1);
    DrawBodyPiece4(o, 0);
  } else {
    // With two lines or fewer, the body line is drawn from the first cut.
    DrawBodyPiece1(m_ptFirstCut, 1);
    DrawBodyPiece1(m_ptFirstCut, 0);
  }
  DrawFramePiece7(o, 1, 0);
  DrawFramePiece7(o, 0, 0);
}

void KelDrawFrame::DrawFrameE25(const double ptInsert[3], int count, SortedWallLine* lines) {
  // Only type 27 offsets the origin; the others start at the insertion point.
  const double t2 = m_nNumber == 27 ? ParamValue(L"t2") : 0.0;
  // The across direction is discarded. No depth is measured because none of the pieces below read
  // m_dDepthRest.
  StartFrame(*this, ptInsert, false, t2);

  BreakWallsE25(count, lines);

  CreateFrameGroup(*this, KELDRAW_GROUP_FRAME, m_idFrameGroup);

  // These types have no template: from the second side of their end piece
  // on, what the frame draws is the fitting itself.
  const double* o = m_ptFitOrigin;
  // Side 0 of the end piece joins the frame group; side 1 and everything after it join the fit
  // group.
  if (m_nNumber == 25 || m_nNumber == 26) {
    const bool bChamfer = m_nNumber == 25;
    bChamfer ? DrawEndPiece1(o, 0) : DrawEndPiece2(o, 0);
    CreateFrameGroup(*this, KELDRAW_GROUP_FIT, m_idFitGroup);
    bChamfer ? DrawEndPiece1(o, 1) : DrawEndPiece2(o, 1);
  } else if (m_nNumber == 27) {
    DrawLastPiece2(o, 0);
    CreateFrameGroup(*this, KELDRAW_GROUP_FIT, m_idFitGroup);
    DrawLastPiece2(o, 1);
    DrawFitPiece(o, 0);
    DrawFitPiece(o, 1);
    DrawFramePiece7(o, 0, 0);
    DrawFramePiece7(o, 1, 0);
    DrawFramePiece7(o, 0, 1);
    DrawFramePiece7(o, 1, 1);
  }

  // Type 26 with L1 above L2 is the case where BreakWallsE25 gives the face distance 0.
  const bool bNoBody = m_nNumber == 26 && ParamValue(L"L1") > ParamValue(L"L2");
  if (bNoBody) return;
  if (count > 2) {
    DrawBodyPiece1(m_ptBodyFaceB, 1);
    DrawBodyPiece1(m_ptBodyFaceB, 0);
  } else {
    DrawBodyPiece2(m_ptBodyFaceB, 1);
    DrawBodyPiece2(m_ptBodyFaceB, 0);
  }
}

int KelDrawFrame::BreakWallsA1(int count, SortedWallLine* lines) {
  BreakDistances d;
  d.dSpan = ParamValue(L"W");
  d.dBefore = ParamValue(L"t1");
  d.dFace = ParamValue(L"N") + ParamValue(L"t1");
  // Lines beyond the body are cut G + t5 before the origin.
  d.dBeyond = ParamValue(L"G") + ParamValue(L"t5");
  // A1 records FaceA, Face2 and the body thickness, the inputs of the mode 1 pieces.
  return BreakWalls(*this, count, lines, d, kZeroA, kRecordFaceA | kRecordFace2 | kRecordBody);
}

int KelDrawFrame::BreakWallsA2(int count, SortedWallLine* lines) {
  BreakDistances d;
  d.dSpan = ParamValue(L"W");
  // Adds the 45 degree chamfer of DrawFacePiece4: 15 · 0.7071 ≈ 10.61.
  d.dBefore = ParamValue(L"t1") + 15.0 * std::sin(g_dRad45);
  d.dFace = ParamValue(L"N") + ParamValue(L"t1");
  d.dBeyond = ParamValue(L"G") + ParamValue(L"t5");
  // Records no body thickness; mode 2 draws no piece that reads it.
  return BreakWalls(*this, count, lines, d, kZeroA, kRecordFaceB | kRecordFace2);
}

int KelDrawFrame::BreakWallsC(int count, SortedWallLine* lines) {
  BreakDistances d;
  d.dSpan = ParamValue(L"W");
  // The 35 added here matches the 35 offsets in DrawFacePiece2/3, DrawFramePiece6 and
  // DrawBodyPiece1/3 for modes 3 and 4.
  d.dBefore = ParamValue(L"t1") + 35.0;
  d.dFace = ParamValue(L"N") + ParamValue(L"t1") + 35.0;
  d.dBeyond = ParamValue(L"G") + ParamValue(L"t5");
  return BreakWalls(*this, count, lines, d, kZeroC,
                    kRecordFirst | kRecordFaceA | kRecordFaceB | kRecordFace2 | kRecordBody);
}

int KelDrawFrame::BreakWallsE1(int count, SortedWallLine* lines) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), G = ParamValue(L"G");
  const double t4 = ParamValue(L"t4"), L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  BreakDistances d;
  // Any other number keeps all four distances at 0, so both cut points of every line fall on the
  // origin's x.
  switch (m_nNumber) {
    case 1:
    case 2:
      // Order is span, before, face, beyond. For example, W 800 gives a span of 830.
      d = {W + 30.0, 25.0, N - 15.0, t4 + G - 15.0};
      break;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
      d = {W + 30.0, 25.0, N - 15.0, 25.0};
      break;
    case 5:
      // Example: L1 50, L2 20 and W 800 give a span of 840, with 50 before and beyond.
      d = {2.0 * L2 + W, L1, N - L2, L1};
      break;
    case 10:
      d = {W, L1, N - L2, L1};
      break;
    default:
      break;
  }
  // E1 records FaceA and the body thickness, which DrawBodyPiece1 reads in mode 5.
  return BreakWalls(*this, count, lines, d, kZeroE1, kRecordFaceA | kRecordBody);
}

int KelDrawFrame::BreakWallsE2(int count, SortedWallLine* lines) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), G = ParamValue(L"G"), t1 = ParamValue(L"t1");
  const double t4 = ParamValue(L"t4"), L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  BreakDistances d;
  switch (m_nNumber) {
    case 1:
    case 2:
      // E2 shifts the before and face distances out by t1 compared with E1.
      d = {W + 30.0, t1 + 25.0, N + t1 + 25.0, t4 + G - 15.0};
      break;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
      d = {W + 30.0, t1 + 25.0, N + t1 + 25.0, 25.0};
      break;
    case 5:
      d = {2.0 * L2 + W, t1 + L1, N + t1 + L1, L1};
      break;
    case 10:
      d = {W, t1 + L1, N + t1 + L1, L1};
      break;
    default:
      break;
  }
  // Records the first cut and Face2 that DrawFacePiece5 uses, and FaceB for DrawBodyPiece4.
  return BreakWalls(*this, count, lines, d, kZeroE2, kRecordFirst | kRecordFaceB | kRecordFace2 | kRecordBody);
}

int KelDrawFrame::BreakWallsE25(int count, SortedWallLine* lines) {
  const double W = ParamValue(L"W"), N = ParamValue(L"N"), G = ParamValue(L"G"), t1 = ParamValue(L"t1");
  const double L1 = ParamValue(L"L1"), L2 = ParamValue(L"L2");
  // About 0.7071, the 45 degree factor for type 25's chamfer.
  const double k45 = std::cos(g_dRad45);
  BreakDistances d;
  switch (m_nNumber) {
    case 25:
      // Example: L1 50, L2 20 and W 800 give span 828.28 and face 35.86; before and beyond stay 0.
      d = {2.0 * L2 * k45 + W, 0.0, L1 - L2 * k45, 0.0};
      break;
    case 26:
      // With L1 above L2 the face distance is 0, which is the same case where DrawFrameE25 skips
      // the body pieces.
      d = {2.0 * L1 + W, 0.0, L1 > L2 ? 0.0 : L2 - L1, 0.0};
      break;
    case 27:
      d = {W, G + t1, N + G + t1, G + t1};
      break;
    default:
      break;
  }
  // Only this variant records the total thickness, read by DrawFramePiece7 variant 1,
  // DrawLastPiece2, the end pieces and DrawFitPiece.
  return BreakWalls(*this, count, lines, d, kZeroE25,
                    kRecordFirst | kRecordFaceB | kRecordFace2 | kRecordBody | kRecordTotal);
}
