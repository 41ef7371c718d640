/*
 * Implements the dimension's construction, its own-member assignment, the all-digit text test and
 * its archive form. Serialize writes the figure part first, then both values, the integer and the
 * text, then both points, and loading reads the same order.
 */
#include "KelFigureDimension.h"

IMPLEMENT_SERIAL(KelFigureDimension, KelFigure, 0)

KelFigureDimension::KelFigureDimension() : KelFigure(0, 0), m_dValue1(0), m_dValue2(0), m_nIntValue(0) {}

KelFigureDimension& KelFigureDimension::operator=(const KelFigureDimension& o) {
  m_first = o.m_first;
  m_second = o.m_second;
  m_dValue1 = o.m_dValue1;
  m_dValue2 = o.m_dValue2;
  m_nIntValue = o.m_nIntValue;
  m_strText = o.m_strText;
  return *this;
}

BOOL KelFigureDimension::IsNumericText() const {
  // "12" passes; "1.5" or "-3" fails at the first non-digit.
  for (int i = 0; i < m_strText.GetLength(); ++i)
    if (m_strText[i] < L'0' || m_strText[i] > L'9') return FALSE;
  return TRUE;
}

void KelFigureDimension::Serialize(CArchive& ar) {
  KelFigure::Serialize(ar);
  if (ar.IsStoring())
    ar << m_dValue1 << m_dValue2 << m_nIntValue << m_strText;
  else
    ar >> m_dValue1 >> m_dValue2 >> m_nIntValue >> m_strText;
  m_first.Serialize(ar);
  m_second.Serialize(ar);
}
