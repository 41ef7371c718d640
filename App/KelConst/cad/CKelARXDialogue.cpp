/*
 * Wraps the host's command-line prompts for points, distances, angles and text, and stores and
 * reads back a fitting record in the extended data of one entity of a drawn detail.
 * WriteFittingRecord selects the entities around m_ptPreIns, chooses a carrier and stores
 * FormatRecordStrings' strings under m_strAppName. ReadFittingRecord does the reverse: it picks a
 * detail, finds the group description naming its application, and sets the bounds from the group's
 * member points. It then gathers the extended data at the pick point and applies the record lines
 * only after every check passes.
 */
#include "CKelARXDialogue.h"

#include <vector>

#include "CKelARXSystem.h"
#include "CKelARXXData.h"
#include "KelARXHost.h"
#include "KelARXMessages.h"
#include "gchost.h"

CKelARXDialogue::CKelARXDialogue()
    : m_ptPreBase{0.0, 0.0, 0.0},
      m_ptBoundsMin{0.0, 0.0, 0.0},
      m_ptBoundsMax{0.0, 0.0, 0.0},
      m_dPreMove(0.0),
      m_ptPreInd{0.0, 0.0, 0.0},
      m_ptPreIns{0.0, 0.0, 0.0},
      m_nPreSide(0),
      m_ptPick{0.0, 0.0, 0.0},
      m_dPreObjAng(0.0),
      m_nPreOpSt(0),
      m_ptPreBreakS{0.0, 0.0, 0.0},
      m_ptPreBreakE{0.0, 0.0, 0.0} {}

CKelARXDialogue::~CKelARXDialogue() {}

int CKelARXDialogue::Print(LPCWSTR pszText) {
  gcutPrintf(L"\n\n%s", pszText ? pszText : L"");
  return RTNORM;
}

int CKelARXDialogue::GetString(LPCWSTR pszPrompt, CString& strOut) {
  CString strPrompt = CString(L"\n\n") + (pszPrompt ? pszPrompt : L"");
  wchar_t szAnswer[512] = {0};
  // The answer is copied out only on 5100, so on any other result strOut keeps its value. Answers
  // are limited by the 512-character buffer.
  int nResult = gcedGetString(1, strPrompt, szAnswer, 512);
  if (nResult == RTNORM) strOut = szAnswer;
  return nResult;
}

int CKelARXDialogue::GetPoint(double ptOut[3], LPCWSTR pszPrompt) {
  LPCWSTR pszShown = (pszPrompt && *pszPrompt) ? pszPrompt : KELARX_PROMPT_POINT;
  double pt[3] = {ptOut[0], ptOut[1], ptOut[2]};
  int nResult = gcedGetPoint(nullptr, pszShown, pt);
  if (nResult == RTNORM) {
    ptOut[0] = pt[0];
    ptOut[1] = pt[1];
    ptOut[2] = pt[2];
  }
  return nResult;
}

int CKelARXDialogue::GetPointFromBase(const double ptBase[3], CString& strPrompt, double ptOut[3]) {
  strPrompt = KELARX_PROMPT_DIST;
  return gcedGetPoint(ptBase, strPrompt, ptOut);
}

int CKelARXDialogue::GetDist(const double ptBase[3], CString& strPrompt, double& dOut) {
  strPrompt = KELARX_PROMPT_DIST;
  return gcedGetDist(ptBase, strPrompt, &dOut);
}

int CKelARXDialogue::GetAngle(const double ptBase[3], CString& strPrompt, double& dOut) {
  strPrompt = KELARX_PROMPT_ANGLE;
  return gcedGetAngle(ptBase, strPrompt, &dOut);
}

int CKelARXDialogue::GetOrient(const double ptBase[3], CString& strPrompt, double& dOut) {
  strPrompt = KELARX_PROMPT_ANGLE;
  return gcedGetOrient(ptBase, strPrompt, &dOut);
}

int CKelARXDialogue::GetCorner(const double ptBase[3], double ptOut[3]) {
  gcedGetCorner(ptBase, KELARX_PROMPT_CORNER2, ptOut);
  return RTNORM;
}

namespace {

// A margin in drawing units. WriteFittingRecord looks this far each way around the insertion
// point, and ReadFittingRecord widens the found bounds by it.
const int kDetailGrow = 10;

// The extents points of one group member: items 10 up to and including the first 11.
void AddMemberPoints(const gds_name member, std::vector<OdGePoint3d>& points) {
  KelRbHolder list(gcdbEntGet(member));
  for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
    if (rb->restype != 10 && rb->restype != 11) continue;
    // z is dropped, so the bounds are plane bounds. A LINE yields its start and end; an entity
    // with many 10 items yields every vertex up to the first 11.
    points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], 0.0);
    if (rb->restype == 11) break;
  }
}

// The pick point of a given entity: a circle's centre moved by its radius
// along x, the middle of another curve; false for anything else.
bool PointOnEntity(gds_const_namep entity, double pt[3]) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, entity) != eOk) return false;
  OdDbObject* pObject = nullptr;
  if (oddbOpenOdDbObject(pObject, id, OdDb::kForRead) != eOk || !pObject) return false;
  bool bDone = false;
  OdGePoint3d p;
  // Once the open has succeeded, the object opened for reading is closed on every path below.
  if (OdDbCircle* pCircle = OdDbCircle::cast(pObject)) {
    p = pCircle->center();
    // A circle gives the point of its circumference at angle 0: centre (5,5) with radius 2 gives
    // (7,5).
    p.x += pCircle->radius();
    bDone = true;
  } else if (OdDbCurve* pCurve = OdDbCurve::cast(pObject)) {
    double dEndParam = 0.0;
    double dLength = 0.0;
    // The length is measured from the start to the end parameter, and half of it gives the point
    // halfway along the curve.
    bDone = pCurve->getEndParam(dEndParam) == eOk && pCurve->getDistAtParam(dEndParam, dLength) == eOk &&
            pCurve->getPointAtDist(dLength / 2.0, p) == eOk;
  }
  pObject->close();
  if (!bDone) return false;
  pt[0] = p.x;
  pt[1] = p.y;
  pt[2] = p.z;
  return true;
}

// Types E25 to E27 and H11 to H13 have no template: their fitting is drawn by code.
bool IsCodeDrawnType(const CString& strType) {
  if (strType.GetLength() < 2) return false;
  // Example: "E26" reads 26 and counts, while "H3" reads 3 and does not. _wtoi stops at the first
  // non-digit, so "E25A" reads 25.
  int nNumber = _wtoi(strType.Mid(1));
  return (strType[0] == L'E' && nNumber >= 25) || (strType[0] == L'H' && nNumber >= 11);
}

// Whether an entity belongs to a group of the detail: a group described by the
// detail's application name.
bool IsMemberOfDetail(const gds_name ent, const CString& strApp) {
  if (strApp.IsEmpty()) return false;
  KelRbHolder list(gcdbEntGet(ent));
  for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
    if (rb->restype != 330) continue;
    // Every owner link (330) of the entity is followed. Any description item 300 of the linked
    // object that equals the application name makes the entity a member.
    KelRbHolder group(gcdbEntGet(rb->resval.rlname));
    for (resbuf* item = group.Get(); item; item = item->rbnext)
      if (item->restype == 300 && item->resval.rstring && strApp == item->resval.rstring) return true;
  }
  return false;
}

}  // namespace

int CKelARXDialogue::WriteFittingRecord() {
  CStringArray arrStrings;
  FormatRecordStrings(arrStrings);

  KelSetShortVar(L"PICKSTYLE", 0);

  // Example: insertion point (100,50) gives the window from (90,40) to (110,60), with z set to 0.
  double pt1[3] = {m_ptPreIns[0] - kDetailGrow, m_ptPreIns[1] - kDetailGrow, 0.0};
  double pt2[3] = {m_ptPreIns[0] + kDetailGrow, m_ptPreIns[1] + kDetailGrow, 0.0};
  KelSelectionHolder selection;
  if (gcedSSGet(L"c", pt1, pt2, nullptr, selection.Set()) == RTNORM) selection.Hold();

  long n = selection.CappedLength();
  // Fewer than two entities ends with a message and 0, before any carrier is looked for.
  if (n < 2) {
    gcutPrintf(KELARX_MSG_RECORD_FAIL1);
    return 0;
  }

  gds_name carrier = {0, 0};
  bool bFound = false;
  for (long i = 0; i < n && !bFound; ++i) {
    gds_name ent = {0, 0};
    if (gcedSSName(selection.Set(), i, ent) != RTNORM) continue;
    KelRbHolder list(gcdbEntGet(ent));
    // Only the first layer item of each entity is compared, since the inner loop breaks after it
    // whether it matched or not. The first entity on the fitting layer becomes the carrier.
    for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
      if (rb->restype != 8) continue;
      if (rb->resval.rstring && m_strFitting == rb->resval.rstring) {
        carrier[0] = ent[0];
        carrier[1] = ent[1];
        bFound = true;
      }
      break;
    }
  }
  // A fitting drawn by code stands on the wall and frame layers, never on the
  // fitting layer: its record goes on the first entity of the detail itself.
  if (!bFound && IsCodeDrawnType(m_strDialogType)) {
    for (long i = 0; i < n && !bFound; ++i) {
      gds_name ent = {0, 0};
      if (gcedSSName(selection.Set(), i, ent) != RTNORM || !IsMemberOfDetail(ent, m_strAppName)) continue;
      carrier[0] = ent[0];
      carrier[1] = ent[1];
      bFound = true;
    }
  }
  if (!bFound) {
    gcutPrintf(KELARX_MSG_RECORD_FAIL2);
    return 0;
  }

  OdDbObjectId id;
  if (oddbGetObjectId(id, carrier) != eOk) {
    gcutPrintf(KELARX_MSG_OBJECT_ID);
    return 0;
  }
  OdDbObject* pObject = nullptr;
  if (oddbOpenOdDbObject(pObject, id, OdDb::kForRead) != eOk) {
    gcutPrintf(KELARX_MSG_OBJECT_OPEN);
    return 0;
  }
  if (!pObject) {
    gcutPrintf(KELARX_MSG_OBJECT_XDATA);
    return 0;
  }

  // The application name is registered before the data is attached. The list starts with a 1001
  // item holding the name, followed by one 1000 item per record string; this is the form
  // HasRecordItemCodes checks on reading.
  gcdbRegApp(m_strAppName);
  resbuf* pHead = KelNewStringRb(1001, m_strAppName);
  KelRbHolder list(pHead);
  resbuf* pTail = pHead;
  for (INT_PTR i = 0; i < arrStrings.GetSize(); ++i) pTail = pTail->rbnext = KelNewStringRb(1000, arrStrings[i]);

  // A record that could not be stored is reported, so that an edit is taken back.
  bool bStored = pObject->upgradeOpen() == eOk && pObject->setXData(list.Get()) == eOk;
  // The object is closed whether or not the write succeeded.
  pObject->close();
  if (!bStored) {
    gcutPrintf(KELARX_MSG_RECORD_FAIL3);
    return 0;
  }
  return 1;
}

int CKelARXDialogue::ReadFittingRecord(gds_const_namep entity) {
  double ptPick[3] = {0.0, 0.0, 0.0};
  if (!entity) {
    gds_name picked = {0, 0};
    int nResult = gcedEntSel(KELARX_PROMPT_PICK_DETAIL, picked, ptPick);
    if (nResult == RTCAN) return RTCAN;
    if (nResult != RTNORM) return RTERROR;
  } else if (!PointOnEntity(entity, ptPick)) {
    return RTERROR;
  }

  m_ptPick[0] = ptPick[0];
  m_ptPick[1] = ptPick[1];
  m_ptPick[2] = 0.0;

  double ptAt[3] = {ptPick[0], ptPick[1], 0.0};
  KelSelectionHolder selection;
  // The selection is made at the pick point, so every entity there is read, not only the one
  // picked.
  if (gcedSSGet(L"", ptAt, nullptr, nullptr, selection.Set()) == RTNORM) selection.Hold();
  long n = selection.CappedLength();

  CString strApp;
  std::vector<OdGePoint3d> points;
  for (long i = 0; i < n; ++i) {
    gds_name ent = {0, 0};
    if (gcedSSName(selection.Set(), i, ent) != RTNORM) continue;
    KelRbHolder list(gcdbEntGet(ent));
    resbuf* pLink = list.Get();
    while (pLink && pLink->restype != 330) pLink = pLink->rbnext;
    if (!pLink) continue;

    KelRbHolder group(gcdbEntGet(pLink->resval.rlname));
    for (resbuf* rb = group.Get(); rb; rb = rb->rbnext) {
      // A non-empty description other than the frame's names the record's application; when
      // several groups have one, the last one read wins.
      if (rb->restype == 300) {
        if (rb->resval.rstring && rb->resval.rstring[0] && wcscmp(rb->resval.rstring, KELARX_FRAME_DESCRIPTION) != 0)
          strApp = rb->resval.rstring;
      } else if (rb->restype == 340) {
        AddMemberPoints(rb->resval.rlname, points);
      }
    }
  }

  // Each extreme is set from the first point and then widened. With no member points they stay at
  // 9999999 and 0, which gives bounds from (9999989, 9999989) to (10, 10).
  double dMinX = 9999999.0, dMinY = 9999999.0, dMaxX = 0.0, dMaxY = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const OdGePoint3d& p = points[i];
    if (i == 0 || p.x < dMinX) dMinX = p.x;
    if (i == 0 || p.y < dMinY) dMinY = p.y;
    if (i == 0 || p.x > dMaxX) dMaxX = p.x;
    if (i == 0 || p.y > dMaxY) dMaxY = p.y;
  }
  // The bounds and the pick point are set even when the record is later rejected.
  m_ptBoundsMin[0] = dMinX - kDetailGrow;
  m_ptBoundsMin[1] = dMinY - kDetailGrow;
  m_ptBoundsMin[2] = 0.0;
  m_ptBoundsMax[0] = dMaxX + kDetailGrow;
  m_ptBoundsMax[1] = dMaxY + kDetailGrow;
  m_ptBoundsMax[2] = 0.0;

  CKelARXXData xdata;
  bool bDamaged = false;
  for (long i = 0; i < n; ++i) {
    gds_name ent = {0, 0};
    OdDbObjectId id;
    if (gcedSSName(selection.Set(), i, ent) != RTNORM || oddbGetObjectId(id, ent) != eOk) {
      gcutPrintf(KELARX_MSG_OBJECT_ID);
      return RECORD_ERR_OBJECT_ID;
    }
    OdDbObject* pObject = nullptr;
    if (oddbOpenOdDbObject(pObject, id, OdDb::kForRead) != eOk) {
      gcutPrintf(KELARX_MSG_OBJECT_OPEN);
      return RECORD_ERR_OPEN;
    }
    if (!pObject) {
      gcutPrintf(KELARX_MSG_OBJECT_NONE);
      continue;
    }
    KelRbHolder data(pObject->xData(strApp));
    // An entity with an empty list for the application passes this check, since the list has
    // nothing to contradict; only a list with other item codes marks the record damaged.
    if (!HasRecordItemCodes(data.Get())) bDamaged = true;
    xdata.ResBufToStrings(data.Get());
    pObject->close();
  }
  selection.Free();

  // Strings without one record line are no record: nothing is taken from them.
  bool bAnyRecordLine = false;
  for (INT_PTR i = 0; i < xdata.m_arrStrings.GetSize() && !bAnyRecordLine; ++i)
    bAnyRecordLine = IsRecordLine(xdata.m_arrStrings[i]) != FALSE;
  if (!bAnyRecordLine) return RECORD_ERR_NO_DATA;
  // A damaged record is no record: redrawn from it the detail would move.
  if (bDamaged || !IsSoundPlacement(xdata.m_arrStrings) || !HasSoundDimensions(xdata.m_arrStrings))
    return RECORD_ERR_NO_DATA;

  // This is reached only after every check, so a failing record changes no member. Lines are
  // applied in order, so a key given twice ends with its last value, the same line the checks
  // read.
  for (INT_PTR i = 0; i < xdata.m_arrStrings.GetSize(); ++i) ApplyRecordLine(xdata.m_arrStrings[i]);
  return 1;
}
