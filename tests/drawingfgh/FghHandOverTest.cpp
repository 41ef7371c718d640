// The controller hands F, G and H details to a drawer of the type: the
// input fields go in, the group name, the placement and the opened layers
// come back; a failed detail is taken back, an edited one redrawn at its
// stored placement.
#include "FghFixture.h"
#include "KelCSMessages.h"
#include "KelDrawCtrl.h"
#include "OdDbLayerTable.h"

namespace {

class FghHandOver : public FghFixture {
 protected:
  void Fill(KelDrawCtrl& ctrl, int nType, int nNumber) {
    ctrl.m_nType = nType;
    ctrl.m_nNumber = nNumber;
    ctrl.m_nFinish = 1;
    ctrl.m_nMirror = 0;
    ctrl.m_nLWin = 1;
    ctrl.m_strH = L"800";
    ctrl.m_strT1 = L"20";
    ctrl.m_strL4 = L"30";
    ctrl.m_strL5 = L"20";
    ctrl.m_strD1 = L"30";
    ctrl.m_strD2 = L"10";
    ctrl.m_arrLayers.Copy(Layers({L"0", L"FIT", L"FR1", L"FR2"}));
    ctrl.m_arrWallLayers.Copy(Layers({L"W1", L"W2"}));
  }
  bool Has(const CString& command) {
    for (const CString& c : Commands())
      if (c.Find(command) == 0) return true;
    return false;
  }
};

TEST_F(FghHandOver, DrawnDetailGivesBackGroupPlacementAndLayers) {
  WriteFittings("f1");
  Walls({0, -200});
  OdDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(oddbOpenObject(rec, db()->layerId(L"FIT"), OdDb::kForWrite), eOk);
  rec->setIsLocked(true);
  rec->close();

  KelDrawCtrl ctrl;
  Fill(ctrl, 4, 1);
  Script({{2000, 0}, {2100, 100}, {2200, -400}, 300, {2000, 500}});
  CString wallGroup;
  ASSERT_TRUE(ctrl.Draw(wallGroup));

  EXPECT_FALSE(GroupNamed(ctrl.m_strGroupName).isNull());
  EXPECT_NEAR(ctrl.m_placement.m_ptInsert[0], 2255, 1e-9);
  EXPECT_EQ(ctrl.m_placement.m_ptInsert[2], 0.0);
  EXPECT_EQ(ctrl.m_placement.m_ptBase[0], 2000.0);
  EXPECT_EQ(ctrl.m_placement.m_dMove, 300.0);
  EXPECT_EQ(ctrl.m_placement.m_nSide, 1);
  EXPECT_EQ(ctrl.m_placement.m_ptBreakEnd[0], 2200.0);
  ASSERT_EQ(ctrl.m_arrFitUnlocked.GetSize(), 1);
  EXPECT_EQ(ctrl.m_arrFitUnlocked[0], CString(L"FIT"));
  EXPECT_FALSE(Has(L"\"_u\""));
}

TEST_F(FghHandOver, FailedDetailIsTakenBackAndKeepsTheLayerLists) {
  Walls({0, -200});  // no template
  KelDrawCtrl ctrl;
  Fill(ctrl, 4, 1);
  ctrl.m_arrFitUnlocked.Add(L"before");
  ctrl.m_strGroupName = L"old";
  Script({{2000, 0}, {2100, 100}, {2200, -400}, 300, {2000, 500}});
  CString wallGroup;
  EXPECT_FALSE(ctrl.Draw(wallGroup));
  EXPECT_TRUE(Has(L"\"_u\""));
  ASSERT_EQ(ctrl.m_arrFitUnlocked.GetSize(), 1);
  EXPECT_EQ(ctrl.m_arrFitUnlocked[0], CString(L"before"));
  EXPECT_EQ(ctrl.m_strGroupName, CString(L"old"));
}

TEST_F(FghHandOver, EditedDetailIsRedrawnAtItsStoredPlacement) {
  // Drawn leftward and downward, then redrawn from what was kept.
  WriteFittings("f1");
  Walls({0, -200});
  KelDrawCtrl ctrl;
  Fill(ctrl, 4, 1);
  Script({{2000, -200}, {1900, 100}, {1800, -400}, 300, {2000, -800}});
  CString wallGroup;
  ASSERT_TRUE(ctrl.Draw(wallGroup));
  const std::vector<DrawnLine> first = Drawing();
  const DetailPlacement kept = ctrl.m_placement;

  EraseAll();
  Walls({0, -200});
  Rec().Clear();
  ctrl.m_placement.m_ptWindow1[0] = 500;
  ctrl.m_placement.m_ptWindow1[1] = 100;
  ctrl.m_placement.m_ptWindow2[0] = 2100;
  ctrl.m_placement.m_ptWindow2[1] = -300;
  ASSERT_TRUE(ctrl.Redraw());
  EXPECT_EQ(Rec().PendingAnswers(), 0u);
  EXPECT_NEAR(ctrl.m_placement.m_ptInsert[0], kept.m_ptInsert[0], 1e-9);
  EXPECT_NEAR(ctrl.m_placement.m_ptInsert[1], kept.m_ptInsert[1], 1e-9);
  EXPECT_EQ(ctrl.m_placement.m_nSide, -1);
  std::vector<DrawnLine> again = Drawing();
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].layer, first[i].layer);
    EXPECT_NEAR(again[i].x1, first[i].x1, 1e-6);
    EXPECT_NEAR(again[i].y1, first[i].y1, 1e-6);
    EXPECT_NEAR(again[i].x2, first[i].x2, 1e-6);
    EXPECT_NEAR(again[i].y2, first[i].y2, 1e-6);
  }
}

TEST_F(FghHandOver, RedrawOfTypeHForcesD2AndFailsWithoutUndo) {
  Walls({0, -200});
  KelDrawCtrl ctrl;
  Fill(ctrl, 6, 11);
  Script({{2000, 0}, {2100, 100}, {2200, -400}, 300, {2000, 500}});
  CString wallGroup;
  ASSERT_TRUE(ctrl.Draw(wallGroup));
  EXPECT_EQ(ctrl.m_strD2, CString(L"10"));

  // The edit erases the old detail (its notch lies on a wall layer) first.
  for (OdDbObjectId id : Members(GroupNamed(ctrl.m_strGroupName))) {
    OdDbEntity* e = nullptr;
    ASSERT_EQ(oddbOpenObject(e, id, OdDb::kForWrite), eOk);
    e->erase();
    e->close();
  }
  ctrl.m_placement.m_ptWindow1[0] = 2000;
  ctrl.m_placement.m_ptWindow1[1] = 100;
  ctrl.m_placement.m_ptWindow2[0] = 3500;
  ctrl.m_placement.m_ptWindow2[1] = -300;
  ASSERT_TRUE(ctrl.Redraw());
  EXPECT_EQ(ctrl.m_strD2, CString(L"40"));

  // A window with no wall line in it: the redraw fails and takes nothing back.
  Rec().Clear();
  ctrl.m_placement.m_ptWindow1[1] = 5000;
  ctrl.m_placement.m_ptWindow2[1] = 4000;
  EXPECT_FALSE(ctrl.Redraw());
  EXPECT_FALSE(Has(L"\"_u\""));
}

}  // namespace
