/*
 * Gathers and prepares the inputs of one F/G/H detail. InputNew prompts for the parameters, base
 * point, wall lines, move distance and direction, and records each accepted value in m_placement;
 * InputStored rebuilds the same state from that placement. Both hand the picked lines to
 * TakeWallLines, which copies them into the owned arrays m_pWalls and m_pWallCoords, orients them
 * and checks that they are parallel, leaving the wall angle. Align, reached through AlignToWall or
 * AlignToWallStored, then converts the points into the UCS set from the wall angle, sorts the
 * walls, sets the direction signs and g_bWallsAscending, and derives the fit origin. Failures
 * answer the negative CSIN_ codes, with RefuseValue's message where a value is out of bound.
 */
#include "CKelCSDrawCtrl.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "KelAngle.h"
#include "KelCSMessages.h"
#include "KelCoordinate.h"
#include "KelGeometry.h"
#include "KelValueBound.h"
#include "gced.h"

IMPLEMENT_DYNAMIC(CKelCSDrawCtrl, CKelCSCommon)

namespace {

// Object-snap mode set only while the base point is picked, and reset to 0 right after.
const short OSMODE_PICK = 545;

double ToRadians(double dDegrees) {
  KelAngle a;
  a.Set(dDegrees, ANGLE_DEGREES);
  return a.Get(ANGLE_RADIANS);
}

double ToDegrees(double dRadians) {
  KelAngle a;
  a.Set(dRadians, ANGLE_RADIANS);
  return a.Get(ANGLE_DEGREES);
}

void CopyPoint(double to[3], const double from[3]) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

// Placement points are kept in the plane: z is set to 0, so a stored detail replays at z 0
// whatever elevation was picked.
void CopyPlanePoint(double to[3], const double from[3]) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = 0.0;
}

}  // namespace

// Signs start at 1 and counts and pointers at zero, so the destructor's ReleaseWalls deletes only
// null pointers when no walls were ever taken.
CKelCSDrawCtrl::CKelCSDrawCtrl()
    : m_ptBase{0, 0, 0},
      m_nWallCount(0),
      m_pWalls(nullptr),
      m_pWallCoords(nullptr),
      m_dMove(0.0),
      m_ptDirection{0, 0, 0},
      m_dFrameDepth(0.0),
      m_dAlignAngle1(0.0),
      m_dAlignAngle2(0.0),
      m_dRotateDeg(0.0),
      m_dMoveAngle(0.0),
      m_ptFitOrigin{0, 0, 0},
      m_nDirSign(1),
      m_nFlipDir(1),
      m_nParams(0),
      m_nType(0),
      m_nNumber(0),
      m_nFinish(0),
      m_nMirror(0),
      m_nScreen(0),
      m_nLWin(0) {}

CKelCSDrawCtrl::~CKelCSDrawCtrl() { ReleaseWalls(); }

int CKelCSDrawCtrl::Draw(CString& /*wallGroup*/, int /*nEdit*/) { return 0; }

void CKelCSDrawCtrl::CalcFrameDepth() {}

// Both arrays are owned here. The pointers are nulled after each delete, so the repeated calls
// from TakeWallLines and the destructor never delete an array twice.
void CKelCSDrawCtrl::ReleaseWalls() {
  delete[] m_pWalls;
  m_pWalls = nullptr;
  delete[] m_pWallCoords;
  m_pWallCoords = nullptr;
}

// Appends in call order up to KEL_FGH_PARAMS entries and drops further names without notice. A
// name already present is added again, not replaced.
void CKelCSDrawCtrl::AppendParameter(LPCWSTR pszName, double dValue) {
  if (m_nParams >= KEL_FGH_PARAMS) return;
  m_params[m_nParams].m_strName = pszName;
  m_params[m_nParams].m_dValue = dValue;
  ++m_nParams;
}

// Rebuilds the table from scratch: m_nParams is reset, then each non-empty text is trimmed and
// converted with KelDimensionValue in the fixed order below. Entry positions therefore depend on
// which texts are filled. Answers the entry count.
int CKelCSDrawCtrl::BuildParameterTable() {
  struct Text {
    LPCWSTR pszName;
    CString* pText;
  };
  const Text texts[] = {{L"H", &m_strH},   {L"H1", &m_strH1}, {L"D", &m_strD},   {L"D1", &m_strD1}, {L"D2", &m_strD2},
                        {L"W1", &m_strW1}, {L"W2", &m_strW2}, {L"L", &m_strL},   {L"L1", &m_strL1}, {L"L2", &m_strL2},
                        {L"L3", &m_strL3}, {L"L4", &m_strL4}, {L"L5", &m_strL5}, {L"L6", &m_strL6}, {L"t1", &m_strT1},
                        {L"t2", &m_strT2}, {L"t3", &m_strT3}, {L"t4", &m_strT4}, {L"t5", &m_strT5}, {L"t6", &m_strT6},
                        {L"G", &m_strG},   {L"N1", &m_strN1}, {L"N2", &m_strN2}};
  m_nParams = 0;
  for (const Text& t : texts) {
    if (t.pText->GetLength() == 0) continue;
    t.pText->Trim();
    // A leading minus marks a value the dialog hid or disabled.
    if (t.pText->GetAt(0) == L'-') continue;
    AppendParameter(t.pszName, KelDimensionValue(*t.pText));
  }
  return m_nParams;
}

// Searches only the m_nParams filled entries; what an absent name gives is left to KelParamLookup.
double CKelCSDrawCtrl::ParamValue(CString strName) { return KelParamLookup(m_params, m_nParams, strName); }

// Takes two picks, the second drawn from the first. Cancelling either pick answers -1 without a
// message; a size that KelIsMeasuredSize rejects answers -1 after RefuseValue's message.
double CKelCSDrawCtrl::PickHeight() {
  double pt1[3] = {0, 0, 0};
  double pt2[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELCS_PROMPT_HEIGHT1, pt1) != RTNORM) return -1.0;
  if (gcedGetPoint(pt1, KELCS_PROMPT_HEIGHT2, pt2) != RTNORM) return -1.0;
  // Checked as a typed height is: two equal points give none.
  const double dHeight = Distance2D(pt1, pt2);
  return KelIsMeasuredSize(dHeight) ? dHeight : RefuseValue(-1.0);
}

// Shows the message both in a box and on the command line, then passes dResult through, so callers
// return its result directly, as InputNew does with the CSIN_ codes cast back to int.
double CKelCSDrawCtrl::RefuseValue(double dResult) {
  AfxMessageBox(KELCS_MSG_BAD_VALUES, MB_OK);
  m_arxif.Print(KELCS_MSG_BAD_VALUES);
  return dResult;
}

// Each step needs the one before it: the base point feeds the distance prompt, and the walls must
// be taken and found parallel before the wall angle exists for DefaultMoveDistance. Every accepted
// value is copied into m_placement so InputStored can replay the detail.
int CKelCSDrawCtrl::InputNew(CString& wallGroup) {
  // With m_nScreen 1 the height is picked on screen instead of typed: m_strH is cleared so the
  // table holds no typed H, and the picked height is appended as H after the other entries.
  if (m_nScreen == 1) {
    m_strH.Empty();
    BuildParameterTable();
    double dHeight = PickHeight();
    if (dHeight < 0) return CSIN_NO_HEIGHT;
    AppendParameter(L"H", dHeight);
  } else {
    BuildParameterTable();
  }
  // Any parameter out of bound answers CSIN_NO_HEIGHT.
  if (!KelParamsWithinBound(m_params, m_nParams)) return static_cast<int>(RefuseValue(CSIN_NO_HEIGHT));

  m_arxif.SetOsmode(OSMODE_PICK);
  double pt[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELCS_PROMPT_BASE, pt) != RTNORM) return CSIN_NO_BASE;
  if (!KelIsDrawablePoint(pt)) return static_cast<int>(RefuseValue(CSIN_NO_BASE));
  CopyPoint(m_ptBase, pt);
  m_arxif.SetOsmode(0);
  CopyPlanePoint(m_placement.m_ptBase, m_ptBase);

  gcutPrintf(KELCS_PROMPT_WALLS);
  std::vector<KelWallLine> lines(KELCS_MAX_WALLS);
  // Picks up to KELCS_MAX_WALLS lines on the wall layers. The pick also leaves m_ptCorner1 and
  // m_ptCorner2 in m_const; these become the break start and end, and Align later uses corner 2 to
  // decide the side.
  int nPicked = m_const.PickWallLines(L"C", m_arrWallLayers, lines.data(), KELCS_MAX_WALLS, wallGroup);
  CopyPlanePoint(m_placement.m_ptBreakStart, m_const.m_ptCorner1);
  CopyPlanePoint(m_placement.m_ptBreakEnd, m_const.m_ptCorner2);
  if (!KelIsDrawablePoint(m_const.m_ptCorner1) || !KelIsDrawablePoint(m_const.m_ptCorner2))
    return static_cast<int>(RefuseValue(CSIN_NO_WALLS));

  int nResult = TakeWallLines(lines.data(), nPicked, true);
  if (nResult != 0) return nResult;

  // The default is shown in the prompt with two decimals, so 1234.5 reads as 1234.50; the base
  // point is the start of the distance.
  double dDefault = DefaultMoveDistance();
  CString strPrompt;
  strPrompt.Format(L"%s%4.2f%s", KELCS_PROMPT_MOVE_HEAD, dDefault, KELCS_PROMPT_MOVE_TAIL);
  double dMove = 0.0;
  int nDist = gcedGetDist(m_ptBase, strPrompt, &dMove);
  // Enter alone (RTNONE) takes the default, a typed or picked distance is used as given, and
  // cancel or any other status stops with CSIN_NO_DISTANCE.
  if (nDist == RTNONE)
    m_dMove = dDefault;
  else if (nDist == RTREAL || nDist == RTNORM)
    m_dMove = dMove;
  else
    return CSIN_NO_DISTANCE;
  if (!KelIsDrawableValue(m_dMove)) return static_cast<int>(RefuseValue(CSIN_NO_DISTANCE));
  m_placement.m_dMove = m_dMove;

  m_ptDirection[0] = m_ptDirection[1] = m_ptDirection[2] = 0.0;
  if (m_arxif.GetPoint(m_ptDirection, KELCS_PROMPT_DIRECTION) != RTNORM) return CSIN_NO_DIRECTION;
  if (!KelIsDrawablePoint(m_ptDirection)) return static_cast<int>(RefuseValue(CSIN_NO_DIRECTION));
  CopyPlanePoint(m_placement.m_ptDirection, m_ptDirection);
  return 0;
}

// Replays an edited detail. Only the parameters, plus the height pick when m_nScreen is 1, are
// asked again. Base, move and direction come from m_placement, and the walls are selected again
// inside the stored window without the not-parallel message.
int CKelCSDrawCtrl::InputStored() {
  if (m_nScreen == 1) {
    m_strH.Empty();
    BuildParameterTable();
    double dHeight = PickHeight();
    if (dHeight < 0) return CSIN_NO_HEIGHT;
    AppendParameter(L"H", dHeight);
  } else {
    BuildParameterTable();
  }
  if (!KelParamsWithinBound(m_params, m_nParams)) return static_cast<int>(RefuseValue(CSIN_NO_HEIGHT));

  m_arxif.SetOsmode(OSMODE_PICK);
  CopyPlanePoint(m_ptBase, m_placement.m_ptBase);
  m_arxif.SetOsmode(0);

  double ptWindow1[3], ptWindow2[3];
  CopyPlanePoint(ptWindow1, m_placement.m_ptWindow1);
  CopyPlanePoint(ptWindow2, m_placement.m_ptWindow2);
  std::vector<KelWallLine> lines(KELCS_MAX_WALLS);
  int nPicked = m_const.PickWallLinesInWindow(ptWindow1, ptWindow2, m_arrWallLayers, lines.data(), KELCS_MAX_WALLS);

  int nResult = TakeWallLines(lines.data(), nPicked, false);
  if (nResult != 0) return nResult;

  m_dMove = m_placement.m_dMove;
  CopyPlanePoint(m_ptDirection, m_placement.m_ptDirection);
  return 0;
}

// A detail needs at least two lines, since parallelism is checked between neighbouring lines.
int CKelCSDrawCtrl::TakeWallLines(const KelWallLine* pLines, int nCount, bool bShowMessage) {
  m_nWallCount = nCount;
  if (m_nWallCount <= 1) return CSIN_NO_WALLS;

  ReleaseWalls();
  // Both arrays come from nothrow new; if either allocation fails, both are released and
  // CSIN_NO_MEMORY is answered.
  m_pWalls = new (std::nothrow) IndexedWallLine[m_nWallCount];
  m_pWallCoords = new (std::nothrow) PickedWallLine[m_nWallCount];
  if (!m_pWalls || !m_pWallCoords) {
    ReleaseWalls();
    return CSIN_NO_MEMORY;
  }
  // m_pWalls is later reoriented, converted and sorted, while nIndex keeps each line's pick
  // position; m_pWallCoords keeps the lines as picked.
  for (int i = 0; i < m_nWallCount; ++i) {
    // Layer names longer than 255 characters are cut, and the copy is always terminated.
    wcsncpy(m_pWalls[i].szLayer, pLines[i].szLayer, 255);
    m_pWalls[i].szLayer[255] = L'\0';
    CopyPoint(m_pWalls[i].ptStart, pLines[i].ptStart);
    CopyPoint(m_pWalls[i].ptEnd, pLines[i].ptEnd);
    m_pWalls[i].nIndex = i;
    CopyPoint(m_pWallCoords[i].ptStart, pLines[i].ptStart);
    CopyPoint(m_pWallCoords[i].ptEnd, pLines[i].ptEnd);
  }

  OrientWallLines(m_pWalls, m_nWallCount);
  // The wall angle is cleared here and set again only by a successful CheckParallel.
  m_dWallAngleDeg = 0.0;
  m_dWallAngle = 0.0;

  if (!CheckParallel()) {
    if (bShowMessage) {
      AfxMessageBox(KELCS_MSG_NOT_PARALLEL, MB_OK);
      gcutPrintf(KELCS_MSG_NOT_PARALLEL_PRINT);
    }
    return CSIN_NOT_PARALLEL;
  }
  return 0;
}

// The first line alone decides the axis: if Compare finds its ends at the same y, every line is
// ordered by x, otherwise by y. Only x and y are swapped. Example: with horizontal lines,
// (10,5)-(2,5) becomes (2,5)-(10,5).
void CKelCSDrawCtrl::OrientWallLines(IndexedWallLine* pWalls, int nCount) {
  if (nCount < 1) return;
  bool bHorizontal = Compare(pWalls[0].ptStart[1], pWalls[0].ptEnd[1]) == 0;
  for (int i = 0; i < nCount; ++i) {
    int nAxis = bHorizontal ? 0 : 1;
    if (Compare(pWalls[i].ptStart[nAxis], pWalls[i].ptEnd[nAxis]) == 1) {
      std::swap(pWalls[i].ptStart[0], pWalls[i].ptEnd[0]);
      std::swap(pWalls[i].ptStart[1], pWalls[i].ptEnd[1]);
    }
  }
}

// Same swap as OrientWallLines, but every line is ordered by x whatever its direction.
void CKelCSDrawCtrl::OrientWallLinesX(IndexedWallLine* pWalls, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    if (Compare(pWalls[i].ptStart[0], pWalls[i].ptEnd[0]) == 1) {
      std::swap(pWalls[i].ptStart[0], pWalls[i].ptEnd[0]);
      std::swap(pWalls[i].ptStart[1], pWalls[i].ptEnd[1]);
    }
  }
}

// With 360, one turn is added and at most one is taken away, so -90 gives 270 and 90 gives 90.
// With 180, at most one half turn is taken away, so 270 gives 90. Any other nWrap answers 0.
double CKelCSDrawCtrl::NormaliseAngle(double dDegrees, int nWrap) {
  if (nWrap == 360) {
    double v = dDegrees + 360.0;
    if (Compare(v, 360.0) >= 0) v -= 360.0;
    return v;
  }
  if (nWrap == 180) {
    double v = dDegrees;
    if (Compare(v, 180.0) >= 0) v -= 180.0;
    return v;
  }
  return 0.0;
}

// Compares each line only with the next one, as undirected directions: angles are folded by 180
// and must differ by at most 1 degree. Example: 0 and 180 degrees both fold to 0 and pass, while 0
// and 2 fail. The first line's 0..360 angle becomes the wall angle, stored in radians only on
// success.
int CKelCSDrawCtrl::CheckParallel() {
  m_dWallAngle = 0.0;
  for (int i = 0; i + 1 < m_nWallCount; ++i) {
    KelCoordinate s1(m_pWalls[i].ptStart[0], m_pWalls[i].ptStart[1], 0.0);
    KelCoordinate e1(m_pWalls[i].ptEnd[0], m_pWalls[i].ptEnd[1], 0.0);
    KelCoordinate s2(m_pWalls[i + 1].ptStart[0], m_pWalls[i + 1].ptStart[1], 0.0);
    KelCoordinate e2(m_pWalls[i + 1].ptEnd[0], m_pWalls[i + 1].ptEnd[1], 0.0);
    double a1 = NormaliseAngle(ToDegrees(s1.AngleTo(e1)), 360);
    double a2 = NormaliseAngle(ToDegrees(s2.AngleTo(e2)), 360);
    if (i == 0) m_dWallAngleDeg = a1;
    a1 = NormaliseAngle(a1, 180);
    a2 = NormaliseAngle(a2, 180);
    if (std::fabs(a1 - a2) > 1.0) return 0;
  }
  m_dWallAngle = ToRadians(m_dWallAngleDeg);
  return 1;
}

// Drops perpendiculars from corner 1 and from the base onto the first picked wall line, and
// answers the distance between the two feet, that is, how far apart they lie along the wall. The
// 100-unit probes only give each perpendicular a second point. Runs on world coordinates, before
// Align.
double CKelCSDrawCtrl::DefaultMoveDistance() {
  double dAngle = m_dWallAngle + KELCS_HALF_PI;
  double ptCorner[3], ptCornerProbe[3], ptBaseProbe[3];
  CopyPoint(ptCorner, m_const.m_ptCorner1);
  m_ucs.PolarPoint(ptCorner, dAngle, 100.0, ptCornerProbe);
  m_ucs.PolarPoint(m_ptBase, dAngle, 100.0, ptBaseProbe);

  // Both points start as the plane points themselves, before they are projected onto the wall.
  double ptA[3] = {ptCorner[0], ptCorner[1], 0.0};
  double ptB[3] = {m_ptBase[0], m_ptBase[1], 0.0};
  IntersectLines(ptCorner, ptCornerProbe, m_pWalls[0].ptStart, m_pWalls[0].ptEnd, ptA);
  IntersectLines(m_ptBase, ptBaseProbe, m_pWalls[0].ptStart, m_pWalls[0].ptEnd, ptB);
  return Distance2D(ptA, ptB);
}

// Orders walls by start y with a 0.001 tolerance: descending while g_bWallsAscending is 0 and
// ascending when it is 1. Starts within 0.001 of each other compare equal, so qsort may leave them
// in any order.
int CKelCSDrawCtrl::CompareWallLines(const void* a, const void* b) {
  const IndexedWallLine* pA = static_cast<const IndexedWallLine*>(a);
  const IndexedWallLine* pB = static_cast<const IndexedWallLine*>(b);
  double d = pA->ptStart[1] - pB->ptStart[1];
  if (g_bWallsAscending == 0) {
    if (d > 0.001) return -1;
    if (std::fabs(d) >= 0.001) return 1;
    return 0;
  }
  if (d > 0.001) return 1;
  if (std::fabs(d) >= 0.001) return -1;
  return 0;
}

int CKelCSDrawCtrl::AlignToWall() { return Align(false); }

int CKelCSDrawCtrl::AlignToWallStored() { return Align(true); }

// Points are converted in place, so Align expects them as the input step left them.
int CKelCSDrawCtrl::Align(bool bStoredSide) {
  m_dAlignAngle1 = 0.0;
  m_ucs.SetUcsZ(m_dWallAngleDeg);
  m_placement.m_dWallAngle = ToRadians(m_dWallAngleDeg);

  double pt[3];
  m_ucs.WcsToUcs(m_ptBase, pt);
  CopyPoint(m_ptBase, pt);
  m_ucs.WcsToUcs(m_ptDirection, pt);
  CopyPoint(m_ptDirection, pt);
  for (int i = 0; i < m_nWallCount; ++i) {
    m_ucs.WcsToUcs(m_pWalls[i].ptStart, pt);
    CopyPoint(m_pWalls[i].ptStart, pt);
    m_ucs.WcsToUcs(m_pWalls[i].ptEnd, pt);
    CopyPoint(m_pWalls[i].ptEnd, pt);
  }
  m_ucs.WcsToUcs(m_const.m_ptCorner1, pt);
  CopyPoint(m_const.m_ptCorner1, pt);
  m_ucs.WcsToUcs(m_const.m_ptCorner2, pt);
  CopyPoint(m_const.m_ptCorner2, pt);

  // The move sign records the side of corner 2: +1 when corner 2 lies past the base in UCS x and
  // -1 otherwise. A stored detail reuses the saved side.
  if (bStoredSide) {
    m_dMove = m_placement.m_nSide * m_dMove;
  } else {
    int nSide = Compare(m_const.m_ptCorner2[0], m_ptBase[0]) == 1 ? 1 : -1;
    m_dMove = nSide * m_dMove;
    m_placement.m_nSide = nSide;
  }
  m_placement.m_nOpState = 0;

  // The first, descending sort only finds which end wall lies nearer the direction pick in y. If
  // the last wall is nearer, the order flips to ascending and the walls are sorted again, so
  // m_pWalls[0] is the end wall nearer the pick. Example: starts at y 0, 100 and 200 with the
  // direction at y 30 give 170 > 30, so the order becomes ascending: 0, 100, 200.
  g_bWallsAscending = 0;
  m_nDirSign = 1;
  m_dAlignAngle2 = 0.0;
  qsort(m_pWalls, m_nWallCount, sizeof(IndexedWallLine), CompareWallLines);
  double dToFirst = std::fabs(m_ptDirection[1] - m_pWalls[0].ptStart[1]);
  double dToLast = std::fabs(m_ptDirection[1] - m_pWalls[m_nWallCount - 1].ptStart[1]);
  if (dToFirst > dToLast) {
    g_bWallsAscending = 1;
    m_nDirSign = -1;
  }

  // m_nDirSign is -1 for ascending walls, which makes the rotation +90 degrees instead of -90.
  // m_nFlipDir combines that sign with the mirror sign.
  m_nFlip = m_nMirror == 1 ? -1 : 1;
  m_nFlipDir = m_nFlip * m_nDirSign;
  m_dRotateDeg = -90.0 * m_nDirSign;
  qsort(m_pWalls, m_nWallCount, sizeof(IndexedWallLine), CompareWallLines);

  // H is added to the offset when the move points against the mirror sense. Example: unmirrored,
  // move -50, H 20 and frame depth 0 make m_dMove -50 - 20 = -70.
  double dExtra = 0.0;
  if ((m_nMirror == 0 && Compare(m_dMove, 0.0) == -1) || (m_nMirror == 1 && Compare(m_dMove, 0.0) == 1))
    dExtra = ParamValue(L"H");
  m_dMove = m_dMove - (dExtra + m_dFrameDepth) * m_nFlip;

  // Both align angles are zeroed above, so the move runs along UCS x. The fit origin takes the
  // moved x and the y of the first sorted wall.
  m_dMoveAngle = m_dAlignAngle2 + m_dAlignAngle1;
  double ptMoved[3] = {0, 0, 0};
  m_ucs.PolarPoint(m_ptBase, m_dMoveAngle, m_dMove, ptMoved);
  m_ptFitOrigin[0] = ptMoved[0];
  m_ptFitOrigin[1] = m_pWalls[0].ptStart[1];
  m_ptFitOrigin[2] = 0.0;
  // All of the detail, as far as its dimensions, its frame and the wall
  // reach from its origin, must lie within the drawing bound before a wall
  // line is cut.
  double dSpan = KelParamsReach(m_params, m_nParams) + std::fabs(m_dFrameDepth);
  for (int i = 0; i < m_nWallCount; ++i) dSpan += std::fabs(m_pWalls[i].ptStart[1] - m_ptFitOrigin[1]);
  // Example: an origin of (10, -5) and a span of 300 give a reach point of (310, 305).
  const double ptReach[3] = {std::fabs(m_ptFitOrigin[0]) + dSpan, std::fabs(m_ptFitOrigin[1]) + dSpan, 0.0};
  // On refusal the message is shown and 0 is answered; 1 means the detail may be drawn.
  if (!KelIsDrawableValue(m_dMove) || !KelIsDrawablePoint(m_ptFitOrigin) || !KelIsDrawablePoint(ptReach)) {
    RefuseValue(0.0);
    return 0;
  }
  return 1;
}
