// The fitting record: written on the right entity of a drawn detail, read
// back from a pick on any of its entities, and the failure results of both.
#include "RecordFixture.h"

namespace {

TEST_F(RecordTest, WrittenOnTheFirstFittingEntityAndReadBackFromAnyEntity) {
  AddLine(-50, 5, 300, 5, L"KABE");  // a wall line through the window, not a carrier
  CString h = DrawDetail(0, 0);
  CKelARXIF w;
  FillRecord(w, h, 50, 5);
  SetShortVar(L"PICKSTYLE", 1);
  EXPECT_EQ(w.WriteFittingRecord(), 1);
  EXPECT_EQ(ShortVar(L"PICKSTYLE"), 0);

  std::vector<CString> data = XData(m_carrier, h);
  ASSERT_EQ(data.size(), 51u);
  EXPECT_EQ(data[0], CString(L"1001:") + h);
  EXPECT_EQ(data[1], L"1000:DIALOGTYPE=F12");
  EXPECT_EQ(data[6], L"1000:SCREEN=網戸あり");
  EXPECT_EQ(data[42], L"1000:PREBASE=12.500000,-7.250000");
  EXPECT_EQ(data[45], L"1000:PREINS=50.000000,5.000000");

  // Pick each entity of the detail: the frame group's description is passed over.
  const double picks[][2] = {{50, 0}, {100, 10}, {50, 5}, {90, 10}};
  for (const auto& p : picks) {
    SetShortVar(L"PICKSTYLE", 1);
    CKelARXIF r;
    AnswerPoint(p[0], p[1]);
    ASSERT_EQ(r.ReadFittingRecord(), 1) << p[0] << "," << p[1];
    EXPECT_EQ(r.m_strDialogType, L"F12");
    EXPECT_EQ(r.m_strScreen, L"網戸あり");
    EXPECT_EQ(r.m_strW0, L"1650");
    EXPECT_EQ(r.m_strPrmN, L"3");
    EXPECT_EQ(r.m_strFrame1, L"W1-WALL");
    EXPECT_EQ(r.m_strFrame2, L"枠");
    EXPECT_EQ(r.m_strListDst, L"KABE,仕上");
    EXPECT_DOUBLE_EQ(r.m_ptPreBase[0], 12.5);
    EXPECT_DOUBLE_EQ(r.m_ptPreBase[1], -7.25);
    EXPECT_DOUBLE_EQ(r.m_dPreMove, 30.0);
    EXPECT_EQ(r.m_nPreSide, -1);
    EXPECT_NEAR(r.m_dPreObjAng, 1.5707963, 1e-6);
    EXPECT_DOUBLE_EQ(r.m_ptPreBreakS[0], -5.0);
    EXPECT_DOUBLE_EQ(r.m_ptPreBreakE[1], 55.0);
    EXPECT_DOUBLE_EQ(r.m_ptPreIns[0], 0.0);  // not read back
    EXPECT_DOUBLE_EQ(r.m_ptPick[0], p[0]);
    EXPECT_DOUBLE_EQ(r.m_ptPick[1], p[1]);
    EXPECT_DOUBLE_EQ(r.m_ptBoundsMin[0], -10.0);
    EXPECT_DOUBLE_EQ(r.m_ptBoundsMin[1], -10.0);
    EXPECT_DOUBLE_EQ(r.m_ptBoundsMax[0], 110.0);
    EXPECT_DOUBLE_EQ(r.m_ptBoundsMax[1], 30.0);
  }
}

TEST_F(RecordTest, SecondWriteReplacesTheFirst) {
  CString h = DrawDetail(0, 0);
  CKelARXIF w;
  FillRecord(w, h, 50, 5);
  EXPECT_EQ(w.WriteFittingRecord(), 1);
  w.m_strDialogType = L"H13";
  EXPECT_EQ(w.WriteFittingRecord(), 1);
  std::vector<CString> data = XData(m_carrier, h);
  ASSERT_EQ(data.size(), 51u);
  EXPECT_EQ(data[1], L"1000:DIALOGTYPE=H13");
  // The marker of the line is untouched.
  EXPECT_EQ(XData(m_carrier, L"KELVRA").size(), 2u);
}

TEST_F(RecordTest, NegativeCoordinatesGiveNegativeExtents) {
  CString h = DrawDetail(-500, -300);
  CKelARXIF w;
  FillRecord(w, h, -450, -295);
  ASSERT_EQ(w.WriteFittingRecord(), 1);
  SetShortVar(L"PICKSTYLE", 1);
  CKelARXIF r;
  AnswerPoint(-450, -300);
  ASSERT_EQ(r.ReadFittingRecord(), 1);
  EXPECT_DOUBLE_EQ(r.m_ptBoundsMin[0], -510.0);
  EXPECT_DOUBLE_EQ(r.m_ptBoundsMin[1], -310.0);
  EXPECT_DOUBLE_EQ(r.m_ptBoundsMax[0], -390.0);
  EXPECT_DOUBLE_EQ(r.m_ptBoundsMax[1], -270.0);
}

TEST_F(RecordTest, ReadWithAGivenEntity) {
  CString h = DrawDetail(0, 0);
  CKelARXIF w;
  FillRecord(w, h, 50, 5);
  ASSERT_EQ(w.WriteFittingRecord(), 1);
  SetShortVar(L"PICKSTYLE", 1);

  CKelARXIF r;
  gds_name ent;
  oddbGetAdsName(ent, m_carrier);
  ASSERT_EQ(r.ReadFittingRecord(ent), 1);
  EXPECT_DOUBLE_EQ(r.m_ptPick[0], 50.0);  // the middle of the line
  EXPECT_DOUBLE_EQ(r.m_ptPick[1], 5.0);
  EXPECT_EQ(r.m_strDialogType, L"F12");

  OdDbObjectId circle = AddCircle(500, 500, 5);
  gds_name cname;
  oddbGetAdsName(cname, circle);
  // A read that finds no record leaves what the object held.
  CKelARXIF r2;
  r2.m_strDialogType = L"keep";
  EXPECT_EQ(r2.ReadFittingRecord(cname), RECORD_ERR_NO_DATA);
  EXPECT_DOUBLE_EQ(r2.m_ptPick[0], 505.0);
  EXPECT_EQ(r2.m_strDialogType, L"keep");

  OdDbObjectId pl = AddPolyline(600, 0, 700, 0);
  gds_name pname;
  oddbGetAdsName(pname, pl);
  EXPECT_EQ(r2.ReadFittingRecord(pname), RTERROR);
}

TEST_F(RecordTest, WriterFailures) {
  CString h = DrawDetail(0, 0);
  struct Case {
    const char* name;
    double insX, insY;
    CString fitting;
    DbFaults faults;
    const wchar_t* message;
  };
  // The database faults act on the host's own reads as well (selection and
  // entity lists), so only the upgrade can be made to fail alone.
  DbFaults none;
  DbFaults upgradeFails;
  upgradeFails.upgradeFails = true;
  const Case cases[] = {
      {"fewer than two objects", 1000, 1000, L"建具", none, L"\n詳細建具への情報設定に失敗しました(1)"},
      {"nothing on the fitting layer", 50, 5, L"建具2", none, L"\n詳細建具への情報設定に失敗しました(2)"},
      {"layer compared case-sensitively", 50, 5, L"KABE", none, L"\n詳細建具への情報設定に失敗しました(2)"},
      {"cannot write", 50, 5, L"建具", upgradeFails, L"\n詳細建具への情報設定に失敗しました(3)"},
  };
  for (const Case& c : cases) {
    Rec().Clear();
    CKelARXIF w;
    FillRecord(w, h, c.insX, c.insY);
    w.m_strFitting = c.fitting;
    DbTestFaults() = c.faults;
    EXPECT_EQ(w.WriteFittingRecord(), 0) << c.name;
    DbTestFaults() = DbFaults();
    EXPECT_EQ(Printed(), c.message) << c.name;
    EXPECT_TRUE(XData(m_carrier, h).empty()) << c.name;
  }
}

// Types whose fitting is drawn by code leave nothing on the fitting layer:
// their record goes on the first entity of the detail in the window, never
// on a wall line that merely crosses it. Every other type keeps the rule.
TEST_F(RecordTest, CarrierOfATypeDrawnByCode) {
  AddLine(-50, 5, 300, 5, L"KABE");  // first in the window, in no detail
  CString h = DrawDetail(0, 0);
  AddLine(1000, 995, 1000, 1005, L"KABE");
  AddLine(995, 1000, 1005, 1000, L"KABE");
  struct Case {
    const wchar_t* type;
    const wchar_t* fitting;
    double insX, insY;
    int carrier;  // 1 the first frame line, 2 the first fitting line; 0 nothing stored, message (2)
  };
  const Case cases[] = {
      {L"E25", L"建具2", 50, 5, 1},
      {L"E26", L"建具2", 50, 5, 1},
      {L"H11", L"建具2", 50, 5, 1},
      {L"H13", L"建具2", 50, 5, 1},
      {L"E25", L"建具", 50, 5, 2},  // the fitting layer still comes first
      {L"E25", L"建具2", 1000, 1000, 0},            // only lines of no detail there
      {L"E24", L"建具2", 50, 5, 0},
      {L"H10", L"建具2", 50, 5, 0},
      {L"A25", L"建具2", 50, 5, 0},
      {L"F12", L"建具2", 50, 5, 0},
  };
  for (const Case& c : cases) {
    std::string name = CString(c.type).ToUtf8() + " at " + std::to_string(c.insX);
    Rec().Clear();
    CKelARXIF w;
    FillRecord(w, h, c.insX, c.insY);
    w.m_strDialogType = c.type;
    w.m_strFitting = c.fitting;
    EXPECT_EQ(w.WriteFittingRecord(), c.carrier ? 1 : 0) << name;
    if (c.carrier) {
      OdDbObjectId carrier = c.carrier == 1 ? m_frameLine : m_carrier;
      EXPECT_TRUE(XData(c.carrier == 1 ? m_carrier : m_frameLine, h).empty()) << name;
      std::vector<CString> data = XData(carrier, h);
      ASSERT_EQ(data.size(), 51u) << name;
      EXPECT_EQ(data[1], CString(L"1000:DIALOGTYPE=") + c.type) << name;
      EXPECT_EQ(data[38], CString(L"1000:FITTING=") + c.fitting) << name;
      SetShortVar(L"PICKSTYLE", 1);
      CKelARXIF r;
      AnswerPoint(90, 10);
      ASSERT_EQ(r.ReadFittingRecord(), 1) << name;
      EXPECT_EQ(r.m_strDialogType, c.type) << name;
      ClearXData(carrier, h);
    } else {
      EXPECT_EQ(Printed(), L"\n詳細建具への情報設定に失敗しました(2)") << name;
      EXPECT_TRUE(XData(m_frameLine, h).empty()) << name;
      EXPECT_TRUE(XData(m_carrier, h).empty()) << name;
    }
  }
}

TEST_F(RecordTest, ReaderFailuresLeaveTheValuesAlone) {
  CString h = DrawDetail(0, 0);
  CKelARXIF w;
  FillRecord(w, h, 50, 5);
  ASSERT_EQ(w.WriteFittingRecord(), 1);
  AddLine(0, 200, 100, 200, L"KABE");  // in no detail
  // A detail whose fitting group is gone: only the frame description remains.
  CKelARXIF lone;
  lone.CreateGroup(L"LONE");
  double q1[3] = {0, 400, 0}, q2[3] = {100, 400, 0};
  lone.SetCurrentLayer(L"建具");
  lone.AddLine(q1, q2);
  lone.AppendToGroup(lone.m_idLast);

  SetShortVar(L"PICKSTYLE", 1);
  struct Case {
    const char* name;
    EditorAnswer answer;
    DbFaults faults;
    int result;
    const wchar_t* printed;
  };
  DbFaults none;
  const Case cases[] = {
      {"cancelled", EditorAnswer::Cancel(), none, RTCAN, L""},
      {"nothing there", EditorAnswer::Point(5000, 5000), none, RTERROR, L""},
      {"a line in no detail", EditorAnswer::Point(50, 200), none, RECORD_ERR_NO_DATA, L""},
      {"only the frame description", EditorAnswer::Point(50, 400), none, RECORD_ERR_NO_DATA, L""},
  };
  for (const Case& c : cases) {
    Rec().Clear();
    CKelARXIF r;
    r.m_strDialogType = L"keep";
    Rec().PushAnswer(c.answer);
    DbTestFaults() = c.faults;
    EXPECT_EQ(r.ReadFittingRecord(), c.result) << c.name;
    DbTestFaults() = DbFaults();
    EXPECT_EQ(r.m_strDialogType, L"keep") << c.name;
    EXPECT_EQ(Printed(), c.printed) << c.name;
  }
}

TEST_F(RecordTest, LongValuesAreKeptWhole) {
  CString h = DrawDetail(0, 0);
  CKelARXIF w;
  FillRecord(w, h, 50, 5);
  CString layers;
  for (int i = 0; i < 40; ++i) layers.AppendFormat(L"%s壁レイヤー%d", i ? L"," : L"", i);
  ASSERT_GT(layers.GetLength(), 200);
  w.m_strListDst = layers;
  ASSERT_EQ(w.WriteFittingRecord(), 1);
  SetShortVar(L"PICKSTYLE", 1);
  CKelARXIF r;
  AnswerPoint(50, 0);
  ASSERT_EQ(r.ReadFittingRecord(), 1);
  EXPECT_EQ(r.m_strListDst, layers);
}

TEST_F(RecordTest, MoreThan255ObjectsAtThePickReadNothing) {
  CString h = DrawDetail(0, 0);
  CKelARXIF w;
  FillRecord(w, h, 50, 5);
  ASSERT_EQ(w.WriteFittingRecord(), 1);
  std::vector<OdDbObjectId> extra;
  for (int i = 0; i < 252; ++i) extra.push_back(AddLine(200, i, 300, i));
  OdDbGroup* g = nullptr;
  ASSERT_EQ(oddbOpenObject(g, GroupNamed(h), OdDb::kForWrite), eOk);
  for (OdDbObjectId id : extra) g->append(id);
  g->close();

  SetShortVar(L"PICKSTYLE", 1);
  CKelARXIF r;
  r.m_strDialogType = L"keep";
  AnswerPoint(50, 0);
  EXPECT_EQ(r.ReadFittingRecord(), RECORD_ERR_NO_DATA);
  EXPECT_EQ(r.m_strDialogType, L"keep");
}

TEST_F(RecordTest, ARecordWithoutRecordLinesIsNoData) {
  CString h = DrawDetail(0, 0);
  // Data under the detail's name that holds no KEY=VALUE line.
  gcdbRegApp(h);
  OdDbObject* obj = nullptr;
  ASSERT_EQ(oddbOpenOdDbObject(obj, m_carrier, OdDb::kForWrite), eOk);
  resbuf* list = odutNewRb(1001);
  list->resval.rstring = odutNewString(h);
  list->rbnext = odutNewRb(1000);
  list->rbnext->resval.rstring = odutNewString(L"no record here");
  obj->setXData(list);
  odutRelRb(list);
  obj->close();

  SetShortVar(L"PICKSTYLE", 1);
  CKelARXIF r;
  AnswerPoint(50, 5);
  EXPECT_EQ(r.ReadFittingRecord(), RECORD_ERR_NO_DATA);
}

}  // namespace

namespace {

// A record the writer stored, then damaged in the drawing: a line's text
// replaced, or one item stored under another code.
TEST_F(RecordTest, ADamagedRecordIsNoRecordAndLeavesTheValuesAlone) {
  struct Case {
    const char* name;
    const wchar_t* line;  // the line to damage, by its key
    const wchar_t* text;  // its new text, or null to keep it
    int code;             // its new code
  };
  const Case cases[] = {
      {"side 0", L"PRESIDE=", L"PRESIDE=0", 1000},
      {"base far away", L"PREBASE=", L"PREBASE=1e300,1e300", 1000},
      {"base empty", L"PREBASE=", L"PREBASE=", 1000},
      {"move far away", L"PREMOVE=", L"PREMOVE=-1e300", 1000},
      {"width under another code", L"W0=", nullptr, 1002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rec().Clear();
    const CString h = DrawDetail(0, 0);
    CKelARXIF w;
    FillRecord(w, h, 50, 5);
    ASSERT_EQ(w.WriteFittingRecord(), 1);

    OdDbObject* obj = nullptr;
    ASSERT_EQ(oddbOpenOdDbObject(obj, m_carrier, OdDb::kForWrite), eOk);
    resbuf* list = obj->xData(h);
    bool damaged = false;
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
      if (rb->restype != 1000 || wcsncmp(rb->resval.rstring, c.line, wcslen(c.line)) != 0) continue;
      if (c.text) {
        odutDelString(rb->resval.rstring);
        rb->resval.rstring = odutNewString(c.text);
      }
      rb->restype = static_cast<short>(c.code);
      damaged = true;
    }
    ASSERT_TRUE(damaged);
    obj->setXData(list);
    odutRelRb(list);
    obj->close();

    SetShortVar(L"PICKSTYLE", 1);
    CKelARXIF r;
    r.m_strDialogType = L"keep";
    r.m_nPreSide = 7;
    AnswerPoint(50, 5);
    EXPECT_EQ(r.ReadFittingRecord(), RECORD_ERR_NO_DATA);
    EXPECT_EQ(r.m_strDialogType, L"keep");
    EXPECT_EQ(r.m_nPreSide, 7);
    EXPECT_DOUBLE_EQ(r.m_ptPreBase[0], 0.0);

    // Erased again for the next case: the pick takes the newest detail.
    EraseAll();
  }
}

}  // namespace
