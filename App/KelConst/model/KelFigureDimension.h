// A dimension of the template; its text is a plain number or a parameter
// expression.
#pragma once

#include "KelFigure.h"

class KelFigureDimension : public KelFigure {
  DECLARE_SERIAL(KelFigureDimension)

 public:
  KelFigureDimension();
  KelFigureDimension(const KelFigureDimension& o) : KelFigure(o) { *this = o; }
  // Copies the dimension's own members only, not the figure part.
  KelFigureDimension& operator=(const KelFigureDimension& o);

  CString GetText() const { return m_strText; }
  void SetText(CString text) { m_strText = text; }
  // Every character an ASCII digit (true for the empty text).
  BOOL IsNumericText() const;
  double GetValue1() const { return m_dValue1; }
  void SetValue1(double v) { m_dValue1 = v; }
  double GetValue2() const { return m_dValue2; }
  void SetValue2(double v) { m_dValue2 = v; }
  int GetIntValue() const { return m_nIntValue; }
  void SetIntValue(int v) { m_nIntValue = v; }
  const KelCoordinate& GetFirstPoint() const { return m_first; }
  void SetFirstPoint(KelCoordinate p) { m_first = p; }
  const KelCoordinate& GetSecondPoint() const { return m_second; }
  void SetSecondPoint(KelCoordinate p) { m_second = p; }

  void Serialize(CArchive& ar) override;

 private:
  KelCoordinate m_first, m_second;
  double m_dValue1, m_dValue2;
  int m_nIntValue;
  CString m_strText;
};
