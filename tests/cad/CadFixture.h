// A fresh drawing as the working database, scripted prompt answers, and
// helpers to build wall drawings and read back what the host layer left.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "EditorRecorder.h"
#include "Selection.h"
#include "afx.h"
#include "gchost.h"

// Readable strings in failure messages.
inline void PrintTo(const CString& s, std::ostream* os) {
  CString shown = s;
  shown.Replace(L"\n", L"\\n");
  *os << '"' << shown.ToUtf8() << '"';
}

struct Seg {
  double x1, y1, x2, y2;
};

class CadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pDb = new OdDbDatabase;
    oddbHostApplicationServices()->setWorkingDatabase(m_pDb);
    EditorRecorder::Instance().Clear();
    DbTestFaults() = DbFaults();
    m_nLiveLists = DbLiveRbCount();
    SetShortVar(L"PICKSTYLE", 0);
  }

  void TearDown() override {
    // Every object opened is closed, every list and selection set released.
    EXPECT_EQ(m_pDb->openObjectCount(), 0);
    EXPECT_EQ(DbLiveRbCount(), m_nLiveLists);
    EXPECT_EQ(SelectionLiveSets(), 0);
    DbTestFaults() = DbFaults();
    EditorRecorder::Instance().Clear();
    oddbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete m_pDb;
  }

  static EditorRecorder& Rec() { return EditorRecorder::Instance(); }

  static void SetShortVar(LPCWSTR name, int value) {
    resbuf rb = {};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    gcedSetVar(name, &rb);
  }
  static int ShortVar(LPCWSTR name) {
    resbuf rb = {};
    gcedGetVar(name, &rb);
    return rb.resval.rint;
  }

  void AddLayer(LPCWSTR name, bool frozen = false, bool locked = false) {
    OdDbLayerTable* table = nullptr;
    ASSERT_EQ(m_pDb->getSymbolTable(table, OdDb::kForWrite), eOk);
    auto* rec = new OdDbLayerTableRecord;
    rec->setName(name);
    rec->setIsFrozen(frozen);
    rec->setIsLocked(locked);
    ASSERT_EQ(table->add(rec), eOk);
    rec->close();
    table->close();
  }

  OdDbObjectId Append(OdDbEntity* ent, LPCWSTR layer) {
    OdDbBlockTable* table = nullptr;
    EXPECT_EQ(m_pDb->getSymbolTable(table, OdDb::kForRead), eOk);
    OdDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(table->getAt(ODDB_MODEL_SPACE, model, OdDb::kForWrite), eOk);
    table->close();
    OdDbObjectId id;
    ent->setLayer(layer);
    EXPECT_EQ(model->appendOdDbEntity(id, ent), eOk);
    ent->close();
    model->close();
    return id;
  }

  OdDbObjectId AddLine(double x1, double y1, double x2, double y2, LPCWSTR layer = L"0") {
    return Append(new OdDbLine(OdGePoint3d(x1, y1, 0), OdGePoint3d(x2, y2, 0)), layer);
  }
  OdDbObjectId AddCircle(double x, double y, double r, LPCWSTR layer = L"0") {
    return Append(new OdDbCircle(OdGePoint3d(x, y, 0), r), layer);
  }
  OdDbObjectId AddPolyline(double x1, double y1, double x2, double y2, LPCWSTR layer = L"0") {
    auto* pl = new OdDbPolyline;
    pl->addVertexAt(0, x1, y1);
    pl->addVertexAt(1, x2, y2);
    return Append(pl, layer);
  }
  OdDbObjectId AddMline(double x1, double y1, double x2, double y2, LPCWSTR layer = L"0") {
    auto* ml = new OdDbMline;
    ml->appendSeg(OdGePoint3d(x1, y1, 0));
    ml->appendSeg(OdGePoint3d(x2, y2, 0));
    return Append(ml, layer);
  }

  // The LINEs of model space that are not erased, in creation order; all layers when layer is null.
  std::vector<Seg> Lines(LPCWSTR layer = nullptr) {
    std::vector<Seg> out;
    OdDbBlockTable* table = nullptr;
    m_pDb->getSymbolTable(table, OdDb::kForRead);
    OdDbBlockTableRecord* model = nullptr;
    table->getAt(ODDB_MODEL_SPACE, model, OdDb::kForRead);
    table->close();
    for (OdDbObjectId id : model->entityIds()) {
      OdDbLine* line = nullptr;
      if (oddbOpenObject(line, id, OdDb::kForRead) != eOk) continue;
      if (!layer || line->layer() == layer)
        out.push_back({line->startPoint().x, line->startPoint().y, line->endPoint().x, line->endPoint().y});
      line->close();
    }
    model->close();
    return out;
  }

  void EraseAll() {
    OdDbBlockTable* table = nullptr;
    m_pDb->getSymbolTable(table, OdDb::kForRead);
    OdDbBlockTableRecord* model = nullptr;
    table->getAt(ODDB_MODEL_SPACE, model, OdDb::kForRead);
    table->close();
    std::vector<OdDbObjectId> ids = model->entityIds();
    model->close();
    for (OdDbObjectId id : ids) {
      OdDbObject* obj = nullptr;
      if (oddbOpenOdDbObject(obj, id, OdDb::kForWrite) != eOk || !obj) continue;
      obj->erase();
      obj->close();
    }
  }

  int EntityCount() {
    int n = 0;
    OdDbBlockTable* table = nullptr;
    m_pDb->getSymbolTable(table, OdDb::kForRead);
    OdDbBlockTableRecord* model = nullptr;
    table->getAt(ODDB_MODEL_SPACE, model, OdDb::kForRead);
    table->close();
    for (OdDbObjectId id : model->entityIds())
      if (!id.isErased()) ++n;
    model->close();
    return n;
  }

  // The extended data of an object under one application, one string per item ("code:value").
  std::vector<CString> XData(OdDbObjectId id, LPCWSTR app) {
    std::vector<CString> out;
    OdDbObject* obj = nullptr;
    if (oddbOpenOdDbObject(obj, id, OdDb::kForRead) != eOk || !obj) return out;
    resbuf* list = obj->xData(app);
    obj->close();
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
      CString s;
      if (rb->restype == 1070)
        s.Format(L"%d:%d", static_cast<int>(rb->restype), static_cast<int>(rb->resval.rint));
      else
        s.Format(L"%d:%s", static_cast<int>(rb->restype), rb->resval.rstring ? rb->resval.rstring : L"");
      out.push_back(s);
    }
    odutRelRb(list);
    return out;
  }

  // Everything printed since the start of the test.
  CString Printed() {
    CString all;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kPrint)) all += e.text;
    return all;
  }

  // Every host command sent: its name, then its arguments (strings quoted,
  // points as (x,y,z), reals as numbers, angles as <n>).
  std::vector<CString> Commands() {
    std::vector<CString> out;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kCommand)) {
      CString line = L"\"" + e.text + L"\"";
      for (const EditorCommandArg& a : e.args) {
        CString item;
        if (a.type == RTSTR)
          item.Format(L" \"%s\"", a.text);
        else if (a.type == RT3DPOINT)
          item.Format(L" (%g,%g,%g)", a.point[0], a.point[1], a.point[2]);
        else if (a.type == RTANG)
          item.Format(L" <%g>", a.real);
        else
          item.Format(L" %g", a.type == RTSHORT ? static_cast<double>(a.integer) : a.real);
        line += item;
      }
      out.push_back(line);
    }
    return out;
  }

  void AnswerPoint(double x, double y) { Rec().PushAnswer(EditorAnswer::Point(x, y)); }

  OdDbDatabase* m_pDb = nullptr;
  long m_nLiveLists = 0;
};

inline std::vector<CString> Strings(std::initializer_list<const wchar_t*> items) {
  std::vector<CString> out;
  for (const wchar_t* s : items) out.push_back(CString(s));
  return out;
}

inline CStringArray Layers(std::initializer_list<const wchar_t*> items) {
  CStringArray out;
  for (const wchar_t* s : items) out.Add(s);
  return out;
}
