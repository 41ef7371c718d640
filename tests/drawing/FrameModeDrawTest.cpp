// Every frame mode drawn through the controller into a wall of three lines
// (a thin finish layer and the body): the wall opened across the fitting's
// width, frame sections drawn, and everything the detail added gathered in
// its one group. KEL_DRAWING_SVG=<folder> keeps a picture of each case.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "DrawFixture.h"
#include "SvgFile.h"

namespace {

struct ModeCase {
  const char* name;
  int type, number, finish, mode;
  bool below;  // direction point under the wall
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class FrameModeDrawTest : public DrawFixture, public ::testing::WithParamInterface<ModeCase> {};

const ModeCase kModes[] = {
    {"A11Finished", 1, 11, 1, 1, true}, {"A11Bare", 1, 11, 0, 2, false}, {"C7Finished", 2, 7, 1, 3, true},
    {"C7Bare", 2, 7, 0, 4, false},      {"E6Finished", 3, 6, 1, 5, true}, {"E4Bare", 3, 4, 0, 6, false},
    {"E5Bare", 3, 5, 0, 6, true},       {"E25", 3, 25, 0, 7, true},       {"E26", 3, 26, 1, 7, false},
    {"E27", 3, 27, 0, 7, true},
};

TEST_P(FrameModeDrawTest, WallOpenedAndDetailGrouped) {
  const ModeCase& c = GetParam();
  for (double y : {0.0, 20.0, 320.0}) AddLine(0, y, 6000, y, L"WALL");
  CString name;
  name.Format(L"%c%d-1.prm", L" ace"[c.type], c.number);
  if (c.mode != 7) WriteTemplate(CString(name).ToUtf8(), kTemplateA);
  m_ctrl->m_nType = c.type;
  m_ctrl->m_nNumber = c.number;
  m_ctrl->m_nFinish = c.finish;
  m_ctrl->m_strL1 = L"60";
  m_ctrl->m_strL2 = L"40";
  m_ctrl->m_strT4 = L"12";
  m_ctrl->m_strT5 = L"8";
  std::set<OdDbObjectId> before;
  for (OdDbObjectId id : Live()) before.insert(id);

  const Answers a = {{1000, 0}, {2000, -50}, {2500, 400}, L"", {3000, c.below ? -100.0 : 500.0}};
  ASSERT_TRUE(DrawOne(a)) << Rec().Transcript().ToUtf8();
  EXPECT_EQ(m_ctrl->m_frame.m_nMode, c.mode);

  // The wall is open across the fitting's width: no remnant of a wall line
  // (the detail's own returns carry the marker) reaches into it.
  const double w = 1000, ox = m_ctrl->m_frame.m_ptFitOrigin[0];
  const double lo = c.below ? ox - w : ox, hi = c.below ? ox : ox + w;
  int remnants = 0;
  for (OdDbObjectId id : Live()) {
    if (!XData(id, L"KELVRA").empty()) continue;
    const OdGePoint3d s = Start(id), e = End(id);
    const double from = std::min(s.x, e.x), to = std::max(s.x, e.x);
    EXPECT_FALSE(from < hi - 1 && to > lo + 1) << "wall line y=" << s.y << " spans " << from << ".." << to;
    ++remnants;
  }
  EXPECT_GE(remnants, 3);

  // Everything the detail added is in its group; nothing else is.
  const OdDbObjectId group = GroupNamed(m_ctrl->m_strGroupName);
  ASSERT_FALSE(group.isNull());
  std::set<OdDbObjectId> members;
  for (OdDbObjectId id : Members(group)) members.insert(id);
  std::set<OdDbObjectId> added;
  for (OdDbObjectId id : Live())
    if (!before.count(id)) added.insert(id);
  // Pieces of wall lines left by a cut are not part of the detail.
  std::set<OdDbObjectId> wallPieces;
  for (OdDbObjectId id : added)
    if (XData(id, L"KELVRA").empty()) wallPieces.insert(id);
  for (OdDbObjectId id : wallPieces) added.erase(id);
  EXPECT_EQ(members, added);

  // Frame sections on frame layer 1 (types E25 to E27 draw their ends on the
  // wall layers), the fitting on its layer.
  const std::vector<Entity> drawn = Describe(Members(group));
  auto on = [&](const wchar_t* layer) {
    return std::count_if(drawn.begin(), drawn.end(), [&](const Entity& e) { return e.layer == layer; });
  };
  if (c.mode != 7) {
    EXPECT_GT(on(L"FR1"), 1);
  }
  if (c.mode != 7 || c.number == 27) {
    EXPECT_GT(on(L"FIT"), 0);
  }
  EXPECT_GT(on(L"WALL"), 0);
  EXPECT_TRUE(GroupNamed(L"KEL_FIT").isNull());
  EXPECT_TRUE(GroupNamed(L"KEL_FRAME").isNull());
  EXPECT_TRUE(UcsIsWorld());

  if (const char* folder = std::getenv("KEL_DRAWING_SVG")) {
    CString error;
    SvgWriteFile(*db(), CString((std::string(folder) + "/" + c.name + ".svg").c_str()), error);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameModeDrawTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
