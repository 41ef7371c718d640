// One detail of a type G fitting, by the step list of type F with the jamb
// of type G and its own breaks and frame pieces.
#pragma once

#include "CKelCSDrawFrame.h"

class CKelCSDrawTypeG : public CKelCSDrawFrame {
 public:
  CKelCSDrawTypeG() = default;
  ~CKelCSDrawTypeG() override = default;

  int Draw(CString& wallGroup, int nEdit) override;
  void CalcFrameDepth() override;
  void CalcDimensions() override;
  int BreakWalls1() override;
  int BreakWalls2() override;
  double BodyDistance(int i);
  double JambDistance(int i);
  int DrawFrameLines(CKelARXGroup& group) override;
  int DrawFarLine(CKelARXGroup& group);
  int DrawInnerLine(CKelARXGroup& group, int j);
  int DrawBox(CKelARXGroup& group, int j);
  int DrawBoxLine(CKelARXGroup& group);
  int DrawReturn(CKelARXGroup& group);
  int DrawBodyEdge(CKelARXGroup& group);
  int DrawBodyLine(CKelARXGroup& group);
  void SetFitBase() override;

  double m_dExcess = 0.0;
  double m_dL2Offset = 0.0;
  double m_dBodyRest = 0.0;
  double m_dJamb = 0.0;
  double m_dGFrame = 0.0;
  double m_dG = 0.0;
  double m_dT6 = 0.0;
  CKelCSDrawFit m_fit;
  CKelCSDrawFrameLine m_frameLine;
  double m_dDepthExtra = 0.0;

 private:
  double Depth() { return ParamValue(L"N1") + m_dDepthExtra; }
  // Breaks line i and takes the frame points of the opening from it.
  void BreakAndMark(int i, double dBack, double dAhead);
};
