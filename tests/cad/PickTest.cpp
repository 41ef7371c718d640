// Picking wall lines by a crossing window or at a point: what is accepted,
// the messages for other entities, the group of a wall line, the capacity
// of the caller's array and the failure results.
#include "CKelARXConst.h"
#include "CadFixture.h"

namespace {

class PickTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    AddLayer(L"KABE");
    AddLayer(L"SIAGE");
    AddLayer(L"FRAME");
  }
  void Window(double x1, double y1, double x2, double y2) {
    AnswerPoint(x1, y1);
    AnswerPoint(x2, y2);
  }
  // A group named in the dictionary holding the given entities.
  void MakeGroup(LPCWSTR name, std::initializer_list<OdDbObjectId> ids) {
    CKelARXGroup g;
    g.CreateGroup(name);
    for (OdDbObjectId id : ids) g.AppendToGroup(id);
  }
};

TEST_F(PickTest, CrossingWindowReportsOtherEntitiesAndAcceptsWallLines) {
  AddLine(0, 0, 100, 0, L"KABE");
  AddPolyline(0, 10, 100, 10, L"KABE");
  AddMline(0, 20, 100, 20, L"KABE");
  AddCircle(50, 30, 5, L"KABE");
  AddLine(0, 40, 100, 40, L"FRAME");  // not a wall layer: skipped silently
  AddLine(100, 50, 0, 50, L"SIAGE");
  AddLine(0, 500, 100, 500, L"KABE");  // outside the window

  CKelARXConst c;
  KelWallLine lines[40];
  CString group;
  Window(40, -5, 60, 60);
  int n = c.PickWallLines(L"C", Layers({L"KABE", L"SIAGE"}), lines, group);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(lines[0].ptEnd[0], 100.0);
  EXPECT_STREQ(lines[0].szLayer, L"KABE");
  EXPECT_EQ(lines[1].ptStart[0], 100.0);
  EXPECT_EQ(lines[1].ptStart[1], 50.0);
  EXPECT_EQ(lines[1].ptEnd[0], 0.0);
  EXPECT_STREQ(lines[1].szLayer, L"SIAGE");
  EXPECT_TRUE(group.IsEmpty());
  EXPECT_EQ(Printed(), CString(L"\n PLINE が検索されました。PLINEは無視します\n") +
                           L"\n MLINE が検索されました。MLINEは無視します\n" +
                           L"\n LINE以外が検索されました。CIRCLE は無視します\n");
  EXPECT_EQ(c.m_ptCorner1[0], 40.0);
  EXPECT_EQ(c.m_ptCorner1[1], -5.0);
  EXPECT_EQ(c.m_ptCorner2[0], 60.0);
  EXPECT_EQ(c.m_ptCorner2[1], 60.0);
  EXPECT_EQ(c.m_arrTargetLayers.GetSize(), 2);
}

TEST_F(PickTest, GroupOfAnAcceptedWallLine) {
  // A frame line of a neighbouring detail, first in the window but on no wall layer.
  OdDbObjectId frame = AddLine(50, -5, 50, 30, L"FRAME");
  OdDbObjectId plain = AddLine(0, 0, 100, 0, L"KABE");
  OdDbObjectId wall = AddLine(0, 10, 100, 10, L"KABE");
  OdDbObjectId wall2 = AddLine(0, 20, 100, 20, L"KABE");
  MakeGroup(L"NEIGHBOUR", {frame});
  MakeGroup(L"WALLGROUP", {wall});
  MakeGroup(L"SECOND", {wall2});
  (void)plain;

  CKelARXConst c;
  KelWallLine lines[40];
  CString group;
  Window(40, -5, 60, 30);
  EXPECT_EQ(c.PickWallLines(L"c", Layers({L"KABE"}), lines, group), 3);
  // The second line picked gives the name; the neighbour's frame line gives none.
  EXPECT_EQ(group, L"WALLGROUP");

  // A name already given stays.
  group = L"GIVEN";
  Window(40, -5, 60, 30);
  EXPECT_EQ(c.PickWallLines(L"C", Layers({L"KABE"}), lines, group), 3);
  EXPECT_EQ(group, L"GIVEN");

  // Without the group search nothing is named.
  Window(40, -5, 60, 30);
  EXPECT_EQ(c.PickWallLinesNoGroup(L"C", Layers({L"KABE"}), lines), 3);
}

TEST_F(PickTest, GroupWithRemovedNameIsNotReported) {
  OdDbObjectId wall = AddLine(0, 0, 100, 0, L"KABE");
  CKelARXGroup g;
  g.CreateGroup(L"TEMP");
  g.AppendToGroup(wall);
  g.RemoveGroupName(L"TEMP");
  MakeGroup(L"NAMED", {wall});
  CKelARXConst c;
  KelWallLine lines[40];
  CString group;
  Window(40, -5, 60, 5);
  EXPECT_EQ(c.PickWallLines(L"C", Layers({L"KABE"}), lines, group), 1);
  EXPECT_EQ(group, L"NAMED");
}

TEST_F(PickTest, PointModeAndPromptFailures) {
  AddLine(0, 0, 100, 0, L"KABE");
  CKelARXConst c;
  KelWallLine lines[40];
  CString group;

  AnswerPoint(50, 0);
  EXPECT_EQ(c.PickWallLines(L"P", Layers({L"KABE"}), lines, group), 1);
  EXPECT_EQ(c.m_ptBase[0], 50.0);
  EXPECT_EQ(c.m_ptCorner1[0], 50.0);
  EXPECT_EQ(c.m_ptCorner2[0], 0.0);

  // No target layers in mode P: every line is skipped for its layer.
  AnswerPoint(50, 0);
  EXPECT_EQ(c.PickWallLines(L"p", CStringArray(), lines, group), 0);
  EXPECT_TRUE(Printed().IsEmpty());

  // No target layers in mode C: a message after the window.
  Window(40, -5, 60, 5);
  EXPECT_EQ(c.PickWallLines(L"C", CStringArray(), lines, group), 0);
  EXPECT_EQ(Printed(), L"\n\n抱絡対象レイヤーが指定されていません");

  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(c.PickWallLines(L"C", Layers({L"KABE"}), lines, group), -1);
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(c.PickWallLines(L"P", Layers({L"KABE"}), lines, group), -1);
  // A cancelled second corner cancels the pick.
  AnswerPoint(40, -5);
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(c.PickWallLines(L"C", Layers({L"KABE"}), lines, group), -1);
  EXPECT_EQ(c.PickWallLines(L"X", Layers({L"KABE"}), lines, group), -1);
  EXPECT_EQ(c.PickWallLines(L"", Layers({L"KABE"}), lines, group), -1);
  EXPECT_EQ(Rec().PendingAnswers(), 0u);
}

TEST_F(PickTest, NeverWritesBeyondTheCallersArray) {
  for (int i = 0; i < 6; ++i) AddLine(0, i * 10.0, 100, i * 10.0, L"KABE");
  CKelARXConst c;
  KelWallLine lines[5];
  for (KelWallLine& l : lines) l.szLayer[0] = L'#';
  CString group;
  Window(40, -5, 60, 100);
  EXPECT_EQ(c.PickWallLines(L"C", Layers({L"KABE"}), lines, 3, group), 3);
  EXPECT_EQ(lines[2].ptStart[1], 20.0);
  EXPECT_EQ(lines[3].szLayer[0], L'#');

  KelWallLine four[4];
  EXPECT_EQ(c.PickWallLinesInWindow(c.m_ptCorner1, c.m_ptCorner2, Layers({L"KABE"}), four), 4);
}

TEST_F(PickTest, InWindowWithoutPrompts) {
  AddLine(0, 0, 100, 0, L"KABE");
  AddLine(0, 10, 100, 10, L"SIAGE");
  CKelARXConst c;
  KelWallLine lines[40];
  double p1[3] = {40, -5, 0}, p2[3] = {60, 15, 0};
  EXPECT_EQ(c.PickWallLinesInWindow(p1, p2, Layers({L"SIAGE"}), lines), 1);
  EXPECT_STREQ(lines[0].szLayer, L"SIAGE");
  EXPECT_EQ(c.m_ptCorner2[1], 15.0);
  EXPECT_EQ(c.PickWallLinesInWindow(p1, p2, CStringArray(), lines), 0);
  EXPECT_EQ(Printed(), L"\n\n抱絡対象レイヤーが指定されていません");
  EXPECT_TRUE(Rec().EventsOf(EditorEvent::kPrompt).empty());
}

TEST_F(PickTest, MoreThan255ObjectsPickNothing) {
  for (int i = 0; i < 256; ++i) AddLine(0, i, 100, i, L"KABE");
  CKelARXConst c;
  KelWallLine lines[100];
  double p1[3] = {40, -5, 0}, p2[3] = {60, 300, 0};
  EXPECT_EQ(c.PickWallLinesInWindow(p1, p2, Layers({L"KABE"}), lines), 0);
  double p3[3] = {40, -5, 0}, p4[3] = {60, 254.5, 0};
  EXPECT_EQ(c.PickWallLinesInWindow(p3, p4, Layers({L"KABE"}), lines), 100);
}

TEST_F(PickTest, TargetLayersAndWindowCorners) {
  CKelARXConst c;
  c.SetTargetLayers(Layers({L"Wall"}));
  EXPECT_TRUE(c.IsTargetLayer(L"Wall"));
  EXPECT_FALSE(c.IsTargetLayer(L"WALL"));
  double b[3] = {1, 2, 3}, out[3] = {0, 0, 0};
  c.SetBasePoint(b);
  c.GetBasePoint(out);
  EXPECT_EQ(out[2], 3.0);

  double c1[3] = {9, 9, 9}, c2[3] = {9, 9, 9};
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(c.GetWindowCorners(c1, c2), RTCAN);
  EXPECT_EQ(c1[0], 9.0);
  AnswerPoint(1, 2);
  AnswerPoint(3, 4);
  EXPECT_EQ(c.GetWindowCorners(c1, c2), RTNORM);
  EXPECT_EQ(c1[1], 2.0);
  EXPECT_EQ(c2[0], 3.0);
}

}  // namespace
