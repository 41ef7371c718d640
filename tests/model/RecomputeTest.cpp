// Recompute of small generated templates whose results are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "ModelFixtures.h"

namespace {

using modeltest::Apply;
using modeltest::Describe;
using modeltest::LoadTemplate;
typedef std::vector<std::string> Lines;

TEST(RecomputeTest, RectangleDrivenByWidthAndHeight) {
  auto m = LoadTemplate("rectangle");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Apply(m.get(), {L"W=900.000000", L"H=300.000000"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // Bottom, right, top and left edges of a 900 by 300 rectangle with its lower left corner at the
  // origin.
  EXPECT_EQ(Describe(m.get()), (Lines{"0,0-900,0", "900,0-900,300", "0,300-900,300", "0,0-0,300"}));
  // A second call changes W only; H keeps its filed value.
  ASSERT_EQ(Apply(m.get(), {L"W=1200.000000"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  EXPECT_EQ(Describe(m.get()), (Lines{"0,0-1200,0", "1200,0-1200,300", "0,300-1200,300", "0,0-0,300"}));
  // The numeric dimension made no parameter.
  EXPECT_EQ(m->GetParams().GetSize(), 2);
  // Repeating the same computation gives the same result.
  ASSERT_EQ(m->Compute(), 1);
  EXPECT_EQ(Describe(m.get()), (Lines{"0,0-1200,0", "1200,0-1200,300", "0,300-1200,300", "0,0-0,300"}));
}

TEST(RecomputeTest, TwoPanesWithAMullionAndAStoredDefault) {
  auto m = LoadTemplate("twopane");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Apply(m.get(), {L"W=2000.000000", L"W1=700.000000", L"H=1200.000000"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // W1 places the first pane's right edge at 700, and the mullion's other edge sits 40 further at
  // 740.
  EXPECT_EQ(Describe(m.get()), (Lines{"0,0-2000,0", "0,1200-2000,1200", "0,0-0,1200", "700,0-700,1200",
                                      "740,0-740,1200", "2000,0-2000,1200"}));
  ASSERT_EQ(m->GetParams().GetSize(), 3);
  EXPECT_EQ(m->GetParam(0)->GetValue(), 700);
  // 1260 matches 2000 - 700 - 40, the second parameter's value worked out with W, W1 and the
  // stored M=40.
  EXPECT_EQ(m->GetParam(1)->GetValue(), 1260);
  EXPECT_EQ(m->GetParam(2)->GetValue(), 1200);
  // W is filed into W1's parameter too (its expression contains "W"), where
  // it replaces nothing.
  EXPECT_EQ(m->GetParam(0)->GetAssignments().GetSize(), 2);
  // The stored default M=40 is still in force after the call.
  EXPECT_TRUE(m->GetParam(1)->GetAssignment(0) == L"M=40");
}

TEST(RecomputeTest, DoorLeafCarriesItsArc) {
  auto m = LoadTemplate("door");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Apply(m.get(), {L"W=900.000000"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // The leaf is the vertical 0,0-0,900, and its swing is an arc of radius 900 about the origin.
  EXPECT_EQ(Describe(m.get()), (Lines{"0,0-900,0", "0,0-0,900", "900,0-900,-100", "arc 0,0 900"}));
  KelFigureArc* arc = static_cast<KelFigureArc*>(m->GetFigure(3));
  // The arc's point lies on the rim at (900,0).
  EXPECT_NEAR(arc->GetPoint().GetX(), 900, 1e-9);
  EXPECT_NEAR(arc->GetPoint().GetY(), 0, 1e-9);
}

TEST(RecomputeTest, ObliqueLineFollowsItsPartners) {
  auto m = LoadTemplate("sill");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Apply(m.get(), {L"W=1500.000000"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // Figure 6 is the oblique line; its ends follow its partners once W has moved the right side to
  // x=1500.
  KelFigureLine* slope = KelAsLine(m->GetFigure(6));
  ASSERT_NE(slope, nullptr);
  EXPECT_TRUE(slope->GetStartPoint().IsEqual(KelCoordinate(0, 30, 0)));
  EXPECT_TRUE(slope->GetEndPoint().IsEqual(KelCoordinate(1500, 50, 0)));
  Lines result = Describe(m.get());
  EXPECT_NE(std::find(result.begin(), result.end(), "0,30-1500,50"), result.end());
  // The construction lines stay in the result; the drawers skip them.
  EXPECT_NE(std::find(result.begin(), result.end(), "1500,0-1500,50"), result.end());
  // Seven lines in all: the oblique line is not merged away, and the construction lines are kept.
  EXPECT_EQ(result.size(), 7u);
}

TEST(RecomputeTest, TemplateAnchoredAtItsLowerRight) {
  auto m = LoadTemplate("lowerright");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Apply(m.get(), {L"W=900.000000", L"H=300.000000"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // Anchored at the lower right, the rectangle grows toward negative x, so the left edge prints as
  // -900,0--900,300.
  EXPECT_EQ(Describe(m.get()), (Lines{"-900,0-0,0", "0,0-0,300", "-900,300-0,300", "-900,0--900,300"}));
}

TEST(RecomputeTest, FailuresLeaveTheResultAsItWas) {
  auto m = LoadTemplate("rectangle");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Apply(m.get(), {L"W=900", L"H=300"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  const Lines good = Describe(m.get());
  struct {
    const wchar_t* name;
    const wchar_t* assignment;
  } cases[] = {
      {L"negative", L"W=-0.5"},    {L"division by zero", L"W=1/0"}, {L"empty value", L"W="},
      {L"not a number", L"W=0/0"}, {L"empty name", L"=5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.name).ToUtf8());
    auto fresh = LoadTemplate("rectangle");
    ASSERT_EQ(Apply(fresh.get(), {L"H=300"}), 1);
    ASSERT_EQ(Apply(fresh.get(), {c.assignment}), 1);
    // Each bad W is filed on a fresh template, so a failing Compute returns 0 and leaves an empty
    // result, because no earlier result exists there.
    EXPECT_EQ(fresh->Compute(), 0);
    EXPECT_EQ(fresh->GetResultFigures().GetSize(), 0);
  }
  ASSERT_EQ(Apply(m.get(), {L"W=-0.5"}), 1);
  EXPECT_EQ(m->Compute(), 0);
  // A failing Compute on a manager that already has a good result keeps that result unchanged.
  EXPECT_EQ(Describe(m.get()), good);
  // Zero is a length like any other.
  ASSERT_EQ(Apply(m.get(), {L"W=0"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // W=0 collapses the bottom edge to a point, unlike the negative value above, which fails.
  EXPECT_EQ(Describe(m.get())[0], "0,0-0,0");
}

TEST(RecomputeTest, SetParametersFilesByName) {
  auto m = LoadTemplate("rectangle");
  ASSERT_NE(m, nullptr);
  // Two assignments to one name in one call return 0, and only the first of them is filed.
  EXPECT_EQ(Apply(m.get(), {L"W=100", L"W=200"}), 0);
  ASSERT_EQ(m->GetParam(0)->GetAssignments().GetSize(), 1);
  EXPECT_TRUE(m->GetParam(0)->GetAssignment(0) == L"W=100");
  ASSERT_EQ(Apply(m.get(), {L"W=100"}), 1);
  // Names are compared without surrounding blanks, so " W = 200 " replaces W=100 and is stored
  // exactly as given, blanks included.
  ASSERT_EQ(Apply(m.get(), {L" W = 200 "}), 1);
  ASSERT_EQ(m->GetParam(0)->GetAssignments().GetSize(), 1);
  EXPECT_TRUE(m->GetParam(0)->GetAssignment(0) == L" W = 200 ");
  ASSERT_EQ(Apply(m.get(), {L"H=1"}), 1);
  ASSERT_EQ(m->Compute(), 1);
  // The stored text " W = 200 " still evaluates to 200.
  EXPECT_EQ(m->GetParam(0)->GetValue(), 200);
}

TEST(RecomputeTest, NameReplacement) {
  struct {
    const wchar_t* expression;
    std::initializer_list<const wchar_t*> assignments;
    double value;
  } cases[] = {
      {L"W", {L"W=100", L"W=200"}, 100},         // the first stored assignment wins
      {L"WT+W", {L"W=100"}, 100},                // WT+100: WT reads as 0
      {L"WT+1", {L"T=5"}, 1},                    // W5+1: the character before is not examined
      {L"W*2", {L"W=100.500000"}, 201},
      {L"(W+W1)/2", {L"W1=300", L"W=100"}, 200},
      {L"H-2*t1", {L"H=1000", L"t1=25"}, 950},
  };
  // Each row builds a bare parameter from a dimension text and its assignments; names are replaced
  // as text, which is why WT and W1 take part in the replacement as the row comments show.
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.expression).ToUtf8());
    KelParam p;
    KelFigureDimension d;
    d.SetText(c.expression);
    p.SetDimension(d);
    for (const wchar_t* a : c.assignments) p.AddAssignment(a);
    ASSERT_EQ(p.Evaluate(), 1);
    EXPECT_DOUBLE_EQ(p.GetValue(), c.value);
  }
  // An expression grown past the guard by replacement fails instead of being cut.
  KelParam p;
  KelFigureDimension d;
  CString text = L"W";
  // The 801-character text becomes 4811 characters once each of its 401 W's is replaced by the 11
  // characters of 1000.000000.
  for (int i = 0; i < 400; ++i) text += L"+W";
  d.SetText(text);
  p.SetDimension(d);
  p.AddAssignment(L"W=1000.000000");
  EXPECT_EQ(p.Evaluate(), 0);
}

// Hand-built managers for the link operations.
struct Hand {
  // Each helper below allocates with new and hands the object to this manager; the tests never
  // delete them.
  KelManager m;
  // Adds a line with layer key 1 and calls Reset once its ends and attribute are set.
  KelFigureLine* Line(double x1, double y1, double x2, double y2) {
    auto* l = new KelFigureLine(KelCoordinate(x1, y1, 0), KelCoordinate(x2, y2, 0), 0);
    l->SetType(FIGTYPE_LINE);
    l->SetAttribute(KelFigureAttribute(L"1", L"", 0, 0));
    l->Reset();
    m.AddFigure(l, -1);
    return l;
  }
  // Creates a link driving slave, registers it with the manager and hangs it under parent when one
  // is given, so links without a parent are the roots of the trees.
  KelSlaveLinkManager* Link(KelFigureLine* slave, KelSlaveLinkManager* parent) {
    auto* k = new KelSlaveLinkManager(0);
    k->SetSlave(slave);
    k->SetManager(&m);
    m.AddLink(k, -1);
    if (parent) parent->AddChild(k, -1);
    return k;
  }
  // The dimension text becomes the parameter's expression, and root is the first link it drives,
  // reachable later as GetLink(0).
  KelParam* Param(const wchar_t* expression, KelSlaveLinkManager* root) {
    auto* p = new KelParam;
    KelFigureDimension d;
    d.SetText(expression);
    p->SetDimension(d);
    p->AddLink(root, -1);
    m.AddParam(p, -1);
    return p;
  }
  // A quarter arc from start to start + 90, tied to radiusLine, which is marked as its radius
  // line.
  KelFigureArc* Arc(double cx, double cy, double start, double r, KelFigureLine* radiusLine) {
    auto* a = new KelFigureArc(KelCoordinate(cx, cy, 0), start, start + 90, r);
    a->SetType(FIGTYPE_ARC);
    m.AddFigure(a, -1);
    radiusLine->SetArc(a);
    radiusLine->SetRadiusLine(1);
    return a;
  }
};

TEST(RecomputeTest, ApplyLengthKeepsTheStoredDirection) {
  Hand h;
  KelFigureLine* up = h.Line(0, 100, 0, 300);
  KelFigureLine* down = h.Line(0, 300, 0, 100);
  KelFigureLine* left = h.Line(500, 0, 200, 0);
  KelFigureLine* slope = h.Line(0, 0, 10, 10);
  // Each new length is measured from the start in the stored direction: up from (0,100) by 250
  // ends at (0,350), down from (0,300) ends at (0,50), and left from (500,0) by 100 ends at
  // (400,0).
  h.Link(up, nullptr)->ApplyLength(250);
  EXPECT_TRUE(up->GetEndPoint().IsEqual(KelCoordinate(0, 350, 0)));
  KelSlaveLinkManager* d = h.Link(down, nullptr);
  d->ApplyLength(250);
  EXPECT_TRUE(down->GetEndPoint().IsEqual(KelCoordinate(0, 50, 0)));
  // The link records the end before the change, (0,100), and after it, (0,50).
  EXPECT_TRUE(d->GetEndBefore().IsEqual(KelCoordinate(0, 100, 0)));
  EXPECT_TRUE(d->GetEndAfter().IsEqual(KelCoordinate(0, 50, 0)));
  h.Link(left, nullptr)->ApplyLength(100);
  EXPECT_TRUE(left->GetEndPoint().IsEqual(KelCoordinate(400, 0, 0)));
  KelSlaveLinkManager* s = h.Link(slope, nullptr);
  s->ApplyLength(100);
  // The oblique line keeps its end, and its recorded end-after is the origin.
  EXPECT_TRUE(slope->GetEndPoint().IsEqual(KelCoordinate(10, 10, 0)));
  EXPECT_TRUE(s->GetEndAfter().IsEqual(KelCoordinate(0, 0, 0)));
}

TEST(RecomputeTest, FollowParentMovesRigidlyAndVisitsAllChildren) {
  Hand h;
  KelFigureLine* root = h.Line(0, 0, 100, 0);
  KelFigureLine* atEnd = h.Line(100, 0, 100, 50);
  KelFigureLine* onTop = h.Line(100, 50, 200, 50);
  KelFigureLine* inside = h.Line(50, 0, 50, 20);  // touches the root between its ends
  KelFigureLine* below = h.Line(50, 20, 60, 20);
  KelSlaveLinkManager* r = h.Link(root, nullptr);
  KelSlaveLinkManager* a = h.Link(atEnd, r);
  h.Link(onTop, a);
  KelSlaveLinkManager* i = h.Link(inside, r);
  h.Link(below, i);
  // The root grows from 100 to 150, so its end moves by 50. The child touching that end and that
  // child's own child move by 50 as well, while the child touching the root between its ends, and
  // the line below it, stay where they were.
  r->ApplyLength(150);
  r->Propagate();
  EXPECT_TRUE(atEnd->GetStartPoint().IsEqual(KelCoordinate(150, 0, 0)));
  EXPECT_TRUE(atEnd->GetEndPoint().IsEqual(KelCoordinate(150, 50, 0)));
  EXPECT_TRUE(onTop->GetStartPoint().IsEqual(KelCoordinate(150, 50, 0)));
  EXPECT_TRUE(inside->GetStartPoint().IsEqual(KelCoordinate(50, 0, 0)));
  EXPECT_TRUE(below->GetStartPoint().IsEqual(KelCoordinate(50, 20, 0)));

  // A long chain follows without deep recursion.
  Hand chain;
  KelFigureLine* first = chain.Line(0, 0, 1, 0);
  KelSlaveLinkManager* top = chain.Link(first, nullptr);
  KelSlaveLinkManager* parent = top;
  KelFigureLine* last = nullptr;
  for (int k = 1; k <= 100000; ++k) {
    last = chain.Line(k, 0, k + 1, 0);
    parent = chain.Link(last, parent);
  }
  // The top grows from length 1 to 2, so each of the 100000 chained lines shifts by 1 and the last
  // one, 100000 to 100001, ends at 100002.
  top->ApplyLength(2);
  top->Propagate();
  EXPECT_TRUE(last->GetEndPoint().IsEqual(KelCoordinate(100002, 0, 0)));
}

TEST(RecomputeTest, OriginComesFromAnyTree) {
  // The only line end at the origin belongs to the second parameter's tree.
  Hand h;
  KelFigureLine* a = h.Line(100, 100, 300, 100);
  KelFigureLine* b = h.Line(-200, 0, 0, 0);
  KelFigureLine* c = h.Line(0, 0, 0, 50);
  h.Param(L"A", h.Link(a, nullptr));
  // c hangs under b's link, which is reached through the parameter B.
  h.Link(c, static_cast<KelSlaveLinkManager*>(h.Param(L"B", h.Link(b, nullptr))->GetLink(0)));
  // A shortens a from 200 to 100, ending it at (200,100) before the shift; B lengthens b from 200
  // to 300.
  ASSERT_EQ(Apply(&h.m, {L"A=100", L"B=300"}), 1);
  ASSERT_EQ(h.m.Compute(), 1);
  // b grows to (-200,0)-(100,0); its end at the origin moved by 100, so all
  // lines move back by 100.
  EXPECT_TRUE(b->GetEndPoint().IsEqual(KelCoordinate(0, 0, 0)));
  EXPECT_TRUE(b->GetStartPoint().IsEqual(KelCoordinate(-300, 0, 0)));
  EXPECT_TRUE(c->GetStartPoint().IsEqual(KelCoordinate(0, 0, 0)));
  EXPECT_TRUE(a->GetStartPoint().IsEqual(KelCoordinate(0, 100, 0)));
  EXPECT_TRUE(a->GetEndPoint().IsEqual(KelCoordinate(100, 100, 0)));
}

TEST(RecomputeTest, ArcsFollowTheirRadiusLines) {
  // A radius line stored from the rim down to the centre, moved rigidly.
  Hand h;
  KelFigureLine* base = h.Line(0, 0, 100, 0);
  KelFigureLine* leaf = h.Line(100, 50, 100, 0);
  // The arc is centred at the leaf's lower end (100,0), where the leaf meets the base.
  KelFigureArc* arc = h.Arc(100, 0, 0, 50, leaf);
  KelSlaveLinkManager* root = h.Link(base, nullptr);
  h.Link(leaf, root);
  h.Param(L"W", root);
  ASSERT_EQ(Apply(&h.m, {L"W=180"}), 1);
  ASSERT_EQ(h.m.Compute(), 1);
  // W=180 lengthens the base from 100 to 180, so the leaf moves by 80 and carries the centre to
  // (180,0), with the radius unchanged.
  EXPECT_TRUE(arc->GetCenter().IsEqual(KelCoordinate(180, 0, 0)));
  EXPECT_EQ(arc->GetRadius(), 50.0);

  // Quadrant 2: the radius line runs up to the centre from below.
  Hand q;
  KelFigureLine* r = q.Line(0, -80, 0, 0);
  KelFigureArc* lower = q.Arc(0, 0, 180, 80, r);
  // With no parameter or link, Compute still places the arc: its centre stays at the origin and
  // its point at angle 180 and radius 80 is (-80,0).
  r->SetDriven(1);
  ASSERT_EQ(q.m.Compute(), 1);
  EXPECT_TRUE(lower->GetCenter().IsEqual(KelCoordinate(0, 0, 0)));
  EXPECT_NEAR(lower->GetPoint().GetX(), -80, 1e-9);

  // A start angle of 270.00001 or more fails the recompute.
  lower->SetStartAngle(KelAngle(300));
  // 300 lies where GetQuadrant gives 0, as in QuadrantThresholds.
  EXPECT_EQ(q.m.Compute(), 0);
}

TEST(RecomputeTest, PartnersAndMissingOrigin) {
  Hand h;
  KelFigureLine* g1 = h.Line(10, 10, 10, 40);
  KelFigureLine* g2 = h.Line(50, 10, 50, 60);
  KelFigureLine* slope = h.Line(10, 40, 50, 60);
  KelFigureLine* lonely = h.Line(10, 40, 70, 90);
  slope->m_pPartnerStart = g1;
  slope->m_pPartnerEnd = g2;
  lonely->m_pPartnerStart = g1;
  // SetCurrentEnds moves only the current ends: g1's top goes to (10,45) and g2 to x=55.
  g1->SetCurrentEnds(KelCoordinate(10, 10, 0), KelCoordinate(10, 45, 0));
  g2->SetCurrentEnds(KelCoordinate(55, 10, 0), KelCoordinate(55, 65, 0));
  lonely->SetCurrentEnds(KelCoordinate(1, 1, 0), KelCoordinate(2, 2, 0));
  EXPECT_EQ(h.m.FollowPartners(), 1);
  EXPECT_TRUE(slope->GetStartPoint().IsEqual(KelCoordinate(10, 45, 0)));
  EXPECT_TRUE(slope->GetEndPoint().IsEqual(KelCoordinate(55, 65, 0)));
  // lonely has a start partner but no end partner, and it stays at its own current start (1,1)
  // instead of taking g1's end.
  EXPECT_TRUE(lonely->GetStartPoint().IsEqual(KelCoordinate(1, 1, 0)));
  // No line end at the origin: nothing moves and the recompute still succeeds.
  EXPECT_EQ(h.m.MoveToOrigin(), 0);
  ASSERT_EQ(h.m.Compute(), 1);
  EXPECT_TRUE(g1->GetStartPoint().IsEqual(KelCoordinate(10, 10, 0)));
}

}  // namespace
