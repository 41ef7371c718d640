// The layer page: candidates, the stored choices and the moves between the
// two lists.
#include <gtest/gtest.h>

#include "GuiSheetFixture.h"

namespace {

TEST_F(GuiSheetTest, LayerPageMovesLayersBetweenTheLists) {
  KelTestUiDriver ui(
      {L"tab レイヤー設定", L"expect items #1009 0 WALL WALL2 建具 枠1 枠2", L"expect selected #1009 建具",
       L"expect selected #1011 枠1", L"expect selected #1010 枠2", L"expect items #1013 0 WALL2 建具 枠1 枠2",
       L"expect items #1014 WALL", L"select #1013 WALL2 建具", L"click 追加 >>", L"expect items #1013 0 枠1 枠2",
       L"expect items #1014 WALL WALL2 建具", L"select #1014 WALL", L"click << 削除",
       L"expect items #1013 0 WALL 枠1 枠2", L"expect items #1014 WALL2 建具", L"pick #1009 枠1", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_strFitting, L"枠1");
  EXPECT_EQ(Main().m_strFrame1, L"枠1");
  EXPECT_EQ(Main().m_strListDst, L"WALL2,建具");
  EXPECT_EQ(Ini(DatPath(), L"DEF_LAYER", L"LIST_DST"), L"WALL2,建具");
  EXPECT_EQ(Ini(DatPath(), L"DEF_LAYER", L"FITTING"), L"枠1");

  // The F/G/H sheet shows the layers the A/C/E sheet stored.
  KelTestUiDriver ui2({L"tab レイヤー設定", L"expect items #1014 WALL2 建具", L"expect selected #1009 枠1", L"ok"});
  ASSERT_EQ(Main().kelGuiSMain(L"F14"), GUIRET_OK);
  ExpectNoErrors(ui2);
}

TEST_F(GuiSheetTest, LayerPageKeepsALayerTheDrawingNoLongerHas) {
  SetIni(DatPath(), L"DEF_LAYER", L"FITTING", L"OLD");
  KelTestUiDriver ui({L"tab レイヤー設定", L"expect selected #1009", L"select #1013 WALL2", L"click 追加 >>", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_strFitting, L"OLD");
  EXPECT_EQ(Main().m_strListDst, L"WALL,WALL2");
}

TEST_F(GuiSheetTest, LayerPageEmptiedTargetListGivesAnEmptyList) {
  KelTestUiDriver ui({L"tab レイヤー設定", L"select #1014 WALL", L"click << 削除", L"expect items #1014", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_strListDst, L"");
  EXPECT_EQ(Ini(DatPath(), L"DEF_LAYER", L"LIST_DST"), L"");

  // An empty list shows as one empty row; adding a layer then starts with an empty name.
  KelTestUiDriver ui2({L"tab レイヤー設定", L"expect items #1014 \"\"", L"select #1013 WALL", L"click 追加 >>", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui2);
  EXPECT_EQ(Main().m_strListDst, L",WALL");
}

// The combos take the candidates as they are, a trailing comma giving an
// empty item, and select the first item that begins with the stored layer.
TEST_F(GuiSheetTest, LayerCombosSelectByTheStoredLayersBeginning) {
  Main().SetLayerInfo(L"B,A-1,");
  SetIni(DatPath(), L"DEF_LAYER", L"FITTING", L"a");
  KelTestUiDriver ui({L"tab レイヤー設定", L"expect items #1009 \"\" A-1 B", L"expect selected #1009 A-1",
                      L"expect items #1013 A-1 B", L"ok"});
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui);
  EXPECT_EQ(Main().m_strFitting, L"A-1");
}

// One click moves at most 256 selected layers; the rest stay selectable.
TEST_F(GuiSheetTest, LayerPageMovesAtMost256LayersAClick) {
  CString strLayers;
  for (int i = 0; i < 300; ++i) strLayers.AppendFormat(i ? L",L%03d" : L"L%03d", i);
  Main().SetLayerInfo(strLayers);
  SetIni(DatPath(), L"DEF_LAYER", L"LIST_DST", L"L000");
  KelTestUiDriver ui({L"tab レイヤー設定"});
  ui.Add([](CWnd& dialog) {
    CWnd* pPage = dynamic_cast<CPropertySheet&>(dialog).GetActivePage();
    ASSERT_NE(pPage, nullptr);
    auto* pList = dynamic_cast<CListBox*>(pPage->GetDlgItem(1013));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetCount(), 299);
    pList->SetSel(-1, TRUE);
  });
  ui.Add(L"click 追加 >>");
  ui.Add(L"ok");
  ASSERT_EQ(Main().kelGuiMain(L"A11"), GUIRET_OK);
  ExpectNoErrors(ui);
  int nCount = 1;
  for (int i = 0; i < Main().m_strListDst.GetLength(); ++i) nCount += Main().m_strListDst.GetAt(i) == L',';
  EXPECT_EQ(nCount, 257);
  EXPECT_EQ(Main().m_strListDst.Left(9), L"L000,L001");
  EXPECT_EQ(Main().m_strListDst.Right(4), L"L256");
}

}  // namespace
