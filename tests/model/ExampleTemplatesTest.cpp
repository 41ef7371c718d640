// The example templates generated for the example template folder load and
// recompute, and carry a fitting-layer line at their origin.
#include <gtest/gtest.h>

#include <cmath>

#include "ModelFixtures.h"

namespace {

struct Example {
  const char* name;
  std::initializer_list<const wchar_t*> values;
  std::vector<std::string> result;
};

TEST(ExampleTemplatesTest, LoadAndRecompute) {
  Example examples[] = {
      {"a11-1",
       {L"W=1200.000000", L"D=120.000000"},
       // The fitting line merges from its two pieces, the right side with the radius line.
       {"0,0-1200,0", "0,0-0,-20", "0,0-0,120", "1200,0-1200,-40", "1200,0-1200,220", "0,120-1200,120",
        "30,50-1170,50", "arc 1200,120 100", "0,-20-1200,-40"}},
      {"a11-0", {L"W=1200.000000"}, {"-1200,0-0,0", "-1200,0--1200,100", "0,0-0,100", "-1200,100-0,100", "-1170,50--30,50"}},
      {"f14-0-1",
       {L"H=1500.000000", L"L=80.000000"},
       {"0,0-0,1500", "0,0-100,0", "100,0-180,0", "0,1500-100,1500", "100,1500-180,1500", "100,0-100,1500",
        "180,0-180,1500"}},
      {"f14-1-1",
       {L"H=1500.000000", L"L=80.000000"},
       // The lining grows leftward, as its lines were stored.
       {"0,0-0,1500", "0,0--80,0", "0,0-100,0", "0,1500--80,1500", "0,1500-100,1500", "100,0-100,1500",
        "-80,0--80,1500"}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    KelImportParametric loader;
    loader.m_strPath = CString::FromUtf8(std::string(KEL_EXAMPLE_TEMPLATES) + "\\" + e.name + ".prm");
    std::unique_ptr<KelManager> m(loader.Load());
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(modeltest::Apply(m.get(), e.values), 1);
    ASSERT_EQ(m->Compute(), 1);
    EXPECT_EQ(modeltest::Describe(m.get()), e.result);
    bool carrier = false;
    for (INT_PTR i = 0; i < m->GetResultFigures().GetSize(); ++i) {
      KelFigureLine* l = KelAsLine(m->GetResultFigure(i));
      if (!l || l->GetAttribute()->GetLayer() != L"1") continue;
      for (const KelCoordinate& p : {l->GetStartPoint(), l->GetEndPoint()})
        if (std::fabs(p.GetX()) < 10 && std::fabs(p.GetY()) < 10) carrier = true;
    }
    EXPECT_TRUE(carrier);
  }
}

}  // namespace
