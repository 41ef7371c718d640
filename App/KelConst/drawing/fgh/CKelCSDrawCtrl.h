// The inputs of one F/G/H detail and what the type drawers need before they
// draw: the user's picks for a new detail (or the stored placement of an
// edited one), the wall-line analysis, the wall alignment and the parameter
// table.
#pragma once

#include "CKelARXConst.h"
#include "CKelARXIF.h"
#include "CKelCSCommon.h"
#include "KelDrawRecords.h"
#include "afx.h"

// One wall line of the detail, with its position in pick order.
struct IndexedWallLine {
  wchar_t szLayer[256];
  double ptStart[3];
  double ptEnd[3];
  int nIndex;
};

// Start and end of a wall line as picked, in world coordinates.
struct PickedWallLine {
  double ptStart[3];
  double ptEnd[3];
};

// Results of the input steps.
const int CSIN_NO_BASE = -1;
const int CSIN_NO_WALLS = -2;
const int CSIN_NOT_PARALLEL = -3;
const int CSIN_NO_DISTANCE = -4;
const int CSIN_NO_DIRECTION = -5;
const int CSIN_NO_HEIGHT = -6;
const int CSIN_NO_MEMORY = -7;

// The pick buffer of the engine: a detail takes at most this many wall lines.
const int KELCS_MAX_WALLS = 100;

class CKelCSDrawCtrl : public CKelCSCommon {
  DECLARE_DYNAMIC(CKelCSDrawCtrl)

 public:
  CKelCSDrawCtrl();
  ~CKelCSDrawCtrl() override;
  CKelCSDrawCtrl(const CKelCSDrawCtrl&) = delete;
  CKelCSDrawCtrl& operator=(const CKelCSDrawCtrl&) = delete;

  // 0, or a failure code from -10 to -15 in the type drawers.
  virtual int Draw(CString& wallGroup, int nEdit);
  virtual void CalcFrameDepth();

  int InputNew(CString& wallGroup);
  int InputStored();
  double PickHeight();
  // Tells the user that a measured or computed size, distance or point is
  // not finite or beyond the drawing bound; answers dResult.
  double RefuseValue(double dResult);
  int CheckParallel();
  static double NormaliseAngle(double dDegrees, int nWrap);
  double DefaultMoveDistance();
  int BuildParameterTable();
  double ParamValue(CString strName);
  ParameterEntry* GetParameterTable() { return m_params; }
  static void OrientWallLines(IndexedWallLine* pWalls, int nCount);
  static void OrientWallLinesX(IndexedWallLine* pWalls, int nCount);
  int AlignToWall();
  int AlignToWallStored();
  static int CompareWallLines(const void* a, const void* b);

  CKelARXConst m_const;
  double m_ptBase[3];
  int m_nWallCount;
  IndexedWallLine* m_pWalls;
  PickedWallLine* m_pWallCoords;
  double m_dMove;
  double m_ptDirection[3];
  double m_dFrameDepth;
  double m_dAlignAngle1;
  double m_dAlignAngle2;
  double m_dRotateDeg;
  double m_dMoveAngle;
  double m_ptFitOrigin[3];
  int m_nDirSign;
  int m_nFlipDir;
  int m_nParams;
  CKelARXIF m_arxif;
  ParameterEntry m_params[KEL_FGH_PARAMS];

  int m_nType;
  int m_nNumber;
  int m_nFinish;
  int m_nMirror;
  int m_nScreen;
  int m_nLWin;
  CString m_strH, m_strH1, m_strD, m_strD1, m_strD2, m_strW1, m_strW2, m_strL, m_strL1, m_strL2, m_strL3, m_strL4;
  CString m_strL5, m_strL6, m_strT1, m_strT2, m_strT3, m_strT4, m_strT5, m_strT6, m_strG, m_strN1, m_strN2;
  CString m_strFitLayer, m_strFrameLayer1, m_strFrameLayer2;
  CStringArray m_arrLayers;
  CStringArray m_arrWallLayers;
  CStringArray m_arrFitUnlocked;
  CStringArray m_arrFitThawed;
  CStringArray m_arrFrameUnlocked;
  CStringArray m_arrFrameThawed;
  CString m_strGroupName;
  DetailPlacement m_placement;

 protected:
  // Steps 4 to 7 of the input: the wall arrays from the picked lines,
  // oriented and checked for parallel lines.
  int TakeWallLines(const KelWallLine* pLines, int nCount, bool bShowMessage);
  // Both wall alignments; bStoredSide takes the side from the placement.
  int Align(bool bStoredSide);
  void ReleaseWalls();
  void AppendParameter(LPCWSTR pszName, double dValue);
};
