// The engine's smaller rules: the parameter table, the template file name
// and its parameter list, the layer of a template key, the layers a detail
// opens and hands back, the exact opening of one detail, the default move.
#include "FghFixture.h"
#include "KelCSMessages.h"
#include "OdDbLayerTable.h"

namespace {

TEST(FghParameterTable, SkipsEmptyAndMinusTextsAndTrimsTheRest) {
  CKelCSDrawTypeF d;
  d.m_strH = L" 800 ";
  d.m_strD = L"-1";
  d.m_strD1 = L"   ";
  d.m_strL1 = L"-9";
  d.m_strT6 = L"12";
  d.m_strN2 = L"7";
  EXPECT_EQ(d.BuildParameterTable(), 4);
  EXPECT_EQ(d.m_params[0].m_strName, CString(L"H"));
  EXPECT_EQ(d.m_params[1].m_strName, CString(L"D1"));
  EXPECT_EQ(d.m_params[3].m_strName, CString(L"N2"));
  EXPECT_EQ(d.ParamValue(L"H"), 800);
  EXPECT_EQ(d.ParamValue(L"D1"), 0);
  EXPECT_EQ(d.ParamValue(L"t6"), 12);
  EXPECT_EQ(d.ParamValue(L"T6"), 0);  // names match case-sensitively
  EXPECT_EQ(d.ParamValue(L"D"), 0);
  EXPECT_EQ(d.m_strH, CString(L"800"));
}

// Only a whole number as written, as the sheet checked it, is drawn from.
TEST(FghParameterTable, ATextThatIsNoWholeNumberIsNotDrawnFrom) {
  for (const wchar_t* text : {L"12-00", L"12.5", L"1e3", L"+12", L"abc"}) {
    CKelCSDrawTypeF d;
    d.m_strH = L"800";
    d.m_strT6 = text;
    EXPECT_EQ(d.BuildParameterTable(), 2);
    EXPECT_FALSE(KelParamsWithinBound(d.m_params, d.m_nParams)) << CString(text).ToUtf8();
  }
  CKelCSDrawTypeF d;
  d.m_strT6 = L"012";
  d.BuildParameterTable();
  EXPECT_EQ(d.ParamValue(L"t6"), 12);
  EXPECT_TRUE(KelParamsWithinBound(d.m_params, d.m_nParams));
}

TEST(FghTemplateName, SideDigitFromSortOrderAndMirror) {
  struct Row {
    wchar_t type;
    int number, lwin, mirror, sideFlag;
    const wchar_t* name;
  } rows[] = {
      {L'f', 14, 1, 0, 0, L"f14-1-1.prm"}, {L'f', 14, 1, 1, 0, L"f14-0-1.prm"}, {L'f', 14, 3, 0, 1, L"f14-0-3.prm"},
      {L'f', 14, 3, 1, 1, L"f14-1-3.prm"}, {L'g', 3, 0, 0, 0, L"g3-1-1.prm"},   {L'h', 2, 1, 1, 1, L"h2-1-1.prm"},
  };
  g_strPrmDir = L"C:\\prm";
  for (const Row& r : rows) {
    CKelCSDrawFit fit;
    fit.m_chType = r.type;
    fit.m_nNumber = r.number;
    fit.m_nLWin = r.lwin;
    fit.m_nMirror = r.mirror;
    fit.m_nSideFlag = r.sideFlag;
    EXPECT_EQ(fit.PrmPath(), CString(L"C:\\prm\\") + r.name);
  }
  g_strPrmDir.Empty();
}

TEST(FghTemplateName, WallThicknessGoesOnlyToH2H6H9) {
  ParameterEntry table[2];
  table[0].m_strName = L"H";
  table[0].m_dValue = 800;
  table[1].m_strName = L"t1";
  table[1].m_dValue = 2.5;
  struct Row {
    wchar_t type;
    int number;
    bool wt;
  } rows[] = {{L'h', 2, true}, {L'h', 6, true}, {L'h', 9, true}, {L'h', 3, false}, {L'f', 2, false}};
  for (const Row& r : rows) {
    CKelCSDrawFit fit;
    fit.m_chType = r.type;
    fit.m_nNumber = r.number;
    fit.m_nParams = 2;
    fit.m_dWT = 220;
    fit.BuildParameterList(table);
    ASSERT_EQ(fit.m_arrParamList.GetSize(), r.wt ? 3 : 2);
    EXPECT_EQ(fit.m_arrParamList[0], CString(L"H=800.000000"));
    EXPECT_EQ(fit.m_arrParamList[1], CString(L"t1=2.500000"));
    if (r.wt) {
      EXPECT_EQ(fit.m_arrParamList[2], CString(L"WT=220.000000"));
    }
  }
}

TEST(FghLayerKey, KeysAddressTheFourDrawingLayers) {
  CKelARXIF facade;
  CKelCSDrawLine drawer;
  drawer.SetFacade(&facade);
  drawer.m_arrLayers.Copy(Layers({L"0", L"FIT", L"FR1", L"FR2"}));
  const std::pair<const wchar_t*, const wchar_t*> rows[] = {
      {L"1", L"FIT"}, {L"2", L"FR1"}, {L"3", L"FR2"}, {L"7", L"0"}, {L"A1", L"0"}, {L"", L"0"}, {L"0", L"0"}};
  for (const auto& r : rows) {
    ASSERT_EQ(drawer.SelectLayer(r.first), 0);
    EXPECT_EQ(CString(facade.m_szLayer), CString(r.second)) << "key " << CString(r.first).ToUtf8();
  }
}

class FghDetailFacts : public FghFixture {};

TEST_F(FghDetailFacts, OpeningOfOneDetailAndItsFramePieces) {
  // F1, finish 1, two wall lines, not mirrored, drawn upward to the right:
  // depth 45 and a move of 300 put the fit base point at x 2255.
  WriteFittings("f1");
  Walls({0, -200});
  auto d = MakeDrawer(4, 1, 1, 0);
  d->m_strH = L"800";
  d->m_strT1 = L"20";
  d->m_strT5 = L"20";
  d->m_strG = L"30";
  d->m_strL4 = L"30";
  d->m_strL5 = L"20";
  Script({{2000, 0}, {2100, 100}, {2200, -400}, 300, {2000, 500}});
  CString wallGroup;
  ASSERT_EQ(d->Draw(wallGroup, 0), 0);

  EXPECT_NEAR(d->m_placement.m_ptInsert[0], 2255, 1e-9);
  EXPECT_NEAR(d->m_placement.m_ptInsert[1], 0, 1e-9);
  auto g0 = Gap(L"W1", 0);
  EXPECT_NEAR(g0.first, 2250, 1e-6);  // 5 behind: L4 + L5 exceed the depth
  EXPECT_NEAR(g0.second, 3120, 1e-6);
  auto g1 = Gap(L"W2", -200);
  EXPECT_NEAR(g1.first, 2270, 1e-6);  // the depth less G
  EXPECT_NEAR(g1.second, 3120, 1e-6);
  // Face, far and end lines, two rectangles of four lines.
  EXPECT_EQ(On(L"FR1").size(), 11u);
  EXPECT_TRUE(On(L"FR2").empty());
  EXPECT_DOUBLE_EQ(d->m_dRotateDeg, -90);
  EXPECT_EQ(d->m_placement.m_dMove, 300);
  EXPECT_EQ(d->m_placement.m_nSide, 1);
}

TEST_F(FghDetailFacts, EnterAtTheMovePromptUsesTheDefaultAndStoresIt) {
  WriteFittings("g3");
  Walls({0, -200});
  auto d = MakeDrawer(5, 3, 1, 0);
  d->m_strH = L"800";
  Script({{2000, 0}, {2150, 100}, {2200, -400}, -1, {2000, 500}});
  CString wallGroup;
  ASSERT_EQ(d->Draw(wallGroup, 0), 0);
  EXPECT_NEAR(d->m_placement.m_dMove, 150, 1e-5);  // the engine turns by 1.57079632
  bool shown = false;
  for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kPrompt)) shown |= e.text == L"\n 移動距離 <150.00>:";
  EXPECT_TRUE(shown);
}

TEST_F(FghDetailFacts, LockedAndFrozenLayersAreOpenedOnceAndHandedBack) {
  std::string fitting = FittingTemplate(1) + "line 0 0 100 0 DefPoints\nline 0 0 0 30 2\n";
  WriteTemplate("f1-1-1.prm", fitting);
  Walls({0, -200});
  for (const wchar_t* name : {L"FIT", L"FR1"}) {
    OdDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(oddbOpenObject(rec, db()->layerId(name), OdDb::kForWrite), eOk);
    rec->setIsLocked(true);
    if (CString(name) == L"FIT") rec->setIsFrozen(true);
    rec->close();
  }
  auto d = MakeDrawer(4, 1, 1, 0);
  d->m_strH = L"800";
  Script({{2000, 0}, {2100, 100}, {2200, -400}, 300, {2000, 500}});
  CString wallGroup;
  ASSERT_EQ(d->Draw(wallGroup, 0), 0);

  // The frame is drawn first and opens FR1; the fitting's line on FR1 finds it open.
  ASSERT_EQ(d->m_arrFitUnlocked.GetSize(), 1);
  EXPECT_EQ(d->m_arrFitUnlocked[0], CString(L"FIT"));
  ASSERT_EQ(d->m_arrFitThawed.GetSize(), 1);
  EXPECT_EQ(d->m_arrFitThawed[0], CString(L"FIT"));
  ASSERT_EQ(d->m_arrFrameUnlocked.GetSize(), 1);
  EXPECT_EQ(d->m_arrFrameUnlocked[0], CString(L"FR1"));
  EXPECT_EQ(d->m_arrFrameThawed.GetSize(), 0);
  bool frozen = true, locked = true;
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_FALSE(frozen);
  EXPECT_FALSE(locked);
  // The DEFPOINTS line is not drawn; the key "2" line goes on frame layer 1.
  EXPECT_EQ(On(L"FIT").size(), 4u);
}

}  // namespace
