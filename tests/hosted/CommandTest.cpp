// Host commands through gcedCommand, checked on the drawing they leave.
#include <limits>

#include "CommandProcessor.h"
#include "DbRawObject.h"
#include "EditorTestFixture.h"
#include "KelHeapBytes.h"
#include "OdDbText.h"

namespace {

class CommandTest : public EditorTest {
 protected:
  // Hands out pointers into a static ring of 16 points, so every P in one argument list has its
  // own storage; the 17th call reuses the first slot, and no call below uses more than five.
  static double* P(double x, double y, double z = 0) {
    static double pts[16][3];
    static int next = 0;
    double* p = pts[next++ % 16];
    p[0] = x;
    p[1] = y;
    p[2] = z;
    return p;
  }
};

TEST_F(CommandTest, EraseAtPointAndInWindow) {
  OdDbObjectId a = AddLine(0, 0, 100, 0);
  OdDbObjectId b = AddLine(0, 50, 100, 50);
  OdDbObjectId c = AddLine(200, 0, 300, 0);
  // The pick at (50,0.2) is 0.2 off line a and far from b and c; the empty string ends the
  // selection.
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RT3DPOINT, P(50, 0.2), RTSTR, L"", 0), RTNORM);
  EXPECT_FALSE(IsLive(a));
  EXPECT_TRUE(IsLive(b));
  // The window from (-1,-1) to (150,100) holds b but not c, whose x runs from 200 to 300.
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RTSTR, L"w", RT3DPOINT, P(-1, -1), RT3DPOINT, P(150, 100), RTSTR, L"", 0),
            RTNORM);
  EXPECT_FALSE(IsLive(b));
  EXPECT_TRUE(IsLive(c));
  // The list is recorded with its value types.
  auto lines = Rec().CommandLines();
  ASSERT_EQ(lines.size(), 2u);
  // Points are written with z filled in as 0, and strings in quotes.
  EXPECT_EQ(lines[0], L"_erase (50,0.2,0) \"\"");
  EXPECT_EQ(lines[1], L"_erase \"w\" (-1,-1,0) (150,100,0) \"\"");
}

TEST_F(CommandTest, RotateGroupAboutBaseInDegrees) {
  OdDbObjectId a = AddLine(10, 0, 20, 0);
  OdDbObjectId b = AddLine(10, 5, 10, 10);
  OdDbObjectId other = AddLine(30, 0, 40, 0);
  AddGroup(L"KEL_FIT", {a, b});
  // About (10,0) by 90 degrees: a's end (20,0) is offset (10,0) and turns to (0,10), giving
  // (10,10); b's start (10,5), offset (0,5), turns to (-5,0), giving (5,0).
  EXPECT_EQ(
      gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, L"KEL_FIT", RTSTR, L"", RT3DPOINT, P(10, 0), RTANG, 90.0, 0),
      RTNORM);
  ExpectNear(Start(a), 10, 0);
  ExpectNear(End(a), 10, 10);
  ExpectNear(Start(b), 5, 0);
  ExpectNear(End(b), 0, 0);
  ExpectNear(Start(other), 30, 0);
  // A trailing Enter is harmless; a group with no members turns nothing.
  AddGroup(L"EMPTY", {});
  EXPECT_EQ(gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, L"EMPTY", RTSTR, L"", RT3DPOINT, P(0, 0), RTANG, 45.0,
                        RTSTR, L"", 0),
            RTNORM);
  // A group that does not exist: the call fails whole.
  EXPECT_EQ(
      gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, L"KEL_GONE", RTSTR, L"", RT3DPOINT, P(0, 0), RTANG, 45.0, 0),
      RTERROR);
  // The failed call left a where the first rotation put it.
  ExpectNear(End(a), 10, 10);
}

TEST_F(CommandTest, MoveBySecondMinusBase) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  AddGroup(L"G", {a});
  // The displacement is (4,5) minus (1,1), which is (3,4): (0,0) goes to (3,4) and (10,0) to
  // (13,4).
  EXPECT_EQ(gcedCommand(RTSTR, L"_move", RTSTR, L"g", RTSTR, L"G", RTSTR, L"", RT3DPOINT, P(1, 1), RT3DPOINT, P(4, 5),
                        RTSTR, L"", 0),
            RTNORM);
  ExpectNear(Start(a), 3, 4);
  ExpectNear(End(a), 13, 4);
}

// An entity kept from a drawing file but not modelled (a POINT here) has
// nothing to move or turn: it stays where it is and the rest of the
// selection moves, rather than the command failing whole.
TEST_F(CommandTest, MoveAndRotateLeaveEntitiesNotModelled) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  // A raw entity built from group code and value pairs, with its point at (5,5,0).
  OdDbObjectId point = AddEntity(new DbRawEntity("POINT", {{100, "AcDbPoint"}, {10, "5"}, {20, "5"}, {30, "0"}}));
  AddGroup(L"G", {a, point});
  EXPECT_EQ(gcedCommand(RTSTR, L"_move", RTSTR, L"g", RTSTR, L"G", RTSTR, L"", RT3DPOINT, P(0, 0), RT3DPOINT, P(3, 4),
                        RTSTR, L"", 0),
            RTNORM);
  ExpectNear(Start(a), 3, 4);
  ExpectNear(End(a), 13, 4);
  // About (3,4) by 90: the end (13,4), offset (10,0), turns to (0,10), giving (3,14).
  EXPECT_EQ(gcedCommand(RTSTR, L"_rotate", RTSTR, L"g", RTSTR, L"G", RTSTR, L"", RT3DPOINT, P(3, 4), RTANG, 90.0, 0),
            RTNORM);
  ExpectNear(Start(a), 3, 4);
  ExpectNear(End(a), 3, 14);
  EXPECT_TRUE(IsLive(point));
  // The point is not reported as a coordinate failure.
  EXPECT_EQ(Rec().Transcript().Find(L"finite"), -1) << Rec().Transcript().ToUtf8();
}

TEST_F(CommandTest, LayerOptions) {
  AddLayer(L"WALL");
  AddLayer(L"FIT");
  OdDbObjectId onWall = AddLine(0, 0, 10, 0, L"WALL");
  bool frozen = false, locked = false;

  // The name matches regardless of case: "wall" locks WALL. Options used here: LO lock, u unlock,
  // F freeze, T thaw, s set current.
  EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"LO", RTSTR, L"wall", RTSTR, L"", 0), RTNORM);
  ASSERT_TRUE(LayerFlags(L"WALL", frozen, locked));
  EXPECT_TRUE(locked);
  // Locked: selectable, but erase skips it.
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RT3DPOINT, P(5, 0), RTSTR, L"", 0), RTNORM);
  EXPECT_TRUE(IsLive(onWall));
  EXPECT_EQ(gcedCommand(RTSTR, L"-LAYER", RTSTR, L"u", RTSTR, L"WALL", RTSTR, L"", 0), RTNORM);
  ASSERT_TRUE(LayerFlags(L"WALL", frozen, locked));
  EXPECT_FALSE(locked);

  EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"F", RTSTR, L"FIT", RTSTR, L"", 0), RTNORM);
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_TRUE(frozen);
  EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"T", RTSTR, L"FIT", RTSTR, L"", 0), RTNORM);
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_FALSE(frozen);

  EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"s", RTSTR, L"FIT", RTSTR, L"", 0), RTNORM);
  resbuf rb;
  ASSERT_EQ(gcedGetVar(L"CLAYER", &rb), RTNORM);
  EXPECT_STREQ(rb.resval.rstring, L"FIT");
  // The string returned through rb is freed by the caller.
  odutDelString(rb.resval.rstring);

  // The current layer cannot be frozen; a missing layer fails; nothing changes,
  // not even the steps before the failing one.
  EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"F", RTSTR, L"FIT", RTSTR, L"", 0), RTERROR);
  // LO WALL would work on its own, but the failing F NOPE takes it back too, as checked below.
  EXPECT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"LO", RTSTR, L"WALL", RTSTR, L"F", RTSTR, L"NOPE", RTSTR, L"", 0),
            RTERROR);
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_FALSE(frozen);
  ASSERT_TRUE(LayerFlags(L"WALL", frozen, locked));
  EXPECT_FALSE(locked);
}

// Undo can freeze the current layer again (the thaw before "-layer s" is
// taken back): then "0" is current, thawed if it was frozen, and what is
// drawn next lands on it and can be picked.
class FrozenCurrentLayerTest : public CommandTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Queues each answer and then an Enter, and runs the command as a typed line; a failed ASSERT
  // only leaves this helper.
  void Typed(const wchar_t* command, std::initializer_list<const wchar_t*> answers) {
    for (const wchar_t* a : answers) Rec().PushAnswer(EditorAnswer::Text(a));
    Rec().PushAnswer(EditorAnswer::Enter());
    ASSERT_EQ(CommandLine::RunLine(command), RTNORM) << CString(command).ToUtf8();
  }
};

TEST_P(FrozenCurrentLayerTest, UndoMakesLayerZeroCurrent) {
  // Whether layer 0 is frozen before the undo.
  const bool zeroFrozen = GetParam();
  AddLayer(L"FRZ", true);
  AddLayer(L"B");
  if (zeroFrozen) {
    // B is made current first, since layer 0 cannot be frozen while it is current.
    Typed(L"-layer", {L"s", L"B"});
    Typed(L"-layer", {L"f", L"0"});
  }
  Typed(L"-layer", {L"t", L"FRZ"});
  Typed(L"-layer", {L"s", L"FRZ"});
  // The two undos take back "s FRZ" and then "t FRZ", so FRZ is frozen again.
  ASSERT_EQ(CommandLine::RunLine(L"_u"), RTNORM);
  ASSERT_EQ(CommandLine::RunLine(L"_u"), RTNORM);

  bool frozen = false, locked = false;
  ASSERT_TRUE(LayerFlags(L"FRZ", frozen, locked));
  EXPECT_TRUE(frozen);
  resbuf rb;
  ASSERT_EQ(gcedGetVar(L"CLAYER", &rb), RTNORM);
  EXPECT_STREQ(rb.resval.rstring, L"0");
  odutDelString(rb.resval.rstring);
  ASSERT_TRUE(LayerFlags(L"0", frozen, locked));
  EXPECT_FALSE(frozen);

  EXPECT_EQ(gcedCommand(RTSTR, L"_line", RT3DPOINT, P(0, 0), RT3DPOINT, P(10, 0), RTSTR, L"", 0), RTNORM);
  // Only the new line is live; the erase by a pick at (5,0) shows that layer 0 takes picks.
  ASSERT_EQ(Live().size(), 1u);
  OdDbEntity* line = openRead<OdDbEntity>(Live()[0]);
  EXPECT_EQ(line->layer(), CString(L"0"));
  line->close();
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RT3DPOINT, P(5, 0), RTSTR, L"", 0), RTNORM);
  EXPECT_TRUE(Live().empty());
}

// Names the two cases Frozen and Thawed.
INSTANTIATE_TEST_SUITE_P(LayerZero, FrozenCurrentLayerTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Frozen" : "Thawed"; });

// Coordinates are finite: a command whose result would not be fails whole,
// says so, and leaves every entity as it was.
TEST_F(CommandTest, ResultsThatAreNotFiniteFailWhole) {
  OdDbObjectId nearLine = AddLine(0, 0, 10, 0);
  // Near the largest double, about 1.8e308, so adding 1e308 to either end overflows.
  OdDbObjectId farLine = AddLine(1e308, 5, 1.5e308, 5);
  const auto unchanged = [&]() {
    ExpectNear(Start(nearLine), 0, 0);
    ExpectNear(End(nearLine), 10, 0);
    EXPECT_EQ(Start(farLine).x, 1e308);
    EXPECT_EQ(End(farLine).x, 1.5e308);
  };
  // The near line moves first; the far one overflows; both stay.
  EXPECT_EQ(gcedCommand(RTSTR, L"_move", RTSTR, L"c", RT3DPOINT, P(-1, -1), RT3DPOINT, P(1.6e308, 6), RTSTR, L"",
                        RT3DPOINT, P(0, 0), RT3DPOINT, P(1e308, 0), RTSTR, L"", 0),
            RTERROR);
  unchanged();
  EXPECT_NE(Rec().Transcript().Find(L"not be a finite coordinate"), -1) << Rec().Transcript().ToUtf8();
  // A displacement that is itself beyond the range.
  EXPECT_EQ(gcedCommand(RTSTR, L"_move", RT3DPOINT, P(5, 0), RTSTR, L"", RT3DPOINT, P(-1.5e308, 0), RT3DPOINT,
                        P(1.5e308, 0), RTSTR, L"", 0),
            RTERROR);
  unchanged();
  // The far line's offset from the base at -1.5e308 is already 1e308 + 1.5e308, which is beyond
  // the range.
  EXPECT_EQ(gcedCommand(RTSTR, L"_rotate", RTSTR, L"c", RT3DPOINT, P(-1, -1), RT3DPOINT, P(1.6e308, 6), RTSTR, L"",
                        RT3DPOINT, P(-1.5e308, 0), RTREAL, 45.0, RTSTR, L"", 0),
            RTERROR);
  unchanged();
  // Values that are not finite do not fit as arguments; nothing is drawn.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(gcedCommand(RTSTR, L"_line", RT3DPOINT, P(0, 0), RT3DPOINT, P(inf, 0), RTSTR, L"", 0), RTERROR);
  EXPECT_EQ(gcedCommand(RTSTR, L"_text", RT3DPOINT, P(nan, 0), RTREAL, 2.5, RTREAL, 0.0, RTSTR, L"x", 0), RTERROR);
  EXPECT_EQ(gcedCommand(RTSTR, L"_rotate", RT3DPOINT, P(5, 0), RTSTR, L"", RT3DPOINT, P(0, 0), RTREAL, nan, 0),
            RTERROR);
  // Still just the two lines: none of the three calls drew anything.
  EXPECT_EQ(Live().size(), 2u);
  unchanged();
  // A typed move beyond the range: the same refusal.
  Rec().PushAnswers({EditorAnswer::Text(L"5,0"), EditorAnswer::Enter(), EditorAnswer::Text(L"-1.5e308,0"),
                     EditorAnswer::Text(L"1.5e308,0")});
  EXPECT_EQ(CommandLine::RunLine(L"_move"), RTERROR);
  unchanged();
}

// The host's own commands take typed answers whole, however long.
TEST_F(CommandTest, LongTypedAnswersAreKeptWhole) {
  const CString text(L'字', 200000);
  // Answers in order: insertion point, height, rotation, text.
  Rec().PushAnswers({EditorAnswer::Text(L"0,0"), EditorAnswer::Text(L"2.5"), EditorAnswer::Text(L"0"),
                     EditorAnswer::Text(text)});
  ASSERT_EQ(CommandLine::RunLine(L"_text"), RTNORM);
  ASSERT_EQ(Live().size(), 1u);
  OdDbText* t = openRead<OdDbText>(Live()[0]);
  EXPECT_EQ(t->textString().GetLength(), 200000);
  t->close();
  // A valid number longer than any fixed buffer.
  const CString height = L"2." + CString(L'0', 500000);
  Rec().PushAnswers({EditorAnswer::Text(L"0,0"), EditorAnswer::Text(height), EditorAnswer::Text(L"0"),
                     EditorAnswer::Text(L"x")});
  EXPECT_EQ(CommandLine::RunLine(L"_text"), RTNORM);
  EXPECT_EQ(Live().size(), 2u);
}

// gcad keeps no record: a long session costs no memory per command, while
// the error count that stops a script is still kept.
TEST_F(CommandTest, ASessionThatKeepsNoRecordGrowsNothingPerCommand) {
  Rec().SetKeeping(false);
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i) {
      Rec().PushAnswer(EditorAnswer::Text(L"e"));
      // Each round runs one command that works and one unknown command, which counts as an error:
      // 500 + 20000 rounds give 20500 errors.
      EXPECT_EQ(CommandLine::RunLine(L"_zoom"), RTNORM);
      CommandLine::RunLine(L"NOSUCH");
    }
  };
  run(500);
  // Measured after 500 rounds, so growth in those first rounds does not count; 64 KiB over 20000
  // rounds is about 3 bytes a round.
  const size_t before = KelHeapBytes();
  run(20000);
  EXPECT_LT(KelHeapBytes() - before, 64u * 1024u);
  EXPECT_EQ(Rec().ErrorCount(), 20500);
  EXPECT_TRUE(Rec().Events().empty());
  EXPECT_TRUE(Rec().Transcript().IsEmpty());
}

TEST_F(CommandTest, GroupCreateAddExplode) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  OdDbObjectId b = AddLine(0, 10, 10, 10);
  OdDbObjectId c = AddLine(100, 0, 110, 0);
  AddGroup(L"KEL_FIT", {b});
  AddGroup(L"KEL_FRAME", {a});
  // Members in selection order: KEL_FIT's, then KEL_FRAME's.
  EXPECT_EQ(gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, L"2A", RTSTR, L"2A", RTSTR, L"g", RTSTR, L"KEL_FIT",
                        RTSTR, L"g", RTSTR, L"KEL_FRAME", RTSTR, L"", 0),
            RTNORM);
  OdDbObjectId g = GroupNamed(L"2A");
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(Members(g), (std::vector<OdDbObjectId>{b, a}));
  OdDbGroup* grp = nullptr;
  ASSERT_EQ(oddbOpenObject(grp, g, OdDb::kForRead), eOk);
  EXPECT_EQ(grp->description(), L"2A");
  EXPECT_TRUE(grp->isSelectable());
  grp->close();

  // Create with a name in use, add to a missing group: refused, no change.
  EXPECT_EQ(gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, L"2a", RTSTR, L"", RTSTR, L"L", RTSTR, L"", 0), RTERROR);
  EXPECT_EQ(gcedCommand(RTSTR, L"-group", RTSTR, L"a", RTSTR, L"NONE", RTSTR, L"L", RTSTR, L"", 0), RTERROR);
  // "L" takes the last entity, c, which is appended after b and a.
  EXPECT_EQ(gcedCommand(RTSTR, L"-group", RTSTR, L"a", RTSTR, L"2A", RTSTR, L"L", RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(Members(g), (std::vector<OdDbObjectId>{b, a, c}));

  // Explode: the name and the group go, the members stay.
  EXPECT_EQ(gcedCommand(RTSTR, L"-GROUP", RTSTR, L"E", RTSTR, L"2A", 0), RTNORM);
  EXPECT_TRUE(GroupNamed(L"2A").isNull());
  EXPECT_TRUE(g.isErased());
  EXPECT_TRUE(IsLive(a) && IsLive(b) && IsLive(c));
  // The name is gone, so a second explode fails.
  EXPECT_EQ(gcedCommand(RTSTR, L"-GROUP", RTSTR, L"E", RTSTR, L"2A", 0), RTERROR);

  // From two empty groups: an empty group.
  AddGroup(L"E1", {});
  AddGroup(L"E2", {});
  EXPECT_EQ(gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, L"H", RTSTR, L"H", RTSTR, L"g", RTSTR, L"E1", RTSTR, L"g",
                        RTSTR, L"E2", RTSTR, L"", 0),
            RTNORM);
  EXPECT_FALSE(GroupNamed(L"H").isNull());
  EXPECT_TRUE(Members(GroupNamed(L"H")).empty());
}

TEST_F(CommandTest, TextAndLine) {
  AddLayer(L"NOTE");
  ASSERT_EQ(gcedCommand(RTSTR, L"-layer", RTSTR, L"s", RTSTR, L"NOTE", RTSTR, L"", 0), RTNORM);
  // The rotation is given in degrees and stored in radians: 90 becomes π/2. The text lands on
  // NOTE, the current layer.
  EXPECT_EQ(gcedCommand(RTSTR, L"_text", RT3DPOINT, P(400, 400), RTREAL, 5.0, RTREAL, 90.0, RTSTR, L"詳細", 0), RTNORM);
  EXPECT_EQ(gcedCommand(RTSTR, L"", 0), RTNORM);  // the Enter that ends "_text"
  gds_name last;
  ASSERT_EQ(gcdbEntLast(last), RTNORM);
  OdDbObjectId id;
  ASSERT_EQ(oddbGetObjectId(id, last), eOk);
  OdDbText* t = nullptr;
  ASSERT_EQ(oddbOpenObject(t, id, OdDb::kForRead), eOk);
  EXPECT_EQ(t->textString(), L"詳細");
  EXPECT_DOUBLE_EQ(t->height(), 5.0);
  EXPECT_NEAR(t->rotation(), M_PI / 2, 1e-12);
  EXPECT_EQ(t->layer(), L"NOTE");
  ExpectNear(t->position(), 400, 400);
  t->close();

  // Three points make two segments; live[0] is the text, and live[1] and live[2] are the segments.
  EXPECT_EQ(gcedCommand(RTSTR, L"_line", RT3DPOINT, P(0, 0), RT3DPOINT, P(10, 0), RT3DPOINT, P(10, 10), RTSTR, L"", 0),
            RTNORM);
  auto live = Live();
  ASSERT_EQ(live.size(), 3u);
  ExpectNear(End(live[1]), 10, 0);
  ExpectNear(End(live[2]), 10, 10);
}

TEST_F(CommandTest, ArgumentsThatDoNotFitFailWhole) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  struct Case {
    const char* name;
    int rc;
  };
  // Each call below must fail and leave the drawing as it was.
  std::vector<Case> results = {
      {"unknown command", gcedCommand(RTSTR, L"_frobnicate", RTSTR, L"x", 0)},
      {"unknown option", gcedCommand(RTSTR, L"_undo", RTSTR, L"q", 0)},
      {"rotate without angle", gcedCommand(RTSTR, L"_rotate", RT3DPOINT, P(5, 0), RTSTR, L"", RT3DPOINT, P(0, 0), 0)},
      {"rotate angle as text",
       gcedCommand(RTSTR, L"_rotate", RT3DPOINT, P(5, 0), RTSTR, L"", RT3DPOINT, P(0, 0), RTSTR, L"ninety", 0)},
      {"erase then junk", gcedCommand(RTSTR, L"_erase", RT3DPOINT, P(5, 0), RTSTR, L"", RTSTR, L"more", 0)},
      {"erase bad selection word", gcedCommand(RTSTR, L"_erase", RTSTR, L"zz", RTSTR, L"", 0)},
      {"ucs z without angle", gcedCommand(RTSTR, L"_ucs", RTSTR, L"z", 0)},
      {"layer missing", gcedCommand(RTSTR, L"-layer", RTSTR, L"LO", RTSTR, L"NOPE", RTSTR, L"", 0)},
      {"not a string first", gcedCommand(RTREAL, 1.0, 0)},
      {"unknown value type", gcedCommand(RTSTR, L"_erase", 4711, 0)},
  };
  for (const Case& c : results) EXPECT_EQ(c.rc, RTERROR) << c.name;
  EXPECT_TRUE(IsLive(a));
  ExpectNear(End(a), 10, 0);
  EXPECT_GE(Rec().ErrorCount(), 1);
}

TEST_F(CommandTest, NamesPrefixesAndEmptyCalls) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  // A call with no values and a call with an empty name both succeed.
  EXPECT_EQ(gcedCommand(0), RTNORM);
  EXPECT_EQ(gcedCommand(RTSTR, L"", 0), RTNORM);
  // Command names are accepted without a prefix, with "." or "_", or with both, and in any case.
  EXPECT_EQ(gcedCommand(RTSTR, L"snap", RTSTR, L"OFF", 0), RTNORM);
  EXPECT_EQ(Sysvar::Instance().Get(L"SNAPMODE"), 0);
  EXPECT_EQ(gcedCommand(RTSTR, L".blipmode", RTSTR, L"on", 0), RTNORM);
  EXPECT_EQ(Sysvar::Instance().Get(L"BLIPMODE"), 1);
  // The window corners may come in any order: (5,0) and (0,6) give lo x 0 and hi y 6.
  EXPECT_EQ(gcedCommand(RTSTR, L"_ZOOM", RTSTR, L"W", RT3DPOINT, P(5, 0), RT3DPOINT, P(0, 6), 0), RTNORM);
  double lo[2], hi[2];
  CommandProcessor::ViewRect(lo, hi);  // the view only
  EXPECT_DOUBLE_EQ(lo[0], 0);
  EXPECT_DOUBLE_EQ(hi[1], 6);
  EXPECT_TRUE(IsLive(a));
  // Each of these names, given with no further values, still returns RTNORM.
  for (const wchar_t* name : {L"r", L"_select", L"-block", L"-insert", L"oops", L"_explode", L"_break"})
    EXPECT_EQ(gcedCommand(RTSTR, name, 0), RTNORM) << CString(name).ToUtf8();
  // The crossing window from (5,-1) to (6,1) crosses line a.
  EXPECT_EQ(gcedCommand(RTSTR, L"._ERASE", RTSTR, L"C", RT3DPOINT, P(5, -1), RT3DPOINT, P(6, 1), RTSTR, L"", 0),
            RTNORM);
  EXPECT_FALSE(IsLive(a));
}

TEST_F(CommandTest, CommandsAreEchoedOnlyWithCmdecho) {
  EXPECT_EQ(gcedCommand(RTSTR, L"snap", RTSTR, L"OFF", 0), RTNORM);
  // The echo shows the values in the recorded form, with strings in quotes.
  EXPECT_NE(Rec().Transcript().Find(L"Command: snap \"OFF\""), -1);
  Rec().Clear();
  Sysvar::Instance().Set(L"CMDECHO", 0);
  EXPECT_EQ(gcedCommand(RTSTR, L"snap", RTSTR, L"OFF", 0), RTNORM);
  EXPECT_TRUE(Rec().Transcript().IsEmpty());
  EXPECT_EQ(Rec().CommandLines().size(), 1u);  // still recorded
}

TEST_F(CommandTest, ForcedResultHasNoEffect) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  // "ERASE" also matches the call "_erase"; the forced result is returned and the line stays.
  Rec().ForceCommandResult(L"ERASE", RTERROR);
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RT3DPOINT, P(5, 0), RTSTR, L"", 0), RTERROR);
  EXPECT_TRUE(IsLive(a));
  Rec().ForceCommandResult(L"_zoom", RTCAN);
  EXPECT_EQ(gcedCommand(RTSTR, L"_zoom", RTSTR, L"w", RT3DPOINT, P(0, 0), RT3DPOINT, P(5, 5), 0), RTCAN);
  // Forced commands are still recorded, with the forced result: the erase and then the zoom.
  auto cmds = Rec().EventsOf(EditorEvent::kCommand);
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[1].result, RTCAN);
  Rec().ClearForcedResults();
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RT3DPOINT, P(5, 0), RTSTR, L"", 0), RTNORM);
  EXPECT_FALSE(IsLive(a));
}

TEST_F(CommandTest, TypedCommandAsksItsArguments) {
  // Two points, then Enter to end the line.
  Rec().PushAnswers({EditorAnswer::Text(L"0,0"), EditorAnswer::Text(L"30,40"), EditorAnswer::Enter()});
  EXPECT_EQ(CommandLine::RunLine(L"line"), RTNORM);
  ASSERT_EQ(Live().size(), 1u);
  ExpectNear(End(Live()[0]), 30, 40);
  // A cancelled typed command changes nothing and says so.
  Rec().PushAnswers({EditorAnswer::Text(L"0,0"), EditorAnswer::Cancel()});
  // The cancel makes the typed command return RTERROR without a line.
  EXPECT_EQ(CommandLine::RunLine(L"_line"), RTERROR);
  EXPECT_EQ(Live().size(), 1u);
  EXPECT_EQ(CommandLine::RunLine(L"NOSUCH"), RTERROR);
}

}  // namespace
