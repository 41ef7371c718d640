/*
 * Implements member-wise assignment of the four attribute fields and their archive form, written
 * and read in the same order: layer, linetype, integer, real.
 */
#include "KelFigureAttribute.h"

IMPLEMENT_SERIAL(KelFigureAttribute, CObject, 0)

KelFigureAttribute& KelFigureAttribute::operator=(const KelFigureAttribute& o) {
  m_strLayer = o.m_strLayer;
  m_strLineType = o.m_strLineType;
  m_nIntValue = o.m_nIntValue;
  m_dRealValue = o.m_dRealValue;
  return *this;
}

void KelFigureAttribute::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_strLayer << m_strLineType << m_nIntValue << m_dRealValue;
  else
    ar >> m_strLayer >> m_strLineType >> m_nIntValue >> m_dRealValue;
}
