// Merging of touching collinear lines into the result list.
#include <gtest/gtest.h>

#include "ModelFixtures.h"

namespace {

typedef std::vector<std::string> Lines;

struct Piece {
  double x1, y1, x2, y2;
  const wchar_t* key;
};

// Adds one line per piece, with the piece's key as its layer, to keep when one is given and
// otherwise to a local manager, then rebuilds and returns the result list as text.
Lines Rebuild(std::initializer_list<Piece> pieces, KelManager* keep = nullptr) {
  KelManager local;
  KelManager& m = keep ? *keep : local;
  for (const Piece& p : pieces) {
    auto* l = new KelFigureLine(KelCoordinate(p.x1, p.y1, 0), KelCoordinate(p.x2, p.y2, 0), 0);
    l->SetType(FIGTYPE_LINE);
    l->SetAttribute(KelFigureAttribute(p.key, L"", 0, 0));
    l->Reset();
    m.AddFigure(l, -1);
  }
  // RebuildLines is expected to return 1 for every set, the empty one included.
  EXPECT_EQ(m.RebuildLines(), 1);
  return modeltest::Describe(&m);
}

TEST(RebuildTest, MergesTouchingCollinearLinesOfOneKey) {
  struct {
    const char* name;
    std::initializer_list<Piece> pieces;
    Lines result;
  } cases[] = {
      {"end to end", {{0, 0, 100, 0, L"1"}, {100, 0, 250, 0, L"1"}}, {"0,0-250,0"}},
      {"other keys", {{0, 0, 100, 0, L"1"}, {100, 0, 250, 0, L"2"}}, {"0,0-100,0", "100,0-250,0"}},
      {"reversed pieces", {{250, 0, 100, 0, L"1"}, {0, 0, 100, 0, L"1"}}, {"0,0-250,0"}},
      {"overlap", {{0, 0, 100, 0, L"1"}, {50, 0, 150, 0, L"1"}}, {"0,0-150,0"}},
      {"inside, outer first", {{0, 0, 150, 0, L"1"}, {50, 0, 100, 0, L"1"}}, {"0,0-150,0"}},
      {"inside, inner first", {{50, 0, 100, 0, L"1"}, {0, 0, 150, 0, L"1"}}, {"0,0-150,0"}},
      {"gap", {{0, 0, 100, 0, L"1"}, {100.1, 0, 200, 0, L"1"}}, {"0,0-100,0", "100.1,0-200,0"}},
      {"three pieces out of order",
       {{200, 0, 300, 0, L"1"}, {0, 0, 100, 0, L"1"}, {100, 0, 200, 0, L"1"}},
       {"0,0-300,0"}},
      {"vertical", {{5, 0, 5, 10, L"1"}, {5, 20, 5, 10, L"1"}}, {"5,0-5,20"}},
      {"parallel, not collinear", {{0, 0, 100, 0, L"1"}, {0, 1, 100, 1, L"1"}}, {"0,0-100,0", "0,1-100,1"}},
      {"oblique never merged", {{0, 0, 100, 100, L"1"}, {100, 100, 200, 200, L"1"}}, {"0,0-100,100", "100,100-200,200"}},
      {"nothing", {}, {}},
  };
  // Only pieces with the same key merge; touching, overlapping or contained pieces of one
  // horizontal or vertical line become a single line from its lowest to its highest point,
  // whatever order or direction they are given in. A gap of 0.1, a parallel offset or an oblique
  // line keeps them apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rebuild(c.pieces), c.result);
  }
}

TEST(RebuildTest, ArcsPassThroughAndTheTemplateStaysAsItWas) {
  KelManager m;
  auto* arc = new KelFigureArc(KelCoordinate(0, 0, 0), 0, 90, 10);
  arc->SetType(FIGTYPE_ARC);
  arc->Reset();
  m.AddFigure(arc, -1);
  auto* dim = new KelFigureDimension;
  m.AddFigure(dim, -1);  // neither line nor arc: left out
  Lines r = Rebuild({{0, 0, 100, 0, L"1"}, {100, 0, 200, 0, L"1"}}, &m);
  // The arc comes first in the result, and the dimension does not appear.
  EXPECT_EQ(r, (Lines{"arc 0,0 10", "0,0-200,0"}));
  // The result holds a different object from the arc that was added.
  EXPECT_NE(m.GetResultFigure(0), arc);
  // Figure 2 is the first piece, after the arc and the dimension; its current end and its base end
  // both stay at 100, so merging changes only the result list.
  KelFigureLine* first = KelAsLine(m.GetFigure(2));
  EXPECT_TRUE(first->GetEndPoint().IsEqual(KelCoordinate(100, 0, 0)));
  EXPECT_TRUE(first->GetBaseEnd().IsEqual(KelCoordinate(100, 0, 0)));
  // A second rebuild replaces the first result.
  EXPECT_EQ(m.RebuildLines(), 1);
  // Two figures, not four: the second rebuild replaces the earlier result instead of adding to it.
  EXPECT_EQ(m.GetResultFigures().GetSize(), 2);
}

}  // namespace
