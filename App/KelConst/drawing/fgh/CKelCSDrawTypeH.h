// One detail of a type H fitting. Numbers 1 to 10 follow the step list of
// type F with the values, breaks and frame pieces of type H; numbers 11 to
// 13 have no template and are drawn wholly by code.
#pragma once

#include "CKelCSDrawFrame.h"

class CKelCSDrawTypeH : public CKelCSDrawFrame {
 public:
  CKelCSDrawTypeH() = default;
  ~CKelCSDrawTypeH() override = default;

  int Draw(CString& wallGroup, int nEdit) override;
  void CalcFrameDepth() override;
  void CalcDimensions() override;
  void BreakDistances();
  double NextBack();
  double NextAhead();
  int BreakWalls1() override;
  int BreakWalls2() override;
  int DrawFrameLines(CKelARXGroup& group) override;
  int DrawAxisLine(CKelARXGroup& group);
  int DrawFarLine(CKelARXGroup& group);
  int DrawBox(CKelARXGroup& group);
  int DrawBodyLine(CKelARXGroup& group);
  int DrawCrossLine(CKelARXGroup& group, int j);
  int DrawBodyEdge(CKelARXGroup& group);
  int DrawInnerLine(CKelARXGroup& group, int j);
  int DrawReturn(CKelARXGroup& group);
  void SetFitBase() override;

  // Numbers 11 to 13, drawn without a template.
  int BreakWallsCoded();
  int DrawCodedNotch(CKelARXGroup& group);
  int DrawFitCoded(CKelARXGroup& group);
  int DrawCodedBox(CKelARXGroup& group);
  int DrawCodedDetail(CKelARXGroup& group);

  double m_dExcess = 0.0;
  double m_dBodyRest = 0.0;
  double m_dCrossNear = 0.0;
  double m_dCrossFar = 0.0;
  double m_dNotch = 0.0;
  double m_dL2Offset = 0.0;
  double m_dCodedNear = 0.0;
  double m_dCodedFar = 0.0;
  double m_dL1 = 0.0;
  double m_dL4Part = 0.0;
  double m_dL5Part = 0.0;
  double m_dT1Part = 0.0;
  double m_dT2Part = 0.0;
  double m_dT4Part = 0.0;
  double m_dT5Part = 0.0;
  double m_dT6Part = 0.0;
  double m_dW1Part = 0.0;
  double m_dW2Part = 0.0;
  double m_dD = 0.0;
  double m_dDPart = 0.0;
  double m_dStart = 0.0;
  CKelCSDrawFit m_fit;
  CKelCSDrawFrameLine m_frameLine;
  double m_dBreak[8] = {0, 0, 0, 0, 0, 0, 0, 0};

 private:
  int DrawCoded(CString& wallGroup, int nEdit);
  void BreakAndMark(int i, double dBack, double dAhead);
  // The numbers whose wall line after the body may reach the far break.
  bool InFarSet() const;
  // The wall layer of the near cross line and notch of numbers 11 to 13.
  CString CodedNearLayer() const;
};
