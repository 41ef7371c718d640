// The controller's inputs turned into a frame mode, a parameter table, a
// NAME=VALUE list and a template path, and the frame's simple operations.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "DrawFixture.h"
#include "KelARXIO.h"
#include "KelFigureLine.h"

namespace {

// Type 1 gives modes 1 and 2, and type 2 gives modes 3 and 4, with a finish of 1 choosing the odd
// mode. Type 3 number 24 gives 5 or 6, while numbers 25 and 27 give 7 whatever the finish. Type 4
// gives 0.
TEST(FrameModeTest, ByTypeFinishAndNumber) {
  struct Case {
    int type, number, finish, mode;
  } cases[] = {{1, 5, 1, 1}, {1, 5, 0, 2}, {2, 7, 1, 3}, {2, 7, 0, 4}, {3, 24, 1, 5},
               {3, 24, 0, 6}, {3, 25, 1, 7}, {3, 27, 0, 7}, {4, 1, 1, 0}};
  for (const Case& c : cases) {
    KelDrawCtrl ctrl;
    ctrl.m_nType = c.type;
    ctrl.m_nNumber = c.number;
    ctrl.m_nFinish = c.finish;
    ctrl.SelectMode();
    EXPECT_EQ(ctrl.m_frame.m_nMode, c.mode) << c.type << " " << c.number << " " << c.finish;
  }
}

// A detail is drawn only from finite values within the drawing bound whose
// sum (how far the detail reaches) lies within it too; free entries do not
// count.
TEST(ParameterListTest, WithinTheBoundOnlyWhenEveryValueAndTheirSumAre) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::vector<std::pair<const wchar_t*, double>> entries;
    bool within;
  } cases[] = {
      {"ordinary sizes", {{L"W", 1690}, {L"H", 1170}, {L"N", 70}}, true},
      {"none", {}, true},
      {"at the bound", {{L"W", 1e9}}, true},
      {"negative at the bound", {{L"W", -1e9}}, true},
      {"beyond the bound", {{L"W", 1e9 + 1}}, false},
      {"infinite", {{L"W", 1690}, {L"N", inf}}, false},
      {"not a number", {{L"t1", std::nan("")}}, false},
      {"sum beyond the bound", {{L"W", 6e8}, {L"N", 5e8}}, false},
      {"a free entry's value", {{L"", inf}, {L"W", 1690}}, true},
  };
  // Entries left unfilled keep an empty name, so they count as free; only the listed entries have
  // names.
  for (const auto& c : cases) {
    ParameterEntry table[KEL_ACE_PARAMS];
    int n = 0;
    for (const auto& e : c.entries) {
      table[n].m_strName = e.first;
      table[n].m_dValue = e.second;
      ++n;
    }
    // Sum check: 6e8 + 5e8 = 1.1e9 exceeds the 1e9 bound even though each value alone is within
    // it. The free entry's infinite value is ignored.
    EXPECT_EQ(KelParamsWithinBound(table, KEL_ACE_PARAMS), c.within) << c.what;
  }
}

// The figures a template computed, placed at the fitting's origin, must lie
// within the drawing bound; only lines and arcs are drawn, so only they count.
TEST(ParameterListTest, FiguresWithinTheBoundWherePlaced) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double x2;
    KelFigureType type;
    double originX;
    bool within;
  } cases[] = {
      {"near the origin", 100, FIGTYPE_LINE, 0, true},
      {"placed at the bound", 100, FIGTYPE_LINE, 1e9 - 100, true},
      {"placed past the bound", 100, FIGTYPE_LINE, 1e9 - 50, false},
      {"an end not finite", inf, FIGTYPE_LINE, 0, false},
      {"not drawn", inf, 0, 0, true},
  };
  // The line runs from the origin to x2. Placed at 1e9 - 100 it reaches exactly 1e9, which is
  // within the bound; at 1e9 - 50 it reaches 1e9 + 50, which is not. A figure of type 0 is not
  // drawn, so even an infinite end does not count.
  for (const auto& c : cases) {
    KelFigureLine line(KelCoordinate(0, 0, 0), KelCoordinate(c.x2, 0, 0), 0);
    line.SetType(c.type);
    line.Reset();
    KelFigurePtrArray figures;
    figures.Add(&line);
    EXPECT_EQ(KelFiguresWithinBound(figures, c.originX, 0.0), c.within) << c.what;
  }
}

TEST(ParameterListTest, SkipsNegativeTextsTrimsAndPacks) {
  // H, L and D hold negative texts and are skipped, while "070" reads as 70 and a blank T5 becomes
  // 0. That leaves four entries, packed with no gaps, and the table slot after them is empty.
  KelDrawCtrl ctrl;
  ctrl.m_strW = L" 120 ";
  ctrl.m_strH = L"-1";
  ctrl.m_strL = L"-9";
  ctrl.m_strD = L" -3 ";
  ctrl.m_strN = L"070";
  ctrl.m_strT1 = L"7";
  ctrl.m_strT5 = L"   ";
  EXPECT_EQ(ctrl.BuildParameterList(), 4);
  EXPECT_EQ(ctrl.m_strW, CString(L"120"));
  std::vector<CString> list(ctrl.m_arrParamList.GetData(), ctrl.m_arrParamList.GetData() + 4);
  EXPECT_EQ(list, Strings({L"W=120.000000", L"N=70.000000", L"t1=7.000000", L"t5=0.000000"}));
  EXPECT_EQ(ctrl.m_params[2].m_strName, CString(L"t1"));
  EXPECT_EQ(ctrl.m_params[2].m_dValue, 7.0);
  EXPECT_TRUE(ctrl.m_params[4].m_strName.IsEmpty());

  // A second detail that leaves a value out does not see the first one's.
  ctrl.m_strW.Empty();
  ctrl.m_strN.Empty();
  ctrl.m_strT5.Empty();
  // After the second build only t1 remains, and slot 1 is cleared back to no name and value 0, so
  // nothing from the first build survives.
  EXPECT_EQ(ctrl.BuildParameterList(), 1);
  EXPECT_EQ(ctrl.m_arrParamList.GetSize(), 1);
  EXPECT_TRUE(ctrl.m_params[1].m_strName.IsEmpty());
  EXPECT_EQ(ctrl.m_params[1].m_dValue, 0.0);
}

// A dimension is drawn from as the sheet checked it, a whole number as
// written; any other text enters the table as no number, and no detail is
// drawn from the table.
TEST(ParameterListTest, ATextThatIsNoWholeNumberIsNotDrawnFrom) {
  const struct {
    const wchar_t* text;
    bool drawn;
  } cases[] = {
      {L"12", true},     {L"0012", true},  {L" 12 ", true}, {L"12-00", false}, {L"9-", false},
      {L"7.5", false},   {L"1e3", false},  {L"+12", false}, {L"abc", false},   {L"0x10", false},
      {L"1 2", false},
  };
  // Every text still enters the table as an entry, so the count is 2. Only whole numbers, with
  // leading zeros or surrounding spaces allowed, pass the bound check.
  for (const auto& c : cases) {
    KelDrawCtrl ctrl;
    ctrl.m_strW = L"1690";
    ctrl.m_strN = c.text;
    EXPECT_EQ(ctrl.BuildParameterList(), 2);
    EXPECT_EQ(KelParamsWithinBound(ctrl.m_params, KEL_ACE_PARAMS), c.drawn) << CString(c.text).ToUtf8();
    if (c.drawn) {
      EXPECT_EQ(ctrl.m_params[1].m_dValue, 12.0) << CString(c.text).ToUtf8();
    }
  }
}

class FileNameTest : public CadFixture {};

TEST_F(FileNameTest, ByCouplingAndMirror) {
  struct Case {
    int type, number, mirror, lwin;
    const wchar_t* name;
  } cases[] = {{1, 11, 0, 1, L"/prm\\a11-1.prm"}, {1, 11, 0, -9, L"/prm\\a11-1.prm"},
               {2, 7, 0, 2, L"/prm\\c7-2.prm"},   {3, 4, 1, 1, L"/prm\\e4-0.prm"},
               {3, 4, 1, -9, L"/prm\\e4-0.prm"},  {1, 11, 1, 3, L""}};
  // The name is the folder, a backslash, a letter for the type (a, c, e), the number, then "-" and
  // the window count. Without mirror, -9 gives 1; with mirror the count is 0. Mirror with a window
  // count of 3 gives an empty name.
  for (const Case& c : cases) {
    KelDrawCtrl ctrl;
    ctrl.m_strPrmDir = L"/prm";
    ctrl.m_nType = c.type;
    ctrl.m_nNumber = c.number;
    ctrl.m_nMirror = c.mirror;
    ctrl.m_nLWin = c.lwin;
    EXPECT_EQ(ctrl.PrmFileName(), CString(c.name));
  }
  std::vector<CString> boxes;
  for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kMessageBox)) boxes.push_back(e.text);
  // Only the case of mirror with a window count of 3 raises a message box, so exactly one appears
  // across all six cases.
  EXPECT_EQ(boxes, Strings({L"反転チェックONの時は、連窓を選択できません"}));
}

// None of the engine's classes has a run-time class of its own.
TEST(RuntimeClassTest, EveryEngineClassReportsKelObject) {
  KelDrawCtrl ctrl;
  KelARXIO io;
  // The controller, its frame, its two drawers and the I/O object all report the class name
  // "KelObject".
  for (CObject* o : {static_cast<CObject*>(&ctrl), static_cast<CObject*>(&ctrl.m_frame),
                     static_cast<CObject*>(&ctrl.m_lineDrawer), static_cast<CObject*>(&ctrl.m_arcDrawer),
                     static_cast<CObject*>(&io)})
    EXPECT_STREQ(o->GetRuntimeClass()->m_lpszClassName, "KelObject");
}

TEST(WholeUnitTest, CompareMinMaxDifference) {
  // Compare looks at whole units, so 1.0 and 1.9 compare equal and -1.5 falls below 0.
  EXPECT_EQ(KelObject::Compare(1.0, 1.9), 0);
  EXPECT_EQ(KelObject::Compare(2.0, 1.0), 1);
  EXPECT_EQ(KelObject::Compare(-1.5, 0.0), -1);
  EXPECT_EQ(KelDrawCtrl::MinWhole(1.0, 1.5), 1.0);
  EXPECT_EQ(KelDrawCtrl::MinWhole(5.0, 2.0), 2.0);
  EXPECT_EQ(KelDrawCtrl::MaxWhole(1.0, 1.5), 1.5);
  EXPECT_EQ(KelDrawCtrl::MaxWhole(5.0, 2.0), 5.0);
  EXPECT_EQ(KelDrawCtrl::MaxWhole(2.0, 5.0), 5.0);
  EXPECT_DOUBLE_EQ(KelDrawCtrl::Difference(1.25, 3.5), 2.25);
}

// b - a in whole units: the difference of the thousandths is cut toward zero,
// then divided by 1000 in integers.
TEST(WholeUnitTest, WholeDifference) {
  // Worked example: 1.25 to 3.5 is 2250 thousandths, which divides to 2. The 1e300 case overflows
  // the integer and comes out as LLONG_MAX / 1000.
  struct Case {
    double a, b, whole;
  };
  const Case cases[] = {
      {1.25, 3.5, 2.0},
      {0.0004, 1.0003, 0.0},  // fractions straddle a unit: 999.9 thousandths
      {0.0, 1.0, 1.0},
      {0.0, 0.9999, 0.0},
      {3.5, 1.25, -2.0},
      {1.0003, 0.0004, 0.0},
      {-0.5, 0.6, 1.0},   // 1100 thousandths across zero
      {0.6, -0.5, -1.0},  // toward zero, not down
      {-2.7, -0.2, 2.0},
      {-0.2, -2.7, -2.0},
      {-1e300, 1e300, static_cast<double>(LLONG_MAX / 1000)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KelDrawArch::WholeDifference(c.a, c.b), c.whole) << c.a << " to " << c.b;
}

// A horizontal wall line from (0, y) to (100, y).
SortedWallLine Line(double y) {
  SortedWallLine l{};
  l.ptStart[1] = l.ptEnd[1] = y;
  l.ptEnd[0] = 100;
  return l;
}

TEST(FrameRecordsTest, CoreGapSortAndAngles) {
  KelDrawFrame frame;
  const SortedWallLine four[] = {Line(0), Line(100), Line(300), Line(320)};
  // With lines at 0, 100, 300 and 320, the widest gap, 100 to 300, starts at index 1. The thin
  // pair 0 and 0.5 gives index 0.
  EXPECT_EQ(frame.FindCoreGap(4, four), 1);
  const SortedWallLine thin[] = {Line(0), Line(0.5)};
  EXPECT_EQ(frame.FindCoreGap(2, thin), 0);

  SortedWallLine lines[] = {Line(5), Line(0), Line(10)};
  // With the flag at 0 the lines sort by start y from high to low; with the flag at 1, from low to
  // high. Starts 0.0005 apart compare equal. The flag is put back to 0 afterwards so the global
  // does not carry over.
  g_bWallsAscending = 0;
  std::qsort(lines, 3, sizeof(SortedWallLine), KelDrawFrame::CompareWallLines);
  EXPECT_EQ(lines[0].ptStart[1], 10);
  EXPECT_EQ(lines[2].ptStart[1], 0);
  g_bWallsAscending = 1;
  std::qsort(lines, 3, sizeof(SortedWallLine), KelDrawFrame::CompareWallLines);
  EXPECT_EQ(lines[0].ptStart[1], 0);
  SortedWallLine a = Line(0), b = Line(0.0005);
  EXPECT_EQ(KelDrawFrame::CompareWallLines(&a, &b), 0);
  g_bWallsAscending = 0;

  // The angle is brought into the period: -1.5 becomes 358.5, 358.5 in a period of 180 becomes
  // 178.5, and 90 in a period of 45 becomes 0. -0.5 is expected back unchanged.
  EXPECT_DOUBLE_EQ(frame.NormaliseAngle(-0.5, 360), -0.5);
  EXPECT_DOUBLE_EQ(frame.NormaliseAngle(-1.5, 360), 358.5);
  EXPECT_DOUBLE_EQ(frame.NormaliseAngle(358.5, 180), 178.5);
  EXPECT_DOUBLE_EQ(frame.NormaliseAngle(90, 45), 0.0);

  SortedWallLine back = Line(3);
  back.ptStart[0] = 500;
  back.ptEnd[0] = 100;
  back.ptEnd[1] = 4;
  // A line whose start lies right of its end is swapped: (500,3) to (100,4) becomes (100,4) to
  // (500,3).
  frame.OrientWallLines(&back, 1);
  EXPECT_EQ(back.ptStart[0], 100);
  EXPECT_EQ(back.ptStart[1], 4);
  EXPECT_EQ(back.ptEnd[0], 500);

  ParameterEntry params[KEL_ACE_PARAMS];
  params[0] = {L"W", 900};
  params[1] = {L"t1", 30};
  // Names are matched by exact case, so "T1" is not found. Unknown or missing names give 0.
  frame.SetParameters(params);
  EXPECT_EQ(frame.ParamValue(L"t1"), 30);
  EXPECT_EQ(frame.ParamValue(L"T1"), 0.0);
  EXPECT_EQ(frame.ParamValue(L"H"), 0.0);
}

// A new frame starts with every placement point, the move, the side, the angle and the state at
// zero, and with no group ids. The two radian globals match the truncated pi within 1e-15.
TEST(FrameRecordsTest, FreshFrameHoldsZeroPlacement) {
  KelDrawFrame frame;
  const DetailPlacement& p = frame.m_placement;
  for (const double* pt : {p.m_ptBase, p.m_ptWindow1, p.m_ptWindow2, p.m_ptDirection, p.m_ptInsert,
                           p.m_ptBreakStart, p.m_ptBreakEnd})
    for (int k = 0; k < 3; ++k) EXPECT_EQ(pt[k], 0.0);
  EXPECT_EQ(p.m_dMove, 0.0);
  EXPECT_EQ(p.m_nSide, 0);
  EXPECT_EQ(p.m_dWallAngle, 0.0);
  EXPECT_EQ(p.m_nOpState, 0);
  EXPECT_TRUE(frame.m_idFrameGroup.isNull());
  EXPECT_TRUE(frame.m_idFitGroup.isNull());
  EXPECT_NEAR(g_dRad90, 3.1415926535 / 2, 1e-15);
  EXPECT_NEAR(g_dRad270, 3.1415926535 * 1.5, 1e-15);
}

}  // namespace
