// Host commands on objects (select, move, rotate, block, explode, break,
// erase), and the editing of wall lines: cutting one open at a fitting and
// joining the cut pieces again.
#pragma once

#include "CKelARX.h"
#include "afx.h"

// A working record of MergeCollinearLines.
struct MergeLine {
  double start[3];
  double end[3];
  wchar_t layer[256];
  // -2 untouched, -1 absorbed, 0 or more: the record whose start this line takes.
  int nTarget;
  double dAngle;
  // The record whose end a survivor takes: a piece behind it may reach
  // farther than its own end when it holds this one wholly.
  int nEndFrom;
};

class CKelARXObject : public CKelARX {
 public:
  CKelARXObject() = default;
  virtual ~CKelARXObject() = default;

  // Each gives 5100 when the host completed the command and -5001 otherwise.
  int SelectAtPoint(const double pt[3]);
  int SelectCrossing(const double p1[3], const double p2[3]);
  int SelectGroup(LPCWSTR pszName);
  int MoveAtPoint(const double p1[3], const double p2[3]);
  int MoveGroup(LPCWSTR pszName, const double p1[3], const double p2[3]);
  int RotateGroup(LPCWSTR pszName, const double ptBase[3], double dAngleDeg);
  int RotateAtPoint(const double ptPick[3], const double ptBase[3], double dAngleDeg);
  int BlockWindow(const double p1[3], const double p2[3]);
  int BlockGroup(const double ptBase[3], LPCWSTR pszName);
  int InsertBlock();
  int ExplodeWindow(const double p1[3], const double p2[3]);
  int BreakWindow(const double p1[3], const double p2[3], const double p3[3], const double p4[3]);
  int EraseAtPoint(const double pt[3]);
  int EraseWindow(LPCWSTR pszMode, const double p1[3], const double p2[3]);

  // Trims or splits every model-space LINE from p1 to p2 at the break points; 5100.
  int BreakLine(const double p1[3], const double p2[3], const double ptA[3], const double ptB[3]);
  // Joins the collinear pieces of lines on the layers of m_arrLayerNames
  // inside the crossing window, however many objects it crosses: 1 when
  // done, -5001 when the zoom failed, the crossing objects could not be
  // counted or a piece could not be joined, 5100 without a working database.
  int MergeCollinearLines(const double ptCorner1[3], const double ptCorner2[3]);
  // 0 within 1e-4, 1 above, -1 below, -2 exactly on the edge of the band.
  int CompareTol(double a, double b);
  bool HasLayerName(LPCWSTR pszName);
  // Orders the points by their x in the current coordinate system.
  void SortPointsByUcsX(double (*pPoints)[3], int nCount);

  CStringArray m_arrLayerNames;

 protected:
  // Which records of a merge are absorbed and whose start each survivor takes.
  void AssignMergeTargets(MergeLine* pLines, int nCount);
};
