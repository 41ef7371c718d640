// The F/G/H engine's drawers of single entities: one line or one arc of a
// recomputed template, and a chain of frame lines through computed points.
// Points are in the wall-aligned coordinate system and become world
// coordinates just before each entity is created.
#pragma once

#include "CKelARXGroup.h"
#include "CKelARXIF.h"
#include "CKelCSCommon.h"
#include "KelFigure.h"
#include "KelFigureArc.h"
#include "KelFigureAttribute.h"
#include "KelFigureLine.h"
#include "afx.h"

// Results of a figure drawer.
const int CSFIG_OK = 0;
const int CSFIG_SKIP_LINE = 1;
const int CSFIG_SKIP_ARC = 2;
const int CSFIG_LINE_FAILED = -1;
const int CSFIG_ARC_FAILED = -2;
const int CSFIG_LAYER_FAILED = -3;
const int CSFIG_UNLOCK_FAILED = -4;
const int CSFIG_THAW_FAILED = -5;

// A frame chain holds at most this many points.
const int KELCS_MAX_CHAIN = 50;

class CKelCSDrawFigure : public CKelCSCommon {
 public:
  CKelCSDrawFigure();
  ~CKelCSDrawFigure() override = default;

  virtual int Draw(KelFigure* pFigure);

  int SelectLayer(CString strKey);
  void SelectLinetype(CString strLinetype);
  // Adds the layers the last selection unlocked or thawed, each name once.
  void RememberLayers();
  int UnlockLayer(LPCWSTR pszName);
  int ThawLayer(LPCWSTR pszName);
  void SetBasePoint(const double pt[2]);
  void SetFacade(CKelARXIF* pFacade) { m_pFacade = pFacade; }
  void OffsetY(double dValue, double& dOut, int nMode);

  KelFigureAttribute m_attr;
  CString m_strLayerCode;
  CString m_strLinetype;
  CString m_strUnlocked;
  CString m_strThawed;
  double m_dBaseX;
  double m_dBaseY;
  CStringArray m_arrUnlocked;
  CStringArray m_arrThawed;
  CStringArray m_arrLayers;
  CKelARXIF* m_pFacade;

 protected:
  // The layer of a template key: "1" to "3" address the drawing layers,
  // anything else layer "0".
  CString LayerOfKey(CString strKey);
  // World coordinates of a point of the wall-aligned system.
  void ToWorld(const double ptIn[3], double ptOut[3]);
  // Appends a marked line on the facade's current layer: its host result.
  int AppendLine(const double ptStart[3], const double ptEnd[3]);
};

class CKelCSDrawLine : public CKelCSDrawFigure {
 public:
  int Draw(KelFigure* pFigure) override;
};

class CKelCSDrawArch : public CKelCSDrawFigure {
 public:
  int Draw(KelFigure* pFigure) override;
};

class CKelCSDrawFrameLine : public CKelCSDrawFigure {
 public:
  CKelCSDrawFrameLine();

  // Lines through q, p[0], ..., p[n-2] on the layer, each added to the group.
  int DrawPolyline(const double (*pPoints)[2], int nCount, const double ptFirst[2], CString strLayer,
                   CKelARXGroup& group);
  void GetLastHandle(wchar_t* pszBuffer);

  wchar_t m_szLastHandle[512];
};
