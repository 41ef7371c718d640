/*
 * Collects the LINE entities on a chosen set of wall layers from a host selection set and records
 * each one's layer, start point and end point into the caller's array. Each public pick method
 * first sets the target layers. It then gathers a crossing window or a point selection, keeps the
 * corners or base point in members, and passes the set to CollectWallLines. CollectWallLines walks
 * each entity's item list, and FindGroupName follows an entity's link to report the group it
 * belongs to.
 */
#include "CKelARXConst.h"

#include "KelARXHost.h"
#include "KelARXMessages.h"
#include "gchost.h"

namespace {

// An entity name is two 64-bit words, and two names are the same object only when both words
// match.
bool NameEquals(const int64_t* a, const int64_t* b) { return a[0] == b[0] && a[1] == b[1]; }

void CopyPoint(const double* from, double* to) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

// The dictionary name of the group an entity's link names; false when the
// linked object is no group or its name was removed.
bool FindGroupName(const int64_t* linked, CString& strName) {
  KelRbHolder list(gcdbEntGet(linked));
  gds_name self = {0, 0};
  // The entity's own name (item -1) is taken before the type item 0 is reached. The list is read
  // only up to that type item, so the answer rests on the first type found.
  for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
    if (rb->restype == -1) {
      self[0] = rb->resval.rlname[0];
      self[1] = rb->resval.rlname[1];
      continue;
    }
    if (rb->restype != 0) continue;
    if (!rb->resval.rstring || wcscmp(rb->resval.rstring, L"GROUP") != 0) return false;

    gds_name dictionary = {0, 0};
    if (gcdbNamedObjDict(dictionary) != RTNORM) return false;
    KelRbHolder groups(gcdbDictSearch(dictionary, L"ACAD_GROUP"));
    // The group dictionary lists each group as a name item 3 followed by an object item 350, and a
    // pair matches when its object is the linked one. Each step reads the item after the current
    // one, so the loop stops one item before the end.
    for (resbuf* entry = groups.Get(); entry && entry->rbnext; entry = entry->rbnext) {
      resbuf* value = entry->rbnext;
      if (entry->restype == 3 && value->restype == 350 && NameEquals(value->resval.rlname, self)) {
        strName = entry->resval.rstring ? entry->resval.rstring : L"";
        return !strName.IsEmpty();
      }
    }
    return false;
  }
  return false;
}

}  // namespace

CKelARXConst::CKelARXConst() : m_ptCorner1{0.0, 0.0, 0.0}, m_ptCorner2{0.0, 0.0, 0.0}, m_ptBase{0.0, 0.0, 0.0} {}

int CKelARXConst::PickWallLines(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine* pLines, int nCapacity,
                                CString& strGroup) {
  return Pick(pszMode, arrLayers, pLines, nCapacity, &strGroup);
}

int CKelARXConst::PickWallLinesNoGroup(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine* pLines,
                                       int nCapacity) {
  return Pick(pszMode, arrLayers, pLines, nCapacity, nullptr);
}

int CKelARXConst::Pick(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine* pLines, int nCapacity,
                       CString* pGroup) {
  SetTargetLayers(arrLayers);

  wchar_t chMode = pszMode ? pszMode[0] : L'\0';
  double ptFirst[3] = {0.0, 0.0, 0.0};
  KelSelectionHolder selection;
  // Either letter case selects a mode, and a null or empty mode falls to the last branch and
  // returns -1.
  if (chMode == L'C' || chMode == L'c') {
    if (gcedGetPoint(nullptr, KELARX_PROMPT_CORNER1, ptFirst) != RTNORM) return -1;
    double ptSecond[3] = {ptFirst[0], ptFirst[1], ptFirst[2]};
    // A cancelled second corner cancels the pick: the window is not the user's.
    if (gcedGetCorner(ptFirst, KELARX_PROMPT_CORNER2, ptSecond) != RTNORM) return -1;
    if (m_arrTargetLayers.IsEmpty()) {
      Print(KELARX_MSG_NO_TARGET_LAYER);
      return 0;
    }
    // A set is marked as held only when the host filled it, and CollectWallLines reads nothing
    // from a set that is not held.
    if (gcedSSGet(L"c", ptFirst, ptSecond, nullptr, selection.Set()) == RTNORM) selection.Hold();
    CopyPoint(ptSecond, m_ptCorner2);
  } else if (chMode == L'P' || chMode == L'p') {
    if (gcedGetPoint(nullptr, KELARX_PROMPT_BASE, ptFirst) != RTNORM) return -1;
    CopyPoint(ptFirst, m_ptBase);
    if (gcedSSGet(nullptr, ptFirst, nullptr, nullptr, selection.Set()) == RTNORM) selection.Hold();
    // Mode P has no second corner, so any corner left by an earlier window pick is cleared. With
    // no target layers this mode still reaches CollectWallLines and finds nothing, because
    // IsTargetLayer rejects every layer.
    m_ptCorner2[0] = m_ptCorner2[1] = m_ptCorner2[2] = 0.0;
  } else {
    return -1;
  }
  CopyPoint(ptFirst, m_ptCorner1);

  return CollectWallLines(selection.Set(), selection.IsHeld(), pLines, nCapacity, pGroup);
}

int CKelARXConst::PickWallLinesInWindow(const double ptCorner1[3], const double ptCorner2[3],
                                        const CStringArray& arrLayers, KelWallLine* pLines, int nCapacity) {
  SetTargetLayers(arrLayers);
  if (m_arrTargetLayers.IsEmpty()) {
    Print(KELARX_MSG_NO_TARGET_LAYER);
    return 0;
  }
  KelSelectionHolder selection;
  if (gcedSSGet(L"c", ptCorner1, ptCorner2, nullptr, selection.Set()) == RTNORM) selection.Hold();
  CopyPoint(ptCorner1, m_ptCorner1);
  CopyPoint(ptCorner2, m_ptCorner2);
  return CollectWallLines(selection.Set(), selection.IsHeld(), pLines, nCapacity, nullptr);
}

int CKelARXConst::CollectWallLines(gds_namep ss, bool bHeld, KelWallLine* pLines, int nCapacity, CString* pGroup) {
  LONG n = 0;
  // An unheld set, a failed length query or a count outside 0..KEL_PICK_MAX is read as empty.
  if (!bHeld || gcedSSLength(ss, &n) != RTNORM || n < 0 || n > KEL_PICK_MAX) n = 0;
  // Without an array nothing can be kept, but the entities are still read and skipped types are
  // still printed.
  if (!pLines || nCapacity < 0) nCapacity = 0;

  int nWritten = 0;
  // Example: with capacity 2 and three target LINEs, two records are written, the third is read
  // but dropped, and 2 is returned.
  for (LONG i = 0; i < n; ++i) {
    gds_name ent = {0, 0};
    if (gcedSSName(ss, i, ent) != RTNORM) continue;
    KelRbHolder list(gcdbEntGet(ent));

    // The record is zeroed for each entity, so a field whose item is missing stays zero. Items 8
    // and 10 reach the record only when they come before the end point 11 that stores it.
    KelWallLine line = {};
    CString strLineGroup;
    for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
      bool bEnd = false;
      switch (rb->restype) {
        case 0: {
          LPCWSTR pszType = rb->resval.rstring ? rb->resval.rstring : L"";
          if (wcscmp(pszType, L"LWPOLYLINE") == 0) {
            gcutPrintf(KELARX_MSG_SKIP_PLINE);
            bEnd = true;
          } else if (wcscmp(pszType, L"MLINE") == 0) {
            gcutPrintf(KELARX_MSG_SKIP_MLINE);
            bEnd = true;
          } else if (wcscmp(pszType, L"LINE") != 0) {
            gcutPrintf(KELARX_MSG_SKIP_OTHER, pszType);
            bEnd = true;
          }
          break;
        }
        case 8:
          if (!IsTargetLayer(rb->resval.rstring)) {
            bEnd = true;
          } else {
            KelCopyText(line.szLayer, 256, rb->resval.rstring);
          }
          break;
        case 10:
          CopyPoint(rb->resval.rpoint, line.ptStart);
          break;
        case 11:
          CopyPoint(rb->resval.rpoint, line.ptEnd);
          // A whole wall line: kept while the caller's array has room, and
          // only a kept wall line reports its group.
          if (nWritten < nCapacity) {
            pLines[nWritten++] = line;
            if (pGroup && pGroup->IsEmpty() && !strLineGroup.IsEmpty()) *pGroup = strLineGroup;
          }
          bEnd = true;
          break;
        case 330:
          // The group is looked up only while the caller wants one and has none yet, and at most
          // once per entity.
          if (pGroup && pGroup->IsEmpty() && strLineGroup.IsEmpty()) FindGroupName(rb->resval.rlname, strLineGroup);
          break;
        default:
          break;
      }
      if (bEnd) break;
    }
  }
  return nWritten;
}

void CKelARXConst::SetTargetLayers(const CStringArray& arrLayers) { m_arrTargetLayers.Copy(arrLayers); }

bool CKelARXConst::IsTargetLayer(LPCWSTR pszName) {
  if (!pszName) return false;
  for (INT_PTR i = 0; i < m_arrTargetLayers.GetSize(); ++i) {
    // The whole layer name is compared exactly, and a null name never matches.
    if (m_arrTargetLayers[i] == pszName) return true;
  }
  return false;
}

void CKelARXConst::SetBasePoint(const double pt[3]) { CopyPoint(pt, m_ptBase); }

void CKelARXConst::GetBasePoint(double pt[3]) { CopyPoint(m_ptBase, pt); }

int CKelARXConst::GetWindowCorners(double ptCorner1[3], double ptCorner2[3]) {
  int nResult = gcedGetPoint(nullptr, KELARX_PROMPT_CORNER1, ptCorner1);
  if (nResult != RTNORM) return nResult;
  gcedGetCorner(ptCorner1, KELARX_PROMPT_CORNER2, ptCorner2);
  return RTNORM;
}
