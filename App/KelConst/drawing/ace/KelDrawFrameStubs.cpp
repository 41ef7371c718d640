// Stand-ins for the frame object's own operations until they are in place,
// so the frame drawers and pieces can be built and tested. Removed when the
// real ones land.
#include <cmath>

#include "KelDrawFrame.h"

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
  m_ptFitOrigin[0] = m_ptFitOrigin[1] = m_ptFitOrigin[2] = 0.0;
  m_szLastHandle[0] = L'\0';
  m_ptDirection[0] = m_ptDirection[1] = m_ptDirection[2] = 0.0;
  for (double* p : {m_ptBodyFaceA, m_ptBodyFaceB, m_ptBodyFace2, m_ptFirstCut}) p[0] = p[1] = 0.0;
  KelFillRadianConstants();
}

KelDrawFrame::~KelDrawFrame() {}

void KelDrawFrame::SetParameters(const ParameterEntry* params) {
  for (int i = 0; i < KEL_ACE_PARAMS; ++i) m_params[i] = params[i];
}

double KelDrawFrame::ParamValue(CString name) const { return KelParamLookup(m_params, KEL_ACE_PARAMS, name); }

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
