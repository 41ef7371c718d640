// A line segment with its stored (base) and recomputed (current) ends. The
// arc and the partners are references to figures of the same manager.
#pragma once

#include "KelFigure.h"

// Only a pointer to the arc is held, so a declaration is enough here.
class KelFigureArc;

class KelFigureLine : public KelFigure {
  DECLARE_SERIAL(KelFigureLine)

 public:
  // explicit stops a plain int from turning into a line.
  explicit KelFigureLine(int radiusLine = 0);
  KelFigureLine(KelCoordinate baseStart, KelCoordinate baseEnd, int radiusLine);
  // The base starts empty and operator= fills it, which also leaves both partners null.
  KelFigureLine(const KelFigureLine& o) : KelFigure() { *this = o; }
  // Copies everything but the partners: the copy has none.
  KelFigureLine& operator=(const KelFigureLine& o);

  void Reset() override;
  KelPointRelation PointRelation(KelCoordinate point, double tolerance) override;
  void GetBaseExtents(KelFigureExtents& out) override;
  void GetCurrentExtents(KelFigureExtents& out) override;

  // Mutable references to the current ends, so callers can edit them in place.
  KelCoordinate& GetStartPoint() { return m_curStart; }
  KelCoordinate& GetEndPoint() { return m_curEnd; }
  const KelCoordinate& GetStartPoint() const { return m_curStart; }
  const KelCoordinate& GetEndPoint() const { return m_curEnd; }
  void SetStartPoint(KelCoordinate p) { m_curStart = p; }
  void SetEndPoint(KelCoordinate p) { m_curEnd = p; }
  const KelCoordinate& GetBaseStart() const { return m_baseStart; }
  const KelCoordinate& GetBaseEnd() const { return m_baseEnd; }
  void SetBaseStart(KelCoordinate p) { m_baseStart = p; }
  void SetBaseEnd(KelCoordinate p) { m_baseEnd = p; }
  void GetCurrentEnds(KelCoordinate& start, KelCoordinate& end) const {
    start = m_curStart;
    end = m_curEnd;
  }
  void SetCurrentEnds(KelCoordinate start, KelCoordinate end) {
    m_curStart = start;
    m_curEnd = end;
  }
  void GetBaseEnds(KelCoordinate& start, KelCoordinate& end) const {
    start = m_baseStart;
    end = m_baseEnd;
  }
  void SetBaseEnds(KelCoordinate start, KelCoordinate end) {
    m_baseStart = start;
    m_baseEnd = end;
  }
  // The arc is referenced, not owned: no member of this class deletes it.
  KelFigureArc* GetArc() const { return m_pArc; }
  void SetArc(KelFigureArc* arc) { m_pArc = arc; }
  int IsRadiusLine() const { return m_nRadiusLine; }
  void SetRadiusLine(int flag) { m_nRadiusLine = flag; }
  double GetValue() const { return m_dValue; }
  void SetValue(double v) { m_dValue = v; }
  const KelCoordinate& GetExtraPoint1() const { return m_extra1; }
  const KelCoordinate& GetExtraPoint2() const { return m_extra2; }
  void SetExtraPoint1(KelCoordinate p) { m_extra1 = p; }
  void SetExtraPoint2(KelCoordinate p) { m_extra2 = p; }
  // Callers may change the child list through this reference.
  KelFigurePtrArray& GetFigures() { return m_figures; }
  void SetFigures(const KelFigurePtrArray& list) { m_figures.Copy(list); }
  KelFigure* GetFigureAt(INT_PTR i) const { return m_figures.GetAt(i); }
  void SetFigureAt(KelFigure* figure, INT_PTR i) { m_figures.SetAtGrow(i, figure); }

  // GetLength uses the current ends; GetBaseLength and GetBaseAngle use the base ends.
  double GetLength() const;
  double GetBaseLength() const;
  double GetBaseAngle(int reverse) const;
  void OffsetX(double d);
  void OffsetY(double d);
  KelLineOrientation GetOrientation() const;
  BOOL IsCollinear(const KelFigureLine* other) const;

  // Static, so they work on any pair of points without a line object.
  static KelPointRelation RelationToSegment(KelCoordinate point, KelCoordinate start, KelCoordinate end,
                                            double tolerance);
  static int LineEquation(KelCoordinate start, KelCoordinate end, double tolerance, double* out);
  static int UnitVector(KelCoordinate from, KelCoordinate to, double* out);
  static double Distance(KelCoordinate a, KelCoordinate b);

  // Public and set directly by callers; they are written by Serialize but cleared by copying and
  // assignment.
  KelFigureLine* m_pPartnerStart;
  KelFigureLine* m_pPartnerEnd;

  void Serialize(CArchive& ar) override;

 private:
  // Base ends are the stored shape; current ends are recomputed and restored from the base by
  // Reset.
  KelCoordinate m_baseStart, m_baseEnd, m_curStart, m_curEnd;
  double m_dValue;
  KelFigurePtrArray m_figures;
  KelFigureArc* m_pArc;
  int m_nRadiusLine;
  // Stored and copied, but no member here reads them.
  KelCoordinate m_extra1, m_extra2;
};

// The figure as a line when it is one (by class), else nullptr.
KelFigureLine* KelAsLine(CObject* figure);
