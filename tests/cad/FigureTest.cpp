// Entities appended to model space: layer, colour, linetype, the marker and
// style extended data, the last entity, and the failures of each step.
#include <cmath>

#include "CKelARXIF.h"
#include "CadFixture.h"

namespace {

// The marker every appended entity gets under KELVRA.
const std::vector<CString> kMarker = Strings({L"1001:KELVRA", L"1000:TORVASK"});
// The style list under KELVRAVEX5: DSTYLE, then a braced group holding the 287 override set to 1.
const std::vector<CString> kStyle =
    Strings({L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1002:{", L"1070:287", L"1070:1", L"1002:}"});

class FigureTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    AddLayer(L"建具");
    // The style application is not registered by the system; a drawing that has it keeps the data.
    gcdbRegApp(L"KELVRAVEX5");
  }

  OdDbObjectId LastId() {
    // A null id comes back when gcdbEntLast does not return RTNORM.
    gds_name ent = {0, 0};
    OdDbObjectId id;
    if (gcdbEntLast(ent) == RTNORM) oddbGetObjectId(id, ent);
    return id;
  }

  template <class T, class F>
  void With(OdDbObjectId id, F f) {
    T* obj = nullptr;
    // A failed open returns from With alone: f is not run and the test continues.
    ASSERT_EQ(oddbOpenObject(obj, id, OdDb::kForRead), eOk);
    f(obj);
    obj->close();
  }
};

TEST_F(FigureTest, AddLineCarriesLayerLinetypeColourAndBothLists) {
  CKelARXIF f;
  f.SetCurrentLayer(L"建具");
  double p1[3] = {0, 0, 0}, p2[3] = {100, 0, 0};
  EXPECT_EQ(f.AddLine(p1, p2), RTNORM);

  ASSERT_EQ(Lines().size(), 1u);
  OdDbObjectId id = LastId();
  EXPECT_EQ(f.m_idLast, id);
  // m_szHandle holds the text form of the same handle kept in m_handleLast.
  EXPECT_STREQ(f.m_szHandle, id.handle().ascii().GetString());
  EXPECT_EQ(f.m_handleLast, id.handle());
  EXPECT_STREQ(f.m_szLinetype, L"ByLayer");
  With<OdDbLine>(id, [](OdDbLine* line) {
    EXPECT_EQ(line->layer(), L"建具");
    // Colour index 256 is ByLayer, like the linetype.
    EXPECT_EQ(line->colorIndex(), 256);
    EXPECT_EQ(line->linetype().CompareNoCase(L"ByLayer"), 0);
    EXPECT_TRUE(line->endPoint().isEqualTo(OdGePoint3d(100, 0, 0)));
  });
  EXPECT_EQ(XData(id, L"KELVRA"), kMarker);
  EXPECT_EQ(XData(id, L"KELVRAVEX5"), kStyle);
}

TEST_F(FigureTest, StyleListWithoutItsApplicationIsRefusedByTheHost) {
  OdDbDatabase* fresh = new OdDbDatabase;
  // The fresh database never registers KELVRAVEX5, so the host refuses the style list while the
  // marker stays.
  oddbHostApplicationServices()->setWorkingDatabase(fresh);
  {
    CKelARXIF f;
    double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0};
    EXPECT_EQ(f.AddLine(p1, p2), RTNORM);
    EXPECT_EQ(XData(f.m_idLast, L"KELVRA"), kMarker);
    EXPECT_TRUE(XData(f.m_idLast, L"KELVRAVEX5").empty());
  }
  // The inner block ends f before the count is taken. Every object opened in the fresh database
  // has been closed, so the working database can be restored and fresh deleted.
  EXPECT_EQ(fresh->openObjectCount(), 0);
  oddbHostApplicationServices()->setWorkingDatabase(db());
  delete fresh;
}

TEST_F(FigureTest, ExistingStyleDataIsCompletedNotDuplicated) {
  struct Case {
    const char* name;
    std::vector<CString> before;
    std::vector<CString> after;
  } cases[] = {
      {"override value 0 becomes 1",
       Strings({L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1002:{", L"1070:287", L"1070:0", L"1002:}"}), kStyle},
      {"empty braces get the pair", Strings({L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1002:{", L"1002:}"}), kStyle},
      {"other overrides kept",
       Strings({L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1002:{", L"1070:40", L"1070:5", L"1002:}"}),
       Strings(
           {L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1002:{", L"1070:40", L"1070:5", L"1070:287", L"1070:1", L"1002:}"})},
      {"override right after the name", Strings({L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1070:287", L"1070:0"}),
       Strings({L"1001:KELVRAVEX5", L"1000:DSTYLE", L"1070:287", L"1070:1", L"1070:287", L"1070:0"})},
  };
  for (const Case& c : cases) {
    OdDbLine* line = new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(5, 5, 0));
    resbuf* head = nullptr;
    resbuf** tail = &head;
    // Each "code:value" string is parsed back into a resbuf chain, appended through tail to keep
    // the order. 1070 items take a short, the others a string.
    for (const CString& item : c.before) {
      int colon = item.Find(L':');
      int code = _wtoi(item.Left(colon));
      CString value = item.Mid(colon + 1);
      resbuf* rb = odutNewRb(code);
      if (code == 1070)
        rb->resval.rint = static_cast<short>(_wtoi(value));
      else
        rb->resval.rstring = odutNewString(value);
      *tail = rb;
      tail = &rb->rbnext;
    }
    line->setXData(head);
    odutRelRb(head);

    CKelARXIF f;
    EXPECT_EQ(f.AppendToModelSpace(line, L"0"), RTNORM) << c.name;
    line->close();
    EXPECT_EQ(XData(f.m_idLast, L"KELVRAVEX5"), c.after) << c.name;
  }
}

TEST_F(FigureTest, LinesAndArcs) {
  CKelARXIF f;
  f.SetLayer(L"建具");
  double pts[3][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  // One point makes no segment. Three points make two lines, the second from 10,0 to 10,10.
  EXPECT_EQ(f.AddLines(pts, 1), RTNORM);
  EXPECT_EQ(EntityCount(), 0);
  EXPECT_EQ(f.AddLines(pts, 3), RTNORM);
  std::vector<Seg> lines = Lines(L"建具");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].x1, 10.0);
  EXPECT_EQ(lines[1].y2, 10.0);

  double c[3] = {0, 0, 0}, s[3] = {5, 0, 0}, e[3] = {0, 5, 0};
  EXPECT_EQ(f.AddArc(c, 5.0, 0.0, M_PI), RTNORM);
  With<OdDbArc>(f.m_idLast, [](OdDbArc* arc) {
    EXPECT_DOUBLE_EQ(arc->radius(), 5.0);
    EXPECT_DOUBLE_EQ(arc->endAngle(), M_PI);
    EXPECT_EQ(arc->layer(), L"建具");
  });
  EXPECT_EQ(XData(f.m_idLast, L"KELVRA"), kMarker);

  // The start and end points 5,0 and 0,5 about 0,0 give the angles 0 and π/2.
  EXPECT_EQ(f.AddArcByPoints(c, s, e), RTNORM);
  With<OdDbArc>(f.m_idLast, [](OdDbArc* arc) {
    EXPECT_DOUBLE_EQ(arc->startAngle(), 0.0);
    EXPECT_DOUBLE_EQ(arc->endAngle(), M_PI / 2);
  });
  EXPECT_EQ(XData(f.m_idLast, L"KELVRA"), kMarker);
  EXPECT_EQ(XData(f.m_idLast, L"KELVRAVEX5"), kStyle);

  // Starting at 0,5, angle π/2, a sweep of π/2 ends at π.
  EXPECT_EQ(f.AddArcBySweep(c, e, M_PI / 2), RTNORM);
  With<OdDbArc>(f.m_idLast, [](OdDbArc* arc) {
    EXPECT_DOUBLE_EQ(arc->startAngle(), M_PI / 2);
    EXPECT_DOUBLE_EQ(arc->endAngle(), M_PI);
  });

  // A circle is built and thrown away.
  int before = EntityCount();
  // AddCircle reports RTNORM, yet the entity count is unchanged.
  EXPECT_EQ(f.AddCircle(c, 3.0), RTNORM);
  EXPECT_EQ(EntityCount(), before);
}

TEST_F(FigureTest, AppendFailures) {
  CKelARXIF f;
  EXPECT_EQ(f.AppendToModelSpace(nullptr, L"0"), 6);
  ASSERT_EQ(Rec().EventsOf(EditorEvent::kAlert).size(), 1u);
  EXPECT_EQ(Rec().EventsOf(EditorEvent::kAlert)[0].text, L"Not enough memory to create a Line!");

  // A missing layer: the entity is in model space, on the layer it had, and -1 is reported.
  OdDbLine* line = new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  // With an unknown layer the entity is still appended, on layer 0, and -1 is returned.
  EXPECT_EQ(f.AppendToModelSpace(line, L"NOPE"), -1);
  EXPECT_TRUE(line->isDBRO());
  EXPECT_EQ(line->layer(), L"0");
  line->close();
  EXPECT_EQ(EntityCount(), 1);

  DbTestFaults().appendFails = true;
  line = new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  // The failed append leaves the line outside the database, so the test deletes it.
  EXPECT_EQ(f.AppendToModelSpace(line, L"0"), -1);
  delete line;
  double c[3] = {0, 0, 0}, s[3] = {5, 0, 0}, e[3] = {0, 5, 0};
  EXPECT_EQ(f.AddArcByPoints(c, s, e), RTERROR);
  // Here AddLine reports RTNORM although appending fails.
  EXPECT_EQ(f.AddLine(c, s), RTNORM);  // the result is not examined
  DbTestFaults().appendFails = false;
  DbTestFaults().blockTableFails = true;
  EXPECT_EQ(f.AddArcBySweep(c, s, 1.0), RTERROR);
  DbTestFaults().blockTableFails = false;
  // The single entity is the NOPE line; no failed call added one.
  EXPECT_EQ(EntityCount(), 1);

  OdDbObjectId id;
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  line = new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  // With no working database AppendEntity returns 124 and AppendToModelSpace returns -1.
  EXPECT_EQ(f.AppendEntity(line, id), 124);
  EXPECT_EQ(f.AppendToModelSpace(line, L"0"), -1);
  delete line;
  oddbHostApplicationServices()->setWorkingDatabase(db());

  line = new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  EXPECT_EQ(f.AppendEntity(line, id), 0);
  line->close();
  // AppendEntity alone adds no marker.
  EXPECT_TRUE(XData(id, L"KELVRA").empty());
}

TEST_F(FigureTest, TextIsMarkedAfterTheHostMadeIt) {
  CKelARXIF f;
  double p[3] = {400, 400, 0};
  EXPECT_EQ(f.AddText(p, 5.0, 0.0, L"詳細"), RTNORM);
  OdDbObjectId id = LastId();
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(XData(id, L"KELVRA"), kMarker);

  // AddText goes through the host _text command, so forcing that command's result makes AddText
  // report it.
  Rec().ForceCommandResult(L"_text", RTERROR);
  EXPECT_EQ(f.AddText(p, 5.0, 0.0, L"x"), RTERROR);
}

TEST_F(FigureTest, SmallSettersAndHandles) {
  CKelARXIF f;
  EXPECT_EQ(f.SetLayer(L"L1"), 0);
  EXPECT_STREQ(f.m_szLayer, L"L1");
  f.SetDefaultGroupName();
  EXPECT_STREQ(f.m_szGroupName, L"KEL_TEST");
  f.ApplyDefaultLinetype();
  EXPECT_STREQ(f.m_szLinetype, L"ByLayer");

  wchar_t buf[256];
  double p1[3] = {0, 0, 0}, p2[3] = {1, 1, 0};
  // Before any line is added the owner handle written is "0".
  f.OwnerHandleOfNewLine(buf, 256, p1, p2);
  EXPECT_STREQ(buf, L"0");
  f.AddLine(p1, p2);
  f.GetLastHandle(buf, 256);
  EXPECT_STREQ(buf, f.m_szHandle);
  // A short buffer gets what fits.
  wchar_t tiny[2];
  f.GetLastHandle(tiny, 2);
  // The handle is cut short to fit two characters, and the last one is the terminator.
  EXPECT_EQ(tiny[1], L'\0');
}

}  // namespace
