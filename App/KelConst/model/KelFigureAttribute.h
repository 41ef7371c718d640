// Drawing attributes of a template figure: layer key ("DEFPOINTS" for
// construction figures, else a digit string the drawers map to a layer),
// linetype (empty: the layer's), and two values nothing interprets.
#pragma once

#include "afx.h"

class KelFigureAttribute : public CObject {
  DECLARE_SERIAL(KelFigureAttribute)

 public:
  KelFigureAttribute() : m_nIntValue(0), m_dRealValue(0.0) {}
  KelFigureAttribute(const CString& layer, const CString& lineType, int intValue, double realValue)
      : m_strLayer(layer), m_strLineType(lineType), m_nIntValue(intValue), m_dRealValue(realValue) {}
  KelFigureAttribute(const KelFigureAttribute& o) : CObject() { *this = o; }
  KelFigureAttribute& operator=(const KelFigureAttribute& o);

  CString GetLayer() const { return m_strLayer; }
  // The layer key without a copy, for comparisons in loops.
  const CString& GetLayerRef() const { return m_strLayer; }
  CString GetLineType() const { return m_strLineType; }
  int GetIntValue() const { return m_nIntValue; }
  double GetRealValue() const { return m_dRealValue; }
  void SetLayer(CString layer) { m_strLayer = layer; }
  void SetLineType(CString lineType) { m_strLineType = lineType; }
  void SetIntValue(int v) { m_nIntValue = v; }
  void SetRealValue(double v) { m_dRealValue = v; }

  void Serialize(CArchive& ar) override;

 private:
  CString m_strLayer;
  CString m_strLineType;
  int m_nIntValue;
  double m_dRealValue;
};
