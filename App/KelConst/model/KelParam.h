// A named-parameter dimension: its text is an expression over names, its
// assignments give the names values, and its value sets the length of the
// lines of its root links.
#pragma once

#include "KelFigureDimension.h"
#include "KelFigurePoint.h"

class KelManager;

class KelParam : public CObject {
  DECLARE_SERIAL(KelParam)

 public:
  KelParam();

  // Replaces the names, evaluates, stores the value and applies it to the
  // root links; 0 on an empty name or value, or a value that is negative or
  // not finite.
  int Evaluate();
  double GetValue() const { return m_dValue; }
  void SetValue(double v) { m_dValue = v; }
  KelManager* GetManager() const { return m_pManager; }
  void SetManager(KelManager* manager) { m_pManager = manager; }
  KelFigureDimension* GetDimension() { return &m_dimension; }
  void SetDimension(const KelFigureDimension& dimension) { m_dimension = dimension; }

  void AddAssignment(CString assignment) { m_assignments.Add(assignment); }
  void RemoveAssignment(INT_PTR i) { m_assignments.RemoveAt(i); }
  CString GetAssignment(INT_PTR i) const { return m_assignments.GetAt(i); }
  CStringArray& GetAssignments() { return m_assignments; }

  void AddLink(KelSlaveLinkManagerBase* link, INT_PTR index);
  KelSlaveLinkManagerBase* GetLink(INT_PTR i) const { return m_links.GetAt(i); }
  KelSlaveLinkPtrArray& GetLinks() { return m_links; }
  void SetLinks(const KelSlaveLinkPtrArray& list) { m_links.Copy(list); }

  void AddPoint(KelFigurePoint* point, INT_PTR index);
  KelFigurePoint* GetPoint(INT_PTR i) const { return static_cast<KelFigurePoint*>(m_points.GetAt(i)); }
  KelFigurePtrArray& GetPoints() { return m_points; }
  void SetPoints(const KelFigurePtrArray& list) { m_points.Copy(list); }

  // Template analysis: the lines its control points lie inside become root links.
  int LinkPoints(KelFigurePtrArray& figures);

  void Serialize(CArchive& ar) override;

  // Name and value of an assignment string, trimmed; name empty without "=".
  static void SplitAssignment(const CString& assignment, CString& name, CString& value);

 private:
  KelManager* m_pManager;
  KelFigureDimension m_dimension;
  KelFigurePtrArray m_points;
  KelSlaveLinkPtrArray m_links;
  CStringArray m_assignments;
  double m_dValue;
};
