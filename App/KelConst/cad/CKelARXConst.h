// The facade with a wall-line picker: finds the LINEs of the wall layers in
// a window or at a point, and the group a picked wall line belongs to.
#pragma once

#include "CKelARXIF.h"
#include "KelWallLine.h"

class CKelARXConst : public CKelARXIF {
 public:
  CKelARXConst();
  virtual ~CKelARXConst() = default;

  // Mode "C": a crossing window from two prompted corners; "P": what lies at
  // a prompted base point. Writes at most nCapacity records and returns how
  // many it wrote; -1 for a cancelled prompt or another mode, 0 when mode C
  // has no target layer. strGroup receives the name of the first group that
  // a picked wall line belongs to, when it is still empty.
  int PickWallLines(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine* pLines, int nCapacity,
                    CString& strGroup);
  int PickWallLinesNoGroup(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine* pLines, int nCapacity);
  // The same filter on a given crossing window, without prompts.
  int PickWallLinesInWindow(const double ptCorner1[3], const double ptCorner2[3], const CStringArray& arrLayers,
                            KelWallLine* pLines, int nCapacity);

  // The capacity is taken from the caller's array.
  template <int N>
  int PickWallLines(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine (&lines)[N], CString& strGroup) {
    return PickWallLines(pszMode, arrLayers, lines, N, strGroup);
  }
  template <int N>
  int PickWallLinesNoGroup(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine (&lines)[N]) {
    return PickWallLinesNoGroup(pszMode, arrLayers, lines, N);
  }
  template <int N>
  int PickWallLinesInWindow(const double ptCorner1[3], const double ptCorner2[3], const CStringArray& arrLayers,
                            KelWallLine (&lines)[N]) {
    return PickWallLinesInWindow(ptCorner1, ptCorner2, arrLayers, lines, N);
  }

  void SetTargetLayers(const CStringArray& arrLayers);
  bool IsTargetLayer(LPCWSTR pszName);
  void SetBasePoint(const double pt[3]);
  void GetBasePoint(double pt[3]);
  // Prompts for two window corners: 5100, or the first prompt's result.
  int GetWindowCorners(double ptCorner1[3], double ptCorner2[3]);

  double m_ptCorner1[3];
  double m_ptCorner2[3];
  CStringArray m_arrTargetLayers;
  double m_ptBase[3];

 private:
  int Pick(LPCWSTR pszMode, const CStringArray& arrLayers, KelWallLine* pLines, int nCapacity, CString* pGroup);
  // Records the wall lines of a selection set; the number written.
  int CollectWallLines(gds_namep ss, bool bHeld, KelWallLine* pLines, int nCapacity, CString* pGroup);
};
