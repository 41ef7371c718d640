// F, G and H details drawn on small wall drawings through the host, checked
// on the drawing they leave: the opening in the wall lines, the frame pieces
// and their layers, the fitting's place and direction, and the group.
#include "FghFixture.h"
#include "KelCSMessages.h"

namespace {

struct DrawCase {
  const char* name;
  int type, number, finish, mirror;
  int dirSign;  // +1: direction point above the wall, -1 below
  int side;     // +1: window corner right of the base point, -1 left
  int walls;    // 2 or 3 wall lines
};

void FillValues(CKelCSDrawCtrl& d) {
  d.m_strH = L"800";
  d.m_strT1 = L"20";
  d.m_strT2 = L"0";
  d.m_strT5 = L"20";
  d.m_strG = L"30";
  if (d.m_nType == 4) {
    d.m_strL4 = L"30";
    d.m_strL5 = L"20";
  }
  if (d.m_nType == 6) d.m_strL4 = L"30";
}

class FghDrawCases : public FghFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(FghDrawCases, FittingLiesInTheOpeningFacingIntoTheWall) {
  const DrawCase& c = GetParam();
  WriteFittings(c.type == 4 ? "f1" : (c.type == 5 ? "g3" : "h1"));
  if (c.walls == 2)
    Walls({0, -200});
  else
    Walls({0, -20, -220});
  const double bottom = c.walls == 2 ? -200 : -220;
  const double face = c.dirSign == 1 ? 0 : bottom;  // the wall face nearest the direction point
  const CString faceLayer = c.dirSign == 1 ? L"W1" : (c.walls == 2 ? L"W2" : L"W3");

  auto d = MakeDrawer(c.type, c.number, c.finish, c.mirror);
  FillValues(*d);
  Picks p = {{2000, face}, {2000 + c.side * 100.0, 100}, {2000 + c.side * 200.0, -400}, 300,
             {2000, c.dirSign == 1 ? 500.0 : -800.0}};
  Script(p);
  CString wallGroup;
  ASSERT_EQ(d->Draw(wallGroup, 0), 0);
  Picture(c.name);

  // The fitting: 800 along the wall inside the opening of the face line,
  // 50 into the wall, on the side of the base point the window chose.
  std::vector<DrawnLine> fit = On(L"FIT");
  ASSERT_EQ(fit.size(), 4u);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const DrawnLine& l : fit) {
    minX = std::min({minX, l.x1, l.x2});
    maxX = std::max({maxX, l.x1, l.x2});
    minY = std::min({minY, l.y1, l.y2});
    maxY = std::max({maxY, l.y1, l.y2});
  }
  EXPECT_NEAR(maxX - minX, 800, 1e-6);
  EXPECT_NEAR(maxY - minY, 50, 1e-6);
  if (c.dirSign == 1) {
    EXPECT_NEAR(maxY, face, 1e-6);
  } else {
    EXPECT_NEAR(minY, face, 1e-6);
  }
  auto gap = Gap(faceLayer, face);
  EXPECT_LE(gap.first, minX + 1e-6);
  EXPECT_GE(gap.second, maxX - 1e-6);
  if (c.side == 1)
    EXPECT_GT(minX, 2000);
  else
    EXPECT_LT(maxX, 2000);

  // Every wall line is open somewhere inside the same stretch of the wall.
  const double ys[] = {0, c.walls == 2 ? -200.0 : -20.0, -220};
  const wchar_t* layers[] = {L"W1", L"W2", L"W3"};
  for (int i = 0; i < c.walls; ++i) {
    auto g = Gap(layers[i], ys[i]);
    EXPECT_LT(g.first, g.second) << "wall line " << i << " is whole";
    EXPECT_LT(g.first, maxX);
    EXPECT_GT(g.second, minX);
  }

  // One named group of the frame and the fitting, the temporary names gone.
  OdDbObjectId group = GroupNamed(d->m_strGroupName);
  ASSERT_FALSE(group.isNull());
  EXPECT_TRUE(GroupNamed(KELCS_GROUP_FRAME).isNull());
  EXPECT_TRUE(GroupNamed(KELCS_GROUP_FIT).isNull());
  std::vector<OdDbObjectId> members = Members(group);
  int fitMembers = 0, frameMembers = 0;
  for (OdDbObjectId id : members) {
    OdDbEntity* e = nullptr;
    ASSERT_EQ(oddbOpenObject(e, id, OdDb::kForRead), eOk);
    if (e->layer() == L"FIT") ++fitMembers;
    if (e->layer() == L"FR1" || e->layer() == L"FR2") ++frameMembers;
    e->close();
  }
  EXPECT_EQ(fitMembers, 4);
  EXPECT_EQ(frameMembers, static_cast<int>(On(L"FR1").size() + On(L"FR2").size()));
  EXPECT_GT(frameMembers, 0);
  EXPECT_TRUE(UcsIsWorld());
  EXPECT_EQ(d->m_placement.m_nSide, c.side);
}

const DrawCase kDrawCases[] = {
    {"F_up_right", 4, 1, 1, 0, 1, 1, 2},          {"F_up_left", 4, 1, 1, 0, 1, -1, 2},
    {"F_down_right", 4, 1, 1, 0, -1, 1, 2},       {"F_down_left", 4, 1, 1, 0, -1, -1, 2},
    {"F_mirror_up_right", 4, 1, 1, 1, 1, 1, 2},   {"F_mirror_down_left", 4, 1, 1, 1, -1, -1, 2},
    {"F_finish0_up_right", 4, 1, 0, 0, 1, 1, 2},  {"F_finish0_down_left_3", 4, 1, 0, 0, -1, -1, 3},
    {"F_three_up_right", 4, 1, 1, 0, 1, 1, 3},    {"F_mirror_finish0_up_3", 4, 1, 0, 1, 1, 1, 3},
    {"G_up_right", 5, 3, 1, 0, 1, 1, 2},          {"G_down_left", 5, 3, 1, 0, -1, -1, 2},
    {"G_mirror_up_left", 5, 3, 1, 1, 1, -1, 2},   {"G_finish0_down_right", 5, 3, 0, 0, -1, 1, 2},
    {"G_three_up_right", 5, 3, 1, 0, 1, 1, 3},    {"G_finish0_mirror_3", 5, 3, 0, 1, -1, 1, 3},
    {"H_up_right", 6, 1, 1, 0, 1, 1, 2},          {"H_down_left", 6, 1, 1, 0, -1, -1, 2},
    {"H_mirror_down_right", 6, 1, 1, 1, -1, 1, 2}, {"H_finish0_up_left", 6, 1, 0, 0, 1, -1, 2},
    {"H_three_up_right", 6, 1, 1, 0, 1, 1, 3},    {"H_finish0_mirror_3", 6, 1, 0, 1, 1, -1, 3},
};

INSTANTIATE_TEST_SUITE_P(Details, FghDrawCases, ::testing::ValuesIn(kDrawCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
