// Draws one detail from the values of an accepted sheet. The drivers build
// one controller per command run, fill its input fields before every detail
// and call Draw (a new detail placed on screen) or Redraw (an edited detail
// at its stored placement). Types A, C and E are drawn by the controller's
// own frame and figure drawers; types F, G and H are handed to a drawer of
// the type.
#pragma once

#include "CKelARXIF.h"
#include "KelDrawArch.h"
#include "KelDrawFrame.h"
#include "KelDrawLine.h"
#include "KelDrawRecords.h"
#include "KelManager.h"
#include "KelObject.h"
#include "afx.h"

class CKelCSDrawCtrl;

class KelDrawCtrl : public KelObject {
 public:
  KelDrawCtrl();
  ~KelDrawCtrl() override;

  bool Draw(CString& wallGroup);
  bool Redraw();
  void SelectMode();
  int BuildParameterList();
  CString PrmFileName();
  bool RestoreLayers();
  void ReleaseManager();
  double PickWidth();
  static double MinWhole(double a, double b);
  static double MaxWhole(double a, double b);
  static double Difference(double a, double b);

  // Hand-over of types F, G and H.
  void CopyToSectionDrawer(CKelCSDrawCtrl* pDrawer);
  void CopyFromSectionDrawer(CKelCSDrawCtrl* pDrawer);
  void CopyPlacementToSectionDrawer(CKelCSDrawCtrl* pDrawer);

  CKelARXIF m_arxif;
  KelManager* m_pManager;
  KelDrawLine m_lineDrawer;
  KelDrawArch m_arcDrawer;
  KelDrawFrame m_frame;
  CString m_strPrmDir;
  int m_nType;
  int m_nNumber;
  int m_nFinish;
  int m_nMirror;
  int m_nScreen;
  int m_nLWin;
  CStringArray m_arrLayers;
  CStringArray m_arrWallLayers;
  CString m_strW, m_strW1, m_strW2, m_strH, m_strL, m_strL1, m_strH1, m_strH2, m_strL2;
  CString m_strN, m_strD, m_strG, m_strC, m_strT1, m_strT2, m_strT3, m_strT4, m_strT5;
  CStringArray m_arrParamList;
  ParameterEntry m_params[KEL_ACE_PARAMS];
  CStringArray m_arrFitUnlocked;
  CStringArray m_arrFitThawed;
  CStringArray m_arrFrameUnlocked;
  CStringArray m_arrFrameThawed;
  CString m_strGroupName;
  DetailPlacement m_placement;
  CString m_strD1, m_strD2, m_strL3, m_strL4, m_strL5, m_strL6, m_strT6, m_strN1, m_strN2;

 private:
  // Draw and Redraw of types A, C and E: a new placement when pWallGroup is
  // given, the stored one otherwise.
  bool DrawFitting(CString* pWallGroup);
  // Draw and Redraw of types F, G and H (4, 5, 6).
  bool DrawSection(CString& wallGroup);
  bool RedrawSection();
};
