/*
 * Implements the base figure: member-wise assignment, the default geometry answers, the archive
 * form and the delete-all helper of the expression node array.
 */
#include "KelFigure.h"

#include "KelExpressionNode.h"

IMPLEMENT_SERIAL(KelFigure, CObject, 0)

KelFigure::KelFigure(int driven, int intValue1) : m_nType(0), m_nDriven(driven), m_nIntValue1(intValue1), m_nIntValue2(0) {}

KelFigure& KelFigure::operator=(const KelFigure& o) {
  m_attribute = o.m_attribute;
  m_nType = o.m_nType;
  m_nDriven = o.m_nDriven;
  m_nIntValue1 = o.m_nIntValue1;
  m_strValue = o.m_strValue;
  m_nIntValue2 = o.m_nIntValue2;
  return *this;
}

// Base default: every point is off the figure, whatever the tolerance.
KelPointRelation KelFigure::PointRelation(KelCoordinate, double) { return PR_OFF_LINE; }

// Leaves out untouched, so callers must fill it before calling on a plain figure.
void KelFigure::GetBaseExtents(KelFigureExtents&) {}

void KelFigure::GetCurrentExtents(KelFigureExtents&) {}

void KelFigure::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nType << m_nDriven << m_nIntValue1 << m_strValue << m_nIntValue2;
  else
    ar >> m_nType >> m_nDriven >> m_nIntValue1 >> m_strValue >> m_nIntValue2;
  // The attribute follows the five scalar fields; loading must read them in the same order.
  m_attribute.Serialize(ar);
}

void KelExpressionNodePtrArray::DeleteAll() {
  // Deletes every stored node and then empties the array, so each node must appear only once and
  // belong to this array.
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}
