// The UCS and the undo sequences the plug-in relies on, through real
// gcedCommand calls inside command runs, checked on the drawing.
#include <functional>

#include "EditorTestFixture.h"
#include "edCommandStack.h"

namespace {

std::function<void()> g_body;
void RunBody() { g_body(); }

class UndoTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    odedRegCmds()->addCommand(L"TEST", L"_RUN", L"RUN", 1, RunBody);
  }
  // One top-level command run, as the host runs a plug-in's command.
  void Run(const std::function<void()>& body) {
    // RunBody reads g_body while the command runs, so it is set just before RunCommand; it is
    // cleared afterwards so the test lambda, whose captures are references to locals, is not kept
    // past this call.
    g_body = body;
    EXPECT_EQ(CommandLine::RunCommand(L"RUN"), RTNORM);
    g_body = nullptr;
  }
  // Sends one or two string tokens to gcedCommand, ending the list with 0; with b null only a is
  // sent, as "_u" needs.
  static int Cmd(const wchar_t* a, const wchar_t* b = nullptr) {
    return b ? gcedCommand(RTSTR, a, RTSTR, b, 0) : gcedCommand(RTSTR, a, 0);
  }
  // Sets an undo mark and then starts a group. Because of && the group is not started if the mark
  // fails, and either failure gives RTERROR; the tests call it without checking the result.
  static int Mark() { return Cmd(L"_undo", L"m") == RTNORM && Cmd(L"_undo", L"g") == RTNORM ? RTNORM : RTERROR; }
  static int UndoEnd() { return Cmd(L"_undo", L"e"); }
  using EditorTest::End;
  static int U() { return Cmd(L"_u"); }
  // A direct database edit, as BreakLine makes it.
  static void SetEnd(OdDbObjectId id, double x, double y) {
    OdDbLine* l = nullptr;
    ASSERT_EQ(oddbOpenObject(l, id, OdDb::kForWrite), eOk);
    l->setEndPoint(OdGePoint3d(x, y, 0));
    l->close();
  }
  // Picks whatever lies at (x, y) and ends the selection with an empty string, so only the object
  // under that point is erased.
  static int EraseAt(double x, double y) {
    double p[3] = {x, y, 0};
    return gcedCommand(RTSTR, L"_erase", RT3DPOINT, p, RTSTR, L"", 0);
  }
  // Changes only the view, zooming to the window (0,0)-(100,100); no entity is changed, which lets
  // the tests see which undo step took back what.
  static int Zoom() {
    double a[3] = {0, 0, 0}, b[3] = {100, 100, 0};
    return gcedCommand(RTSTR, L"_zoom", RTSTR, L"w", RT3DPOINT, a, RT3DPOINT, b, 0);
  }
};

// A new line, a direct edit and another new line, all between Mark and UndoEnd in one run. A
// single "_u" after the run takes back all three, and the wall's end returns from (50, 0) to (100,
// 0).
TEST_F(UndoTest, U1_OneDetailIsOneUndoStep) {
  OdDbObjectId wall = AddLine(0, 0, 100, 0);
  OdDbObjectId first, second;
  Run([&] {
    Mark();
    first = AddLine(10, 10, 20, 10);
    SetEnd(wall, 50, 0);
    second = AddLine(10, 20, 20, 20);
    UndoEnd();
  });
  EXPECT_TRUE(IsLive(first) && IsLive(second));
  EXPECT_EQ(U(), RTNORM);  // the user's undo at the command line
  EXPECT_FALSE(IsLive(first) || IsLive(second));
  ExpectNear(End(wall), 100, 0);
}

// The first detail's group is closed. The second group is still open when "_u" is called, and that
// undo takes back only the partial line and the wall edit, never the closed earlier group.
TEST_F(UndoTest, U2_UndoInsideTheOpenGroupTakesBackOnlyThisDetail) {
  OdDbObjectId wall = AddLine(0, 0, 100, 0);
  OdDbObjectId previous, partial;
  Run([&] {
    Mark();
    previous = AddLine(10, 10, 20, 10);
    UndoEnd();
    Mark();
    SetEnd(wall, 50, 0);
    partial = AddLine(10, 20, 20, 20);
    EXPECT_EQ(U(), RTNORM);
    EXPECT_FALSE(IsLive(partial));
    ExpectNear(End(wall), 100, 0);
    EXPECT_EQ(U(), RTNORM);  // the second "_u" of types F, G, H finds the group empty
    EXPECT_TRUE(IsLive(previous));
    UndoEnd();
  });
  EXPECT_TRUE(IsLive(previous));
}

// The earlier line is made in a run of its own. Opening and closing an empty group and then
// calling "_u" must not reach back into that run.
TEST_F(UndoTest, U3_AnEmptyGroupThenUndoKeepsEarlierWork) {
  OdDbObjectId earlier;
  Run([&] { earlier = AddLine(0, 0, 10, 0); });
  Run([&] {
    Mark();
    UndoEnd();
    EXPECT_EQ(U(), RTNORM);
  });
  EXPECT_TRUE(IsLive(earlier));
}

// Two "_u" calls on a group that has only been opened undo nothing. A second group opened
// afterwards still records the drawn line.
TEST_F(UndoTest, U4_UndoInAnUnclosedGroupBeforeAnythingIsDrawnIsHarmless) {
  OdDbObjectId earlier;
  Run([&] { earlier = AddLine(0, 0, 10, 0); });
  OdDbObjectId drawn;
  Run([&] {
    Mark();  // never closed by the command
    EXPECT_EQ(U(), RTNORM);
    EXPECT_EQ(U(), RTNORM);
    Mark();
    drawn = AddLine(0, 5, 10, 5);
    UndoEnd();
  });
  EXPECT_TRUE(IsLive(earlier));
  EXPECT_TRUE(IsLive(drawn));
  // Groups left open were closed with the run: one "_u" takes the run back.
  EXPECT_EQ(U(), RTNORM);
  EXPECT_FALSE(IsLive(drawn));
  EXPECT_TRUE(IsLive(earlier));
}

// The erase sits in the outer group, which stays open. The zoom sits in an inner group that is
// closed before "_u". The undo takes back only that inner group, so the detail stays erased both
// inside and after the run.
TEST_F(UndoTest, U5_TheMergesUndoTakesBackTheZoomOnlyNotTheErase) {
  OdDbObjectId detail = AddLine(40, 10, 60, 10);
  Run([&] {
    Mark();
    EXPECT_EQ(EraseAt(50, 10), RTNORM);
    // MergeCollinearLines
    Mark();
    EXPECT_EQ(Zoom(), RTNORM);
    UndoEnd();
    double p1[3] = {0, 0, 0}, p2[3] = {100, 100, 0};
    gds_name ss;
    // The crossing selection is freed only when it was actually made, since gcedSSGet fills ss
    // only on RTNORM.
    if (gcedSSGet(L"c", p1, p2, nullptr, ss) == RTNORM) gcedSSFree(ss);
    EXPECT_EQ(U(), RTNORM);
    EXPECT_FALSE(IsLive(detail));
    UndoEnd();
  });
  EXPECT_FALSE(IsLive(detail));
}

TEST_F(UndoTest, U6_U7_AFailedRedrawTakesBackTheWholeEditAndNothingBefore) {
  OdDbObjectId before = AddLine(0, 50, 10, 50);
  OdDbObjectId wallA = AddLine(0, 0, 40, 0);
  OdDbObjectId wallB = AddLine(60, 0, 100, 0);
  OdDbObjectId detail = AddLine(40, 10, 60, 10);
  AddGroup(L"D", {detail});
  OdDbObjectId redrawn;
  // Follows the edit's step order. An unclosed outer group, a group around the erase and merge,
  // and the merge's own zoom group that is undone at once. After that come the merge's direct
  // edits and the redrawn line. With fail set, four further "_u" calls must bring back everything
  // the run did, and leave alone the line drawn before it.
  auto edit = [&](bool fail) {
    Run([&] {
      Mark();  // step 2: never closed
      Mark();  // step 9
      EXPECT_EQ(EraseAt(50, 10), RTNORM);
      Mark();  // the merge
      Zoom();
      UndoEnd();
      // Takes back only the zoom group that UndoEnd just closed, as in U5.
      U();
      SetEnd(wallA, 100, 0);  // the merge's own edits
      {
        OdDbLine* l = nullptr;
        ASSERT_EQ(oddbOpenObject(l, wallB, OdDb::kForWrite), eOk);
        l->erase();
        l->close();
      }
      redrawn = AddLine(40, 10, 60, 12);
      UndoEnd();  // step 14
      if (fail) {
        U();
        U();
        U();
        U();  // wdtledit's own one more
      }
    });
  };
  edit(true);
  EXPECT_TRUE(IsLive(detail));
  EXPECT_TRUE(IsLive(wallB));
  EXPECT_FALSE(IsLive(redrawn));
  ExpectNear(End(wallA), 40, 0);
  EXPECT_TRUE(IsLive(before));

  // With fail unset the edit is kept, and the single "_u" after the run must undo the erase, the
  // merge edits and the redraw together.
  edit(false);
  EXPECT_FALSE(IsLive(detail));
  EXPECT_TRUE(IsLive(redrawn));
  // U7: erase, merge and redraw of one edit are one step for the user.
  EXPECT_EQ(U(), RTNORM);
  EXPECT_TRUE(IsLive(detail));
  EXPECT_TRUE(IsLive(wallB));
  EXPECT_FALSE(IsLive(redrawn));
  ExpectNear(End(wallA), 40, 0);
  EXPECT_TRUE(IsLive(before));
}

// The one "_u" inside the open group takes back everything since the mark. That covers the new
// line and its group, the xdata written straight to the database, and the "-layer U" command. FIT
// ends up locked again, and kept has no KELVRA xdata.
TEST_F(UndoTest, U8_DirectDatabaseChangesUndoLikeCommands) {
  AddLayer(L"FIT", false, true);
  OdDbObjectId kept = AddLine(0, 0, 10, 0);
  OdDbObjectId added;
  Run([&] {
    Mark();
    added = AddLine(0, 5, 10, 5, L"FIT");
    AddGroup(L"KEL_FRAME", {added});
    gcdbRegApp(L"KELVRA");
    // The xdata chain is the 1001 application name followed by one 1000 string. The application is
    // registered first, and the chain is released once setXData has it.
    resbuf* x = DbNewStringRb(1001, L"KELVRA");
    x->rbnext = DbNewStringRb(1000, L"TORVASK");
    OdDbObject* o = nullptr;
    ASSERT_EQ(oddbOpenOdDbObject(o, kept, OdDb::kForWrite), eOk);
    EXPECT_EQ(o->setXData(x), eOk);
    o->close();
    odutRelRb(x);
    EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"U", RTSTR, L"FIT", RTSTR, L"", 0), RTNORM);
    EXPECT_EQ(U(), RTNORM);
    UndoEnd();
  });
  EXPECT_FALSE(IsLive(added));
  EXPECT_TRUE(GroupNamed(L"KEL_FRAME").isNull());
  bool frozen = false, locked = false;
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_TRUE(locked);
  OdDbObject* o = nullptr;
  ASSERT_EQ(oddbOpenOdDbObject(o, kept, OdDb::kForRead), eOk);
  resbuf* x = o->xData(L"KELVRA");
  // xData returns null when kept carries no data for KELVRA, which is what the undo should leave.
  EXPECT_EQ(x, nullptr);
  if (x) odutRelRb(x);
  o->close();
}

// Uses the same command-run fixture, so the UCS changes happen inside runs.
class UcsTest : public UndoTest {};

TEST_F(UcsTest, TurnedUcsThenRotateAboutAUcsPoint) {
  OdDbObjectId a = AddLine(10, 0, 20, 0);
  AddGroup(L"KEL_FIT", {a});
  Run([&] {
    ASSERT_EQ(gcedCommand(RTSTR, L"_ucs", RTSTR, L"z", RTREAL, 90.0, 0), RTNORM);
    // World (10, 0) is UCS (0, -10).
    double u[3], w[3] = {10, 0, 0};
    ASSERT_EQ(gcdbWcs2Ucs(w, u, 0), RTNORM);
    EXPECT_NEAR(u[0], 0, 1e-12);
    EXPECT_NEAR(u[1], -10, 1e-12);
    // The base is UCS (0, -10), which is world (10, 0), the line's start. Turning 90° about it
    // moves the end from (20, 0) to (10, 10) in world.
    double base[3] = {0, -10, 0};
    ASSERT_EQ(
        gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, L"KEL_FIT", RTSTR, L"", RT3DPOINT, base, RTANG, 90.0, 0),
        RTNORM);
    // Returns to the world UCS before the run ends.
    ASSERT_EQ(gcedCommand(RTSTR, L"_ucs", RTSTR, L"w", 0), RTNORM);
  });
  ExpectNear(Start(a), 10, 0);
  ExpectNear(End(a), 10, 10);
}

TEST_F(UcsTest, ConversionsRoundTripAndTurnsAreRelative) {
  Run([&] {
    // The second turn is relative to the first, so the UCS is turned 30 + 15 = 45° in all. UCS x
    // (1, 0, 0) therefore maps to world (cos 45°, sin 45°).
    ASSERT_EQ(gcedCommand(RTSTR, L"_ucs", RTSTR, L"z", RTREAL, 30.0, 0), RTNORM);
    ASSERT_EQ(gcedCommand(RTSTR, L"_ucs", RTSTR, L"Z", RTREAL, 15.0, 0), RTNORM);
  });
  const double pts[][3] = {{1234.5678, -987.654, 0}, {0, 0, 0}, {1e5, 1e5, 3}, {-0.001, 42, -7}};
  // Every point, including ones with nonzero z, must come back equal after WCS to UCS to WCS.
  for (const auto& p : pts) {
    double u[3], w[3];
    ASSERT_EQ(gcdbWcs2Ucs(p, u, 0), RTNORM);
    ASSERT_EQ(gcdbUcs2Wcs(u, w, 0), RTNORM);
    EXPECT_TRUE(OdGePoint3d(w[0], w[1], w[2]).isEqualTo(OdGePoint3d(p[0], p[1], p[2])));
  }
  double ux[3] = {1, 0, 0}, w[3];
  gcdbUcs2Wcs(ux, w, 0);
  EXPECT_NEAR(w[0], std::cos(M_PI / 4), 1e-12);
  EXPECT_NEAR(w[1], std::sin(M_PI / 4), 1e-12);
  // A prompt point is a UCS point: "_line" from the prompt lands turned in world.
  Rec().PushAnswers({EditorAnswer::Text(L"0,0"), EditorAnswer::Text(L"10,0"), EditorAnswer::Enter()});
  // RunLine is a command of its own, so it becomes its own undo step, separate from the run that
  // turned the UCS.
  ASSERT_EQ(CommandLine::RunLine(L"_line"), RTNORM);
  ExpectNear(End(Live().back()), 10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4));
  // The UCS is undone with the run that turned it.
  EXPECT_EQ(U(), RTNORM);  // the line
  EXPECT_EQ(U(), RTNORM);  // the turns
  // After both undos the UCS is the world again: UCS x maps to world (1, 0).
  gcdbUcs2Wcs(ux, w, 0);
  EXPECT_NEAR(w[0], 1, 1e-12);
  EXPECT_NEAR(w[1], 0, 1e-12);
}

}  // namespace
