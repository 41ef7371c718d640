// The analysis output, checked against expectations wired by hand, so that
// fixtures made by the analysis cannot hide a fault in it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "KelTemplateBuilder.h"

namespace {

std::unique_ptr<KelManager> Build(const std::string& file) {
  std::ifstream in(std::string(KEL_SOURCE_TEMPLATES) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::unique_ptr<KelManager> m(KelBuildTemplate(text.str(), &error));
  EXPECT_NE(m, nullptr) << error;
  return m;
}

// A link tree as text: the figure index of each slave, children in brackets.
std::string Tree(KelManager* m, KelSlaveLinkManager* link) {
  std::string s;
  for (INT_PTR i = 0; i < m->GetFigures().GetSize(); ++i)
    if (m->GetFigure(i) == link->GetSlave()) s = std::to_string(i);
  if (link->GetChildren().GetSize() == 0) return s;
  s += "[";
  for (INT_PTR i = 0; i < link->GetChildren().GetSize(); ++i) s += (i ? " " : "") + Tree(m, link->GetChild(i));
  return s + "]";
}

std::vector<std::string> Roots(KelManager* m, INT_PTR param) {
  std::vector<std::string> out;
  KelParam* p = m->GetParam(param);
  for (INT_PTR i = 0; i < p->GetLinks().GetSize(); ++i)
    out.push_back(Tree(m, static_cast<KelSlaveLinkManager*>(p->GetLink(i))));
  return out;
}

TEST(AnalysisTest, RectangleParametersAndTrees) {
  // Figures: 0 bottom, 1 right, 2 top, 3 left.
  auto m = Build("rectangle.txt");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->GetParams().GetSize(), 2);
  EXPECT_TRUE(m->GetParam(0)->GetDimension()->GetText() == L"W");
  EXPECT_TRUE(m->GetParam(1)->GetDimension()->GetText() == L"H");
  EXPECT_EQ(m->GetParam(0)->GetPoints().GetSize(), 2);
  EXPECT_EQ(m->GetParam(0)->GetManager(), m.get());
  EXPECT_EQ(Roots(m.get(), 0), (std::vector<std::string>{"0[1[2] 3]", "2[1[0] 3]"}));
  EXPECT_EQ(Roots(m.get(), 1), (std::vector<std::string>{"3[0[1] 2]", "1[0[3] 2]"}));
  EXPECT_EQ(m->GetLinks().GetSize(), 16);
  for (INT_PTR i = 0; i < 4; ++i) EXPECT_EQ(m->GetFigure(i)->IsDriven(), 1);
}

TEST(AnalysisTest, RadiusLinesAndPartners) {
  // Door: 0 threshold, 1 leaf, 2 jamb, 3 arc.
  auto door = Build("door.txt");
  ASSERT_NE(door, nullptr);
  KelFigureLine* leaf = KelAsLine(door->GetFigure(1));
  EXPECT_EQ(leaf->IsRadiusLine(), 1);
  EXPECT_EQ(static_cast<KelFigure*>(leaf->GetArc()), door->GetFigure(3));
  EXPECT_EQ(KelAsLine(door->GetFigure(0))->GetArc(), nullptr);
  EXPECT_EQ(door->GetFigure(2)->IsDriven(), 0);
  EXPECT_EQ(Roots(door.get(), 0), (std::vector<std::string>{"0[1 2]", "1[0[2]]"}));

  // Sill: 4 and 5 are the construction lines, 6 the slope.
  auto sill = Build("sill.txt");
  ASSERT_NE(sill, nullptr);
  KelFigureLine* slope = KelAsLine(sill->GetFigure(6));
  EXPECT_EQ(static_cast<KelFigure*>(slope->m_pPartnerStart), sill->GetFigure(4));
  EXPECT_EQ(static_cast<KelFigure*>(slope->m_pPartnerEnd), sill->GetFigure(5));
  for (INT_PTR i = 0; i < 6; ++i) EXPECT_EQ(KelAsLine(sill->GetFigure(i))->m_pPartnerStart, nullptr);
}

TEST(AnalysisTest, SmallCases) {
  std::string error;
  // A point at a line's end drives nothing; a dimension without points and
  // a numeric one make no parameter.
  std::unique_ptr<KelManager> m(KelBuildTemplate(
      "line 0 0 100 0\nline 100 0 100 50\ndim PW W\npoint PW 100 0\ndim PX W-100\ndim PY 300\npoint PY 50 0\n", &error));
  ASSERT_NE(m, nullptr) << error;
  ASSERT_EQ(m->GetParams().GetSize(), 1);
  EXPECT_EQ(m->GetParam(0)->GetLinks().GetSize(), 0);
  EXPECT_EQ(m->GetFigure(0)->IsDriven(), 0);

  // A line touching the root between its ends is not linked by the first
  // level; one touching an end is.
  m.reset(KelBuildTemplate("line 0 0 100 0\nline 50 0 50 20\nline 100 0 100 20\ndim PW W\npoint PW 25 0\n", &error));
  ASSERT_NE(m, nullptr) << error;
  EXPECT_EQ(Roots(m.get(), 0), (std::vector<std::string>{"0[2]"}));

  // A radius line stored from the rim to the centre is found as well.
  m.reset(KelBuildTemplate("arc 0 0 50 0 90\nline 0 50 0 0\n", &error));
  ASSERT_NE(m, nullptr) << error;
  EXPECT_EQ(KelAsLine(m->GetFigure(1))->IsRadiusLine(), 1);

  // An arc without a radius line, or with a start angle of 300, fails.
  EXPECT_EQ(std::unique_ptr<KelManager>(KelBuildTemplate("arc 0 0 50 0 90\nline 0 0 50 0\n", &error)), nullptr);
  EXPECT_EQ(std::unique_ptr<KelManager>(KelBuildTemplate("arc 0 0 50 300 360\nline 0 0 0 50\n", &error)), nullptr);

  // An oblique line with a construction line at its start only.
  m.reset(KelBuildTemplate("line 0 0 0 10 DEFPOINTS\nline 0 10 50 30\nline 50 30 50 60\n", &error));
  ASSERT_NE(m, nullptr) << error;
  KelFigureLine* slope = KelAsLine(m->GetFigure(1));
  EXPECT_EQ(static_cast<KelFigure*>(slope->m_pPartnerStart), m->GetFigure(0));
  EXPECT_EQ(slope->m_pPartnerEnd, nullptr);
}

TEST(AnalysisTest, BuilderReportsBadDescriptions) {
  std::string error;
  EXPECT_EQ(std::unique_ptr<KelManager>(KelBuildTemplate("line 0 0 x 0\n", &error)), nullptr);
  EXPECT_EQ(error.rfind("line 1:", 0), 0u) << error;
  EXPECT_EQ(std::unique_ptr<KelManager>(KelBuildTemplate("# note\ncircle 0 0 5\n", &error)), nullptr);
  EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
}

TEST(AnalysisTest, HelpersOfTheLinkTrees) {
  KelFigureLine a(KelCoordinate(0, 0, 0), KelCoordinate(10, 0, 0), 0), b(KelCoordinate(5, 0, 0), KelCoordinate(20, 0, 0), 0);
  KelSlaveLinkManager link;
  link.SetSlave(&b);
  EXPECT_EQ(link.CompareAlongAxis(&a, &b, 2), 1);
  EXPECT_EQ(link.CompareAlongAxis(&b, &a, 2), 0);
  EXPECT_EQ(link.CompareAlongAxis(&a, &b, 3), 0);
  EXPECT_EQ(link.IsApartFromSlaveStart(&a, &link), 1);
  EXPECT_EQ(link.IsApartFromSlaveStart(&b, &link), 0);
  a.SetDriven(1);
  EXPECT_EQ(link.IsDrivenAtEnd(&a, PR_AT_END), 1);
  EXPECT_EQ(link.IsDrivenAtEnd(&a, PR_BETWEEN), 0);
  EXPECT_EQ(link.NotInTree(&b), 0);
  EXPECT_EQ(link.NotInTree(&a), 1);
  KelFigurePoint p;
  EXPECT_EQ(p.MatchPoint(p.GetPoint(), 1.0), 0);
}

}  // namespace
