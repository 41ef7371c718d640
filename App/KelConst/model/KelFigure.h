// The common part of all template figures: attribute, type code, driven flag
// and three stored values nothing interprets.
#pragma once

#include "KelCoordinate.h"
#include "KelFigureAttribute.h"
#include "KelPtrArrays.h"

// Type code kept in m_nType; a default-built figure has 0, which matches neither constant.
typedef int KelFigureType;
const KelFigureType FIGTYPE_LINE = 1;
const KelFigureType FIGTYPE_ARC = 2;

// Minimum x, maximum y, maximum x, minimum y.
struct KelFigureExtents {
  double minX, maxY, maxX, minY;
};

typedef int KelPointRelation;
// Returned by RelationToSegment when the line equation cannot be formed from the two ends.
const KelPointRelation PR_DEGENERATE = -1;
// Also the base figure's answer for every point.
const KelPointRelation PR_OFF_LINE = 0;
const KelPointRelation PR_BEYOND_START = 1;
const KelPointRelation PR_AT_START = 2;
const KelPointRelation PR_BETWEEN = 3;
const KelPointRelation PR_AT_END = 4;
const KelPointRelation PR_BEYOND_END = 5;

// Decided from the base ends by GetOrientation, vertical first, so a segment whose ends coincide
// within KEL_POINT_TOL counts as vertical.
typedef int KelLineOrientation;
const KelLineOrientation LO_VERTICAL = 1;
const KelLineOrientation LO_HORIZONTAL = 2;
const KelLineOrientation LO_OBLIQUE = 3;

class KelFigure : public CObject {
  DECLARE_SERIAL(KelFigure)

 public:
  KelFigure(int driven = 0, int intValue1 = 0);
  // Builds a fresh CObject base and then copies every member through operator=.
  KelFigure(const KelFigure& o) : CObject() { *this = o; }
  KelFigure& operator=(const KelFigure& o);

  // Does nothing here; the line and arc versions copy their base geometry into the current
  // geometry.
  virtual void Reset() {}
  virtual KelPointRelation PointRelation(KelCoordinate point, double tolerance);
  // The base versions leave out unchanged; derived versions fill all four fields.
  virtual void GetBaseExtents(KelFigureExtents& out);
  virtual void GetCurrentExtents(KelFigureExtents& out);

  KelFigureType GetType() const { return m_nType; }
  void SetType(KelFigureType type) { m_nType = type; }
  KelFigureAttribute* GetAttribute() { return &m_attribute; }
  const KelFigureAttribute* GetAttribute() const { return &m_attribute; }
  void SetAttribute(const KelFigureAttribute& attribute) { m_attribute = attribute; }
  int IsDriven() const { return m_nDriven; }
  void SetDriven(int driven) { m_nDriven = driven; }
  int GetIntValue1() const { return m_nIntValue1; }
  void SetIntValue1(int v) { m_nIntValue1 = v; }
  CString GetStrValue() const { return m_strValue; }
  void SetStrValue(CString s) { m_strValue = s; }
  int GetIntValue2() const { return m_nIntValue2; }
  void SetIntValue2(int v) { m_nIntValue2 = v; }

  void Serialize(CArchive& ar) override;

 private:
  KelFigureAttribute m_attribute;
  KelFigureType m_nType;
  int m_nDriven;
  int m_nIntValue1;
  CString m_strValue;
  int m_nIntValue2;
};
