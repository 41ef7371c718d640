// The wall side of the A/C/E engine: placement (base point, wall lines, move
// distance, direction), the wall-line breaks and frame sections per frame
// mode, and the frame-section pieces. One frame serves every detail of a
// command run; the controller sets its inputs before each placement.
#pragma once

#include "CKelARXGroup.h"
#include "CKelARXIF.h"
#include "KelDrawRecords.h"
#include "KelObject.h"
#include "KelWallLine.h"
#include "afx.h"
#include "dbhost.h"

// Results of a placement.
const int PLACERET_OK = 0;
const int PLACERET_NO_BASE = -1;
const int PLACERET_NO_WALLS = -2;
const int PLACERET_NOT_PARALLEL = -3;
const int PLACERET_NO_DISTANCE = -4;
const int PLACERET_NO_DIRECTION = -5;

// A detail holds at most this many wall lines.
const int KEL_ACE_WALLS = 40;

// The placement's working copy of one wall line; wall-UCS coordinates after
// the UCS turn.
struct SortedWallLine {
  wchar_t szLayer[256];
  double ptStart[3];
  double ptEnd[3];
};

class KelDrawFrame : public KelObject {
 public:
  KelDrawFrame();
  ~KelDrawFrame() override;

  // Simple operations.
  void SetParameters(const ParameterEntry* params);  // copies all 40 entries
  void SetFacade(CKelARXIF* pFacade) { m_pFacade = pFacade; }
  void SetGroup(CKelARXGroup* pGroup) { m_pGroup = pGroup; }
  double ParamValue(CString name) const;
  int FindCoreGap(int count, const SortedWallLine* lines) const;
  static int CompareWallLines(const void* a, const void* b);
  double NormaliseAngle(double degrees, int wrap) const;
  void OrientWallLines(SortedWallLine* lines, int count) const;
  void WidenPair(double pt1[3], double pt2[3]) const;
  bool RestoreFrameLayers();

  // Placement.
  int PlaceInteractive(CString& wallGroup);
  int PlaceStored();

  // Frame drawers, one per frame mode group, and the wall-line breaks.
  void DrawFrameA(const double ptInsert[3], int count, SortedWallLine* lines);
  void DrawFrameC(const double ptInsert[3], int count, SortedWallLine* lines);
  void DrawFrameE(const double ptInsert[3], int count, SortedWallLine* lines);
  void DrawFrameE25(const double ptInsert[3], int count, SortedWallLine* lines);
  int BreakWallsA1(int count, SortedWallLine* lines);
  int BreakWallsA2(int count, SortedWallLine* lines);
  int BreakWallsC(int count, SortedWallLine* lines);
  int BreakWallsE1(int count, SortedWallLine* lines);
  int BreakWallsE2(int count, SortedWallLine* lines);
  int BreakWallsE25(int count, SortedWallLine* lines);

  // The one drawing primitive of the pieces: a LINE per segment.
  int DrawPolyline(const double (*points)[2], int count, const double ptFirst[2], CString layer);

  // Frame-section pieces.
  int DrawFramePiece1(const double o[3]);
  int DrawFramePiece2(const double o[3], int side);
  int DrawFramePiece3(const double o[3]);
  int DrawFramePiece4(const double o[3], int side);
  int DrawFramePiece5(const double o[3], int side);
  int DrawFramePiece6(const double o[3], int side);
  int DrawFramePiece7(const double o[3], int side, int variant);
  int DrawFacePiece1(const double o[3], int side);
  int DrawFacePiece2(const double o[3], int side);
  int DrawFacePiece3(const double p[2], int side);
  int DrawFacePiece4(const double o[3], int side);
  int DrawFacePiece5(const double p[2], int side, int count);
  int DrawBodyPiece1(const double p[2], int side);
  int DrawBodyPiece2(const double p[2], int side);
  int DrawBodyPiece3(const double o[3], int side);
  int DrawBodyPiece4(const double o[3], int side);
  int DrawLastPiece1(const double o[3], int side);
  int DrawLastPiece2(const double o[3], int side);
  int DrawEndPiece1(const double o[3], int side);
  int DrawEndPiece2(const double o[3], int side);
  int DrawFitPiece(const double o[3], int side);

  double m_ptFitOrigin[3];
  double m_dWallAngle;
  wchar_t m_szLastHandle[512];
  double m_dWallThickness;
  CKelARXIF* m_pFacade;
  CKelARXGroup* m_pGroup;
  KelWallLine m_wallLines[KEL_ACE_WALLS];
  double m_dMove;
  double m_ptDirection[3];

  // Body data of the breaks, read by the pieces.
  int m_nBodyIndex;
  double m_dDepthRest;
  double m_dBodyThickness;
  double m_dTotalThickness;
  double m_ptBodyFaceA[2];
  double m_ptBodyFaceB[2];
  double m_ptBodyFace2[2];
  double m_ptFirstCut[2];

  int m_nNumber;
  int m_nMode;
  CString m_strFitLayer;
  CString m_strFrameLayer1;
  CString m_strFrameLayer2;
  CString m_strFirstWallLayer;
  CString m_strBodyWallLayer;
  CString m_strLastWallLayer;
  CString m_strEndWallLayer;
  CStringArray m_arrWallLayers;
  double m_dBaseAngle;
  double m_dFitRotation;
  ParameterEntry m_params[KEL_ACE_PARAMS];
  CStringArray m_arrUnlocked;
  CStringArray m_arrThawed;
  DetailPlacement m_placement;
  OdDbObjectId m_idFrameGroup;
  OdDbObjectId m_idFitGroup;
};
