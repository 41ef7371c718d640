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

 protected:
  // Steps shared by the line and the arc: the upper-cased layer key (empty
  // or not), whether it names DEFPOINTS, and the layer of a key.
  static CString UpperKey(const KelFigureAttribute& attribute);
  static CString LayerOfKey(CString& key, const CStringArray& layers);
  // Makes the layer current and usable and sets the linetype on the facade:
  // FIGRET_OK or a failure code; unlocked and thawed name the layer when this
  // call unlocked or thawed it, else are empty.
  static int PrepareLayer(CKelARXIF* pFacade, const CString& layer, const CString& lineType, CString& unlocked,
                          CString& thawed);
  // Grows the extents unless the value lies inside them by the whole-unit rule.
  static void GrowExtents(double x, double y, double& minX, double& minY, double& maxX, double& maxY);
};
