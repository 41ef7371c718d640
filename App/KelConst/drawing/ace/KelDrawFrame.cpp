/*
 * Construction and small helpers of the frame. These cover parameter copying and lookup, finding
 * the widest gap between sorted wall lines, a comparator for sorting them, angle wrapping,
 * orienting the wall lines, widening a point pair and restoring layer states. Coordinate and angle
 * tests use the whole-unit Compare, except in CompareWallLines, which uses a 0.001 tolerance.
 */
#include "KelDrawFrame.h"

#include <cmath>
#include <cstring>

#include "gchost.h"

KelDrawFrame::KelDrawFrame()
    : m_dWallAngle(0.0),
      m_dWallThickness(0.0),
      m_pFacade(nullptr),
      m_pGroup(nullptr),
      m_dMove(0.0),
      m_nBodyIndex(0),
      m_dDepthRest(0.0),
      m_dBodyThickness(0.0),
      m_dTotalThickness(0.0),
      m_nNumber(0),
      m_nMode(0),
      m_dBaseAngle(0.0),
      m_dFitRotation(0.0) {
  std::memset(m_ptFitOrigin, 0, sizeof m_ptFitOrigin);
  m_szLastHandle[0] = L'\0';
  std::memset(m_wallLines, 0, sizeof m_wallLines);
  std::memset(m_ptDirection, 0, sizeof m_ptDirection);
  std::memset(m_ptBodyFaceA, 0, sizeof m_ptBodyFaceA);
  std::memset(m_ptBodyFaceB, 0, sizeof m_ptBodyFaceB);
  std::memset(m_ptBodyFace2, 0, sizeof m_ptBodyFace2);
  std::memset(m_ptFirstCut, 0, sizeof m_ptFirstCut);
  // Each frame constructed rewrites the global radian constants.
  KelFillRadianConstants();
}

KelDrawFrame::~KelDrawFrame() {}

void KelDrawFrame::SetParameters(const ParameterEntry* params) {
  for (int i = 0; i < KEL_ACE_PARAMS; ++i) {
    m_params[i].m_strName = params[i].m_strName;
    m_params[i].m_dValue = params[i].m_dValue;
  }
}

double KelDrawFrame::ParamValue(CString name) const { return KelParamLookup(m_params, KEL_ACE_PARAMS, name); }

// Gives i for the neighbouring pair (i, i+1) with the largest difference in start y. A gap must
// beat the best by a whole unit, so ties keep the earlier pair. Fewer than two lines, or gaps all
// under one unit, give 0.
int KelDrawFrame::FindCoreGap(int count, const SortedWallLine* lines) const {
  double best = 0.0;
  int index = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const double gap = std::fabs(lines[i + 1].ptStart[1] - lines[i].ptStart[1]);
    if (Compare(gap, best) == 1) {
      best = gap;
      index = i;
    }
  }
  return index;
}

// Differences within 0.001 compare equal. When the flag is 1, a.y 5 and b.y 3 give 1, so a sorts
// after b; any other flag reverses the order.
int KelDrawFrame::CompareWallLines(const void* a, const void* b) {
  const double d = static_cast<const SortedWallLine*>(a)->ptStart[1] - static_cast<const SortedWallLine*>(b)->ptStart[1];
  const int order = g_bWallsAscending == 1 ? 1 : -1;
  if (d > 0.001) return order;
  if (std::fabs(d) >= 0.001) return -order;
  return 0;
}

// With wrap 360, -90 becomes 270 and 90 stays 90. With wrap 180, 180 is taken off once when
// degrees is not a whole unit below 180. Any other wrap gives 0.
double KelDrawFrame::NormaliseAngle(double degrees, int wrap) const {
  if (wrap == 360) {
    const double turned = degrees + 360.0;
    return Compare(turned, 360.0) != -1 ? turned - 360.0 : turned;
  }
  if (wrap == 180) return Compare(degrees, 180.0) != -1 ? degrees - 180.0 : degrees;
  return 0.0;
}

// Swaps the x and y of start and end when start x exceeds end x by a whole unit; z is left
// untouched.
void KelDrawFrame::OrientWallLines(SortedWallLine* lines, int count) const {
  for (int i = 0; i < count; ++i) {
    SortedWallLine& line = lines[i];
    if (Compare(line.ptStart[0], line.ptEnd[0]) != 1) continue;
    for (int k = 0; k < 2; ++k) {
      const double t = line.ptStart[k];
      line.ptStart[k] = line.ptEnd[k];
      line.ptEnd[k] = t;
    }
  }
}

// Because cos of 90 and 270 degrees is near zero, pt1 moves about 10 up in y and pt2 about 10
// down, with only a tiny change in x.
void KelDrawFrame::WidenPair(double pt1[3], double pt2[3]) const {
  pt1[0] += 10.0 * std::cos(g_dRad90);
  pt1[1] += 10.0 * std::sin(g_dRad90);
  pt2[0] += 10.0 * std::cos(g_dRad270);
  pt2[1] += 10.0 * std::sin(g_dRad270);
}

// Relocks every recorded layer, then refreezes each one, stopping at the first failure. Any layers
// after the failure keep their current state.
bool KelDrawFrame::RestoreFrameLayers() {
  for (INT_PTR i = 0; i < m_arrUnlocked.GetSize(); ++i) {
    if (m_pFacade->LockLayer(m_arrUnlocked[i], 1) != RTNORM) return false;
  }
  for (INT_PTR i = 0; i < m_arrThawed.GetSize(); ++i) {
    if (m_pFacade->FreezeLayer(m_arrThawed[i], 1) != RTNORM) return false;
  }
  return true;
}
