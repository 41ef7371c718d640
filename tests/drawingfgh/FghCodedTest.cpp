// Types H11 to H13: no template, the notch and the fitting drawn by code
// and not turned. Every piece stays inside the wall, whichever way the
// detail is drawn.
#include "FghFixture.h"
#include "KelCSMessages.h"

namespace {

struct CodedCase {
  const char* name;
  int number, mirror, dirSign, side;
};

class FghCodedCases : public FghFixture, public ::testing::WithParamInterface<CodedCase> {};

TEST_P(FghCodedCases, NotchAndFittingStayInsideTheWall) {
  const CodedCase& c = GetParam();
  Walls({0, -200});  // no template file is written: none is needed
  auto d = MakeDrawer(6, c.number, 1, c.mirror);
  d->m_strH = L"800";
  d->m_strD1 = L"30";
  d->m_strD2 = L"50";
  d->m_strG = L"30";
  d->m_strT5 = L"20";
  const double face = c.dirSign == 1 ? 0 : -200;
  Script({{2000, face}, {2000 + c.side * 100.0, 100}, {2000 + c.side * 200.0, -400}, 300,
          {2000, c.dirSign == 1 ? 500.0 : -800.0}});
  CString wallGroup;
  ASSERT_EQ(d->Draw(wallGroup, 0), 0);
  Picture(c.name);

  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(On(L"FIT").empty());
  EXPECT_EQ(d->m_arrFitUnlocked.GetSize(), 0);

  OdDbObjectId group = GroupNamed(d->m_strGroupName);
  ASSERT_FALSE(group.isNull());
  EXPECT_TRUE(GroupNamed(KELCS_GROUP_FRAME).isNull());
  EXPECT_TRUE(GroupNamed(KELCS_GROUP_FIT).isNull());

  int chamfers = 0, across = 0;
  bool onFace = false, onBack = false;
  for (OdDbObjectId id : Members(group)) {
    OdGePoint3d s, e;
    LineEnds(id, s, e);
    for (const OdGePoint3d& pt : {s, e}) {
      EXPECT_GE(pt.y, -200 - 1e-4) << "a piece leaves the wall";
      EXPECT_LE(pt.y, 1e-4) << "a piece leaves the wall";
      onFace |= std::fabs(pt.y - face) < 1e-4;
      onBack |= std::fabs(pt.y - (-200 - face)) < 1e-4;
    }
    double dx = std::fabs(e.x - s.x), dy = std::fabs(e.y - s.y);
    if (dx > 1 && std::fabs(dx - dy) < 1e-2) ++chamfers;  // 45 degrees as the engine turns them
    if (dx < 1e-4 && std::fabs(dy - 200) < 1e-4) ++across;
  }
  EXPECT_TRUE(onFace && onBack);
  EXPECT_EQ(chamfers, c.number == 11 ? 2 : 0);
  // The cross line at the near end and the fitting at the far end run straight across.
  EXPECT_GE(across, 2);
  EXPECT_EQ(On(L"FR1").empty(), c.number != 13);

  // The opening lies on the side of the base point that the window chose.
  auto gap = Gap(L"W1", 0);
  EXPECT_LT(gap.first, gap.second);
  if (c.side == 1)
    EXPECT_GE(gap.first, 2000);
  else
    EXPECT_LE(gap.second, 2000);
  EXPECT_TRUE(UcsIsWorld());
}

const CodedCase kCodedCases[] = {
    {"H11_up_right", 11, 0, 1, 1},       {"H11_down_left", 11, 0, -1, -1},  {"H11_mirror_up_left", 11, 1, 1, -1},
    {"H11_mirror_down_right", 11, 1, -1, 1}, {"H12_up_right", 12, 0, 1, 1}, {"H12_mirror_down_left", 12, 1, -1, -1},
    {"H13_up_right", 13, 0, 1, 1},       {"H13_mirror_down_left", 13, 1, -1, -1},
};

INSTANTIATE_TEST_SUITE_P(Coded, FghCodedCases, ::testing::ValuesIn(kCodedCases),
                         [](const ::testing::TestParamInfo<CodedCase>& info) { return std::string(info.param.name); });

}  // namespace
