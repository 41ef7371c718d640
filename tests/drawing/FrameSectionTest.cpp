// The frame-section pieces and their one drawing primitive: the points each
// piece walks in the fitting's frame, the layer it draws on (missing, empty,
// locked, frozen), the marker and the group its lines join.
#include <cmath>
#include <functional>

#include "FrameFixture.h"
#include "KelARXHost.h"

namespace {

// Cosine of 45 degrees, built from the same truncated pi that the test uses to turn degrees into
// radians. The constant k below scales it by 40 to give the diagonal points of the mirrored end
// piece.
const double kCos45 = std::cos(45.0 / 180.0 * 3.1415926535);

class FrameSectionTest : public FrameFixture {
 protected:
  // The fixture values and frame data are set before the group is created. KEL_FRAME is made last
  // because DrawPolyline puts its lines into the group created most recently.
  void SetUp() override {
    FrameFixture::SetUp();
    SetValues(FrameValues());
    SetUpFrame();
    m_group.CreateGroup(L"KEL_FRAME");
  }

  // The body data as the breaks of a four-line wall would leave it.
  void SetUpFrame() {
    // Origin (100, 50), depth rest 85, body 200 and total 240 are the figures the case list below
    // traces its points from. Body index 1 means the body is not on the first line.
    KelDrawFrame& f = *m_frame;
    f.m_ptFitOrigin[0] = 100;
    f.m_ptFitOrigin[1] = 50;
    f.m_dDepthRest = 85;
    f.m_dBodyThickness = 200;
    f.m_dTotalThickness = 240;
    f.m_nBodyIndex = 1;
    // Face A and face B start on the same point, (-40, -20).
    f.m_ptBodyFaceA[0] = f.m_ptBodyFaceB[0] = -40;
    f.m_ptBodyFaceA[1] = f.m_ptBodyFaceB[1] = -20;
    f.m_ptBodyFace2[0] = 5;
    f.m_ptBodyFace2[1] = -220;
    f.m_ptFirstCut[0] = 55;
    f.m_ptFirstCut[1] = 0;
    f.m_strFirstWallLayer = L"W0";
    f.m_strBodyWallLayer = L"W1";
    f.m_strLastWallLayer = L"W3";
    f.m_strEndWallLayer = L"W2";
  }

  // The polyline the frame group's lines make, as points.
  std::vector<std::pair<double, double>> Path() {
    // Chains the group's lines into one path: the start of the first line, then the end of each
    // line. This assumes each line starts where the previous one ended. An empty group gives an
    // empty path, which is how "draws nothing" cases are checked.
    std::vector<std::pair<double, double>> out;
    for (const Seg& s : GroupLines(L"KEL_FRAME")) {
      if (out.empty()) out.push_back({s.x1, s.y1});
      out.push_back({s.x2, s.y2});
    }
    return out;
  }
};

// Before each case, mode and number are written to the frame and rotation is turned into radians.
// The draw call must return 0, every line must sit on the given layer, and Path must match the
// listed points.
struct PieceCase {
  const char* name;
  int mode, number;
  double rotation;  // degrees
  std::function<int(KelDrawFrame&)> draw;
  const wchar_t* layer;
  std::vector<std::pair<double, double>> points;
};

// Origin (100, 50); W 1000, H 100, D 40, N 50, G 20, t1 30, t2 10, t3 15,
// t4 12, t5 8, L1 60, L2 40; depth rest 85, body 200, total 240.
const double k = 40 * kCos45;
// With the 180-degree turn, side 1 lands at 100 - 1035 = -935, to the left of the origin. Case
// body3 goes from y 65 = 50 + 15 (t3) up by D 40 to 105.
const PieceCase kPieceCases[] = {
    {"frame5_side0_stands_inside", 6, 1, 0, [](KelDrawFrame& f) { return f.DrawFramePiece5(f.m_ptFitOrigin, 0); },
     L"FR1", {{103, -50}, {103, -150}, {83, -150}, {83, -50}, {103, -50}}},
    {"frame5_side1_stands_outside", 6, 1, 0, [](KelDrawFrame& f) { return f.DrawFramePiece5(f.m_ptFitOrigin, 1); },
     L"FR1", {{1127, -50}, {1127, -150}, {1147, -150}, {1147, -50}, {1127, -50}}},
    {"frame2_turned_side0", 1, 11, 180, [](KelDrawFrame& f) { return f.DrawFramePiece2(f.m_ptFitOrigin, 0); },
     L"FR1", {{135, 50}, {135, 35}}},
    {"frame2_turned_side1", 1, 11, 180, [](KelDrawFrame& f) { return f.DrawFramePiece2(f.m_ptFitOrigin, 1); },
     L"FR1", {{-935, 50}, {-935, 35}}},
    {"frame1_head", 1, 11, 0, [](KelDrawFrame& f) { return f.DrawFramePiece1(f.m_ptFitOrigin); },
     L"FR1", {{70, 105}, {70, 115}, {1130, 115}, {1130, 105}}},
    {"frame7_number5_far_side", 6, 5, 0, [](KelDrawFrame& f) { return f.DrawFramePiece7(f.m_ptFitOrigin, 1, 1); },
     L"FR1", {{1240, -195}, {1270, -195}}},
    {"face1_body_at_first_line", 1, 11, 0,
     [](KelDrawFrame& f) {
       // Body index 0 puts the body on the first wall line, so the face is drawn on the first wall
       // layer, W0.
       f.m_nBodyIndex = 0;
       return f.DrawFacePiece1(f.m_ptFitOrigin, 1);
     },
     L"W0", {{1130, 105}, {1130, 65}, {1180, 65}, {1165, -220}}},
    {"face5_side1_number1", 6, 1, 0, [](KelDrawFrame& f) { return f.DrawFacePiece5(f.m_ptFirstCut, 1, 4); },
     L"W0", {{1195, 0}, {1195, -40}, {1245, -40}, {1245, -220}}},
    {"face5_side0_turned", 6, 1, 180, [](KelDrawFrame& f) { return f.DrawFacePiece5(f.m_ptFirstCut, 0, 4); },
     L"W0", {{55, 0}, {55, 40}, {105, 40}, {5, -220}}},
    {"body1_mode1_without_body_draws_nothing", 1, 11, 0,
     [](KelDrawFrame& f) {
       // With no body past the first line, mode 1 draws nothing but still returns 0.
       f.m_nBodyIndex = 0;
       return f.DrawBodyPiece1(f.m_ptBodyFaceA, 1);
     },
     L"W1", {}},
    {"body1_mode3_side1", 3, 7, 0, [](KelDrawFrame& f) { return f.DrawBodyPiece1(f.m_ptBodyFaceA, 1); },
     L"W1", {{1190, -20}, {1190, -220}}},
    {"body3_mode2_body_first_goes_up_d", 2, 11, 0,
     [](KelDrawFrame& f) {
       // With body index 0, mode 2 draws upward from y 65 to 105.
       f.m_nBodyIndex = 0;
       return f.DrawBodyPiece3(f.m_ptFitOrigin, 0);
     },
     L"W1", {{20, 65}, {20, 105}}},
    {"body3_mode4_side1", 4, 7, 0, [](KelDrawFrame& f) { return f.DrawBodyPiece3(f.m_ptFitOrigin, 1); },
     L"W1", {{1215, 0}, {1190, -20}}},
    {"body4_number5_side1", 6, 5, 0, [](KelDrawFrame& f) { return f.DrawBodyPiece4(f.m_ptFitOrigin, 1); },
     L"W1", {{1320, 0}, {1320, -20}}},
    {"body2_number26_side0", 7, 26, 0, [](KelDrawFrame& f) { return f.DrawBodyPiece2(f.m_ptBodyFaceB, 0); },
     L"W1", {{-20, -20}, {-20, -220}}},
    {"last1_number10", 6, 10, 0, [](KelDrawFrame& f) { return f.DrawLastPiece1(f.m_ptFitOrigin, 1); },
     L"W3", {{1160, -50}, {1160, -135}}},
    {"end1_side1_mirrored", 7, 25, 0, [](KelDrawFrame& f) { return f.DrawEndPiece1(f.m_ptFitOrigin, 1); },
     L"W2", {{1100 + 2 * k, 50}, {1100 + k, 50 - k}, {1100 + k, 50 - 240 + k}, {1100 + 2 * k, -190}}},
    {"end2_side0", 7, 26, 0, [](KelDrawFrame& f) { return f.DrawEndPiece2(f.m_ptFitOrigin, 0); },
     L"W2", {{100, 50}, {100, -10}, {160, -10}, {160, -130}, {100, -130}, {100, -190}}},
    {"fit_side1", 7, 27, 0, [](KelDrawFrame& f) { return f.DrawFitPiece(f.m_ptFitOrigin, 1); },
     L"FIT", {{1120, 50}, {1100, 50}, {1100, -210}, {1120, -210}, {1120, 50}}},
};

TEST_F(FrameSectionTest, PiecesWalkTheirPointsOnTheirLayer) {
  // Each case starts clean: old entities are erased, the group is made again, and the frame data
  // is reset. The reset matters because some draw lambdas change m_nBodyIndex, and that change
  // would otherwise carry into later cases.
  for (const PieceCase& c : kPieceCases) {
    SCOPED_TRACE(c.name);
    EraseAll();
    RemoveGroupName(L"KEL_FRAME");
    m_group.CreateGroup(L"KEL_FRAME");
    SetUpFrame();
    m_frame->m_nMode = c.mode;
    m_frame->m_nNumber = c.number;
    // Radians are built from the same truncated pi as kCos45, so k matches what the frame
    // computes.
    m_frame->m_dFitRotation = c.rotation / 180.0 * 3.1415926535;

    EXPECT_EQ(c.draw(*m_frame), 0);

    std::vector<std::pair<double, double>> path = Path();
    ASSERT_EQ(path.size(), c.points.size());
    for (size_t i = 0; i < path.size(); ++i) {
      EXPECT_NEAR(path[i].first, c.points[i].first, 1e-6) << "point " << i;
      EXPECT_NEAR(path[i].second, c.points[i].second, 1e-6) << "point " << i;
    }
    // Every layer counted in the group must be the expected one. An empty group passes trivially.
    for (const auto& n : LayerCounts(L"KEL_FRAME")) EXPECT_EQ(n.first, CString(c.layer));
  }
}

class PolylineTest : public FrameSectionTest {
 protected:
  // The count 3 includes the first point, so this draws two lines: (0,0) to (10,0), then (10,0) to
  // (10,10).
  int DrawOn(LPCWSTR layer) {
    const double first[2] = {0, 0};
    const double rest[2][2] = {{10, 0}, {10, 10}};
    return m_frame->DrawPolyline(rest, 3, first, layer);
  }
  // Members that fail to open for read are skipped. Each opened entity is closed before the next
  // one is opened.
  std::vector<CString> Layers(LPCWSTR group) {
    std::vector<CString> out;
    for (OdDbObjectId id : GroupMembers(group)) {
      OdDbEntity* e = nullptr;
      if (oddbOpenObject(e, id, OdDb::kForRead) != eOk) continue;
      out.push_back(e->layer());
      e->close();
    }
    return out;
  }
  static std::vector<CString> List(const CStringArray& a) {
    std::vector<CString> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
    return out;
  }
};

// The first call fills KEL_FRAME. Once KEL_FIT exists, the second call goes to KEL_FIT, and the
// last drawn handle is that group's final member.
TEST_F(PolylineTest, DrawsMarkedLinesIntoTheGroupCreatedLast) {
  EXPECT_EQ(DrawOn(L"FR1"), 0);
  m_group.CreateGroup(L"KEL_FIT");
  EXPECT_EQ(DrawOn(L"FIT"), 0);

  EXPECT_EQ(Layers(L"KEL_FRAME"), Strings({L"FR1", L"FR1"}));
  EXPECT_EQ(Layers(L"KEL_FIT"), Strings({L"FIT", L"FIT"}));
  for (OdDbObjectId id : Live()) EXPECT_EQ(XData(id, L"KELVRA"), Strings({L"1001:KELVRA", L"1000:TORVASK"}));
  EXPECT_EQ(CString(m_frame->m_szLastHandle), KelHandleText(GroupMembers(L"KEL_FIT").back()));
  // The points are in the wall's UCS.
  std::vector<Seg> lines = GroupLines(L"KEL_FRAME");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1].x2, 10, 1e-9);
  EXPECT_NEAR(lines[1].y2, 10, 1e-9);
}

// A 90-degree UCS turns (10,0) into world (0,10) and (10,10) into world (-10,10).
TEST_F(PolylineTest, TurnedUcsGivesWorldPoints) {
  TurnUcs(90);
  EXPECT_EQ(DrawOn(L"FR1"), 0);
  std::vector<OdDbObjectId> ids = GroupMembers(L"KEL_FRAME");
  ASSERT_EQ(ids.size(), 2u);
  ExpectNear(End(ids[0]), 0, 10);
  ExpectNear(End(ids[1]), -10, 10);
}

// Two draws on the same shut layer list it only once in each array, and the layer is left thawed
// and unlocked.
TEST_F(PolylineTest, LockedFrozenLayerIsOpenedOnceAndListed) {
  AddLayer(L"SHUT", true, true);
  EXPECT_EQ(DrawOn(L"SHUT"), 0);
  EXPECT_EQ(DrawOn(L"SHUT"), 0);

  EXPECT_EQ(Layers(L"KEL_FRAME"), Strings({L"SHUT", L"SHUT", L"SHUT", L"SHUT"}));
  EXPECT_EQ(List(m_frame->m_arrUnlocked), Strings({L"SHUT"}));
  EXPECT_EQ(List(m_frame->m_arrThawed), Strings({L"SHUT"}));
  bool frozen = true, locked = true;
  ASSERT_TRUE(LayerFlags(L"SHUT", frozen, locked));
  EXPECT_FALSE(frozen);
  EXPECT_FALSE(locked);
}

// An unknown layer falls back to layer "0"; the named layer is not created and nothing is listed
// to restore.
TEST_F(PolylineTest, MissingLayerFallsBackToLayerZero) {
  EXPECT_EQ(DrawOn(L"NOPE"), 0);
  EXPECT_EQ(Layers(L"KEL_FRAME"), Strings({L"0", L"0"}));
  EXPECT_TRUE(db()->layerId(L"NOPE").isNull());
  EXPECT_EQ(m_frame->m_arrUnlocked.GetSize(), 0);
  EXPECT_EQ(m_frame->m_arrThawed.GetSize(), 0);
}

// An empty name means the current layer, and a piece drawn on FIT makes FIT current. That is why
// the last two lines land on FIT.
TEST_F(PolylineTest, EmptyLayerDrawsOnTheCurrentLayer) {
  // Nothing chosen yet: the drawing's current layer.
  ASSERT_EQ(db()->setClayer(db()->layerId(L"W2")), eOk);
  EXPECT_EQ(DrawOn(L""), 0);
  // After a piece on FIT the facade's current layer is FIT.
  EXPECT_EQ(DrawOn(L"FIT"), 0);
  EXPECT_EQ(DrawOn(L""), 0);
  EXPECT_EQ(Layers(L"KEL_FRAME"), Strings({L"W2", L"W2", L"FIT", L"FIT", L"FIT", L"FIT"}));
}

// When the forced "-layer" failure blocks the change, a locked layer returns -4 and a frozen one
// returns -5. In both cases no line is drawn and nothing is listed.
TEST_F(PolylineTest, RefusedUnlockOrThawDrawsNothing) {
  AddLayer(L"LOCKED", false, true);
  AddLayer(L"FROZEN", true, false);
  Rec().ForceCommandResult(L"-layer", RTERROR);
  EXPECT_EQ(DrawOn(L"LOCKED"), -4);
  EXPECT_EQ(DrawOn(L"FROZEN"), -5);
  Rec().ClearForcedResults();

  EXPECT_TRUE(GroupMembers(L"KEL_FRAME").empty());
  EXPECT_EQ(m_frame->m_arrUnlocked.GetSize(), 0);
  EXPECT_EQ(m_frame->m_arrThawed.GetSize(), 0);
}

// A count of 1 is only the first point, so no line is drawn and the return is still 0.
TEST_F(PolylineTest, FewerThanTwoPointsDrawNothing) {
  const double first[2] = {0, 0};
  const double rest[1][2] = {{10, 0}};
  EXPECT_EQ(m_frame->DrawPolyline(rest, 1, first, L"FR1"), 0);
  EXPECT_EQ(EntityCount(), 0);
}

}  // namespace
