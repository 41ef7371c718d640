// A fresh drawing as the working database, scripted prompt answers, and
// helpers to build wall drawings and read back what the host layer left.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "EditorTestFixture.h"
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

class CadFixture : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    m_nLiveLists = DbLiveRbCount();
    SetShortVar(L"PICKSTYLE", 0);
  }

  void TearDown() override {
    // Every list and selection set obtained is released.
    EXPECT_EQ(DbLiveRbCount(), m_nLiveLists);
    EXPECT_EQ(SelectionLiveSets(), 0);
    EditorTest::TearDown();
  }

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

  OdDbObjectId AddCircle(double x, double y, double r, LPCWSTR layer = nullptr) {
    return AddEntity(new OdDbCircle(OdGePoint3d(x, y, 0), r), layer);
  }
  OdDbObjectId AddPolyline(double x1, double y1, double x2, double y2, LPCWSTR layer = nullptr) {
    auto* pl = new OdDbPolyline;
    pl->addVertexAt(0, x1, y1);
    pl->addVertexAt(1, x2, y2);
    return AddEntity(pl, layer);
  }
  OdDbObjectId AddMline(double x1, double y1, double x2, double y2, LPCWSTR layer = nullptr) {
    auto* ml = new OdDbMline;
    ml->appendSeg(OdGePoint3d(x1, y1, 0));
    ml->appendSeg(OdGePoint3d(x2, y2, 0));
    return AddEntity(ml, layer);
  }

  // The LINEs of model space that are not erased, in creation order; all layers when layer is null.
  std::vector<Seg> Lines(LPCWSTR layer = nullptr) {
    std::vector<Seg> out;
    for (OdDbObjectId id : Live()) {
      OdDbLine* line = nullptr;
      if (oddbOpenObject(line, id, OdDb::kForRead) != eOk) continue;
      if (!layer || line->layer() == layer)
        out.push_back({line->startPoint().x, line->startPoint().y, line->endPoint().x, line->endPoint().y});
      line->close();
    }
    return out;
  }

  void EraseAll() {
    for (OdDbObjectId id : Live()) {
      OdDbObject* obj = nullptr;
      if (oddbOpenOdDbObject(obj, id, OdDb::kForWrite) != eOk || !obj) continue;
      obj->erase();
      obj->close();
    }
  }

  int EntityCount() { return static_cast<int>(Live().size()); }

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
