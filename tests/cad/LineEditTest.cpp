// Cutting a wall line open, joining the pieces again, and rotating a group,
// checked on the lines the drawing holds afterwards.
#include <cmath>
#include <functional>
#include <string>

#include "CKelARXIF.h"
#include "CadFixture.h"

namespace {

class LineEditTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    AddLayer(L"KABE");
    AddLayer(L"OTHER");
  }
};

void ExpectSeg(const Seg& s, double x1, double y1, double x2, double y2, const char* what) {
  EXPECT_NEAR(s.x1, x1, 1e-9) << what;
  EXPECT_NEAR(s.y1, y1, 1e-9) << what;
  EXPECT_NEAR(s.x2, x2, 1e-9) << what;
  EXPECT_NEAR(s.y2, y2, 1e-9) << what;
}

TEST_F(LineEditTest, BreakLineTable) {
  struct Case {
    const char* name;
    double a[3], b[3];
    std::vector<Seg> after;
  } cases[] = {
      {"both inside: split", {40, 0, 0}, {60, 0, 0}, {{0, 0, 40, 0}, {60, 0, 100, 0}}},
      {"second beyond the end: trim end", {40, 0, 0}, {160, 0, 0}, {{0, 0, 40, 0}}},
      {"first behind the start: trim start", {-30, 0, 0}, {60, 0, 0}, {{60, 0, 100, 0}}},
      {"both far beyond: nothing", {250, 0, 0}, {260, 0, 0}, {{0, 0, 100, 0}}},
      {"both far behind: nothing", {-150, 0, 0}, {-120, 0, 0}, {{0, 0, 100, 0}}},
      // A cut that ends exactly on an end of the line (a detail redrawn at
      // the opening it cut before) takes nothing more and adds no copy.
      {"second exactly at the start: nothing", {-80, 0, 0}, {0, 0, 0}, {{0, 0, 100, 0}}},
      {"first exactly at the end: nothing", {100, 0, 0}, {180, 0, 0}, {{0, 0, 100, 0}}},
      {"second exactly at the end: trim end", {40, 0, 0}, {100, 0, 0}, {{0, 0, 40, 0}}},
      {"first exactly at the start: trim start", {0, 0, 0}, {60, 0, 0}, {{60, 0, 100, 0}}},
  };
  for (const Case& c : cases) {
    AddLine(0, 0, 100, 0, L"KABE");
    CKelARXIF f;
    double p1[3] = {0, 0, 0}, p2[3] = {100, 0, 0};
    EXPECT_EQ(f.BreakLine(p1, p2, c.a, c.b), RTNORM) << c.name;
    std::vector<Seg> after = Lines(L"KABE");
    ASSERT_EQ(after.size(), c.after.size()) << c.name;
    for (size_t i = 0; i < after.size(); ++i)
      ExpectSeg(after[i], c.after[i].x1, c.after[i].y1, c.after[i].x2, c.after[i].y2, c.name);
    EraseAll();
    ASSERT_TRUE(Lines().empty());
  }
}

TEST_F(LineEditTest, SplitPieceTakesTheCutLinesProperties) {
  OdDbObjectId id = AddLine(100, 0, 0, 0, L"KABE");  // drawn right to left
  {
    OdDbLine* line = nullptr;
    ASSERT_EQ(oddbOpenObject(line, id, OdDb::kForWrite), eOk);
    line->setColorIndex(3);
    line->setLinetypeScale(2.5);
    line->setLineWeight(OdDb::kLnWt050);
    line->setVisibility(OdDb::kInvisible);
    line->close();
  }
  CKelARXIF f;
  double p1[3] = {100, 0, 0}, p2[3] = {0, 0, 0};
  double a[3] = {60, 0, 0}, b[3] = {40, 0, 0};
  EXPECT_EQ(f.BreakLine(p1, p2, a, b), RTNORM);
  std::vector<Seg> after = Lines(L"KABE");
  ASSERT_EQ(after.size(), 2u);
  ExpectSeg(after[0], 100, 0, 60, 0, "cut line");
  ExpectSeg(after[1], 40, 0, 0, 0, "new piece");

  OdDbLine* piece = nullptr;
  gds_name last;
  gcdbEntLast(last);
  OdDbObjectId pid;
  oddbGetObjectId(pid, last);
  ASSERT_EQ(oddbOpenObject(piece, pid, OdDb::kForRead), eOk);
  EXPECT_EQ(piece->colorIndex(), 3);
  EXPECT_EQ(piece->layer(), L"KABE");
  EXPECT_DOUBLE_EQ(piece->linetypeScale(), 2.5);
  EXPECT_EQ(piece->lineWeight(), OdDb::kLnWt050);
  EXPECT_EQ(piece->visibility(), OdDb::kInvisible);
  piece->close();
}

TEST_F(LineEditTest, BreakLeavesOtherLinesAlone) {
  AddLine(100, 0, 0, 0, L"KABE");    // reversed
  AddLine(0, 0, 100, 0.5, L"KABE");  // another line
  AddLine(0, 0, 100, 0, L"OTHER");   // same line on another layer: cut too
  CKelARXIF f;
  double p1[3] = {0, 0, 0}, p2[3] = {100, 0, 0};
  double a[3] = {40, 0, 0}, b[3] = {60, 0, 0};
  f.BreakLine(p1, p2, a, b);
  std::vector<Seg> kabe = Lines(L"KABE");
  ASSERT_EQ(kabe.size(), 2u);
  ExpectSeg(kabe[0], 100, 0, 0, 0, "reversed untouched");
  ExpectSeg(kabe[1], 0, 0, 100, 0.5, "other untouched");
  EXPECT_EQ(Lines(L"OTHER").size(), 2u);

  // Without a working database nothing changes.
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(f.BreakLine(p1, p2, a, b), RTNORM);
  oddbHostApplicationServices()->setWorkingDatabase(db());
  DbTestFaults().modelSpaceFails = true;
  EXPECT_EQ(f.BreakLine(p1, p2, a, b), RTNORM);
  DbTestFaults().modelSpaceFails = false;
  EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(LineEditTest, MergeJoinsTwoPiecesAndErasesTheAbsorbedOne) {
  AddLine(0, 0, 40, 0, L"KABE");
  AddLine(60, 0, 100, 0, L"KABE");
  AddLine(0, 30, 40, 30, L"OTHER");
  AddLine(60, 30, 100, 30, L"OTHER");
  CKelARXIF f;
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  double c1[3] = {30, -10, 0}, c2[3] = {70, 40, 0};
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1);

  std::vector<Seg> kabe = Lines(L"KABE");
  ASSERT_EQ(kabe.size(), 1u);
  ExpectSeg(kabe[0], 0, 0, 100, 0, "joined");
  EXPECT_EQ(Lines(L"OTHER").size(), 2u);
  // Nothing is left at the origin.
  for (const Seg& s : Lines()) EXPECT_FALSE(s.x1 == 0 && s.y1 == 0 && s.x2 == 0 && s.y2 == 0);

  std::vector<CString> cmds = Commands();
  ASSERT_EQ(cmds.size(), 5u);
  EXPECT_EQ(cmds[0], L"\"_undo\" \"m\"");
  EXPECT_EQ(cmds[4], L"\"_u\"");
}

TEST_F(LineEditTest, MergeOfARunOfPiecesKeepsTheWholeWall) {
  // Three pieces of one wall, in any creation order, become one line.
  const double runs[][3][2] = {
      {{0, 30}, {50, 70}, {90, 120}},
      {{90, 120}, {50, 70}, {0, 30}},
      {{50, 70}, {0, 30}, {90, 120}},
  };
  for (const auto& run : runs) {
    for (const auto& piece : run) AddLine(piece[0], 0, piece[1], 0, L"KABE");
    CKelARXIF f;
    f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
    double c1[3] = {-10, -10, 0}, c2[3] = {130, 10, 0};
    EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1);
    std::vector<Seg> kabe = Lines(L"KABE");
    ASSERT_EQ(kabe.size(), 1u);
    ExpectSeg(kabe[0], 0, 0, 120, 0, "run");
    EraseAll();
  }
}

TEST_F(LineEditTest, MergedLineCoversEveryPiece) {
  // Pieces that overlap or lie wholly inside another: the merged line must
  // still reach from the rearmost start to the farthest end.
  struct Case {
    const char* name;
    std::vector<Seg> pieces;
    Seg merged;
  } cases[] = {
      {"short piece inside a long one", {{0, 0, 100, 0}, {40, 0, 60, 0}}, {0, 0, 100, 0}},
      {"long piece created second", {{40, 0, 60, 0}, {0, 0, 100, 0}}, {0, 0, 100, 0}},
      {"overlapping pieces", {{0, 0, 70, 0}, {40, 0, 100, 0}}, {0, 0, 100, 0}},
      {"inside one of a run", {{0, 0, 100, 0}, {20, 0, 30, 0}, {120, 0, 150, 0}}, {0, 0, 150, 0}},
      {"right to left, inside", {{100, 0, 0, 0}, {60, 0, 40, 0}}, {100, 0, 0, 0}},
      {"vertical, inside", {{0, 0, 0, 100}, {0, 40, 0, 60}}, {0, 0, 0, 100}},
      // Its end a hair below its start, the first piece's bearing reads just
      // short of a full turn, and still runs the way of the second.
      {"end a hair low", {{0, 10, 40, 10 - 5e-10}, {60, 10, 100, 10}}, {0, 10, 100, 10}},
  };
  for (const Case& c : cases) {
    for (const Seg& p : c.pieces) AddLine(p.x1, p.y1, p.x2, p.y2, L"KABE");
    CKelARXIF f;
    f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
    double c1[3] = {-10, -10, 0}, c2[3] = {160, 110, 0};
    EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1) << c.name;
    std::vector<Seg> kabe = Lines(L"KABE");
    ASSERT_EQ(kabe.size(), 1u) << c.name;
    ExpectSeg(kabe[0], c.merged.x1, c.merged.y1, c.merged.x2, c.merged.y2, c.name);
    EraseAll();
  }
}

TEST_F(LineEditTest, MergeLeavesOppositeAndVerticalCases) {
  AddLine(0, 0, 40, 0, L"KABE");
  AddLine(100, 0, 60, 0, L"KABE");  // opposite direction: not joined
  AddLine(200, 0, 200, 40, L"KABE");
  AddLine(200, 60, 200, 100, L"KABE");  // vertical pair: joined
  CKelARXIF f;
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  double c1[3] = {-10, -10, 0}, c2[3] = {210, 110, 0};
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1);
  std::vector<Seg> kabe = Lines(L"KABE");
  ASSERT_EQ(kabe.size(), 3u);
  ExpectSeg(kabe[0], 0, 0, 40, 0, "left");
  ExpectSeg(kabe[1], 100, 0, 60, 0, "opposite");
  ExpectSeg(kabe[2], 200, 0, 200, 100, "vertical joined");
}

TEST_F(LineEditTest, MergeInsideTheCallersUndoGroup) {
  AddLine(0, 0, 40, 0, L"KABE");
  AddLine(60, 0, 100, 0, L"KABE");
  AddLine(50, 50, 50, 80, L"OTHER");  // the old detail, erased by the caller
  CKelARXIF f;
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  double c1[3] = {-10, -10, 0}, c2[3] = {110, 10, 0}, at[3] = {50, 60, 0};
  f.UndoMark();
  f.UndoBegin();
  ASSERT_EQ(f.EraseAtPoint(at), RTNORM);
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1);
  // The merge's own undo step takes back its zoom only, not the caller's erase.
  EXPECT_TRUE(Lines(L"OTHER").empty());
  ASSERT_EQ(Lines(L"KABE").size(), 1u);
  f.UndoEnd();

  // One undo takes the whole edit back.
  f.Undo();
  EXPECT_EQ(Lines(L"OTHER").size(), 1u);
  std::vector<Seg> kabe = Lines(L"KABE");
  ASSERT_EQ(kabe.size(), 2u);
  ExpectSeg(kabe[0], 0, 0, 40, 0, "first piece back");
  ExpectSeg(kabe[1], 60, 0, 100, 0, "second piece back");
}

TEST_F(LineEditTest, FailedZoomLeavesTheCallersUndoGroupsPaired) {
  AddLine(50, 50, 50, 80, L"OTHER");
  CKelARXIF f;
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  double c1[3] = {-10, -10, 0}, c2[3] = {110, 10, 0}, at[3] = {50, 60, 0};
  f.UndoMark();
  f.UndoBegin();
  ASSERT_EQ(f.EraseAtPoint(at), RTNORM);
  Rec().ForceCommandResult(L"_zoom", RTERROR);
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), RTERROR);
  Rec().ClearForcedResults();
  f.UndoEnd();
  f.Undo();
  EXPECT_EQ(Lines(L"OTHER").size(), 1u);
}

TEST_F(LineEditTest, MergeFailures) {
  AddLine(0, 0, 40, 0, L"KABE");
  AddLine(60, 0, 100, 0, L"KABE");
  CKelARXIF f;
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  double c1[3] = {-10, -10, 0}, c2[3] = {110, 10, 0};

  Rec().ForceCommandResult(L"_zoom", RTERROR);
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), RTERROR);
  EXPECT_EQ(Lines(L"KABE").size(), 2u);
  // The undo group opened for the zoom is closed again.
  EXPECT_EQ(Commands().back(), L"\"_undo\" \"e\"");
  Rec().ClearForcedResults();

  // Pieces that should be joined but cannot be reached are reported.
  DbTestFaults().iteratorFails = true;
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), RTERROR);
  EXPECT_EQ(Lines(L"KABE").size(), 2u);
  DbTestFaults().iteratorFails = false;

  // No layer to join: nothing changes.
  CKelARXIF none;
  EXPECT_EQ(none.MergeCollinearLines(c1, c2), 1);
  EXPECT_EQ(Lines(L"KABE").size(), 2u);
}

// The join reads every object its window crosses, however many: the cap of
// a wall pick does not hold here, and a selection it would refuse must not
// pass for an empty one.
TEST_F(LineEditTest, MergeJoinsWhateverTheNumberOfObjectsCrossed) {
  struct Case {
    const char* name;
    int others;  // lines on another layer across the whole window
    int walls;   // walls cut in two, one above the other
  } cases[] = {
      {"200 crossed", 198, 1}, {"255 crossed", 253, 1},   {"256 crossed", 254, 1},
      {"1000 crossed", 998, 1}, {"300 wall pieces", 0, 150},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < c.walls; ++k) {
      AddLine(0, k * 10.0, 40, k * 10.0, L"KABE");
      AddLine(60, k * 10.0, 100, k * 10.0, L"KABE");
    }
    for (int i = 0; i < c.others; ++i) {
      const double x = 41.0 + 18.0 * i / c.others;
      AddLine(x, -20, x, c.walls * 10.0 + 10, L"OTHER");
    }
    CKelARXIF f;
    f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
    double c1[3] = {30, -10, 0}, c2[3] = {70, c.walls * 10.0, 0};
    EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1) << c.name;
    std::vector<Seg> kabe = Lines(L"KABE");
    EXPECT_EQ(kabe.size(), static_cast<size_t>(c.walls)) << c.name;
    if (kabe.size() == static_cast<size_t>(c.walls))
      for (int k = 0; k < c.walls; ++k) ExpectSeg(kabe[k], 0, k * 10.0, 100, k * 10.0, c.name);
    EXPECT_EQ(Lines(L"OTHER").size(), static_cast<size_t>(c.others)) << c.name;
    EraseAll();
  }
}

TEST_F(LineEditTest, MergeWithoutDatabasePrintsAndReturns5100) {
  CKelARXIF f;
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  double c1[3] = {-10, -10, 0}, c2[3] = {110, 10, 0};
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), RTNORM);
  oddbHostApplicationServices()->setWorkingDatabase(db());
  EXPECT_EQ(Printed(), L"データベースの取得に失敗しました\n");
}

TEST_F(LineEditTest, RotateGroupTurnsTheMembers) {
  OdDbObjectId id = AddLine(10, 0, 20, 0, L"KABE");
  CKelARXIF f;
  f.CreateGroup(L"KEL_FIT");
  f.AppendToGroup(id);
  double base[3] = {0, 0, 0};
  EXPECT_EQ(f.RotateGroup(L"KEL_FIT", base, 90.0), RTNORM);
  std::vector<Seg> s = Lines();
  ASSERT_EQ(s.size(), 1u);
  ExpectSeg(s[0], 0, 10, 0, 20, "rotated");
  EXPECT_EQ(Commands().back(), L"\"_rotate\" \"g\" \"KEL_FIT\" \"\" (0,0,0) <90>");

  EXPECT_EQ(f.RotateGroup(L"NO_SUCH", base, 90.0), RTERROR);
  Rec().ForceCommandResult(L"_rotate", 1234);
  EXPECT_EQ(f.RotateGroup(L"KEL_FIT", base, 90.0), RTERROR);
}

TEST_F(LineEditTest, ObjectCommandListsAndResults) {
  OdDbObjectId id = AddLine(0, 0, 10, 0, L"KABE");
  (void)id;
  CKelARXIF f;
  double p[3] = {5, 0, 0}, q[3] = {5, 10, 0};
  EXPECT_EQ(f.MoveAtPoint(p, q), RTNORM);
  ExpectSeg(Lines()[0], 0, 10, 10, 10, "moved");
  EXPECT_EQ(f.EraseAtPoint(q), RTNORM);
  EXPECT_TRUE(Lines().empty());

  std::vector<CString> cmds = Commands();
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0], L"\"_move\" (5,0,0) \"\" (5,0,0) (5,10,0) \"\"");
  EXPECT_EQ(cmds[1], L"\"_erase\" (5,10,0) \"\"");

  double w1[3] = {-1, -1, 0}, w2[3] = {1, 1, 0};
  Rec().ForceCommandResult(L"_erase", RTCAN);
  EXPECT_EQ(f.EraseWindow(L"w", w1, w2), RTERROR);
  Rec().ForceCommandResult(L"_move", RTCAN);
  EXPECT_EQ(f.MoveGroup(L"G", p, q), RTERROR);
}

TEST_F(LineEditTest, WrappersSendTheirCommandLists) {
  // What each wrapper sends, and what it does on success and on failure:
  // the follow-up of a completed block or explode is not sent after a failure.
  // (A call with the terminator alone shows as an empty name.)
  double w1[3] = {-1, -1, 0}, w2[3] = {1, 1, 0}, w3[3] = {2, 2, 0}, w4[3] = {3, 3, 0};
  struct Case {
    const char* name;
    const wchar_t* command;
    std::function<int(CKelARXIF&)> call;
    std::vector<const wchar_t*> sent;
    std::vector<const wchar_t*> sentOnFailure;
  } cases[] = {
      {"select at a point", L"_select", [&](CKelARXIF& f) { return f.SelectAtPoint(w3); },
       {L"\"_select\" (2,2,0) \"\""}, {L"\"_select\" (2,2,0) \"\""}},
      {"select crossing", L"_select", [&](CKelARXIF& f) { return f.SelectCrossing(w1, w2); },
       {L"\"_select\" \"c\" (-1,-1,0) (1,1,0) \"\""}, {L"\"_select\" \"c\" (-1,-1,0) (1,1,0) \"\""}},
      {"select a group", L"_select", [&](CKelARXIF& f) { return f.SelectGroup(L"G1"); },
       {L"\"_select\" \"g\" \"G1\" \"\""}, {L"\"_select\" \"g\" \"G1\" \"\""}},
      {"block a window", L"-block", [&](CKelARXIF& f) { return f.BlockWindow(w1, w2); },
       {L"\"-block\" \"KELTEMP\" \"Y\" \"W\" (-1,-1,0) (1,1,0) \"\""},
       {L"\"-block\" \"KELTEMP\" \"Y\" \"W\" (-1,-1,0) (1,1,0) \"\""}},
      {"block a group", L"-block", [&](CKelARXIF& f) { return f.BlockGroup(w3, L"G1"); },
       {L"\"-block\" \"G1\" (2,2,0) \"g\" \"G1\" \"\"", L"\"oops\""},
       {L"\"-block\" \"G1\" (2,2,0) \"g\" \"G1\" \"\""}},
      {"insert the block", L"-insert", [&](CKelARXIF& f) { return f.InsertBlock(); },
       {L"\"-insert\" \"KELTEMP\" \"Y\" \"W\" \"\""}, {L"\"-insert\" \"KELTEMP\" \"Y\" \"W\" \"\""}},
      {"explode a window", L"_explode", [&](CKelARXIF& f) { return f.ExplodeWindow(w1, w2); },
       {L"\"_explode\" \"W\" (-1,-1,0) (1,1,0)", L"\"\""}, {L"\"_explode\" \"W\" (-1,-1,0) (1,1,0)"}},
      {"break in a window", L"_break", [&](CKelARXIF& f) { return f.BreakWindow(w1, w2, w3, w4); },
       {L"\"_break\" \"W\" (-1,-1,0) (1,1,0) (2,2,0) (3,3,0)"},
       {L"\"_break\" \"W\" (-1,-1,0) (1,1,0) (2,2,0) (3,3,0)"}},
  };
  for (const Case& c : cases) {
    for (bool fail : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (fail ? ", failing" : ""));
      Rec().Clear();
      Rec().ClearForcedResults();
      Rec().ForceCommandResult(c.command, fail ? RTCAN : RTNORM);
      Rec().ForceCommandResult(L"oops", RTNORM);
      CKelARXIF f;
      EXPECT_EQ(c.call(f), fail ? RTERROR : RTNORM);
      std::vector<CString> cmds = Commands();
      const std::vector<const wchar_t*>& want = fail ? c.sentOnFailure : c.sent;
      ASSERT_EQ(cmds.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(cmds[i], want[i]);
    }
  }
  Rec().ClearForcedResults();
}

// Among many other lines, the break and the join still reach every line
// lying exactly on the wall line, whatever its layer (frozen included), and
// leave alone lines that only overlap it or lie just off it.
TEST_F(LineEditTest, BreakAndJoinReachEveryCoincidentLineAmongMany) {
  AddLayer(L"FROZEN", /*frozen=*/true);
  for (int i = 0; i < 3000; ++i)
    AddLine((i % 60) * 300.0 - 9000, 500.0 + (i / 60) * 200.0, (i % 60) * 300.0 - 8800, 500.0 + (i / 60) * 200.0);
  AddLine(0, 0, 1000, 0, L"KABE");
  AddLine(0, 0, 1000, 0, L"OTHER");
  AddLine(0, 0, 1000, 0, L"FROZEN");
  AddLine(0, 1e-11, 1000, -1e-11, L"OTHER");  // within the point tolerance: the same line
  AddLine(-500, 0, 1500, 0, L"OTHER");        // overlaps it: another line
  AddLine(0, 1e-6, 1000, 1e-6, L"OTHER");     // just off it: another line
  const size_t others = Lines().size() - 6;

  CKelARXIF f;
  double p1[3] = {0, 0, 0}, p2[3] = {1000, 0, 0}, a[3] = {400, 0, 0}, b[3] = {600, 0, 0};
  EXPECT_EQ(f.BreakLine(p1, p2, a, b), RTNORM);
  std::vector<Seg> kabe = Lines(L"KABE"), other = Lines(L"OTHER"), frozen = Lines(L"FROZEN");
  ASSERT_EQ(kabe.size(), 2u);
  ExpectSeg(kabe[0], 0, 0, 400, 0, "near piece");
  ExpectSeg(kabe[1], 600, 0, 1000, 0, "far piece");
  ASSERT_EQ(frozen.size(), 2u);
  ExpectSeg(frozen[0], 0, 0, 400, 0, "frozen copy cut");
  ASSERT_EQ(other.size(), 6u);
  ExpectSeg(other[0], 0, 0, 400, 0, "copy cut");
  ExpectSeg(other[1], 0, 1e-11, 400, 0, "copy within the tolerance cut");
  ExpectSeg(other[2], -500, 0, 1500, 0, "overlapping line whole");
  ExpectSeg(other[3], 0, 1e-6, 1000, 1e-6, "line just off whole");

  // Joined again from a window over the cut: every copy is whole again.
  f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
  double c1[3] = {350, -10, 0}, c2[3] = {650, 10, 0};
  EXPECT_EQ(f.MergeCollinearLines(c1, c2), 1);
  kabe = Lines(L"KABE");
  frozen = Lines(L"FROZEN");
  ASSERT_EQ(kabe.size(), 1u);
  ExpectSeg(kabe[0], 0, 0, 1000, 0, "joined");
  ASSERT_EQ(frozen.size(), 1u);
  ExpectSeg(frozen[0], 0, 0, 1000, 0, "frozen copy joined");
  EXPECT_EQ(Lines().size(), others + 6);
}

}  // namespace
