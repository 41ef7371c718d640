// Selection: windows, crossing by true geometry, picks, order, groups, layers.
#include "EditorTestFixture.h"
#include "Selection.h"

namespace {

class SelectionTest : public EditorTest {
 protected:
  // The members of a gcedSSGet set, in order (empty when nothing was selected).
  std::vector<OdDbObjectId> Get(const wchar_t* mode, double x1, double y1, double x2 = 0, double y2 = 0) {
    double p1[3] = {x1, y1, 0}, p2[3] = {x2, y2, 0};
    gds_name ss;
    std::vector<OdDbObjectId> out;
    if (gcedSSGet(mode, p1, p2, nullptr, ss) != RTNORM) return out;
    LONG n = 0;
    EXPECT_EQ(gcedSSLength(ss, &n), RTNORM);
    for (LONG i = 0; i < n; ++i) {
      gds_name e;
      EXPECT_EQ(gcedSSName(ss, i, e), RTNORM);
      OdDbObjectId id;
      EXPECT_EQ(oddbGetObjectId(id, e), eOk);
      out.push_back(id);
    }
    EXPECT_EQ(gcedSSFree(ss), RTNORM);
    return out;
  }
  typedef std::vector<OdDbObjectId> Ids;
};

TEST_F(SelectionTest, WindowAndCrossingWithTrueGeometry) {
  OdDbObjectId inside = AddLine(1, 1, 9, 9);
  OdDbObjectId through = AddLine(-5, 5, 15, 5);
  OdDbObjectId outside = AddLine(20, 20, 30, 30);
  // The arc's extents reach into the window but the arc itself does not:
  // a quarter arc about (20, 20) of radius 14 from 180 to 270 degrees passes
  // (6, 20) and (20, 6), and its middle (10.1, 10.1) stays outside (0..10).
  OdDbObjectId arcNear = AddArc(20, 20, 14, 180, 270);
  // An arc that does cross the window's top edge.
  OdDbObjectId arcCross = AddArc(5, 12, 3, 180, 360);
  // A line whose extents overlap the window but which passes beside it.
  OdDbObjectId diagonal = AddLine(8, 13, 13, 8);

  EXPECT_EQ(Get(L"w", 0, 0, 10, 10), (Ids{inside}));
  EXPECT_EQ(Get(L"c", 0, 0, 10, 10), (Ids{inside, through, arcCross}));
  // Corners in any order.
  EXPECT_EQ(Get(L"c", 10, 10, 0, 0), (Ids{inside, through, arcCross}));
  EXPECT_EQ(Get(L"c", 19, 19, 31, 31), (Ids{outside}));
  (void)arcNear;
  (void)diagonal;
  EXPECT_TRUE(Get(L"w", 100, 100, 110, 110).empty());
  EXPECT_EQ(SelectionLiveSets(), 0);
}

TEST_F(SelectionTest, PickTakesTheNewestWithinTheAperture) {
  OdDbObjectId wall = AddLine(0, 0, 100, 0);
  OdDbObjectId frame = AddLine(40, 0, 60, 0);  // lies on the wall line, made later
  EXPECT_EQ(Get(L"", 50, 0.5), (Ids{frame}));
  EXPECT_EQ(Get(nullptr, 20, -0.9), (Ids{wall}));
  EXPECT_TRUE(Get(L"", 20, 1.5).empty());
  Rec().SetPickAperture(2.0);
  EXPECT_EQ(Get(L"", 20, 1.5), (Ids{wall}));
  // An unknown mode and a filter list are refused.
  double p[3] = {0, 0, 0};
  gds_name ss;
  EXPECT_EQ(gcedSSGet(L"x", p, p, nullptr, ss), RTERROR);
}

TEST_F(SelectionTest, GroupExpansionFollowsPickstyle) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  OdDbObjectId b = AddLine(0, 10, 10, 10);
  OdDbObjectId c = AddLine(0, 20, 10, 20);
  OdDbObjectId alone = AddLine(50, 0, 60, 0);
  AddGroup(L"DETAIL", {c, a, b});
  OdDbObjectId d = AddLine(0, 30, 10, 30);
  OdDbObjectId e = AddLine(0, 40, 10, 40);
  AddGroup(L"LOCKEDOUT", {d, e}, /*selectable=*/false);
  OdDbObjectId f = AddLine(0, 50, 10, 50);
  OdDbObjectId g = AddLine(0, 60, 10, 60);
  AddGroup(L"TEMP", {f, g});
  RemoveGroupName(L"TEMP");

  Sysvar::Instance().Set(L"PICKSTYLE", 0);
  EXPECT_EQ(Get(L"", 5, 10), (Ids{b}));
  Sysvar::Instance().Set(L"PICKSTYLE", 1);
  // A pick: the picked entity first, then the group's members in member order.
  EXPECT_EQ(Get(L"", 5, 10), (Ids{b, c, a}));
  // A window: creation order.
  EXPECT_EQ(Get(L"c", -1, 19, 1, 21), (Ids{a, b, c}));
  // Not selectable, or no longer named: no expansion.
  EXPECT_EQ(Get(L"", 5, 30), (Ids{d}));
  EXPECT_EQ(Get(L"", 5, 50), (Ids{f}));
  Sysvar::Instance().Set(L"PICKSTYLE", 3);
  EXPECT_EQ(Get(L"", 55, 0), (Ids{alone}));
  EXPECT_EQ(Get(L"", 5, 0), (Ids{a, c, b}));
  Sysvar::Instance().Set(L"PICKSTYLE", 2);
  EXPECT_EQ(Get(L"", 5, 0), (Ids{a}));

  // "_erase" at one point with PICKSTYLE 1 takes the whole group.
  Sysvar::Instance().Set(L"PICKSTYLE", 1);
  double p[3] = {5, 20, 0};
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RT3DPOINT, p, RTSTR, L"", 0), RTNORM);
  EXPECT_FALSE(IsLive(a) || IsLive(b) || IsLive(c));
  EXPECT_TRUE(IsLive(alone));
}

TEST_F(SelectionTest, FrozenLayersAreNotSelectableLockedOnesAreButEraseSkipsThem) {
  AddLayer(L"ICE", /*frozen=*/true);
  AddLayer(L"SAFE", false, /*locked=*/true);
  OdDbObjectId frozen = AddLine(0, 0, 10, 0, L"ICE");
  OdDbObjectId locked = AddLine(0, 5, 10, 5, L"SAFE");
  OdDbObjectId free = AddLine(0, 8, 10, 8);
  EXPECT_EQ(Get(L"c", -1, -1, 11, 11), (Ids{locked, free}));
  EXPECT_TRUE(Get(L"", 5, 0).empty());
  double p1[3] = {-1, -1, 0}, p2[3] = {11, 11, 0};
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RTSTR, L"c", RT3DPOINT, p1, RT3DPOINT, p2, RTSTR, L"", 0), RTNORM);
  EXPECT_TRUE(IsLive(frozen));
  EXPECT_TRUE(IsLive(locked));
  EXPECT_FALSE(IsLive(free));
  // Rotate and move skip it too.
  AddGroup(L"G", {locked});
  double base[3] = {0, 0, 0};
  EXPECT_EQ(gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, L"G", RTSTR, L"", RT3DPOINT, base, RTANG, 90.0, 0),
            RTNORM);
  ExpectNear(Start(locked), 0, 5);
}

TEST_F(SelectionTest, LastAndErasedEntities) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  OdDbObjectId b = AddLine(0, 5, 10, 5);
  double p[3] = {0, 0, 0};
  gds_name ss;
  ASSERT_EQ(gcedSSGet(L"L", p, p, nullptr, ss), RTNORM);
  LONG n = 0;
  gcedSSLength(ss, &n);
  EXPECT_EQ(n, 1);
  gds_name e;
  EXPECT_EQ(gcedSSName(ss, 1, e), RTERROR);
  EXPECT_EQ(gcedSSName(ss, -1, e), RTERROR);
  gcedSSFree(ss);
  EXPECT_EQ(gcedSSFree(ss), RTERROR);
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RTSTR, L"L", RTSTR, L"", 0), RTNORM);
  EXPECT_FALSE(IsLive(b));
  EXPECT_EQ(Get(L"c", -1, -1, 11, 11), (Ids{a}));
}

}  // namespace
