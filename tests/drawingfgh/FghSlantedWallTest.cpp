// A detail drawn into a wall whose lines run at 30 degrees: everything is
// computed along the wall and turned back into the drawing, lines and arcs
// alike.
#include "FghFixture.h"
#include "KelCSMessages.h"
#include "OdDbArc.h"

namespace {

const double kAngle = 30.0 * M_PI / 180.0;

// World point of a place `along` the wall and `across` it (positive out of
// the wall on the side of the first line).
OdGePoint3d WallPoint(double along, double across) {
  return OdGePoint3d(along * std::cos(kAngle) - across * std::sin(kAngle),
                     along * std::sin(kAngle) + across * std::cos(kAngle), 0);
}
double Along(const OdGePoint3d& p) { return p.x * std::cos(kAngle) + p.y * std::sin(kAngle); }
double Across(const OdGePoint3d& p) { return -p.x * std::sin(kAngle) + p.y * std::cos(kAngle); }

class FghSlantedWall : public FghFixture {
 protected:
  void SlantedWalls() {
    const wchar_t* layers[] = {L"W1", L"W2"};
    const double across[] = {0, -200};
    for (int i = 0; i < 2; ++i) {
      OdGePoint3d s = WallPoint(0, across[i]), e = WallPoint(4000, across[i]);
      AddLine(s.x, s.y, e.x, e.y, layers[i]);
    }
  }
  void Pick(int side, int dirSign) {
    double face = dirSign == 1 ? 0 : -200;
    OdGePoint3d base = WallPoint(2000, face), c1 = WallPoint(2000 + side * 100, 100),
                c2 = WallPoint(2000 + side * 200, -400), dir = WallPoint(2000, dirSign == 1 ? 500 : -700);
    Script({{base.x, base.y}, {c1.x, c1.y}, {c2.x, c2.y}, 300, {dir.x, dir.y}});
  }
  // The open stretch of a wall line, along the wall.
  std::pair<double, double> AlongGap(const CString& layer, double across) {
    std::vector<std::pair<double, double>> pieces;
    for (const DrawnLine& l : On(layer)) {
      OdGePoint3d s(l.x1, l.y1, 0), e(l.x2, l.y2, 0);
      if (std::fabs(Across(s) - across) > 1e-3 || std::fabs(Across(e) - across) > 1e-3) continue;
      pieces.push_back({std::min(Along(s), Along(e)), std::max(Along(s), Along(e))});
    }
    std::sort(pieces.begin(), pieces.end());
    double reach = 0;
    for (const auto& p : pieces) {
      if (p.first > reach + 1e-3) return {reach, p.first};
      reach = std::max(reach, p.second);
    }
    return {0, 0};
  }
};

TEST_F(FghSlantedWall, FittingLinesAndArcsTurnWithTheWall) {
  // The fitting's far end is rounded: an arc from the end of its inner line
  // to the end of its face line.
  for (const char* name : {"f1-1-1.prm", "f1-0-1.prm"}) {
    bool up = std::string(name) == "f1-1-1.prm";
    std::string y = up ? "800" : "-800";
    // An arc needs its radius line straight up from its centre.
    std::string arc = up ? "arc 0 800 50 0 90 1\nline 0 800 0 850 1\n" : "arc 0 -800 50 0 90 1\nline 0 -800 0 -750 1\n";
    WriteTemplate(name, "line 0 0 0 " + y + " 1\nline 0 0 50 0 1\nline 50 0 50 " + y + " 1\n" + arc);
  }
  for (int dirSign : {1, -1}) {
    SCOPED_TRACE(dirSign);
    EraseAll();
    SlantedWalls();
    auto d = MakeDrawer(4, 1, 1, 0);
    d->m_strH = L"800";
    d->m_strT1 = L"20";
    d->m_strL4 = L"30";
    d->m_strL5 = L"20";
    Pick(1, dirSign);
    CString wallGroup;
    ASSERT_EQ(d->Draw(wallGroup, 0), 0);
    Picture(dirSign == 1 ? "F_slanted_up" : "F_slanted_down");
    EXPECT_NEAR(d->m_placement.m_dWallAngle, kAngle, 1e-6);

    const double face = dirSign == 1 ? 0 : -200;
    std::vector<DrawnLine> fit = On(L"FIT");
    ASSERT_GE(fit.size(), 3u);  // touching collinear lines of a template may be merged
    double alongMin = 1e9, alongMax = -1e9;
    OdGePoint3d innerEnd;
    for (const DrawnLine& l : fit) {
      OdGePoint3d s(l.x1, l.y1, 0), e(l.x2, l.y2, 0);
      for (const OdGePoint3d& p : {s, e}) {
        EXPECT_LE(std::fabs(Across(p) - face), 50 + 1e-4);
        EXPECT_GE(Across(p), -200 - 1e-4);
        EXPECT_LE(Across(p), 1e-4);
        alongMin = std::min(alongMin, Along(p));
        alongMax = std::max(alongMax, Along(p));
      }
      // Lines run along or across the wall.
      double dAlong = std::fabs(Along(e) - Along(s)), dAcross = std::fabs(Across(e) - Across(s));
      EXPECT_TRUE(dAlong < 1e-4 || dAcross < 1e-4);
      if (dAlong > 1 && std::fabs(std::fabs(Across(s) - face) - 50) < 1e-3)
        innerEnd = Along(s) > Along(e) ? s : e;
    }
    EXPECT_NEAR(alongMax - alongMin, dirSign == 1 ? 850 : 800, 1e-4);
    auto gap = dirSign == 1 ? AlongGap(L"W1", 0) : AlongGap(L"W2", -200);
    auto gapBack = dirSign == 1 ? AlongGap(L"W2", -200) : AlongGap(L"W1", 0);
    EXPECT_LE(gap.first, alongMin + 1e-4);
    EXPECT_GE(gap.second, alongMax - 1e-4);
    EXPECT_LT(gapBack.first, gapBack.second);

    // The arc starts where the inner line ends.
    int arcs = 0;
    for (OdDbObjectId id : Live()) {
      OdDbArc* a = nullptr;
      if (oddbOpenObject(a, id, OdDb::kForRead) != eOk) continue;
      ++arcs;
      OdGePoint3d c = a->center();
      double r = a->radius();
      OdGePoint3d start(c.x + r * std::cos(a->startAngle()), c.y + r * std::sin(a->startAngle()), 0);
      OdGePoint3d end(c.x + r * std::cos(a->endAngle()), c.y + r * std::sin(a->endAngle()), 0);
      a->close();
      EXPECT_LT(std::min(start.distanceTo(innerEnd), end.distanceTo(innerEnd)), 1e-3);
    }
    EXPECT_EQ(arcs, 1);
  }
}

TEST_F(FghSlantedWall, CodedChamferStaysInTheWall) {
  SlantedWalls();
  auto d = MakeDrawer(6, 11, 1, 1);
  d->m_strH = L"800";
  d->m_strD1 = L"30";
  d->m_strD2 = L"50";
  Pick(-1, -1);
  CString wallGroup;
  ASSERT_EQ(d->Draw(wallGroup, 0), 0);
  Picture("H11_slanted");
  OdDbObjectId group = GroupNamed(d->m_strGroupName);
  ASSERT_FALSE(group.isNull());
  int members = 0;
  for (OdDbObjectId id : Members(group)) {
    OdGePoint3d s, e;
    LineEnds(id, s, e);
    for (const OdGePoint3d& p : {s, e}) {
      EXPECT_GE(Across(p), -200 - 1e-3);
      EXPECT_LE(Across(p), 1e-3);
    }
    ++members;
  }
  EXPECT_EQ(members, 5);  // the near cross line, three notch lines, the fitting line
  auto gap = AlongGap(L"W1", 0);
  EXPECT_LT(gap.first, gap.second);
  EXPECT_LE(gap.second, 2000 + 1e-3);
}

}  // namespace
