// Wall pick and placement through the controller: which lines are taken,
// the parallel check, the sort across the wall, the move distance and the
// stored placement of an edited detail.
#include <algorithm>
#include <cmath>
#include <string>

#include "DrawFixture.h"

namespace {

const Answers kBelow = {{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, -100}};

class ParallelTest : public DrawFixture, public ::testing::WithParamInterface<std::pair<double, bool>> {};

// The second face turned off parallel by the given degrees about its left
// end; 1.0 is still parallel.
TEST_P(ParallelTest, WithinOneDegree) {
  const double deg = GetParam().first;
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(2000, 150, 2000 + 1000 * std::cos(deg * M_PI / 180), 150 + 1000 * std::sin(deg * M_PI / 180), L"WALL");
  EXPECT_EQ(DrawOne(kBelow), GetParam().second);
  EXPECT_EQ(Boxes().empty(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Angles, ParallelTest,
                         ::testing::Values(std::make_pair(1.0, true), std::make_pair(-0.5, true),
                                           std::make_pair(1.5, false), std::make_pair(-1.5, false)),
                         [](const ::testing::TestParamInfo<ParallelTest::ParamType>& info) {
                           const double deg = info.param.first;
                           std::string name = (deg < 0 ? "minus" : "plus") + std::to_string(std::abs(deg));
                           name.erase(name.find_last_not_of('0') + 1);
                           if (name.back() == '.') name.pop_back();
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name + "deg";
                         });

// 2, 3 and 4 wall lines: the thickness across all of them, the fitting on
// the face nearest the direction point.
TEST_F(DrawFixture, ThicknessAndFirstFaceOverSeveralLines) {
  struct Case {
    std::vector<double> ys;
    double direction;
    double thickness;
    double face;
    int ascending;
  } cases[] = {{{0, 150}, -100, 150, 0, 1},
               {{0, 100, 300}, 500, 300, 300, 0},
               {{300, 0, 320, 100}, -100, 320, 0, 1},
               {{300, 0, 320, 100}, 400, 320, 320, 0}};
  for (const Case& c : cases) {
    EraseAll();
    for (double y : c.ys) AddLine(0, y, 5000, y, L"WALL");
    const Answers a = {{1000, 0}, {2000, -50}, {2500, 400}, L"", {3000, c.direction}};
    ASSERT_TRUE(DrawOne(a));
    EXPECT_NEAR(m_ctrl->m_frame.m_dWallThickness, c.thickness, 1e-9);
    EXPECT_EQ(g_bWallsAscending, c.ascending);
    // The fitting's insertion point lies on the first face (stand-in frame:
    // D + t3 = 100 into the wall).
    EXPECT_NEAR(m_ctrl->m_placement.m_ptInsert[1], c.face + (c.ascending ? 100 : -100), 1e-6);
  }
}

// The move distance: Enter takes the default (window corner to base point
// along the wall) and the record keeps it; a typed one is kept as typed and
// its sign follows the side of the window.
TEST_F(DrawFixture, MoveDistanceDefaultTypedAndSide) {
  struct Case {
    Answers answers;
    double stored;
    int side;
    double frameMove;
    const wchar_t* prompt;
  } cases[] = {
      // Above the wall: no adjustment.
      {{{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, 300}}, 1000, 1, 1000, L"\n 移動距離 <1000.00>:"},
      {{{1000, 0}, {2000, -50}, {2500, 200}, L"700", {3000, 300}}, 700, 1, 700, L"\n 移動距離 <1000.00>:"},
      // Window left of the base point: toward -x.
      {{{3000, 0}, {2000, -50}, {1500, 200}, L"", {3000, 300}}, 1000, -1, -2000, L"\n 移動距離 <1000.00>:"},
      {{{3000, 0}, {2000, -50}, {1500, 200}, L"-400", {3000, 300}}, -400, -1, -1400, L"\n 移動距離 <1000.00>:"},
      // Below the wall going +x: the width is added.
      {{{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, -100}}, 1000, 1, 2000, L"\n 移動距離 <1000.00>:"},
      // Less than a whole unit is not adjusted.
      {{{1000, 0}, {2000, -50}, {2500, 200}, L"0.5", {3000, -100}}, 0.5, 1, 0.5, L"\n 移動距離 <1000.00>:"},
  };
  for (const Case& c : cases) {
    EraseAll();
    AddLine(0, 0, 5000, 0, L"WALL");
    AddLine(0, 150, 5000, 150, L"WALL");
    Rec().Clear();
    Rec().SetNoInputHandler([](const CString& p) { ADD_FAILURE() << "no answer for " << p.ToUtf8(); });
    ASSERT_TRUE(DrawOne(c.answers));
    EXPECT_NEAR(m_ctrl->m_placement.m_dMove, c.stored, 1e-6);
    EXPECT_EQ(m_ctrl->m_placement.m_nSide, c.side);
    EXPECT_NEAR(m_ctrl->m_frame.m_dMove, c.frameMove, 1e-6);
    std::vector<CString> prompts;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kPrompt)) prompts.push_back(e.text);
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), CString(c.prompt)), prompts.end());
  }
}

// Only LINEs of the wall layers are taken; others in the window are left
// alone, and the group of the first picked wall line is reported.
TEST_F(DrawFixture, OtherLayerLeftAloneAndWallGroupReported) {
  const OdDbObjectId face = AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  const OdDbObjectId other = AddLine(0, 75, 5000, 75, L"OTHER");
  AddGroup(L"WALLGROUP", {face});
  CString wallGroup;
  ASSERT_TRUE(DrawOne(kBelow, &wallGroup));
  EXPECT_EQ(wallGroup, CString(L"WALLGROUP"));
  EXPECT_NEAR(m_ctrl->m_frame.m_dWallThickness, 150, 1e-9);
  ExpectNear(Start(other), 0, 75);
  ExpectNear(End(other), 5000, 75);
}

// Layers the drawing had to unlock or thaw are locked and frozen again, once
// each, by RestoreLayers.
TEST_F(DrawFixture, LockedAndFrozenLayersRestored) {
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  SetLayerFlags(L"FIT", false, true);
  SetLayerFlags(L"FR1", true, false);
  ASSERT_TRUE(DrawOne(kBelow)) << Rec().Transcript().ToUtf8();

  bool frozen = false, locked = false;
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_FALSE(locked);
  ASSERT_TRUE(LayerFlags(L"FR1", frozen, locked));
  EXPECT_FALSE(frozen);
  const std::vector<Entity> drawn = Describe(Members(GroupNamed(m_ctrl->m_strGroupName)));
  for (const wchar_t* layer : {L"FIT", L"FR1"})
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const Entity& e) { return e.layer == layer; })) << layer;

  // The same layer in both lists is locked once.
  m_ctrl->m_arrFrameUnlocked.Add(L"FIT");
  Rec().Clear();
  ASSERT_TRUE(m_ctrl->RestoreLayers());
  EXPECT_EQ(Commands(), Strings({L"\"-layer\" \"LO\" \"FIT\" \"\"", L"\"-layer\" \"F\" \"FR1\" \"\""}));
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_TRUE(locked);
  ASSERT_TRUE(LayerFlags(L"FR1", frozen, locked));
  EXPECT_TRUE(frozen);
}

// An edited detail drawn again at its stored placement lands where the new
// one was drawn; the wall angle is computed again and written back.
TEST_F(DrawFixture, StoredPlacementRedrawsTheSameDetail) {
  const double deg = 30.0, r = deg * M_PI / 180;
  auto turn = [&](double x, double y, double out[3]) {
    out[0] = x * std::cos(r) - y * std::sin(r);
    out[1] = x * std::sin(r) + y * std::cos(r);
    out[2] = 0;
  };
  double a[3], b[3];
  for (double y : {0.0, 150.0}) {
    turn(0, y, a);
    turn(5000, y, b);
    AddLine(a[0], a[1], b[0], b[1], L"WALL");
  }
  Answers answers{};
  double p[3];
  turn(1000, 0, p);
  answers.base[0] = p[0], answers.base[1] = p[1];
  turn(2000, -50, p);
  answers.corner1[0] = p[0], answers.corner1[1] = p[1];
  turn(2500, 200, p);
  answers.corner2[0] = p[0], answers.corner2[1] = p[1];
  answers.move = L"";
  turn(3000, -100, p);
  answers.direction[0] = p[0], answers.direction[1] = p[1];

  ASSERT_TRUE(DrawOne(answers));
  const std::vector<Entity> first = Describe(Members(GroupNamed(m_ctrl->m_strGroupName)));
  DetailPlacement stored = m_ctrl->m_placement;
  EXPECT_EQ(stored.m_dWallAngle, 0.0);  // a new placement leaves it as it was
  gcedCommand(RTSTR, L"_u", 0);
  ASSERT_TRUE(GroupNamed(m_ctrl->m_strGroupName).isNull());

  turn(1500, -60, stored.m_ptWindow1);
  turn(3500, 210, stored.m_ptWindow2);
  stored.m_ptInsert[0] = stored.m_ptInsert[1] = 12345;  // not used
  m_ctrl.reset(new KelDrawCtrl);
  FillA(11, 1);
  m_ctrl->m_placement = stored;
  Rec().Clear();
  gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
  ASSERT_TRUE(m_ctrl->Redraw());
  gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
  EXPECT_TRUE(Rec().EventsOf(EditorEvent::kPrompt).empty());

  const std::vector<Entity> again = Describe(Members(GroupNamed(m_ctrl->m_strGroupName)));
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].layer, first[i].layer);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(again[i].a[k], first[i].a[k], 1e-6);
  }
  EXPECT_NEAR(m_ctrl->m_placement.m_dWallAngle, r, 1e-9);
  EXPECT_NEAR(m_ctrl->m_placement.m_ptInsert[0], first[0].a[0], 1e-6);
  EXPECT_TRUE(UcsIsWorld());
}

// Types E25 to E27 need no template; E4 hands the wall thickness to its
// template, E6 does not.
TEST_F(DrawFixture, TypeEByCodeAndWallThickness) {
  for (int number : {25, 4, 6}) {
    EraseAll();
    AddLine(0, 0, 5000, 0, L"WALL");
    AddLine(0, 150, 5000, 150, L"WALL");
    m_ctrl->m_nType = 3;
    m_ctrl->m_nNumber = number;
    if (number != 25) {
      CString name;
      name.Format(L"e%d-1.prm", number);
      WriteTemplate(CString(name).ToUtf8(), kTemplateA);
    }
    ASSERT_TRUE(DrawOne(kBelow)) << number;
    EXPECT_FALSE(GroupNamed(m_ctrl->m_strGroupName).isNull());
    const CString last = m_ctrl->m_arrParamList[m_ctrl->m_arrParamList.GetSize() - 1];
    EXPECT_EQ(last == L"WT=150.000000", number == 4) << last.ToUtf8();
  }
}

// A template of DEFPOINTS figures only still makes, turns and merges an
// empty fitting group; W given on screen ends the list.
TEST_F(DrawFixture, DefpointsOnlyAndWidthOnScreen) {
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  WriteTemplate("a11-1.prm", "line 0 0 100 0 DEFPOINTS\nline 0 0 0 100 defpoints\n");
  m_ctrl->m_nScreen = 1;
  AnswerPoint(0, 0);
  AnswerPoint(800, 0);
  Script(kBelow);
  ASSERT_TRUE(DrawScripted());
  EXPECT_EQ(m_ctrl->m_arrParamList[m_ctrl->m_arrParamList.GetSize() - 1], CString(L"W=800.000000"));
  EXPECT_TRUE(m_ctrl->m_strW.IsEmpty());
  EXPECT_FALSE(GroupNamed(m_ctrl->m_strGroupName).isNull());
  bool rotated = false;
  for (const CString& line : Commands()) rotated = rotated || line.Find(L"\"_rotate\" \"g\" \"KEL_FIT\"") == 0;
  EXPECT_TRUE(rotated);
}

}  // namespace
