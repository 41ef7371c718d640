/*
 * Creates entities in the working drawing's model space and drives the host's "-group" command.
 * Entities built here go through AppendToModelSpace. It appends the entity, adds the style
 * extended data, records the new entity in m_idLast, m_handleLast and m_szHandle, and takes layer
 * and linetype from m_szLayer and m_szLinetype. Arcs from AddMarkedArc and text from the host's
 * "_text" command get their marker data afterwards through MarkLastEntity, which reads the
 * drawing's last entity. The group wrappers share m_bGroupCreated: the first GroupWindow or
 * GroupLast creates the group named by m_szGroupName and later calls add to it, until ExplodeGroup
 * or MergeGroups clears the flag.
 */
#include "CKelARXFigure.h"

#include <cmath>

#include "KelARXHost.h"
#include "KelARXMessages.h"
#include "gchost.h"

namespace {

OdGePoint3d ToPoint(const double p[3]) { return OdGePoint3d(p[0], p[1], p[2]); }

// Ends the caller's hold on an entity: closed when it is in the drawing, deleted otherwise.
void ReleaseEntity(OdDbEntity* pEntity) {
  if (!pEntity) return;
  // After a failed append the entity has no database and is deleted here; after a successful one
  // AppendToModelSpace left it open, and it is closed instead.
  if (pEntity->isDBRO())
    pEntity->close();
  else
    delete pEntity;
}

// Sends "-group" with one option and a group name and no closing empty input; ExplodeGroup and
// MergeGroups pass "e".
int GroupCommand(LPCWSTR pszOption, LPCWSTR pszName) {
  return gcedCommand(RTSTR, L"-group", RTSTR, pszOption, RTSTR, pszName, 0);
}

}  // namespace

// The empty linetype lets ApplyDefaultLinetype fill it on the first append. The group name stays
// empty until SetDefaultGroupName or a caller sets it.
CKelARXFigure::CKelARXFigure() : m_bGroupCreated(0) {
  m_szLayer[0] = L'\0';
  m_szGroupName[0] = L'\0';
  m_szHandle[0] = L'\0';
  m_szLinetype[0] = L'\0';
}

CKelARXFigure::~CKelARXFigure() {}

// Order matters: every step before the append that fails leaves the entity outside the drawing, so
// the caller's release deletes it. From the append on, the entity stays in the drawing even if a
// later step gives -1.
int CKelARXFigure::AppendToModelSpace(OdDbEntity* pEntity, LPCWSTR pszLayer) {
  if (!pEntity) {
    gcedAlert(KELARX_MSG_NO_MEMORY_LINE);
    return 6;
  }

  // Colour index 256 is set before the database is touched; a refusal gives -1 with nothing
  // appended.
  if (pEntity->setColorIndex(256) != eOk) return -1;

  OdDbDatabase* pDb = KelWorkingDatabase();
  OdDbBlockTable* pTable = nullptr;
  if (!pDb || pDb->getSymbolTable(pTable, OdDb::kForRead) != eOk || !pTable) return -1;

  OdDbBlockTableRecord* pModel = nullptr;
  OdResult es = pTable->getAt(ODDB_MODEL_SPACE, pModel, OdDb::kForWrite);
  // The block table is closed before the lookup result is checked, so no failure path leaves it
  // open.
  pTable->close();
  if (es != eOk || !pModel) return -1;
  OdDbObjectId idNew;
  es = pModel->appendOdDbEntity(idNew, pEntity);
  pModel->close();
  if (es != eOk) return -1;
  m_idLast = idNew;

  ApplyStyleData(pEntity);

  // The handle text, cut to 256 characters, is what GetLastHandle later returns.
  m_handleLast = m_idLast.handle();
  KelCopyText(m_szHandle, 256, KelHandleText(m_handleLast));

  ApplyDefaultLinetype();
  // The linetype result is not checked; only the layer step below decides between RTNORM and -1.
  pEntity->setLinetype(m_szLinetype);

  // A null layer name is passed on as an empty string.
  return pEntity->setLayer(pszLayer ? pszLayer : L"") == eOk ? RTNORM : -1;
}

// Without data for the style application, a fresh list is built: application name, style name,
// "{", 1070 287, 1070 1, "}". With data, the 1000 entry holding the style name is searched for,
// and the list is written back even when it is absent.
void CKelARXFigure::ApplyStyleData(OdDbEntity* pEntity) {
  KelRbHolder list(pEntity->xData(KELARX_APP_STYLE));
  if (!list.Get()) {
    resbuf* rb = KelNewStringRb(1001, KELARX_APP_STYLE);
    resbuf* tail = rb;
    tail = tail->rbnext = KelNewStringRb(1000, KELARX_STYLE_NAME);
    tail = tail->rbnext = KelNewStringRb(1002, L"{");
    tail = tail->rbnext = KelNewShortRb(1070, 287);
    tail = tail->rbnext = KelNewShortRb(1070, 1);
    tail->rbnext = KelNewStringRb(1002, L"}");
    list.Reset(rb);
    pEntity->setXData(list.Get());
    return;
  }

  resbuf* pStyle = nullptr;
  for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
    if (rb->restype == 1000 && rb->resval.rstring && wcscmp(rb->resval.rstring, KELARX_STYLE_NAME) == 0) {
      pStyle = rb;
      break;
    }
  }
  if (pStyle) {
    resbuf* pPrev = pStyle;
    for (resbuf* rb = pStyle->rbnext; rb; pPrev = rb, rb = rb->rbnext) {
      // A 287 found later than the entry straight after the style name counts as an existing
      // override. For example, name, "{", 287, 0 sets the 0 to 1.
      bool bOverride = rb->restype == 1070 && rb->resval.rint == 287;
      bool bClose = rb->restype == 1002 && rb->resval.rstring && wcscmp(rb->resval.rstring, L"}") == 0;
      if (bOverride && pPrev != pStyle) {
        // The value after the override code becomes 1070 1, whatever it was.
        resbuf* pValue = rb->rbnext;
        resbuf* pNew = KelNewShortRb(1070, 1);
        if (pValue) {
          pNew->rbnext = pValue->rbnext;
          pValue->rbnext = nullptr;
          odutRelRb(pValue);
        }
        rb->rbnext = pNew;
        break;
      }
      // At the closing "}", or at a 287 directly after the name, the pair 287, 1 is spliced in
      // before that entry. For example, name, "{", "}" becomes name, "{", 287, 1, "}".
      if (bClose || bOverride) {
        resbuf* pPair = KelNewShortRb(1070, 287);
        pPair->rbnext = KelNewShortRb(1070, 1);
        pPair->rbnext->rbnext = rb;
        pPrev->rbnext = pPair;
        break;
      }
    }
  }
  pEntity->setXData(list.Get());
}

// The marker is set before the append so it enters the drawing with the line. The append result is
// ignored, and RTNORM is always returned.
int CKelARXFigure::AddLine(const double p1[3], const double p2[3]) {
  OdDbLine* pLine = new OdDbLine(ToPoint(p1), ToPoint(p2));
  KelRbHolder marker(BuildMarkerList());
  pLine->setXData(marker.Get());
  AppendToModelSpace(pLine, m_szLayer);
  ReleaseEntity(pLine);
  return RTNORM;
}

int CKelARXFigure::AddLines(const double (*pPoints)[3], int nCount) {
  // n points give n-1 joined lines, all sharing one marker list; 4 points give 3 lines, and fewer
  // than 2 add nothing.
  if (!pPoints || nCount < 2) return RTNORM;
  KelRbHolder marker(BuildMarkerList());
  for (int i = 0; i + 1 < nCount; ++i) {
    OdDbLine* pLine = new OdDbLine(ToPoint(pPoints[i]), ToPoint(pPoints[i + 1]));
    pLine->setXData(marker.Get());
    AppendToModelSpace(pLine, m_szLayer);
    ReleaseEntity(pLine);
  }
  return RTNORM;
}

int CKelARXFigure::AddArc(const double ptCenter[3], double dRadius, double dStartAngle, double dEndAngle) {
  OdDbArc* pArc = new OdDbArc(ToPoint(ptCenter), dRadius, dStartAngle, dEndAngle);
  KelRbHolder marker(BuildMarkerList());
  pArc->setXData(marker.Get());
  AppendToModelSpace(pArc, m_szLayer);
  ReleaseEntity(pArc);
  return RTNORM;
}

// Angles come from atan2, so they lie in (-pi, pi]. The radius is the distance to ptStart, and
// ptEnd only gives a direction. Example: centre (0,0), start (1,0), end (0,2) gives radius 1 and
// angles 0 to pi/2.
int CKelARXFigure::AddArcByPoints(const double ptCenter[3], const double ptStart[3], const double ptEnd[3]) {
  double dStart = std::atan2(ptStart[1] - ptCenter[1], ptStart[0] - ptCenter[0]);
  double dEnd = std::atan2(ptEnd[1] - ptCenter[1], ptEnd[0] - ptCenter[0]);
  return AddMarkedArc(ptCenter, Distance2D(ptCenter, ptStart), dStart, dEnd);
}

// The end angle is start plus sweep. Example: start (0,1) about (0,0) with sweep pi/2 gives pi/2
// to pi.
int CKelARXFigure::AddArcBySweep(const double ptCenter[3], const double ptStart[3], double dSweep) {
  double dStart = std::atan2(ptStart[1] - ptCenter[1], ptStart[0] - ptCenter[0]);
  return AddMarkedArc(ptCenter, Distance2D(ptCenter, ptStart), dStart, dStart + dSweep);
}

// No marker is set before the append; it is added afterwards to whatever the drawing reports as
// its last entity. A failed append gives RTERROR and skips the marker.
int CKelARXFigure::AddMarkedArc(const double ptCenter[3], double dRadius, double dStartAngle, double dEndAngle) {
  OdDbArc* pArc = new OdDbArc(ToPoint(ptCenter), dRadius, dStartAngle, dEndAngle);
  int nResult = AppendToModelSpace(pArc, m_szLayer);
  ReleaseEntity(pArc);
  if (nResult != RTNORM) return RTERROR;
  MarkLastEntity();
  return RTNORM;
}

int CKelARXFigure::AddCircle(const double ptCenter[3], double dRadius) {
  OdDbCircle* pCircle = new OdDbCircle;
  pCircle->setDatabaseDefaults();
  pCircle->setCenter(ToPoint(ptCenter));
  pCircle->setRadius(dRadius);
  KelRbHolder marker(BuildMarkerList());
  pCircle->setXData(marker.Get());
  delete pCircle;
  return RTNORM;
}

// The marker is put on the drawing's last entity before the closing empty input is sent. When the
// command fails, RTERROR is returned and neither follows.
int CKelARXFigure::AddText(const double ptInsert[3], double dHeight, double dRotation, LPCWSTR pszText) {
  int nResult = gcedCommand(RTSTR, L"_text", RT3DPOINT, ptInsert, RTREAL, dHeight, RTREAL, dRotation, RTSTR,
                            pszText ? pszText : L"", 0);
  if (nResult != RTNORM) return RTERROR;
  MarkLastEntity();
  gcedCommand(RTSTR, L"", 0);
  return RTNORM;
}

// Unlike AppendToModelSpace, this sets no colour, style data, layer or linetype and does not touch
// m_idLast. The entity stays open for the caller.
int CKelARXFigure::AppendEntity(OdDbEntity* pEntity, OdDbObjectId& idOut) {
  OdDbDatabase* pDb = KelWorkingDatabase();
  if (!pDb) return 124;
  OdDbBlockTable* pTable = nullptr;
  OdResult es = pDb->getSymbolTable(pTable, OdDb::kForRead);
  if (es != eOk) return es;
  OdDbBlockTableRecord* pModel = nullptr;
  es = pTable->getAt(ODDB_MODEL_SPACE, pModel, OdDb::kForWrite);
  pTable->close();
  if (es != eOk) return es;
  es = pModel->appendOdDbEntity(idOut, pEntity);
  pModel->close();
  return es;
}

resbuf* CKelARXFigure::BuildMarkerList() { return KelBuildMarkerList(); }

// Every failing step returns silently, leaving the entity unmarked.
void CKelARXFigure::MarkLastEntity() {
  gds_name ent = {0, 0};
  if (gcdbEntLast(ent) != RTNORM) return;
  OdDbObjectId id;
  if (oddbGetObjectId(id, ent) != eOk) return;
  OdDbObject* pObject = nullptr;
  if (oddbOpenOdDbObject(pObject, id, OdDb::kForWrite) != eOk || !pObject) return;
  KelRbHolder marker(BuildMarkerList());
  pObject->setXData(marker.Get());
  pObject->close();
}

// Only records the layer that later Add calls pass to AppendToModelSpace, cut to 512 characters;
// always 0.
int CKelARXFigure::SetLayer(LPCWSTR pszName) {
  KelCopyText(m_szLayer, 512, pszName);
  return 0;
}

void CKelARXFigure::SetDefaultGroupName() { KelCopyText(m_szGroupName, 512, KELARX_DEFAULT_GROUP); }

// Fills in the default only when no linetype is set, so a linetype a caller has chosen is kept
// across appends.
void CKelARXFigure::ApplyDefaultLinetype() {
  if (m_szLinetype[0] == L'\0') KelCopyText(m_szLinetype, 256, KELARX_LINETYPE_BYLAYER);
}

void CKelARXFigure::GetLastHandle(wchar_t* pszOut, int nSize) { KelCopyText(pszOut, nSize, m_szHandle); }

void CKelARXFigure::OwnerHandleOfNewLine(wchar_t* pszOut, int nSize, const double p1[3], const double p2[3]) {
  OdDbLine line(ToPoint(p1), ToPoint(p2));
  KelCopyText(pszOut, nSize, KelHandleText(line.ownerId()));
}

int CKelARXFigure::GroupWindow(const double p1[3], const double p2[3]) {
  if (!m_bGroupCreated) {
    int nResult = gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, m_szGroupName, RTSTR, L"", RTSTR, L"w", RT3DPOINT,
                              p1, RT3DPOINT, p2, RTSTR, L"", 0);
    // The flag is set whatever the command returned, so the next call adds to the group rather
    // than creating it.
    m_bGroupCreated = 1;
    return nResult;
  }
  return gcedCommand(RTSTR, L"-group", RTSTR, L"a", RTSTR, m_szGroupName, RTSTR, L"w", RT3DPOINT, p1, RT3DPOINT, p2,
                     RTSTR, L"", 0);
}

int CKelARXFigure::GroupLast() {
  if (!m_bGroupCreated) {
    int nResult =
        gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, m_szGroupName, RTSTR, L"", RTSTR, L"L", RTSTR, L"", 0);
    m_bGroupCreated = 1;
    return nResult;
  }
  return gcedCommand(RTSTR, L"-group", RTSTR, L"a", RTSTR, m_szGroupName, RTSTR, L"L", RTSTR, L"", 0);
}

// Clearing the flag makes the next GroupWindow or GroupLast create m_szGroupName afresh.
int CKelARXFigure::ExplodeGroup(LPCWSTR pszName) {
  int nResult = GroupCommand(L"e", pszName);
  m_bGroupCreated = 0;
  return nResult;
}

// Creates pszName from the members of both groups, then explodes both. The two explode results are
// ignored; only the create result is returned.
int CKelARXFigure::MergeGroups(LPCWSTR pszName, LPCWSTR pszGroupA, LPCWSTR pszGroupB) {
  int nResult = gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, pszName, RTSTR, L"", RTSTR, L"g", RTSTR, pszGroupA,
                            RTSTR, L"g", RTSTR, pszGroupB, RTSTR, L"", 0);
  GroupCommand(L"e", pszGroupA);
  GroupCommand(L"e", pszGroupB);
  m_bGroupCreated = 0;
  return nResult;
}
