// One detail of a type F fitting: the wall lines broken open, the frame of
// the opening, the fitting from its template turned into place, and one
// named group of both.
#pragma once

#include "CKelCSDrawFrame.h"

class CKelCSDrawTypeF : public CKelCSDrawFrame {
 public:
  CKelCSDrawTypeF() = default;
  ~CKelCSDrawTypeF() override = default;

  int Draw(CString& wallGroup, int nEdit) override;
  void CalcFrameDepth() override;
  void CalcDimensions() override;
  int BreakWalls1() override;
  int BreakWalls2() override;
  double BodyDistance(int i);
  int DrawFrameLines(CKelARXGroup& group) override;
  int DrawFaceLine(CKelARXGroup& group);
  int DrawFarLine(CKelARXGroup& group);
  int DrawEndTick(CKelARXGroup& group);
  int DrawBox(CKelARXGroup& group, int j);
  int DrawBoxLine(CKelARXGroup& group);
  int DrawReturn(CKelARXGroup& group);
  int DrawBodyEdge(CKelARXGroup& group);
  int DrawBodyLine(CKelARXGroup& group);
  void SetFitBase() override;

  double m_dExcess = 0.0;
  double m_dL2Offset = 0.0;
  double m_dL2Rest = 0.0;
  double m_dBodyRest = 0.0;
  double m_dDepth = 0.0;
  double m_dGFrame = 0.0;
  double m_dG = 0.0;
  double m_dT6 = 0.0;
  double m_dL4 = 0.0;
  double m_dL5 = 0.0;
  double m_dL3Run = 0.0;
  double m_dDepthExtra = 0.0;
  CKelCSDrawFit m_fit;
  CKelCSDrawFrameLine m_frameLine;

 private:
  // Numbers whose near rectangle is a single cross line.
  bool HasCrossLine() const;
  // Breaks line i and takes the frame points of the opening from it.
  void BreakAndMark(int i, double dBack, double dAhead);
  double BackBeyondBody(int i);
};
