// The frame drawers of types A, C and E on small walls: where each wall line
// was cut open, which pieces the frame's groups hold on which layers, and
// where the fitting's origin went, for every frame mode and both drawing
// directions.
#include <cmath>

#include "FrameFixture.h"
#include "KelARXHost.h"

namespace {

const double kSin45 = std::sin(45.0 / 180.0 * 3.1415926535);

// Four wall lines across a wall: a 20 thick finish, a 200 thick body, a 20
// thick finish; drawn left to right from x -1000 to 3000.
std::vector<WallSpec> FourWalls(double sign) {
  return {{-1000, 0, 3000, 0}, {-1000, sign * 20, 3000, sign * 20},
          {-1000, sign * 220, 3000, sign * 220}, {-1000, sign * 240, 3000, sign * 240}};
}
std::vector<WallSpec> TwoWalls() { return {{-1000, 0, 3000, 0}, {-1000, -200, 3000, -200}}; }

enum Drawer { kA, kC, kE, kE25 };

struct ModeCase {
  const char* name;
  int mode;
  int number;
  Drawer drawer;
  std::vector<WallSpec> walls;
  NamedValues extra;                   // values that replace the common ones
  std::vector<Span> cuts;              // per wall line: the opening cut into it
  std::map<CString, int> frame, fit;   // lines per layer in KEL_FRAME and KEL_FIT
  double origin[2];
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class FrameModeTest : public FrameFixture, public ::testing::WithParamInterface<ModeCase> {};

// Insertion point (500, 0) on the first wall face; W 1000, H 100, D 40, N 50,
// G 20, t1 30, t2 10, t3 15, t4 12, t5 8, L1 60, L2 40. The cut of a line is
// [origin x - near distance, origin x + near distance + span].
const double kE25Span = 2 * 40 * kSin45 + 1000;
const double kE25Face = 60 - 40 * kSin45;

const ModeCase kModeCases[] = {
    {"mode1_A_finish", 1, 11, kA, FourWalls(-1), {},
     {{470, 1530}, {420, 1580}, {420, 1580}, {472, 1528}},
     {{L"FR1", 14}, {L"W0", 4}, {L"W1", 2}}, {}, {500, -55}},
    {"mode1_A_single_layer_wall", 1, 11, kA, TwoWalls(), {},
     {{470, 1530}, {420, 1580}},
     {{L"FR1", 14}, {L"W0", 6}}, {}, {500, -55}},
    {"mode2_A_plain", 2, 11, kA, FourWalls(-1), {},
     {{500 - 30 - 15 * kSin45, 1530 + 15 * kSin45}, {420, 1580}, {420, 1580}, {472, 1528}},
     {{L"FR1", 14}, {L"W0", 8}, {L"W1", 2}}, {}, {500, -55}},
    {"mode3_C_finish", 3, 7, kC, FourWalls(-1), {},
     {{435, 1565}, {385, 1615}, {385, 1615}, {472, 1528}},
     {{L"FR1", 11}, {L"W0", 4}, {L"W1", 2}}, {}, {500, 10}},
    {"mode4_C_plain", 4, 7, kC, FourWalls(-1), {},
     {{435, 1565}, {385, 1615}, {385, 1615}, {472, 1528}},
     {{L"FR1", 11}, {L"W0", 6}, {L"W1", 2}}, {}, {500, 10}},
    {"mode4_C_body_first", 4, 7, kC, TwoWalls(), {},
     {{435, 1565}, {435, 1565}},
     {{L"FR1", 11}, {L"W0", 2}}, {}, {500, 10}},
    {"mode5_E1_number1", 5, 1, kE, FourWalls(-1), {},
     {{475, 1555}, {465, 1565}, {465, 1565}, {483, 1547}},
     {{L"FR1", 8}, {L"W1", 2}}, {}, {500, 10}},
    {"mode5_E1_number7", 5, 7, kE, FourWalls(-1), {},
     {{475, 1555}, {465, 1565}, {465, 1565}, {475, 1555}},
     {{L"W3", 2}, {L"W1", 2}}, {}, {500, 10}},
    {"mode5_E1_number10", 5, 10, kE, FourWalls(-1), {},
     {{440, 1560}, {490, 1510}, {490, 1510}, {440, 1560}},
     {{L"W3", 2}, {L"W1", 2}}, {}, {500, 10}},
    {"mode5_E_number12_opens_nothing", 5, 12, kE, FourWalls(-1), {},
     {{500, 500}, {500, 500}, {500, 500}, {500, 500}},
     {}, {}, {500, 10}},
    {"mode6_E2_number1", 6, 1, kE, FourWalls(-1), {},
     {{445, 1585}, {395, 1635}, {395, 1635}, {483, 1547}},
     {{L"FR1", 10}, {L"W0", 6}, {L"W1", 2}}, {}, {500, 10}},
    {"mode6_E2_number6_two_lines", 6, 6, kE, TwoWalls(), {},
     {{445, 1585}, {445, 1585}},
     {{L"FR1", 2}, {L"W0", 2}, {L"W1", 2}}, {}, {500, 10}},
    {"mode7_E25", 7, 25, kE25, FourWalls(-1), {},
     {{500, 500 + kE25Span}, {500 - kE25Face, 500 + kE25Face + kE25Span},
      {500 - kE25Face, 500 + kE25Face + kE25Span}, {500, 500 + kE25Span}},
     {{L"W0", 3}}, {{L"W0", 3}, {L"W1", 2}}, {500, 0}},
    {"mode7_E26_L1_above_L2", 7, 26, kE25, FourWalls(-1), {},
     {{500, 1620}, {500, 1620}, {500, 1620}, {500, 1620}},
     {{L"W0", 5}}, {{L"W0", 5}}, {500, 0}},
    {"mode7_E26_L1_below_L2", 7, 26, kE25, FourWalls(-1), {{L"L1", 30}},
     {{500, 1560}, {490, 1570}, {490, 1570}, {500, 1560}},
     {{L"W0", 5}}, {{L"W0", 5}, {L"W1", 2}}, {500, 0}},
    {"mode7_E27", 7, 27, kE25, FourWalls(-1), {},
     {{450, 1550}, {400, 1600}, {400, 1600}, {450, 1550}},
     {{L"W3", 1}}, {{L"W3", 1}, {L"FIT", 8}, {L"FR1", 4}, {L"W1", 2}}, {500, 10}},
    {"mode7_E27_two_lines", 7, 27, kE25, TwoWalls(), {},
     {{450, 1550}, {450, 1550}},
     {{L"W1", 1}}, {{L"W1", 1}, {L"FIT", 8}, {L"FR1", 4}, {L"W0", 2}}, {500, 10}},
};

TEST_P(FrameModeTest, CutsTheWallAndDrawsTheModesPieces) {
  const ModeCase& c = GetParam();
  NamedValues values = FrameValues();
  for (auto& v : values)
    for (const auto& e : c.extra)
      if (CString(v.first) == e.first) v.second = e.second;
  SetValues(values);
  m_frame->m_nMode = c.mode;
  m_frame->m_nNumber = c.number;
  Walls(c.walls);

  const double p[3] = {500, 0, 0};
  const int n = static_cast<int>(m_lines.size());
  if (c.drawer == kA) m_frame->DrawFrameA(p, n, m_lines.data());
  if (c.drawer == kC) m_frame->DrawFrameC(p, n, m_lines.data());
  if (c.drawer == kE) m_frame->DrawFrameE(p, n, m_lines.data());
  if (c.drawer == kE25) m_frame->DrawFrameE25(p, n, m_lines.data());
  SaveSvg(c.name);

  EXPECT_NEAR(m_frame->m_ptFitOrigin[0], c.origin[0], 1e-6);
  EXPECT_NEAR(m_frame->m_ptFitOrigin[1], c.origin[1], 1e-6);
  EXPECT_EQ(m_frame->m_dFitRotation, g_dRad0);

  // Each wall line is open exactly over its cut; the rest of it is where it was.
  ASSERT_EQ(c.cuts.size(), c.walls.size());
  for (size_t i = 0; i < c.walls.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "wall line " << i);
    std::vector<Span> left = Remnants(c.walls[i].y1);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0].lo, -1000, 1e-6);
    EXPECT_NEAR(left[0].hi, c.cuts[i].lo, 1e-6);
    EXPECT_NEAR(left[1].lo, c.cuts[i].hi, 1e-6);
    EXPECT_NEAR(left[1].hi, 3000, 1e-6);
  }

  EXPECT_EQ(LayerCounts(L"KEL_FRAME"), c.frame);
  EXPECT_EQ(LayerCounts(L"KEL_FIT"), c.fit);
  EXPECT_EQ(GroupNamed(L"KEL_FIT").isNull(), c.mode != 7);
  EXPECT_EQ(m_frame->m_idFrameGroup, GroupNamed(L"KEL_FRAME"));
  if (c.mode == 7) {
    EXPECT_EQ(m_frame->m_idFitGroup, GroupNamed(L"KEL_FIT"));
  }

  // Every piece's line carries the marker, and the last one's handle is kept.
  std::vector<OdDbObjectId> drawn = GroupMembers(L"KEL_FRAME");
  for (OdDbObjectId id : GroupMembers(L"KEL_FIT")) drawn.push_back(id);
  for (OdDbObjectId id : drawn) EXPECT_EQ(XData(id, L"KELVRA"), Strings({L"1001:KELVRA", L"1000:TORVASK"}));
  if (!drawn.empty()) {
    OdDbObjectId last = drawn.back();
    EXPECT_EQ(CString(m_frame->m_szLastHandle), KelHandleText(last));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameModeTest, ::testing::ValuesIn(kModeCases),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class FrameBreakTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    SetValues(FrameValues());
    m_frame->m_nMode = 1;
    m_frame->m_nNumber = 11;
  }
  void DrawA(double x = 500, double y = 0) {
    const double p[3] = {x, y, 0};
    m_frame->DrawFrameA(p, static_cast<int>(m_lines.size()), m_lines.data());
  }
};

// Drawn toward the other face, the fitting turns half round and the opening
// lies on the other side of the insertion point.
TEST_F(FrameBreakTest, AscendingWallsTurnTheFittingAndMirrorTheOpening) {
  g_bWallsAscending = 1;
  Walls(FourWalls(1));
  DrawA();
  SaveSvg("mode1_ascending");

  EXPECT_EQ(m_frame->m_dFitRotation, g_dRad180);
  EXPECT_NEAR(m_frame->m_ptFitOrigin[0], 500, 1e-6);
  EXPECT_NEAR(m_frame->m_ptFitOrigin[1], 55, 1e-6);
  const Span cuts[] = {{-530, 530}, {-580, 580}, {-580, 580}, {-528, 528}};
  for (int i = 0; i < 4; ++i) {
    std::vector<Span> left = Remnants(m_walls[i].y1);
    ASSERT_EQ(left.size(), 2u) << i;
    EXPECT_NEAR(left[0].hi, cuts[i].lo, 1e-6) << i;
    EXPECT_NEAR(left[1].lo, cuts[i].hi, 1e-6) << i;
  }
  // The frame head lies beyond the first face, away from the wall.
  std::vector<Seg> head = GroupLines(L"KEL_FRAME", L"FR1");
  ASSERT_FALSE(head.empty());
  EXPECT_NEAR(head[0].x1, 500 + 30, 1e-6);
  EXPECT_NEAR(head[0].y1, 55 - 55, 1e-6);
  EXPECT_NEAR(head[0].y2, -10, 1e-6);
}

// A wall line drawn right to left is cut with the cut point of greater x
// first, so its start keeps its right part and the new piece its left.
TEST_F(FrameBreakTest, RightToLeftLineIsCutAtTheSamePlaces) {
  Walls({{3000, 0, -1000, 0}, {-1000, -20, 3000, -20}, {3000, -220, -1000, -220}, {-1000, -240, 3000, -240}});
  DrawA();

  std::vector<Seg> loose = LooseLines();
  ASSERT_EQ(loose.size(), 8u);
  // The cut line keeps its start, the new piece runs on to the old end.
  EXPECT_NEAR(loose[0].x1, 3000, 1e-6);
  EXPECT_NEAR(loose[0].x2, 1530, 1e-6);
  EXPECT_NEAR(loose[4].x1, 470, 1e-6);
  EXPECT_NEAR(loose[4].x2, -1000, 1e-6);
  std::vector<Span> left = Remnants(-220);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NEAR(left[0].hi, 420, 1e-6);
  EXPECT_NEAR(left[1].lo, 1580, 1e-6);
}

// A line across the wall is not cut: both cut points lie beside it.
TEST_F(FrameBreakTest, LineAcrossTheWallIsLeftWhole) {
  Walls({{-1000, 0, 3000, 0}, {-1000, -20, 3000, -20}, {-400, -20, -400, -220}, {-1000, -220, 3000, -220}});
  DrawA();
  std::vector<Seg> loose = LooseLines();
  int nAcross = 0;
  for (const Seg& s : loose)
    if (std::fabs(s.x1 + 400) < 1e-6 && std::fabs(s.x2 + 400) < 1e-6) {
      ++nAcross;
      EXPECT_NEAR(s.y1, -20, 1e-6);
      EXPECT_NEAR(s.y2, -220, 1e-6);
    }
  EXPECT_EQ(nAcross, 1);
  EXPECT_EQ(Remnants(0).size(), 2u);
  EXPECT_EQ(Remnants(-220).size(), 2u);
}

// On a wall at 30 degrees the frame works in the wall's UCS and the drawing
// holds the cuts turned with the wall.
TEST_F(FrameBreakTest, WallAtThirtyDegreesIsCutAlongItself) {
  TurnUcs(30);
  Walls(FourWalls(-1));
  DrawA();
  SaveSvg("mode1_30_degrees");

  std::vector<Span> left = Remnants(0);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NEAR(left[0].hi, 470, 1e-6);
  EXPECT_NEAR(left[1].lo, 1530, 1e-6);
  // In world coordinates the cut point lies 470 along the wall's direction.
  const double c = std::cos(30.0 / 180.0 * M_PI), s = std::sin(30.0 / 180.0 * M_PI);
  bool bFound = false;
  for (OdDbObjectId id : Live()) {
    OdGePoint3d a, b;
    LineEnds(id, a, b);
    if (std::fabs(b.x - 470 * c) < 1e-6 && std::fabs(b.y - 470 * s) < 1e-6) bFound = true;
  }
  EXPECT_TRUE(bFound);
  EXPECT_NEAR(m_frame->m_dDepthRest, 85, 1e-6);
}

// The body data the pieces read: the index of the widest gap, the near cut
// points on its faces, the thicknesses and the wall lines' layers.
TEST_F(FrameBreakTest, BreaksRecordTheBody) {
  Walls(FourWalls(-1));
  DrawA();
  EXPECT_EQ(m_frame->m_nBodyIndex, 1);
  EXPECT_NEAR(m_frame->m_ptBodyFaceA[0], 420, 1e-6);
  EXPECT_NEAR(m_frame->m_ptBodyFaceA[1], -20, 1e-6);
  EXPECT_NEAR(m_frame->m_ptBodyFace2[0], 420, 1e-6);
  EXPECT_NEAR(m_frame->m_ptBodyFace2[1], -220, 1e-6);
  EXPECT_NEAR(m_frame->m_dBodyThickness, 200, 1e-6);
  EXPECT_NEAR(m_frame->m_dDepthRest, 85, 1e-6);
  EXPECT_EQ(m_frame->m_strFirstWallLayer, CString(L"W0"));
  EXPECT_EQ(m_frame->m_strBodyWallLayer, CString(L"W1"));
}

// Without a depth the rest of the wall is the whole way from the fitting's
// origin to the last wall line.
TEST_F(FrameBreakTest, DepthRestWithoutDepthReachesTheLastLine) {
  NamedValues values = FrameValues();
  for (auto& v : values)
    if (CString(v.first) == L"H") v.second = 0;
  SetValues(values);
  Walls(FourWalls(-1));
  DrawA();
  EXPECT_NEAR(m_frame->m_dDepthRest, 185, 1e-6);
}

TEST_F(FrameBreakTest, TotalThicknessAndEndLayerOfTheCodedTypes) {
  m_frame->m_nMode = 7;
  m_frame->m_nNumber = 27;
  Walls(FourWalls(-1));
  const double p[3] = {500, 0, 0};
  m_frame->DrawFrameE25(p, 4, m_lines.data());
  EXPECT_NEAR(m_frame->m_dTotalThickness, 240, 1e-6);
  EXPECT_NEAR(m_frame->m_ptFirstCut[0], 450, 1e-6);
  EXPECT_NEAR(m_frame->m_ptBodyFaceB[0], 400, 1e-6);
  EXPECT_EQ(m_frame->m_strLastWallLayer, CString(L"W3"));
  // The body starts at the second line, so the end wall is the first line's.
  EXPECT_EQ(m_frame->m_strEndWallLayer, CString(L"W0"));
}

}  // namespace
