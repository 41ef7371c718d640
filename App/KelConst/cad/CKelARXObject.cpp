#include "CKelARXObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KelARXHost.h"
#include "KelARXMessages.h"
#include "KelWallLine.h"
#include "gchost.h"

namespace {

const double kPi = 3.141592653589793;

int NormalResult(int nResult) { return nResult == RTNORM ? RTNORM : RTERROR; }

OdGePoint3d PlanPoint(const double p[3]) { return OdGePoint3d(p[0], p[1], 0.0); }

bool SameOrClose(double a, double b) { return a == b || std::fabs(a - b) < 1e-4; }

// Two bearings in [0, 2 pi) alike, a full turn apart included: a line whose
// end lies a hair below its start reads just short of 2 pi, yet runs the
// way of a line at 0.
bool SameBearing(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 2.0 * kPi);
  return a == b || d < 1e-4 || 2.0 * kPi - d < 1e-4;
}

// Model space open for writing, or null (and nothing left open).
OdDbBlockTableRecord* OpenModelSpaceForWrite() {
  OdDbDatabase* pDb = KelWorkingDatabase();
  if (!pDb) return nullptr;
  OdDbBlockTable* pTable = nullptr;
  if (pDb->getSymbolTable(pTable, OdDb::kForRead) != eOk || !pTable) return nullptr;
  OdDbBlockTableRecord* pModel = nullptr;
  if (pTable->getAt(ODDB_MODEL_SPACE, pModel, OdDb::kForWrite) != eOk) pModel = nullptr;
  pTable->close();
  return pModel;
}

// Appends the entities of model space that may lie on the segment a-b (its
// ends within the point tolerance included), from the drawing's spatial
// index rather than a walk of the whole drawing; false when they cannot be had.
bool AddEntitiesNear(OdDbBlockTableRecord* pModel, const double a[3], const double b[3],
                     std::vector<OdDbObjectId>& ids) {
  const double tol = 2.0 * OdGeContext::gTol.equalPoint();
  const OdGePoint3d lo(std::min(a[0], b[0]) - tol, std::min(a[1], b[1]) - tol, 0.0);
  const OdGePoint3d hi(std::max(a[0], b[0]) + tol, std::max(a[1], b[1]) + tol, 0.0);
  std::vector<OdDbObjectId> near;
  if (pModel->entityIdsMeeting(lo, hi, near) != eOk) return false;
  ids.insert(ids.end(), near.begin(), near.end());
  return true;
}

enum BreakAction { kNothing, kTrimStart, kTrimEnd, kSplit };

// A break point as far from one end as the line is long lies on the other
// end: it counts as beyond it, so that no split makes a copy of the line.
BreakAction ChooseBreak(double m, double dAa, double dAb, double dBa, double dBb) {
  if (dAa >= m && dAb >= m) return kNothing;
  if (dAa >= m && dAb < m) return kTrimStart;
  if (dAa < m && dAb >= m) return kTrimEnd;
  if (dBa >= m && dBb >= m) return kNothing;
  if (dBa >= m && dBb < m) return kTrimStart;
  if (dBa < m && dBb >= m) return kTrimEnd;
  return kSplit;
}

}  // namespace

int CKelARXObject::SelectAtPoint(const double pt[3]) {
  return NormalResult(gcedCommand(RTSTR, L"_select", RT3DPOINT, pt, RTSTR, L"", 0));
}

int CKelARXObject::SelectCrossing(const double p1[3], const double p2[3]) {
  return NormalResult(gcedCommand(RTSTR, L"_select", RTSTR, L"c", RT3DPOINT, p1, RT3DPOINT, p2, RTSTR, L"", 0));
}

int CKelARXObject::SelectGroup(LPCWSTR pszName) {
  return NormalResult(gcedCommand(RTSTR, L"_select", RTSTR, L"g", RTSTR, pszName, RTSTR, L"", 0));
}

int CKelARXObject::MoveAtPoint(const double p1[3], const double p2[3]) {
  return NormalResult(
      gcedCommand(RTSTR, L"_move", RT3DPOINT, p1, RTSTR, L"", RT3DPOINT, p1, RT3DPOINT, p2, RTSTR, L"", 0));
}

int CKelARXObject::MoveGroup(LPCWSTR pszName, const double p1[3], const double p2[3]) {
  return NormalResult(gcedCommand(RTSTR, L"_move", RTSTR, L"g", RTSTR, pszName, RTSTR, L"", RT3DPOINT, p1, RT3DPOINT,
                                  p2, RTSTR, L"", 0));
}

int CKelARXObject::RotateGroup(LPCWSTR pszName, const double ptBase[3], double dAngleDeg) {
  return NormalResult(
      gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, pszName, RTSTR, L"", RT3DPOINT, ptBase, RTANG, dAngleDeg, 0));
}

int CKelARXObject::RotateAtPoint(const double ptPick[3], const double ptBase[3], double dAngleDeg) {
  return NormalResult(gcedCommand(RTSTR, L"_rotate", RT3DPOINT, ptPick, RTSTR, L"", RT3DPOINT, ptBase, RTANG, dAngleDeg,
                                  RTSTR, L"", 0));
}

int CKelARXObject::BlockWindow(const double p1[3], const double p2[3]) {
  return NormalResult(gcedCommand(RTSTR, L"-block", RTSTR, KELARX_BLOCK_TEMP, RTSTR, L"Y", RTSTR, L"W", RT3DPOINT, p1,
                                  RT3DPOINT, p2, RTSTR, L"", 0));
}

int CKelARXObject::BlockGroup(const double ptBase[3], LPCWSTR pszName) {
  int nResult =
      gcedCommand(RTSTR, L"-block", RTSTR, pszName, RT3DPOINT, ptBase, RTSTR, L"g", RTSTR, pszName, RTSTR, L"", 0);
  if (nResult == RTNORM) gcedCommand(RTSTR, L"oops", 0);
  return NormalResult(nResult);
}

int CKelARXObject::InsertBlock() {
  return NormalResult(
      gcedCommand(RTSTR, L"-insert", RTSTR, KELARX_BLOCK_TEMP, RTSTR, L"Y", RTSTR, L"W", RTSTR, L"", 0));
}

int CKelARXObject::ExplodeWindow(const double p1[3], const double p2[3]) {
  int nResult = gcedCommand(RTSTR, L"_explode", RTSTR, L"W", RT3DPOINT, p1, RT3DPOINT, p2, 0);
  if (nResult == RTNORM) gcedCommand(0);
  return NormalResult(nResult);
}

int CKelARXObject::BreakWindow(const double p1[3], const double p2[3], const double p3[3], const double p4[3]) {
  return NormalResult(
      gcedCommand(RTSTR, L"_break", RTSTR, L"W", RT3DPOINT, p1, RT3DPOINT, p2, RT3DPOINT, p3, RT3DPOINT, p4, 0));
}

int CKelARXObject::EraseAtPoint(const double pt[3]) {
  return NormalResult(gcedCommand(RTSTR, L"_erase", RT3DPOINT, pt, RTSTR, L"", 0));
}

int CKelARXObject::EraseWindow(LPCWSTR pszMode, const double p1[3], const double p2[3]) {
  return NormalResult(gcedCommand(RTSTR, L"_erase", RTSTR, pszMode, RT3DPOINT, p1, RT3DPOINT, p2, RTSTR, L"", 0));
}

int CKelARXObject::BreakLine(const double p1[3], const double p2[3], const double ptA[3], const double ptB[3]) {
  double theta = SegmentAngle(p1, p2);
  const double* pA = (theta >= 0.0 && theta < kPi) ? p1 : p2;
  const double* pB = (theta >= 0.0 && theta < kPi) ? p2 : p1;

  double m = Distance2D(p1, p2);
  BreakAction action =
      ChooseBreak(m, Distance2D(pA, ptA), Distance2D(pA, ptB), Distance2D(pB, ptA), Distance2D(pB, ptB));
  if (action == kNothing) return RTNORM;

  OdDbBlockTableRecord* pModel = OpenModelSpaceForWrite();
  if (!pModel) return RTNORM;
  // Only lines lying where this one lies can be it; pieces split off below
  // are not among them.
  std::vector<OdDbObjectId> candidates;
  if (!AddEntitiesNear(pModel, p1, p2, candidates)) {
    pModel->close();
    return RTNORM;
  }

  const OdGePoint3d ptStart = PlanPoint(p1);
  const OdGePoint3d ptEnd = PlanPoint(p2);
  for (const OdDbObjectId& id : candidates) {
    OdDbEntity* pEntity = nullptr;
    if (oddbOpenObject(pEntity, id, OdDb::kForWrite) != eOk || !pEntity) continue;
    OdDbLine* pLine = pEntity->isA() == OdDbLine::desc() ? static_cast<OdDbLine*>(pEntity) : nullptr;
    if (pLine && pLine->startPoint().isEqualTo(ptStart, OdGeContext::gTol) &&
        pLine->endPoint().isEqualTo(ptEnd, OdGeContext::gTol)) {
      switch (action) {
        case kTrimEnd:
          pLine->setEndPoint(PlanPoint(ptA));
          break;
        case kTrimStart:
          pLine->setStartPoint(PlanPoint(ptB));
          break;
        case kSplit: {
          // The far piece is in the drawing before the line is shortened: a
          // line that cannot be split stays whole rather than lose its far part.
          OdDbLine* pPiece = new OdDbLine;
          pPiece->setDatabaseDefaults();
          pPiece->setStartPoint(PlanPoint(ptB));
          pPiece->setEndPoint(pLine->endPoint());
          if (pModel->appendOdDbEntity(pPiece) == eOk) {
            pLine->setEndPoint(PlanPoint(ptA));
            pPiece->setColorIndex(pLine->colorIndex());
            pPiece->setLayer(pLine->layer());
            pPiece->setLinetype(pLine->linetype());
            pPiece->setLinetypeScale(pLine->linetypeScale());
            pPiece->setLineWeight(pLine->lineWeight());
            pPiece->setPlotStyleName(pLine->plotStyleName());
            pPiece->setVisibility(pLine->visibility());
            pPiece->close();
          } else {
            delete pPiece;
          }
          break;
        }
        case kNothing:
          break;
      }
    }
    pEntity->close();
  }
  pModel->close();
  return RTNORM;
}

int CKelARXObject::MergeCollinearLines(const double ptCorner1[3], const double ptCorner2[3]) {
  gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
  // The group is closed and taken back only when it was opened: otherwise
  // its end and "_u" would close and take back the caller's group.
  const bool bGroup = gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0) == RTNORM;
  if (gcedCommand(RTSTR, L"_zoom", RTSTR, L"w", RT3DPOINT, ptCorner1, RT3DPOINT, ptCorner2, 0) != RTNORM) {
    // Close the group opened above so the caller's undo groups stay paired.
    if (bGroup) gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
    return RTERROR;
  }

  if (bGroup) gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
  KelSelectionHolder selection;
  if (gcedSSGet(L"c", ptCorner1, ptCorner2, nullptr, selection.Set()) == RTNORM) selection.Hold();
  if (bGroup) gcedCommand(RTSTR, L"_u", 0);

  // Every crossing object is read, however many: the records live in a
  // vector, and a join that gave up at a count would leave the wall open.
  const long n = selection.Length();
  if (n < 0) return RTERROR;
  std::vector<MergeLine> lines;
  lines.reserve(static_cast<size_t>(n));
  for (long i = 0; i < n; ++i) {
    gds_name ent = {0, 0};
    if (gcedSSName(selection.Set(), i, ent) != RTNORM) continue;
    KelRbHolder list(gcdbEntGet(ent));
    MergeLine line = {};
    for (resbuf* rb = list.Get(); rb; rb = rb->rbnext) {
      if (rb->restype == 0) {
        if (!rb->resval.rstring || wcscmp(rb->resval.rstring, L"LINE") != 0) break;
      } else if (rb->restype == 8) {
        if (!HasLayerName(rb->resval.rstring)) break;
        KelCopyText(line.layer, 256, rb->resval.rstring);
      } else if (rb->restype == 10) {
        for (int k = 0; k < 3; ++k) line.start[k] = rb->resval.rpoint[k];
      } else if (rb->restype == 11) {
        for (int k = 0; k < 3; ++k) line.end[k] = rb->resval.rpoint[k];
        lines.push_back(line);
        break;
      }
    }
  }

  AssignMergeTargets(lines.data(), static_cast<int>(lines.size()));
  selection.Free();

  if (!KelWorkingDatabase()) {
    gcutPrintf(KELARX_MSG_NO_DATABASE);
    return RTNORM;
  }

  // A join that cannot be made is reported, so that the caller can take
  // back what it erased rather than leave a wall cut open.
  bool bAnyJoin = false;
  for (const MergeLine& rec : lines) bAnyJoin = bAnyJoin || rec.nTarget != -2;
  const int nFailed = bAnyJoin ? RTERROR : 1;

  OdDbBlockTableRecord* pModel = OpenModelSpaceForWrite();
  if (!pModel) return nFailed;
  // The lines to change lie where the selected ones lie.
  std::vector<OdDbObjectId> candidates;
  bool bFound = true;
  for (const MergeLine& rec : lines)
    if (rec.nTarget != -2) bFound = bFound && AddEntitiesNear(pModel, rec.start, rec.end, candidates);
  if (!bFound) {
    pModel->close();
    return nFailed;
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<char> joined(lines.size(), 0);
  for (const OdDbObjectId& id : candidates) {
    OdDbEntity* pEntity = nullptr;
    if (oddbOpenObject(pEntity, id, OdDb::kForWrite) != eOk || !pEntity) continue;
    if (pEntity->isA() == OdDbLine::desc()) {
      OdDbLine* pLine = static_cast<OdDbLine*>(pEntity);
      const OdGePoint3d s = pLine->startPoint();
      const OdGePoint3d t = pLine->endPoint();
      const OdGePoint3d ptS(s.x, s.y, 0.0);
      const OdGePoint3d ptT(t.x, t.y, 0.0);
      for (size_t k = 0; k < lines.size(); ++k) {
        const MergeLine& rec = lines[k];
        if (!PlanPoint(rec.start).isEqualTo(ptS, OdGeContext::gTol) ||
            !PlanPoint(rec.end).isEqualTo(ptT, OdGeContext::gTol))
          continue;
        if (rec.nTarget == -1) {
          // An absorbed piece goes; leaving it as a stub would litter the drawing.
          if (pLine->erase() == eOk) joined[k] = 1;
          break;
        }
        if (rec.nTarget >= 0) {
          pLine->setStartPoint(PlanPoint(lines[rec.nTarget].start));
          pLine->setEndPoint(PlanPoint(lines[rec.nEndFrom].end));
          joined[k] = 1;
        }
      }
    }
    pEntity->close();
  }
  pModel->close();
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].nTarget != -2 && !joined[k]) return RTERROR;
  return 1;
}

void CKelARXObject::AssignMergeTargets(MergeLine* pLines, int nCount) {
  for (int k = 0; k < nCount; ++k) {
    pLines[k].nTarget = -2;
    pLines[k].dAngle = 0.0;
    pLines[k].nEndFrom = k;
  }

  // ahead[i][j]: j's start lies ahead of i's start on i's bearing.
  std::vector<char> ahead(static_cast<size_t>(nCount) * nCount, 0);
  std::vector<double> bearing(nCount, 0.0);
  for (int i = 0; i < nCount; ++i) {
    double e = SegmentAngle(pLines[i].start, pLines[i].end);
    bearing[i] = e;
    bool bVertical = CompareTol(e, kPi / 2.0) == 0 || CompareTol(e, kPi * 3.0 / 2.0) == 0;
    for (int j = 0; j < nCount; ++j) {
      bool bSameColumn = bVertical ? SameOrClose(pLines[j].start[1], pLines[i].start[1])
                                   : SameOrClose(pLines[j].start[0], pLines[i].start[0]);
      if (bSameColumn) continue;
      double o = SegmentAngle(pLines[i].start, pLines[j].start);
      if (!SameBearing(o, e)) continue;
      // Only a piece running the same way continues the line; another line
      // that merely starts on its course is left as it is.
      double ej = SegmentAngle(pLines[j].start, pLines[j].end);
      if (SameBearing(ej, e)) ahead[static_cast<size_t>(i) * nCount + j] = 1;
    }
  }

  // A piece with another ahead of it is absorbed; a piece with none ahead
  // takes the start of the rearmost piece behind it, so that a run of
  // several pieces becomes one line over the whole run.
  for (int i = 0; i < nCount; ++i) {
    for (int j = 0; j < nCount; ++j) {
      if (ahead[static_cast<size_t>(i) * nCount + j]) {
        pLines[i].nTarget = -1;
        break;
      }
    }
  }
  for (int j = 0; j < nCount; ++j) {
    if (pLines[j].nTarget == -1) continue;
    double dFarthest = -1.0;
    for (int i = 0; i < nCount; ++i) {
      if (!ahead[static_cast<size_t>(i) * nCount + j]) continue;
      double d = Distance2D(pLines[i].start, pLines[j].start);
      if (d > dFarthest) {
        dFarthest = d;
        pLines[j].nTarget = i;
        pLines[j].dAngle = bearing[i];
      }
    }
    if (pLines[j].nTarget < 0) continue;

    // The merged line ends at the farthest end of its pieces, so that a
    // piece lying wholly inside another loses none of the other's length.
    const double* from = pLines[pLines[j].nTarget].start;
    double dReach = Distance2D(from, pLines[j].end);
    for (int i = 0; i < nCount; ++i) {
      if (!ahead[static_cast<size_t>(i) * nCount + j]) continue;
      double d = Distance2D(from, pLines[i].end);
      if (d > dReach) {
        dReach = d;
        pLines[j].nEndFrom = i;
      }
    }
  }
}

int CKelARXObject::CompareTol(double a, double b) {
  if (a == b || (b - 1e-4 < a && a < b + 1e-4)) return 0;
  if (a > b + 1e-4) return 1;
  if (a < b - 1e-4) return -1;
  return -2;
}

bool CKelARXObject::HasLayerName(LPCWSTR pszName) {
  if (!pszName) return false;
  for (INT_PTR i = 0; i < m_arrLayerNames.GetSize(); ++i) {
    if (m_arrLayerNames[i] == pszName) return true;
  }
  return false;
}

void CKelARXObject::SortPointsByUcsX(double (*pPoints)[3], int nCount) {
  if (!pPoints) return;
  for (int i = 0; i < nCount; ++i) {
    for (int j = i + 1; j < nCount; ++j) {
      double wi[3] = {pPoints[i][0], pPoints[i][1], 0.0};
      double wj[3] = {pPoints[j][0], pPoints[j][1], 0.0};
      double ui[3] = {0.0, 0.0, 0.0};
      double uj[3] = {0.0, 0.0, 0.0};
      gcdbWcs2Ucs(wi, ui, 0);
      gcdbWcs2Ucs(wj, uj, 0);
      if (ui[0] > uj[0]) {
        for (int k = 0; k < 3; ++k) {
          double t = pPoints[i][k];
          pPoints[i][k] = pPoints[j][k];
          pPoints[j][k] = t;
        }
      }
    }
  }
}
