/*
 * Draws one template entity at a time into the host drawing. The line and arc drawers copy a
 * figure's attribute, skip layer DEFPOINTS and shift the figure by the base point. They then make
 * the figure's layer current, unlocking and thawing it on the way, store the linetype on the
 * facade, convert points to world coordinates through m_ucs and create the entity through the
 * facade. Each layer selection leaves in m_strUnlocked and m_strThawed the name it had to change;
 * RememberLayers, run only after a drawn entity, moves those names into the lists a caller hands
 * back. The frame-line drawer chains segments through given points, adding each segment to a group
 * and keeping the last handle; SetFacade must come before any drawing call.
 */
#include "CKelCSDrawFigure.h"

#include <cwchar>

#include "KelARXHost.h"
#include "KelAngle.h"
#include "gchost.h"
#include "wcrt.h"

namespace {

const int KELCS_LINETYPE_SIZE = 256;

// An empty string passes; LayerOfKey only calls this on a non-empty key.
bool AllDigits(const CString& s) {
  for (int i = 0; i < s.GetLength(); ++i) {
    if (s[i] < L'0' || s[i] > L'9') return false;
  }
  return true;
}

bool Contains(const CStringArray& arr, const CString& s) {
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    if (arr[i] == s) return true;
  }
  return false;
}

// The host's current layer.
CString CurrentLayer() {
  // Falls back to "0" when CLAYER cannot be read as a string; the host string is copied into
  // strName before odutDelString frees it.
  resbuf rb = {};
  if (gcedGetVar(L"CLAYER", &rb) != RTNORM || rb.restype != RTSTR) return L"0";
  CString strName = rb.resval.rstring ? rb.resval.rstring : L"0";
  odutDelString(rb.resval.rstring);
  return strName;
}

}  // namespace

CKelCSDrawFigure::CKelCSDrawFigure() : m_dBaseX(0.0), m_dBaseY(0.0), m_pFacade(nullptr) {}

int CKelCSDrawFigure::Draw(KelFigure* /*pFigure*/) { return CSFIG_OK; }

// Empty, non-digit and above-3 keys all end at index 0, so "2" gives m_arrLayers[2] while "7" or
// "A" give m_arrLayers[0].
CString CKelCSDrawFigure::LayerOfKey(CString strKey) {
  int nIndex = 0;
  if (!strKey.IsEmpty()) {
    if (!AllDigits(strKey)) strKey = L"0";
    nIndex = _wtoi(strKey);
    if (nIndex > 3) nIndex = 0;
  }
  // With fewer names than the index, e.g. two names and key "3", the layer is "0".
  if (nIndex >= m_arrLayers.GetSize()) return L"0";
  return m_arrLayers[nIndex];
}

// Set current, unlock, thaw, in that order; the first failing step returns its code and the later
// steps do not run.
int CKelCSDrawFigure::SelectLayer(CString strKey) {
  CString strName = LayerOfKey(strKey);
  if (m_pFacade->SetCurrentLayer(strName) != 0) return CSFIG_LAYER_FAILED;
  int nResult = UnlockLayer(strName);
  if (nResult != 0) return nResult;
  return ThawLayer(strName);
}

// m_strUnlocked stays set only when the layer was locked, so an empty value means this selection
// had nothing to unlock.
int CKelCSDrawFigure::UnlockLayer(LPCWSTR pszName) {
  m_strUnlocked = pszName;
  if (m_pFacade->IsLayerLocked(pszName) == 1) {
    if (m_pFacade->LockLayer(pszName, FALSE) != RTNORM) return CSFIG_UNLOCK_FAILED;
  } else {
    m_strUnlocked.Empty();
  }
  return 0;
}

// Same pattern for frozen layers: m_strThawed stays set only when a thaw was needed.
int CKelCSDrawFigure::ThawLayer(LPCWSTR pszName) {
  m_strThawed = pszName;
  if (m_pFacade->IsLayerFrozen(pszName) == 1) {
    if (m_pFacade->FreezeLayer(pszName, FALSE) != RTNORM) return CSFIG_THAW_FAILED;
  } else {
    m_strThawed.Empty();
  }
  return 0;
}

void CKelCSDrawFigure::SelectLinetype(CString strLinetype) {
  // An empty linetype becomes "ByLayer" before it is copied into the facade's buffer.
  if (strLinetype.IsEmpty()) strLinetype = L"ByLayer";
  KelCopyText(m_pFacade->m_szLinetype, KELCS_LINETYPE_SIZE, strLinetype);
}

void CKelCSDrawFigure::RememberLayers() {
  if (!m_strUnlocked.IsEmpty() && !Contains(m_arrUnlocked, m_strUnlocked)) m_arrUnlocked.Add(m_strUnlocked);
  if (!m_strThawed.IsEmpty() && !Contains(m_arrThawed, m_strThawed)) m_arrThawed.Add(m_strThawed);
}

void CKelCSDrawFigure::SetBasePoint(const double pt[2]) {
  m_dBaseX = pt[0];
  m_dBaseY = pt[1];
}

// Only mode 1 writes dOut, e.g. base Y 100 and value 5 give 105; other modes leave dOut as it was.
void CKelCSDrawFigure::OffsetY(double dValue, double& dOut, int nMode) {
  if (nMode == 1) dOut = m_dBaseY + dValue;
}

void CKelCSDrawFigure::ToWorld(const double ptIn[3], double ptOut[3]) {
  // ptOut starts as a copy of ptIn, so it still holds the input point if UcsToWcs writes nothing.
  ptOut[0] = ptIn[0];
  ptOut[1] = ptIn[1];
  ptOut[2] = ptIn[2];
  m_ucs.UcsToWcs(ptIn, ptOut);
}

int CKelCSDrawFigure::AppendLine(const double ptStart[3], const double ptEnd[3]) {
  double ptS[3], ptE[3];
  ToWorld(ptStart, ptS);
  ToWorld(ptEnd, ptE);
  OdDbLine* pLine = new OdDbLine(OdGePoint3d(ptS[0], ptS[1], ptS[2]), OdGePoint3d(ptE[0], ptE[1], ptE[2]));
  KelRbHolder marker(m_pFacade->BuildMarkerList());
  pLine->setXData(marker.Get());
  // The line carries the facade's marker list as xdata and goes onto the facade's m_szLayer; once
  // it is in the database it is closed, otherwise it is deleted here.
  int nResult = m_pFacade->AppendToModelSpace(pLine, m_pFacade->m_szLayer);
  if (pLine->isDBRO())
    pLine->close();
  else
    delete pLine;
  return nResult;
}

int CKelCSDrawLine::Draw(KelFigure* pFigure) {
  KelFigureLine* pLine = static_cast<KelFigureLine*>(pFigure);

  m_attr = *pLine->GetAttribute();
  m_strLayerCode = m_attr.GetLayer();
  m_strLayerCode.MakeUpper();
  // DEFPOINTS returns the positive CSFIG_SKIP_LINE, which DrawFit passes over without failing.
  if (m_strLayerCode == L"DEFPOINTS") return CSFIG_SKIP_LINE;

  m_strLinetype = m_attr.GetLineType();

  // Points are shifted by the base point and set to z 0: start (10, 5) with base (100, 200)
  // becomes (110, 205, 0).
  double ptStart[3] = {pLine->GetStartPoint().GetX() + m_dBaseX, pLine->GetStartPoint().GetY() + m_dBaseY, 0.0};
  double ptEnd[3] = {pLine->GetEndPoint().GetX() + m_dBaseX, pLine->GetEndPoint().GetY() + m_dBaseY, 0.0};

  int nResult = SelectLayer(m_strLayerCode);
  if (nResult != 0) return nResult;
  SelectLinetype(m_strLinetype);

  // RememberLayers runs only after the line exists, so a failed line adds nothing to the hand-back
  // lists.
  if (AppendLine(ptStart, ptEnd) != RTNORM) return CSFIG_LINE_FAILED;

  RememberLayers();
  return CSFIG_OK;
}

int CKelCSDrawArch::Draw(KelFigure* pFigure) {
  KelFigureArc* pArc = static_cast<KelFigureArc*>(pFigure);

  m_attr = *pArc->GetAttribute();
  m_strLayerCode = m_attr.GetLayer();
  m_strLayerCode.MakeUpper();
  if (m_strLayerCode == L"DEFPOINTS") return CSFIG_SKIP_ARC;
  m_strLinetype = m_attr.GetLineType();

  double ptCenter[3] = {pArc->GetCenter().GetX() + m_dBaseX, pArc->GetCenter().GetY() + m_dBaseY, 0.0};
  // The wall angle turns the arc as far as the conversion turns its centre.
  double dStart = pArc->GetStartAngle().Get(ANGLE_RADIANS) + m_dWallAngle;
  double dEnd = pArc->GetEndAngle().Get(ANGLE_RADIANS) + m_dWallAngle;
  // The radius is used as given; only the centre goes through the base point and ToWorld.
  double dRadius = pArc->GetRadius();

  int nResult = SelectLayer(m_strLayerCode);
  if (nResult != 0) return nResult;
  SelectLinetype(m_strLinetype);

  double ptWorld[3];
  ToWorld(ptCenter, ptWorld);
  if (m_pFacade->AddArc(ptWorld, dRadius, dStart, dEnd) != RTNORM) return CSFIG_ARC_FAILED;

  RememberLayers();
  return CSFIG_OK;
}

CKelCSDrawFrameLine::CKelCSDrawFrameLine() { m_szLastHandle[0] = L'\0'; }

int CKelCSDrawFrameLine::DrawPolyline(const double (*pPoints)[2], int nCount, const double ptFirst[2],
                                      CString strLayer, CKelARXGroup& group) {
  // Counts above 50 are cut to 50 points.
  if (nCount > KELCS_MAX_CHAIN) nCount = KELCS_MAX_CHAIN;

  // Cleared first so RememberLayers records only what this call unlocks or thaws.
  m_strUnlocked.Empty();
  m_strThawed.Empty();
  if (!strLayer.IsEmpty()) {
    // A layer missing from the drawing draws on layer "0", which needs no unlocking.
    bool bMissing = m_pFacade->LayerExists(strLayer) != 0;
    if (m_pFacade->SetCurrentLayer(bMissing ? CString(L"0") : strLayer) != 0) return CSFIG_LAYER_FAILED;
    if (!bMissing) {
      int nResult = UnlockLayer(strLayer);
      if (nResult != 0) return nResult;
      nResult = ThawLayer(strLayer);
      if (nResult != 0) return nResult;
    }
  }
  RememberLayers();
  // With no layer given, the facade's layer text is filled from CLAYER when it is still empty,
  // since AppendLine passes that text as the layer.
  if (strLayer.IsEmpty() && m_pFacade->m_szLayer[0] == L'\0') KelCopyText(m_pFacade->m_szLayer, 512, CurrentLayer());

  // nCount points give nCount - 1 segments: with 3, ptFirst to p[0], then p[0] to p[1];
  // p[nCount-1] is never read.
  for (int i = 0; i + 1 < nCount; ++i) {
    const double* pFrom = i == 0 ? ptFirst : pPoints[i - 1];
    const double* pTo = pPoints[i];
    double ptS[3] = {pFrom[0], pFrom[1], 0.0};
    double ptE[3] = {pTo[0], pTo[1], 0.0};
    AppendLine(ptS, ptE);
    // Each segment joins the group by the facade's last id, and its handle overwrites
    // m_szLastHandle, so the last segment's handle remains.
    group.AppendToGroup(m_pFacade->m_idLast);
    KelCopyText(m_szLastHandle, 512, m_pFacade->m_szHandle);
  }
  return 0;
}

// The caller's buffer must hold up to 512 wide characters, the size of m_szLastHandle.
void CKelCSDrawFrameLine::GetLastHandle(wchar_t* pszBuffer) { wcscpy(pszBuffer, m_szLastHandle); }
