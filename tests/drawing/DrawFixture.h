// A controller of types A, C and E over a fresh drawing with the detail
// layers and a wall layer, templates built into a temporary template folder,
// and a run of one detail as the draw driver makes it: inside its own undo
// group, with the prompts answered from a script.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CadFixture.h"
#include "DbTestHooks.h"
#include "DxfFile.h"
#include "KelDrawCtrl.h"
#include "KelModelClasses.h"
#include "KelTemplateBuilder.h"
#include "KelTempDir.h"
#include "OdDbArc.h"

// A window of the drawing's extent in one template folder: W wide along the
// wall, frame lines on key 2, the fitting on key 1, a dashed centre line on
// key 3, a line on a letter key, a swing arc with its radius line and a
// construction line on DEFPOINTS.
const char* const kTemplateA =
    "line 0 0 600 0 1\n"
    "line 600 0 1000 0 1\n"
    "line 0 0 0 100 2\n"
    "line 1000 0 1000 100 2\n"
    "line 0 100 1000 100 3 HIDDEN\n"
    "line 0 50 1000 50 A1\n"
    "line 1000 100 1000 200 2\n"
    "arc 1000 100 100 90 180 2\n"
    "line 0 0 0 -20 defpoints\n"
    "dim PW W\n"
    "point PW 500 100\n";

struct Answers {
  double base[2];
  double corner1[2];
  double corner2[2];
  const wchar_t* move;  // typed text; empty for Enter
  double direction[2];
};

class DrawFixture : public CadFixture {
 public:
  // Changes a failure case makes before its detail.
  void AddWallLine(double x1, double y1, double x2, double y2) { AddLine(x1, y1, x2, y2, L"WALL"); }
  void SetLayerFlags(const wchar_t* name, bool frozen, bool locked) {
    OdDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(oddbOpenObject(rec, db()->layerId(name), OdDb::kForWrite), eOk);
    rec->setIsFrozen(frozen);
    rec->setIsLocked(locked);
    rec->close();
  }

  void SetUp() override {
    CadFixture::SetUp();
    KelRegisterModelClasses();
    AddLayer(L"FIT");
    AddLayer(L"FR1");
    AddLayer(L"FR2");
    AddLayer(L"WALL");
    AddLayer(L"OTHER");
    m_ctrl.reset(new KelDrawCtrl);
    WriteTemplate("a11-1.prm", kTemplateA);
    FillA(11, 1);
  }
  void TearDown() override {
    DbTestFaults() = DbFaults();
    m_ctrl.reset();
    CadFixture::TearDown();
  }

  void WriteTemplate(const std::string& name, const std::string& text) {
    std::string error;
    std::unique_ptr<KelManager> m(KelBuildTemplate(text, &error));
    ASSERT_NE(m, nullptr) << error;
    ASSERT_TRUE(KelStoreTemplateFile(m.get(), m_dir / name));
  }

  // The inputs the draw driver gives for a type A detail.
  void FillA(int number, int finish) {
    KelDrawCtrl& c = *m_ctrl;
    c.m_strPrmDir = CString(m_dir.Path().c_str());
    c.m_nType = 1;
    c.m_nNumber = number;
    c.m_nFinish = finish;
    c.m_nMirror = 0;
    c.m_nScreen = 0;
    c.m_nLWin = 1;
    c.m_arrLayers.RemoveAll();
    for (LPCWSTR name : {L"0", L"FIT", L"FR1", L"FR2"}) c.m_arrLayers.Add(name);
    c.m_arrWallLayers.RemoveAll();
    c.m_arrWallLayers.Add(L"WALL");
    c.m_strW = L"1000";
    c.m_strH = L"100";
    c.m_strD = L"100";
    c.m_strN = L"50";
    c.m_strG = L"20";
    c.m_strT1 = L"30";
    c.m_strT2 = L"10";
    c.m_strT3 = L"0";
  }

  void Script(const Answers& a) {
    AnswerPoint(a.base[0], a.base[1]);
    AnswerPoint(a.corner1[0], a.corner1[1]);
    AnswerPoint(a.corner2[0], a.corner2[1]);
    Rec().PushAnswer(EditorAnswer::Text(a.move));
    AnswerPoint(a.direction[0], a.direction[1]);
  }

  // One detail as the driver draws it: in an undo group of its own.
  bool DrawOne(const Answers& a, CString* pWallGroup = nullptr) {
    Script(a);
    return DrawScripted(pWallGroup);
  }
  bool DrawScripted(CString* pWallGroup = nullptr) {
    gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
    gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
    CString wallGroup;
    const bool ok = m_ctrl->Draw(wallGroup);
    gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
    if (pWallGroup) *pWallGroup = wallGroup;
    return ok;
  }

  // The whole drawing as its file holds it, but for the handle seed: an
  // undo never hands out a handle twice, so the seed only grows.
  std::string Dxf() {
    std::string text = DxfWriteString(*db());
    const std::string key = "$HANDSEED\n  5\n";
    const size_t at = text.find(key);
    if (at != std::string::npos) text.erase(at + key.size(), text.find('\n', at + key.size()) - at - key.size());
    return text;
  }
  // The first line where two drawings differ, for a readable failure.
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t line = 1, i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) line += a[i++] == '\n';
    if (i == a.size() && i == b.size()) return "";
    const size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return "line " + std::to_string(line) + ": " + a.substr(from, 60) + " | " + b.substr(from, 60);
  }

  // The texts of all message boxes, in order.
  std::vector<CString> Boxes() {
    std::vector<CString> out;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kMessageBox)) out.push_back(e.text);
    return out;
  }

  struct Entity {
    CString kind;  // "LINE" or "ARC"
    CString layer;
    CString linetype;
    double a[4];  // line: x1 y1 x2 y2; arc: cx cy r (start, end degrees in b)
    double b[2];
  };
  // The entities of one object id list.
  std::vector<Entity> Describe(const std::vector<OdDbObjectId>& ids) {
    std::vector<Entity> out;
    for (OdDbObjectId id : ids) {
      OdDbEntity* ent = nullptr;
      if (oddbOpenObject(ent, id, OdDb::kForRead) != eOk || !ent) continue;
      Entity e{};
      e.layer = ent->layer();
      e.linetype = ent->linetype();
      if (ent->isA() == OdDbLine::desc()) {
        auto* l = static_cast<OdDbLine*>(ent);
        e.kind = L"LINE";
        e.a[0] = l->startPoint().x;
        e.a[1] = l->startPoint().y;
        e.a[2] = l->endPoint().x;
        e.a[3] = l->endPoint().y;
      } else if (ent->isA() == OdDbArc::desc()) {
        auto* arc = static_cast<OdDbArc*>(ent);
        e.kind = L"ARC";
        e.a[0] = arc->center().x;
        e.a[1] = arc->center().y;
        e.a[2] = arc->radius();
        e.b[0] = arc->startAngle() * 180.0 / M_PI;
        e.b[1] = arc->endAngle() * 180.0 / M_PI;
      }
      ent->close();
      out.push_back(e);
    }
    return out;
  }

  // Whether the current UCS is the world system.
  static bool UcsIsWorld() {
    const double p[3] = {123.0, 45.0, 0.0};
    double q[3];
    gcdbUcs2Wcs(p, q);
    return std::fabs(q[0] - p[0]) < 1e-9 && std::fabs(q[1] - p[1]) < 1e-9;
  }

  KelTempDir m_dir;
  std::unique_ptr<KelDrawCtrl> m_ctrl;
};
