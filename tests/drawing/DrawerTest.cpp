// The line and arc drawers on their own: layer keys, DEFPOINTS, locked
// layers, linetypes, offsets and the arc's turn.
#include "DrawFixture.h"
#include "KelFigureArc.h"
#include "KelFigureLine.h"

namespace {

// Runs the line and arc drawers directly, both offset by (10, 20) and sharing one facade whose
// last appended id the tests read back. The four layer names stand, in order, for keys 0 to 3. The
// tests check how a figure's key picks its layer, that DEFPOINTS figures are skipped, how locked
// or frozen layers are reported, and that an arc's angles turn by the drawer's rotation.
class DrawerTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    // Both drawers get the same offset, so a line from (0, 0) to (100, 0) lands at (10, 20) to
    // (110, 20).
    for (KelDrawFigure* d : {static_cast<KelDrawFigure*>(&m_line), static_cast<KelDrawFigure*>(&m_arc)}) {
      d->m_dX = 10;
      d->m_dY = 20;
    }
    m_line.m_pFacade = m_arc.m_pFacade = &m_facade;
    // The order matters: the cases read key 1 as FIT, 2 as FR1, 3 as FR2, and 0 or any unmatched
    // key as layer 0.
    for (LPCWSTR name : {L"0", L"FIT", L"FR1", L"FR2"}) {
      m_line.m_arrLayers.Add(name);
      m_arc.m_arrLayers.Add(name);
    }
  }
  int DrawLine(const wchar_t* key, const wchar_t* linetype = L"") {
    KelFigureLine line(KelCoordinate(0, 0, 0), KelCoordinate(100, 0, 0), 0);
    line.SetType(FIGTYPE_LINE);
    line.SetAttribute(KelFigureAttribute(key, linetype, 0, 0));
    line.Reset();
    return m_line.Draw(&line);
  }

  CKelARXIF m_facade;
  KelDrawLine m_line;
  KelDrawArch m_arc;
};

TEST_F(DrawerTest, LayerKeys) {
  struct Case {
    const wchar_t* key;
    const wchar_t* layer;
  } cases[] = {{L"1", L"FIT"}, {L"2", L"FR1"}, {L"3", L"FR2"}, {L"0", L"0"},
               {L"7", L"0"},   {L"A1", L"0"},  {L"", L"0"},    {L"0001", L"FIT"},
               {L"99999999999999999999", L"0"}};
  // "0001" still reads as key 1, while letter keys, an empty key, 7 and a number too large for any
  // integer all fall to layer 0.
  for (const Case& c : cases) {
    ASSERT_EQ(DrawLine(c.key), FIGRET_OK) << c.key;
    OdDbEntity* e = nullptr;
    ASSERT_EQ(oddbOpenObject(e, m_facade.m_idLast, OdDb::kForRead), eOk);
    EXPECT_EQ(e->layer(), CString(c.layer)) << c.key;
    EXPECT_EQ(e->linetype(), CString(L"ByLayer"));
    e->close();
  }
  EXPECT_EQ(DrawLine(L"defpoints"), FIGRET_SKIP_LINE);
  // Every line here runs from (0, 0) to (100, 0), so the one under the last id lies at the offset.
  ExpectNear(Start(m_facade.m_idLast), 10, 20);
  ExpectNear(End(m_facade.m_idLast), 110, 20);
  EXPECT_EQ(m_line.GetMinX(), 0);  // extents start at 0
  EXPECT_EQ(m_line.GetMaxX(), 110);
  EXPECT_EQ(m_line.GetMaxY(), 20);
}

TEST_F(DrawerTest, LockedLayerUnlockedAndReported) {
  // The draw unlocks FIT and names it. The next draw on an unlocked layer leaves the name empty,
  // so the name only ever describes the latest call.
  SetLayerFlags(L"FIT", false, true);
  ASSERT_EQ(DrawLine(L"1", L"HIDDEN"), FIGRET_OK);
  EXPECT_EQ(m_line.m_strUnlockedLayer, CString(L"FIT"));
  EXPECT_TRUE(m_line.m_strThawedLayer.IsEmpty());
  ASSERT_EQ(DrawLine(L"1"), FIGRET_OK);
  EXPECT_TRUE(m_line.m_strUnlockedLayer.IsEmpty());
  SetLayerFlags(L"FR2", true, false);
  ASSERT_EQ(DrawLine(L"3"), FIGRET_OK);
  EXPECT_EQ(m_line.m_strThawedLayer, CString(L"FR2"));
}

TEST_F(DrawerTest, ArcAnglesTurnedByTheWallAngle) {
  KelFigureArc arc(KelCoordinate(0, 0, 0), 0, 90, 50);
  arc.SetType(FIGTYPE_ARC);
  arc.SetAttribute(KelFigureAttribute(L"2", L"", 0, 0));
  arc.Reset();
  // A 30 degree rotation is added to both angles: 0 becomes 30 and 90 becomes 120.
  m_arc.m_dRotation = 30 * M_PI / 180;
  ASSERT_EQ(m_arc.Draw(&arc), FIGRET_OK);
  OdDbArc* a = nullptr;
  ASSERT_EQ(oddbOpenObject(a, m_facade.m_idLast, OdDb::kForRead), eOk);
  EXPECT_NEAR(a->startAngle() * 180 / M_PI, 30, 1e-7);
  EXPECT_NEAR(a->endAngle() * 180 / M_PI, 120, 1e-7);
  ExpectNear(a->center(), 10, 20);
  EXPECT_EQ(a->layer(), CString(L"FR1"));
  a->close();

  arc.SetAttribute(KelFigureAttribute(L"DefPoints", L"", 0, 0));
  EXPECT_EQ(m_arc.Draw(&arc), FIGRET_SKIP_ARC);

  // An arc that never reaches the drawing is reported.
  arc.SetAttribute(KelFigureAttribute(L"1", L"", 0, 0));
  // Appends fail until the fault is reset on the next line, so the fault cannot reach later draws.
  DbTestFaults().appendFails = true;
  EXPECT_EQ(m_arc.Draw(&arc), FIGRET_ARC_FAILED);
  DbTestFaults() = DbFaults();
}

}  // namespace
