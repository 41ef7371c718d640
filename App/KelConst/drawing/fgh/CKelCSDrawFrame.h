// The structural body of the wall for the F/G/H type drawers, and what the
// three drawers share: points of the detail's own frame, the wall-line
// break, the frame chains and the step list of one detail.
#pragma once

#include <array>
#include <initializer_list>

#include "CKelARXGroup.h"
#include "CKelCSDrawCtrl.h"
#include "CKelCSDrawFigure.h"
#include "CKelCSDrawFit.h"

// A point of the wall-aligned system (x, y).
typedef std::array<double, 2> CSPoint;

// Results of a type drawer.
const int CSDRAW_OK = 0;
const int CSDRAW_NO_INPUT = -10;
const int CSDRAW_NO_ALIGN = -11;
const int CSDRAW_NO_TEMPLATE = -12;
const int CSDRAW_NO_BREAK = -13;
const int CSDRAW_NO_FRAME = -14;
const int CSDRAW_NO_FIT = -15;

class CKelCSDrawFrame : public CKelCSDrawCtrl {
  DECLARE_DYNAMIC(CKelCSDrawFrame)

 public:
  CKelCSDrawFrame();
  ~CKelCSDrawFrame() override = default;

  void FindBody();
  int FindBodyGap(int nCount, const IndexedWallLine* pWalls);
  void OrderCutPoints(const double ptStart[3], const double ptEnd[3], double ptA[3], double ptB[3]);
  void ResetToPickedLine(double ptStart[3], double ptEnd[3], double ptA[3], double ptB[3], int i);

  int m_nBodyIndex;
  CString m_strFirstWallLayer;
  CString m_strBodyWallLayer;
  CString m_strLastWallLayer;
  double m_dWallThickness;
  double m_dBodyThickness;
  double m_dFinishThickness;
  double m_ptFrame[15][2];
  double m_ptFitBase[3];

 protected:
  // The drawer's own parts of the step list.
  virtual void SetFitBase();
  virtual void CalcDimensions() {}
  virtual int BreakWalls1() { return 1; }
  virtual int BreakWalls2() { return 1; }
  virtual int DrawFrameLines(CKelARXGroup& /*group*/) { return 0; }

  // The step list of one templated detail, from input to named group.
  int DrawSteps(CString& wallGroup, int nEdit, wchar_t chType, CKelCSDrawFit& fit, CKelCSDrawFrameLine& frameLine);
  // Snap and blips off, the input, the frame depth and the wall alignment: 0, -10 or -11.
  int InputAndAlign(CString& wallGroup, int nEdit);
  // One named group of both temporary groups, the layer lists handed back, world coordinates.
  int FinishDetail(CKelARXGroup& group, CKelCSDrawFit& fit, CKelCSDrawFrameLine& frameLine);
  // O := R + dOut * out, and the placement's insertion point.
  void PlaceFitBase(double dOut);

  // Directions of the detail as polar angles: ahead, into the wall, out of it, back.
  double AheadAngle() const;
  double InAngle() const;
  double OutAngle() const;
  double BackAngle() const;
  // The point a ahead of and c into the wall from the fit base point.
  CSPoint At(double a, double c) const;
  CSPoint Along(const CSPoint& from, double dAngle, double dDistance) const;
  CSPoint Frame(int i) const { return {m_ptFrame[i][0], m_ptFrame[i][1]}; }
  void SetFrame(int i, const CSPoint& pt);
  // The crossing of line p1-p2 with wall line i; p1 when they do not cross.
  CSPoint CrossWall(const CSPoint& p1, const CSPoint& p2, int i) const;
  static CSPoint Crossing(const CSPoint& p1, const CSPoint& p2, const CSPoint& q1, const CSPoint& q2);
  double WallY(int i) const { return m_pWalls[i].ptStart[1]; }
  // Cuts wall line i from dBack behind to dAhead ahead of the fit base;
  // F1 and F2 are the cut points in the line's own order.
  void BreakWallLine(int i, double dBack, double dAhead, CSPoint& ptF1, CSPoint& ptF2);
  // One frame chain through the points: 0, -3, -4 or -5.
  int Chain(CKelCSDrawFrameLine& frameLine, const CString& strLayer, CKelARXGroup& group,
            std::initializer_list<CSPoint> points);
};
