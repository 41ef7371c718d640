// Drawers that turn one result figure of a recomputed template into a
// drawing entity on the layer of its key.
#pragma once

#include "CKelARXGroup.h"
#include "CKelARXIF.h"
#include "KelFigure.h"
#include "KelFigureAttribute.h"
#include "KelObject.h"
#include "afx.h"

// Results of a figure drawer.
const int FIGRET_OK = 0;
const int FIGRET_SKIP_LINE = 1;
const int FIGRET_SKIP_ARC = 2;
const int FIGRET_LINE_FAILED = -1;
const int FIGRET_ARC_FAILED = -2;
const int FIGRET_LAYER_FAILED = -3;
const int FIGRET_UNLOCK_FAILED = -4;
const int FIGRET_THAW_FAILED = -5;

class KelDrawFigure : public KelObject {
 public:
  KelDrawFigure() = default;
  ~KelDrawFigure() override = default;
  virtual int Draw(KelFigure* pFigure);

  double m_dX = 0.0;
  double m_dY = 0.0;
  double m_dRotation = 0.0;
};
