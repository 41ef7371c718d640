// Loading the generated test templates and reading their results.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KelImportParametric.h"

namespace modeltest {

// Reads <KEL_TEST_TEMPLATES>/<name>.prm and wraps whatever the loader returns, possibly null, in a
// unique_ptr; callers ASSERT_NE before using it.
inline std::unique_ptr<KelManager> LoadTemplate(const std::string& name) {
  KelImportParametric loader;
  loader.m_strPath = CString::FromUtf8(std::string(KEL_TEST_TEMPLATES) + "/" + name + ".prm");
  return std::unique_ptr<KelManager>(loader.Load());
}

// Returns the result of SetParameters: the tests expect 1 when the assignments are filed and 0
// when one call names the same parameter twice.
inline int Apply(KelManager* m, std::initializer_list<const wchar_t*> assignments) {
  CStringArray a;
  for (const wchar_t* s : assignments) a.Add(s);
  return m->SetParameters(&a);
}

// Result lines as "x1,y1-x2,y2" in list order (arcs as "arc cx,cy r").
inline std::vector<std::string> Describe(KelManager* m) {
  std::vector<std::string> out;
  auto num = [](double v) {
    CString s;
    // Adding 0.0 turns -0 into +0, so %g never prints -0; %g also drops trailing zeros, giving 900
    // and 100.1.
    s.Format(L"%g", v + 0.0);
    return s.ToUtf8();
  };
  for (INT_PTR i = 0; i < m->GetResultFigures().GetSize(); ++i) {
    KelFigure* f = m->GetResultFigure(i);
    if (KelFigureLine* l = KelAsLine(f)) {
      out.push_back(num(l->GetStartPoint().GetX()) + "," + num(l->GetStartPoint().GetY()) + "-" +
                    num(l->GetEndPoint().GetX()) + "," + num(l->GetEndPoint().GetY()));
    } else {
      // Any result figure that KelAsLine does not return as a line is read as an arc.
      KelFigureArc* a = static_cast<KelFigureArc*>(f);
      out.push_back("arc " + num(a->GetCenter().GetX()) + "," + num(a->GetCenter().GetY()) + " " +
                    num(a->GetRadius()));
    }
  }
  return out;
}

}  // namespace modeltest
