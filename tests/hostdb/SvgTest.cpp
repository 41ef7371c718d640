// The picture of model space: a group per layer, frozen and off layers left out.
#include "DbFixture.h"

namespace {

class SvgTest : public DbTest {};

// Counts matches that may overlap, since each search restarts one character past the last match:
// Count("aaa", "aa") is 2.
int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

TEST_F(SvgTest, LayersAsGroupsWithoutFrozenOrOffOnes) {
  addLayer(L"壁 & <W>");
  addLayer(L"FROZEN", true);
  OdDbObjectId off = addLayer(L"OFF");
  OdDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(oddbOpenObject(rec, off, OdDb::kForWrite), eOk);
  rec->setIsOff(true);
  rec->close();
  addLine(0, 0, 100, 50, L"壁 & <W>");
  // These two lines reach 5000 but lie on the frozen and the off layer, so the checks that "5000"
  // never appears show these lines neither draw nor widen the view.
  addLine(0, 0, 5000, 5000, L"FROZEN");
  addLine(0, 0, -5000, 5000, L"OFF");
  addEntity(new OdDbArc(OdGePoint3d(50, 25, 0), 10, 0, 3), L"壁 & <W>");
  addEntity(new OdDbCircle(OdGePoint3d(10, 10, 0), 3));
  addEntity(new OdDbText(OdGePoint3d(0, -5, 0), L"建具 <A11>", 2.5, 0.0));
  OdDbPolyline* pl = new OdDbPolyline();
  pl->addVertexAt(0, 0, 0, 1.0);
  pl->addVertexAt(1, 10, 0);
  addEntity(pl);
  // An erased line reaching -9000, which the "9000" check shows is neither drawn nor counted in
  // the view.
  OdDbObjectId gone = addLine(0, 0, -9000, -9000);
  OdDbEntity* e = nullptr;
  ASSERT_EQ(oddbOpenObject(e, gone, OdDb::kForWrite), eOk);
  e->erase();
  e->close();

  const std::string svg = SvgWriteString(*db());
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  // Only the "壁 & <W>" layer and layer "0" (the one the entities added without a layer are checked
  // against) get a group; FROZEN and OFF get none.
  EXPECT_EQ(Count(svg, "<g class=\"layer\""), 2);
  EXPECT_NE(svg.find("data-layer=\"壁 &amp; &lt;W&gt;\""), std::string::npos);
  EXPECT_NE(svg.find("data-layer=\"0\""), std::string::npos);
  EXPECT_EQ(svg.find("FROZEN"), std::string::npos);
  EXPECT_EQ(svg.find("data-layer=\"OFF\""), std::string::npos);
  EXPECT_EQ(Count(svg, "<line "), 1);
  // The arc and the polyline, whose first vertex carries a bulge of 1.0, make the two paths; the
  // one line left is the visible one.
  EXPECT_EQ(Count(svg, "<path "), 2);
  EXPECT_EQ(Count(svg, "<circle "), 1);
  EXPECT_NE(svg.find(">建具 &lt;A11&gt;</text>"), std::string::npos);
  // The view covers what is shown only (y up: the line ends at -50 in the picture).
  EXPECT_NE(svg.find("y2=\"-50\""), std::string::npos);
  EXPECT_EQ(svg.find("5000"), std::string::npos);
  EXPECT_EQ(svg.find("9000"), std::string::npos);
  // Every group that is opened is also closed.
  EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>"));
}

}  // namespace
