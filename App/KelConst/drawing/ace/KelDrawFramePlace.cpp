#include <cmath>
#include <cstdlib>

#include "CKelARX.h"
#include "CKelARXConst.h"
#include "KelAngle.h"
#include "KelARXHost.h"
#include "KelCoordinate.h"
#include "KelDrawFrame.h"
#include "KelDrawMessages.h"
#include "KelValueBound.h"
#include "gchost.h"

namespace {

const short kOsmodePick = 545;

// Directions are computed from coordinates and carried through the wrap, so
// two faces exactly a degree apart can come out a hair over it; this much
// more is still a degree.
const double kParallelLimit = 1.0 + 1e-9;

void SetOsmode(short value) {
  resbuf rb = {};
  rb.restype = RTSHORT;
  rb.resval.rint = value;
  gcedSetVar(L"OSMODE", &rb);
}

void CopyPlan(const double from[3], double to[3]) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = 0.0;
}

double ToDegrees(double radians) {
  KelAngle a;
  a.Set(radians, ANGLE_RADIANS);
  return a.Get(ANGLE_DEGREES);
}

double ToRadians(double degrees) {
  KelAngle a;
  a.Set(degrees, ANGLE_DEGREES);
  return a.Get(ANGLE_RADIANS);
}

// Direction of a wall line in degrees, from the end with the smaller x + y,
// so that every direction lies between -45 and 135 degrees.
double LineDirection(const SortedWallLine& line) {
  const double* from = line.ptEnd;
  const double* to = line.ptStart;
  if (line.ptStart[0] + line.ptStart[1] < line.ptEnd[0] + line.ptEnd[1]) {
    from = line.ptStart;
    to = line.ptEnd;
  } else if (line.ptEnd[0] + line.ptEnd[1] < line.ptStart[0] + line.ptStart[1]) {
    from = line.ptEnd;
    to = line.ptStart;
  }
  const KelCoordinate a(from[0], from[1], 0.0);
  const KelCoordinate b(to[0], to[1], 0.0);
  return ToDegrees(a.AngleTo(b));
}

// Copies the picked lines, in pick order, into the working array.
void CopyWallLines(const KelWallLine* picked, int count, SortedWallLine* lines) {
  for (int i = 0; i < count; ++i) {
    KelCopyText(lines[i].szLayer, 256, picked[i].szLayer);
    for (int k = 0; k < 3; ++k) {
      lines[i].ptStart[k] = picked[i].ptStart[k];
      lines[i].ptEnd[k] = picked[i].ptEnd[k];
    }
  }
}

}  // namespace

// The placement steps both placements share once the wall lines are known:
// the parallel check, the UCS turn, the side, the sort across the wall, the
// insertion point and the frame. A new placement finds the side from the
// second window corner; a stored one brings its own.
class KelFramePlacement {
 public:
  explicit KelFramePlacement(KelDrawFrame& frame) : m_frame(frame) {}

  // The picked lines as the working copy, checked to be parallel; the wall
  // angle h in degrees. PLACERET_OK, PLACERET_NO_WALLS or PLACERET_NOT_PARALLEL.
  int TakeWalls(int count, SortedWallLine* lines, double& h) {
    if (count <= 1) return PLACERET_NO_WALLS;
    CopyWallLines(m_frame.m_wallLines, count, lines);
    if (CheckParallel(lines, count, h) != PLACERET_OK) return PLACERET_NOT_PARALLEL;
    m_frame.m_dWallAngle = ToRadians(h);
    return PLACERET_OK;
  }

  int CheckParallel(const SortedWallLine* lines, int count, double& h) const {
    for (int j = 0; j + 1 < count; ++j) {
      const double a = m_frame.NormaliseAngle(m_frame.NormaliseAngle(LineDirection(lines[j]), 360), 180);
      const double b = m_frame.NormaliseAngle(m_frame.NormaliseAngle(LineDirection(lines[j + 1]), 360), 180);
      if (std::fabs(a - b) > kParallelLimit) return PLACERET_NOT_PARALLEL;
    }
    h = m_frame.NormaliseAngle(LineDirection(lines[0]), 360);
    return PLACERET_OK;
  }

  // The distance along the wall between the first window corner and the
  // base point, both carried across onto wall line 0.
  double DefaultMove(const SortedWallLine& line0, const double corner[3], const double base[3], double h) const {
    const double across = ToRadians(h + 90.0);
    const CKelARX geometry;
    double cornerProbe[3] = {corner[0], corner[1], 0.0};
    double baseProbe[3] = {base[0], base[1], 0.0};
    geometry.PolarPoint(corner, across, 100.0, cornerProbe);
    geometry.PolarPoint(base, across, 100.0, baseProbe);
    double onCorner[3] = {corner[0], corner[1], 0.0};
    double onBase[3] = {base[0], base[1], 0.0};
    geometry.IntersectLines(corner, cornerProbe, line0.ptStart, line0.ptEnd, onCorner);
    geometry.IntersectLines(base, baseProbe, line0.ptStart, line0.ptEnd, onBase);
    return geometry.Distance2D(onCorner, onBase);
  }

  int Finish(SortedWallLine* lines, int count, double h, double move, bool bFindSide, int side,
             const double corner2[3]) {
    DetailPlacement& placement = m_frame.m_placement;

    gcedCommand(RTSTR, L"_ucs", RTSTR, L"z", RTREAL, h, 0);

    double base[3], direction[3], corner[3];
    gcdbWcs2Ucs(placement.m_ptBase, base);
    gcdbWcs2Ucs(placement.m_ptDirection, direction);
    gcdbWcs2Ucs(corner2, corner);
    for (int i = 0; i < count; ++i) {
      double start[3], end[3];
      gcdbWcs2Ucs(lines[i].ptStart, start);
      gcdbWcs2Ucs(lines[i].ptEnd, end);
      for (int k = 0; k < 3; ++k) {
        lines[i].ptStart[k] = start[k];
        lines[i].ptEnd[k] = end[k];
      }
    }

    if (bFindSide) side = KelObject::Compare(corner[0], base[0]) == 1 ? 1 : -1;
    // A typed distance keeps the sign the user gave in the record; the side
    // alone decides which way the detail goes.
    double m = std::fabs(move) * side;
    placement.m_nSide = side;

    g_bWallsAscending = 0;
    std::qsort(lines, count, sizeof(SortedWallLine), KelDrawFrame::CompareWallLines);
    if (std::fabs(direction[1] - lines[0].ptStart[1]) > std::fabs(direction[1] - lines[count - 1].ptStart[1])) {
      g_bWallsAscending = 1;
      std::qsort(lines, count, sizeof(SortedWallLine), KelDrawFrame::CompareWallLines);
    }

    m_frame.m_dWallThickness = std::fabs(lines[0].ptStart[1] - lines[count - 1].ptStart[1]);

    const double e = OffsetE();
    const double w = m_frame.ParamValue(L"W");

    if (KelObject::Compare(m, 0.0) == 1 && g_bWallsAscending == 1) {
      m += 2.0 * e + w;
    } else if (KelObject::Compare(m, 0.0) == -1 && g_bWallsAscending == 0) {
      m -= 2.0 * e + w;
    }
    m_frame.m_dMove = m;

    double moved[3] = {base[0], base[1], 0.0};
    const CKelARX geometry;
    geometry.PolarPoint(base, m_frame.m_dBaseAngle, m, moved);
    const double insert[3] = {moved[0], lines[0].ptStart[1], 0.0};
    // All of the detail, as far as its dimensions and the wall reach from the
    // insertion point, must lie within the drawing bound before a wall line
    // is cut.
    const double span = KelParamsReach(m_frame.m_params, KEL_ACE_PARAMS) + 2.0 * std::fabs(e) + m_frame.m_dWallThickness;
    const double reach[3] = {std::fabs(insert[0]) + span, std::fabs(insert[1]) + span, 0.0};
    if (!KelIsDrawableValue(m) || !KelIsDrawablePoint(insert) || !KelIsDrawablePoint(reach)) {
      gcedCommand(RTSTR, L"_ucs", RTSTR, L"w", 0);
      return PLACERET_NO_DISTANCE;
    }

    switch (m_frame.m_nMode) {
      case 1:
      case 2:
        m_frame.DrawFrameA(insert, count, lines);
        break;
      case 3:
      case 4:
        m_frame.DrawFrameC(insert, count, lines);
        break;
      case 5:
      case 6:
        m_frame.DrawFrameE(insert, count, lines);
        break;
      case 7:
        m_frame.DrawFrameE25(insert, count, lines);
        break;
      default:
        break;
    }

    const double origin[3] = {m_frame.m_ptFitOrigin[0], m_frame.m_ptFitOrigin[1], 0.0};
    double insertWorld[3];
    gcdbUcs2Wcs(origin, insertWorld);
    CopyPlan(insertWorld, placement.m_ptInsert);
    return PLACERET_OK;
  }

 private:
  // How far the detail reaches past its width W on each side, by frame mode
  // and type number.
  double OffsetE() const {
    const int number = m_frame.m_nNumber;
    switch (m_frame.m_nMode) {
      case 5:
      case 6:
        if ((number >= 1 && number <= 4) || (number >= 6 && number <= 10)) return 15.0;
        if (number == 5) return m_frame.ParamValue(L"L2");
        return 0.0;
      case 7:
        if (number == 25) return m_frame.ParamValue(L"L2");
        if (number == 26) return m_frame.ParamValue(L"L1");
        return 0.0;
      default:
        return 0.0;
    }
  }

  KelDrawFrame& m_frame;
};

int KelDrawFrame::PlaceInteractive(CString& wallGroup) {
  DetailPlacement& placement = m_placement;
  KelFramePlacement place(*this);

  m_dBaseAngle = 0.0;
  SetOsmode(kOsmodePick);
  double base[3] = {0.0, 0.0, 0.0};
  if (gcedGetPoint(nullptr, KELDRAW_PROMPT_BASE, base) != RTNORM || !KelIsDrawablePoint(base)) return PLACERET_NO_BASE;
  SetOsmode(0);
  CopyPlan(base, placement.m_ptBase);

  m_pFacade->Print(KELDRAW_PRINT_WALL);
  CKelARXConst picker;
  const int count = picker.PickWallLines(L"C", m_arrWallLayers, m_wallLines, wallGroup);
  CopyPlan(picker.m_ptCorner1, placement.m_ptBreakStart);
  CopyPlan(picker.m_ptCorner2, placement.m_ptBreakEnd);
  if (!KelIsDrawablePoint(picker.m_ptCorner1) || !KelIsDrawablePoint(picker.m_ptCorner2)) return PLACERET_NO_WALLS;
  SortedWallLine lines[KEL_ACE_WALLS];
  double h = 0.0;
  const int taken = place.TakeWalls(count, lines, h);
  if (taken != PLACERET_OK) return taken;

  const double defaultMove = place.DefaultMove(lines[0], picker.m_ptCorner1, placement.m_ptBase, h);

  CString prompt;
  prompt.Format(KELDRAW_PROMPT_MOVE_FORMAT, KELDRAW_PROMPT_MOVE_HEAD, defaultMove, KELDRAW_PROMPT_MOVE_TAIL);
  double move = defaultMove;
  const int nDist = gcedGetDist(placement.m_ptBase, prompt, &move);
  if (nDist == RTNONE) {
    move = defaultMove;
  } else if (nDist != RTREAL && nDist != RTNORM) {
    return PLACERET_NO_DISTANCE;
  }
  if (!KelIsDrawableValue(move)) return PLACERET_NO_DISTANCE;
  placement.m_dMove = move;

  double direction[3] = {0.0, 0.0, 0.0};
  if (gcedGetPoint(nullptr, KELDRAW_PROMPT_DIRECTION, direction) != RTNORM || !KelIsDrawablePoint(direction))
    return PLACERET_NO_DIRECTION;
  CopyPlan(direction, m_ptDirection);
  CopyPlan(direction, placement.m_ptDirection);

  return place.Finish(lines, count, h, move, true, 0, picker.m_ptCorner2);
}

int KelDrawFrame::PlaceStored() {
  DetailPlacement& placement = m_placement;
  KelFramePlacement place(*this);

  m_dBaseAngle = 0.0;
  SetOsmode(kOsmodePick);
  SetOsmode(0);
  placement.m_ptBase[2] = 0.0;

  const double corner1[3] = {placement.m_ptWindow1[0], placement.m_ptWindow1[1], 0.0};
  const double corner2[3] = {placement.m_ptWindow2[0], placement.m_ptWindow2[1], 0.0};
  if (!KelIsDrawablePoint(corner1) || !KelIsDrawablePoint(corner2)) return PLACERET_NO_WALLS;
  CKelARXConst picker;
  const int count = picker.PickWallLinesInWindow(corner1, corner2, m_arrWallLayers, m_wallLines);
  SortedWallLine lines[KEL_ACE_WALLS];
  double h = 0.0;
  const int taken = place.TakeWalls(count, lines, h);
  if (taken != PLACERET_OK) return taken;

  placement.m_ptDirection[2] = 0.0;
  CopyPlan(placement.m_ptDirection, m_ptDirection);

  const int result = place.Finish(lines, count, h, placement.m_dMove, false, placement.m_nSide, corner2);
  placement.m_dWallAngle = m_dWallAngle;
  return result;
}
