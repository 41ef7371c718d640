// Details drawn, edited and deleted by gcad with the plug-in from scripts,
// checked on the drawing each run saves. The runs share one drawing, one
// template folder and one data folder, and differ only in their answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GcadPlanRun.h"

namespace {

using namespace kelrun;

class DetailRunTest : public GcadPlanTest {
 protected:
  std::string PathLine(const std::string& templates = KEL_E2E_TEMPLATES) const {
    return GcadPlanTest::PathLine(templates);
  }
  GcadRun Gcad(const std::string& script, const std::string& open = "") {
    return GcadPlanTest::Gcad(script, open, false, KEL_E2E_PYTHON);
  }
};

// Answers to an open A11 sheet that draw the detail on the bottom wall (from
// x 1500), or on the top wall with the fitting on FIT2; the sheet then opens
// again.
const std::string kStartA11 = "DUZUZADER\nA11\n";
const std::string kBottomA11 = "ok\n1000,0\n1500,-200\n1600,200\n\n1500,300\n";
const std::string kTopA11OnFit2 =
    "tab レイヤー設定\npick 建具レイヤー FIT2\nok\n"
    "1000,4000\n1500,4200\n1600,3800\n\n1500,3700\n";

// The input drawing's entities and groups, untouched.
void ExpectAsOpened(const Drawing& d) {
  EXPECT_EQ(d.entities.size(), 11u);
  EXPECT_EQ(d.OnLayer("WALL").size(), 8u);
  EXPECT_TRUE(d.Details().empty());
  ASSERT_EQ(d.groups.size(), 1u);
  EXPECT_EQ(d.groups[0].name, "WALLTOP");
}

struct Case {
  const char* name;
  std::string script;  // after the folder line; @DATA@ stands for the data folder
  std::function<void(const GcadRun&)> check;
};

class DetailCases : public DetailRunTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DetailCases, SavedDrawing) {
  const Case& c = GetParam();
  GcadRun r = Gcad(PathLine() + c.script);
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_TRUE(r.drawing.read);
  EXPECT_TRUE(r.audited) << r.auditOut;
  c.check(r);
}

const Case kCases[] = {
    {"TwoDetailsWithDifferentLayers", kStartA11 + kBottomA11 + kTopA11OnFit2 + "cancel\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       std::vector<const Group*> details = d.Details();
       ASSERT_EQ(details.size(), 2u) << r.out;
       ExpectDetail(d, *details[0], "A11", "KEL_FITTING");
       ExpectDetail(d, *details[1], "A11", "FIT2");
       EXPECT_TRUE(d.MembersOn(*details[1], "KEL_FITTING").empty());
       // No temporary group is left behind; the top wall's group was dissolved
       // by the drawing that took its line as a wall.
       for (const Group& g : d.groups) {
         EXPECT_NE(g.name, "KEL_FIT");
         EXPECT_NE(g.name, "KEL_FRAME");
         EXPECT_NE(g.name, "WALLTOP");
       }
       EXPECT_EQ(d.OnLayer("OTHER", "CIRCLE").size(), 1u);
     }},
    {"SheetClosedAtOnce", "DUZUZADER\nA11\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_FALSE(Contains(r.out, "基準点を指示"));
     }},
    {"BadValueShowsItsMessageAndTheSheetAgain", "DUZUZADER\nA11\nset Ｗ 12a\nok\nexpect title \"詳細建具 内片引窓 (A11)\"\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "\n 不正な値が入力されました : \n")) << r.out;
     }},
    {"NRuleShowsItsMessageAndTheSheetAgain", "DUZUZADER\nE5\nset Ｌ1 80\nset Ｌ2 60\nok\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "\n Ｎ＞＝Ｌ１＋Ｌ２になるように設定してください : \n")) << r.out;
     }},
    {"CancelledPlacementLeavesThePreviousDetail",
     kStartA11 + kBottomA11 + "ok\n*cancel*\ncancel\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       ExpectDetail(d, *d.Details()[0], "A11", "KEL_FITTING");
       EXPECT_TRUE(Contains(r.out, "\n 基準点を取得できません : Kelvra-VEX\n")) << r.out;
       EXPECT_EQ(d.groups.size(), 2u);
     }},
    {"UndoTakesBackExactlyTheLastDetail",
     kStartA11 + kBottomA11 + "cancel\n" + kStartA11 + kTopA11OnFit2 + "cancel\n_u\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       ExpectDetail(d, *d.Details()[0], "A11", "KEL_FITTING");
       EXPECT_TRUE(d.OnLayer("FIT2").empty());
       // The top wall that the second detail broke is whole again.
       EXPECT_TRUE(HasLine(d, "WALL", 6075, 4075, -75, 4075)) << r.out;
       EXPECT_TRUE(HasLine(d, "WALL", 5925, 3925, 75, 3925));
     }},
    {"WindtlTakesUpperCaseTypesOnly",
     "(windtl \"a11\")\n(windtl \"A11\")\nok\n1000,0\n1500,-200\n1600,200\n\n1500,300\ncancel\n",
     [](const GcadRun& r) {
       ASSERT_EQ(r.drawing.Details().size(), 1u) << r.out;
       // The lower-case call ran nothing and printed nothing but its result.
       EXPECT_TRUE(Contains(r.out, "(windtl \"a11\")\nnil\n")) << r.out;
       EXPECT_TRUE(Contains(r.out, "\nT\n")) << r.out;
     }},
    {"WdtlpathRefusesMissingAndNonStringArguments",
     "(wdtlpath \"/nowhere\")\n(wdtlpath 1 \"/nowhere\")\n(wdtlpath \"/nowhere\" 2)\n" + kStartA11 + kBottomA11 +
         "cancel\n",
     [](const GcadRun& r) {
       // The folders set first still hold: the detail finds its template.
       ASSERT_EQ(r.drawing.Details().size(), 1u) << r.out;
       EXPECT_TRUE(Contains(r.out, "(wdtlpath \"/nowhere\")\nnil\n")) << r.out;
       EXPECT_TRUE(Contains(r.out, "(wdtlpath 1 \"/nowhere\")\nnil\n"));
       EXPECT_TRUE(Contains(r.out, "(wdtlpath \"/nowhere\" 2)\nnil\n"));
     }},
    {"ATemplateFolderThatDoesNotExist",
     "(wdtlpath \"/no/such/folder\" \"@DATA@\")\n" + kStartA11 + "ok\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "パラメトリックファイルが存在しません (/no/such/folder\\a11-1.prm)")) << r.out;
     }},
    {"EditRedrawsAtTheStoredPlacementWithTheNewWidth",
     kStartA11 + kBottomA11 + "cancel\nWDTLEDIT\n2000,30\nexpect text Ｗ 1690\nset Ｗ 1200\nok\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       const Group& g = *d.Details()[0];
       ExpectDetail(d, g, "A11", "KEL_FITTING");
       EXPECT_TRUE(Has(d.RecordOf(g), "W0=1200"));
       EXPECT_TRUE(Has(d.RecordOf(g), "PREBASE=1000.000000,0.000000"));
       // The fitting starts where the old one did and is 1200 long; the wall
       // opening of the old, wider detail is closed again.
       double minX = 1e9, maxX = -1e9;
       for (const Entity* e : d.MembersOn(g, "KEL_FITTING"))
         if (e->type == "LINE") {
           minX = std::min({minX, e->start.x, e->end.x});
           maxX = std::max({maxX, e->start.x, e->end.x});
         }
       EXPECT_NEAR(minX, 1500, 1e-6);
       EXPECT_NEAR(maxX, 2700, 1e-6);
       for (const Entity* wall : d.OnLayer("WALL"))
         EXPECT_FALSE(wall->start.y < 80 && wall->start.x > 2800 && wall->start.x < 3300) << wall->handle;
     }},
    {"EditClosedAtOnceKeepsTheDetail", kStartA11 + kBottomA11 + "cancel\nWDTLEDIT\n2000,30\ncancel\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       const Group& g = *d.Details()[0];
       ExpectDetail(d, g, "A11", "KEL_FITTING");
       EXPECT_TRUE(Has(d.RecordOf(g), "W0=1690"));
     }},
    {"EditOfANonDetailSaysSo", "WDTLEDIT\n3000,2100\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "オブジェクト情報が存在しません")) << r.out;
     }},
    {"DeleteByWindowJoinsTheWallAndTouchesNothingElse",
     kStartA11 + kBottomA11 + "cancel\nWDTLDEL\n1300,-300\n3400,300\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       EXPECT_TRUE(d.OnLayer("KEL_FITTING").empty()) << r.out;
       for (const Entity& e : d.entities) {
         if (e.layer != "AXIS" && e.type == "LINE") {
           EXPECT_FALSE(e.start.x > 1300 && e.start.x < 3400 && e.start.y > -300 && e.start.y < 300 &&
                        e.end.x > 1300 && e.end.x < 3400 && e.end.y > -300 && e.end.y < 300)
               << e.layer << " " << e.handle;
         }
       }
       EXPECT_TRUE(HasLine(d, "WALL", -75, -75, 6075, -75));
       EXPECT_TRUE(HasLine(d, "WALL", 75, 75, 5925, 75));
       EXPECT_EQ(d.OnLayer("WALL").size(), 8u);
       EXPECT_TRUE(HasLine(d, "AXIS", -500, 0, 6500, 0));
       EXPECT_EQ(d.OnLayer("AXIS").size(), 2u);
       EXPECT_EQ(d.OnLayer("OTHER", "CIRCLE").size(), 1u);
     }},
};

INSTANTIATE_TEST_SUITE_P(Runs, DetailCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Types whose fitting is drawn by code, with no template: drawn into the
// example plan, edited and deleted there, each run on the drawing the one
// before saved. Nothing of theirs stands on the fitting layer, yet the
// record must be on the detail or it can never be edited.
struct CodedCase {
  const char* type;
  std::string placement;  // answers after the sheet's ok
  std::string pick;       // a point on the detail for the edit
  std::string edit;       // the sheet action that changes the width or height
  std::string recorded;   // the record line it leaves
  double shrink;          // how much nearer the opening's far end comes
  std::string window;     // two corners around the detail for the delete
  double wallLow, wallHigh;  // the wall run the detail stands in (y of its lines)
  size_t wallLines;
};

void PrintTo(const CodedCase& c, std::ostream* os) { *os << c.type; }

class CodedTypes : public DetailRunTest, public ::testing::WithParamInterface<CodedCase> {
 protected:
  std::string ExamplePlan() const { return std::string(KEL_TEST_SOURCE_DIR) + "/examples/walls.dxf"; }

  // The one detail of a drawing, with its record on one of its own entities.
  static const Group* TheDetail(const GcadRun& r, const std::string& type) {
    const Group* g = OnlyDetail(r.drawing, type, r.out);
    if (g) {
      EXPECT_EQ(r.drawing.RecordOf(*g).size(), 50u);
    }
    return g;
  }

  static void Extent(const Drawing& d, const Group& g, double& minX, double& maxX) {
    minX = 1e9, maxX = -1e9;
    for (const std::string& h : g.members)
      if (const Entity* e = d.ByHandle(h))
        if (e->type == "LINE") {
          minX = std::min({minX, e->start.x, e->end.x});
          maxX = std::max({maxX, e->start.x, e->end.x});
        }
  }
};

TEST_P(CodedTypes, DrawEditAndDeleteInTheExamplePlan) {
  const CodedCase& c = GetParam();

  GcadRun drawn = Gcad(PathLine() + "DUZUZADER\n" + c.type + "\nok\n" + c.placement + "cancel\n", ExamplePlan());
  ASSERT_EQ(drawn.code, 0) << drawn.out;
  EXPECT_TRUE(drawn.audited) << drawn.auditOut;
  EXPECT_FALSE(Contains(drawn.out, "詳細建具への情報設定に失敗しました")) << drawn.out;
  const Group* g = TheDetail(drawn, c.type);
  ASSERT_NE(g, nullptr);
  double minX = 0, maxX = 0;
  Extent(drawn.drawing, *g, minX, maxX);
  std::filesystem::copy_file(m_dir / "out.dxf", m_dir / "drawn.dxf");

  // The edit finds the record, erases the detail and redraws it in place
  // with the new value.
  GcadRun edited = Gcad(PathLine() + "WDTLEDIT\n" + c.pick + "\n" + c.edit + "\nok\n", m_dir / "drawn.dxf");
  ASSERT_EQ(edited.code, 0) << edited.out;
  EXPECT_TRUE(edited.audited) << edited.auditOut;
  EXPECT_FALSE(Contains(edited.out, "オブジェクト情報が存在しません")) << edited.out;
  const Group* e = TheDetail(edited, c.type);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->name, g->name);
  EXPECT_TRUE(Has(edited.drawing.RecordOf(*e), c.recorded)) << edited.out;
  double editedMinX = 0, editedMaxX = 0;
  Extent(edited.drawing, *e, editedMinX, editedMaxX);
  EXPECT_NEAR(editedMinX, minX, 1e-6);
  EXPECT_NEAR(editedMaxX, maxX - c.shrink, 1e-6);

  // The delete takes the detail and joins its wall back whole.
  GcadRun deleted = Gcad(PathLine() + "WDTLDEL\n" + c.window, m_dir / "drawn.dxf");
  ASSERT_EQ(deleted.code, 0) << deleted.out;
  EXPECT_TRUE(deleted.audited) << deleted.auditOut;
  EXPECT_TRUE(deleted.drawing.Details().empty()) << deleted.out;
  size_t whole = 0, inRun = 0;
  for (const Entity* w : deleted.drawing.OnLayer("WALL"))
    if (w->start.y >= c.wallLow - 1e-6 && w->start.y <= c.wallHigh + 1e-6 && w->end.y >= c.wallLow - 1e-6 &&
        w->end.y <= c.wallHigh + 1e-6) {
      ++inRun;
      if (std::abs(std::abs(w->end.x - w->start.x) - 14000) < 1e-6) ++whole;
    }
  EXPECT_EQ(inRun, c.wallLines) << deleted.out;
  EXPECT_EQ(whole, c.wallLines);
}

// E25 and E26 in the wall finished on both faces (picked on the middle of
// the chamfered and the rebated edge), H11 to H13 in the bare wall.
const std::string kFinishedWall = "1000,6000\n1500,6100\n1600,5700\n\n1000,6500\n";
const std::string kBareWall = "9000,0\n9500,100\n9600,-300\n\n9000,500\n";
const CodedCase kCodedCases[] = {
    {"E25", kFinishedWall, "1514,5900", "set Ｗ 600", "W0=600", 300, "1300,5600\n2800,6200\n", 5760, 6000, 4},
    {"E26", kFinishedWall, "1520,5900", "set Ｗ 600", "W0=600", 300, "1300,5600\n2800,6200\n", 5760, 6000, 4},
    {"H11", kBareWall, "9500,-100", "set Ｈ 1500", "H0=1500", 500, "9300,-400\n11800,200\n", -200, 0, 2},
    {"H12", kBareWall, "9500,-100", "set Ｈ 1500", "H0=1500", 500, "9300,-400\n11800,200\n", -200, 0, 2},
    {"H13", kBareWall, "9500,-100", "set Ｈ 1500", "H0=1500", 500, "9300,-400\n11800,200\n", -200, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Runs, CodedTypes, ::testing::ValuesIn(kCodedCases),
                         [](const ::testing::TestParamInfo<CodedCase>& info) { return std::string(info.param.type); });

// At the terminal a point typed while the sheet is still open (meant for the
// base point) is refused with what closes the sheet; the sheet stays open and
// the detail is drawn once it is closed with OK.
TEST_F(DetailRunTest, APointTypedAtTheOpenSheetSaysWhatClosesIt) {
  GcadRun r = GcadPlanTest::Gcad(PathLine() + kStartA11 + "1000,0\n" + kBottomA11 + "cancel\n", "", true);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(Contains(r.out, "\nerror: \"1000,0\" is no action: the sheet is still open; ok or cancel closes it, "
                              "help lists the actions\n"))
      << r.out;
  EXPECT_FALSE(Contains(r.out, "unknown action")) << r.out;
  ASSERT_TRUE(r.drawing.read);
  std::vector<const Group*> details = r.drawing.Details();
  ASSERT_EQ(details.size(), 1u) << r.out;
  ExpectDetail(r.drawing, *details[0], "A11", "KEL_FITTING");
}

}  // namespace
