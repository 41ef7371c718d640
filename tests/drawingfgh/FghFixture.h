// Small wall drawings, test templates and scripted picks for drawing F, G
// and H details through the host, and readers of what a detail left.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CKelCSDrawTypeF.h"
#include "CKelCSDrawTypeG.h"
#include "CKelCSDrawTypeH.h"
#include "CadFixture.h"
#include "KelFolders.h"
#include "KelTempDir.h"
#include "KelTemplateBuilder.h"
#include "OdDbEntity.h"
#include "SvgFile.h"

// A fitting 800 along the wall and 50 into it: side digit 1 runs along +y of
// the template, side digit 0 along -y; x always goes into the wall.
inline std::string FittingTemplate(int nSideDigit) {
  const char* y = nSideDigit == 1 ? "800" : "-800";
  return std::string("line 0 0 0 ") + y + " 1\nline 0 0 50 0 1\nline 50 0 50 " + y + " 1\nline 0 " + y + " 50 " + y +
         " 1\n";
}

// One line of the drawing as the test reads it back.
struct DrawnLine {
  CString layer;
  double x1, y1, x2, y2;
  bool operator==(const DrawnLine& o) const {
    return layer == o.layer && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
  }
};

// The picks of one detail: base point, crossing window, move distance
// (negative: Enter) and drawing-direction point.
struct Picks {
  double base[2];
  double corner1[2];
  double corner2[2];
  double move;
  double direction[2];
};

class FghFixture : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    for (const wchar_t* name : {L"W1", L"W2", L"W3", L"W4", L"FIT", L"FR1", L"FR2"}) AddLayer(name);
    g_strPrmDir = CString(m_dir.Path().wstring());
  }
  void TearDown() override {
    g_strPrmDir.Empty();
    CadFixture::TearDown();
  }

  void WriteTemplate(const std::string& name, const std::string& description) {
    std::string error;
    std::unique_ptr<KelManager> m(KelBuildTemplate(description, &error));
    ASSERT_TRUE(m) << error;
    ASSERT_TRUE(KelStoreTemplateFile(m.get(), m_dir / name));
  }
  // Both sides of a type number: "f1" writes f1-0-1.prm and f1-1-1.prm.
  void WriteFittings(const std::string& stem) {
    WriteTemplate(stem + "-0-1.prm", FittingTemplate(0));
    WriteTemplate(stem + "-1-1.prm", FittingTemplate(1));
  }

  // Horizontal wall lines from x 0 to 4000, one layer each (W1, W2, ...).
  void Walls(std::initializer_list<double> ys) {
    int i = 0;
    static const wchar_t* layers[] = {L"W1", L"W2", L"W3", L"W4"};
    for (double y : ys) AddLine(0, y, 4000, y, layers[i++]);
  }

  static std::unique_ptr<CKelCSDrawCtrl> MakeDrawer(int nType, int nNumber, int nFinish, int nMirror) {
    std::unique_ptr<CKelCSDrawCtrl> d;
    if (nType == 4) d = std::make_unique<CKelCSDrawTypeF>();
    if (nType == 5) d = std::make_unique<CKelCSDrawTypeG>();
    if (nType == 6) d = std::make_unique<CKelCSDrawTypeH>();
    d->m_nType = nType;
    d->m_nNumber = nNumber;
    d->m_nFinish = nFinish;
    d->m_nMirror = nMirror;
    d->m_nLWin = 1;
    d->m_arrLayers.Copy(Layers({L"0", L"FIT", L"FR1", L"FR2"}));
    d->m_strFitLayer = L"FIT";
    d->m_strFrameLayer1 = L"FR1";
    d->m_strFrameLayer2 = L"FR2";
    d->m_arrWallLayers.Copy(Layers({L"W1", L"W2", L"W3", L"W4"}));
    return d;
  }

  void Script(const Picks& p) {
    AnswerPoint(p.base[0], p.base[1]);
    AnswerPoint(p.corner1[0], p.corner1[1]);
    AnswerPoint(p.corner2[0], p.corner2[1]);
    Rec().PushAnswer(p.move < 0 ? EditorAnswer::Enter() : EditorAnswer::Number(p.move));
    AnswerPoint(p.direction[0], p.direction[1]);
  }

  std::vector<DrawnLine> Drawing() {
    std::vector<DrawnLine> out;
    for (OdDbObjectId id : Live()) {
      OdDbLine* line = nullptr;
      if (oddbOpenObject(line, id, OdDb::kForRead) != eOk) continue;
      out.push_back({line->layer(), line->startPoint().x, line->startPoint().y, line->endPoint().x,
                     line->endPoint().y});
      line->close();
    }
    return out;
  }
  std::vector<DrawnLine> On(const CString& layer) {
    std::vector<DrawnLine> out;
    for (const DrawnLine& l : Drawing())
      if (l.layer == layer) out.push_back(l);
    return out;
  }

  // The part of x 0 to 4000 that the pieces of the wall line at y leave open,
  // as [from, to]; {0, 0} when the line is whole.
  std::pair<double, double> Gap(const CString& layer, double y) {
    std::vector<std::pair<double, double>> pieces;
    for (const DrawnLine& l : On(layer))
      if (std::fabs(l.y1 - y) < 1e-3 && std::fabs(l.y2 - y) < 1e-3)
        pieces.push_back({std::min(l.x1, l.x2), std::max(l.x1, l.x2)});
    std::sort(pieces.begin(), pieces.end());
    double reach = 0.0;
    for (const auto& p : pieces) {
      if (p.first > reach + 1e-6) return {reach, p.first};
      reach = std::max(reach, p.second);
    }
    return {0.0, 0.0};
  }

  bool UcsIsWorld() {
    double in[3] = {1, 2, 0}, out[3] = {0, 0, 0};
    gcdbUcs2Wcs(in, out, 0);
    return std::fabs(out[0] - 1) < 1e-9 && std::fabs(out[1] - 2) < 1e-9;
  }

  std::vector<CString> Boxes() {
    std::vector<CString> out;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kMessageBox)) out.push_back(e.text);
    return out;
  }

  // A picture of the drawing for a person to look at, when KEL_FGH_SVG_DIR names a folder.
  void Picture(const std::string& name) {
    const char* dir = ::getenv("KEL_FGH_SVG_DIR");
    if (!dir) return;
    CString error;
    SvgWriteFile(*db(), CString((std::string(dir) + "/" + name + ".svg").c_str()), error);
  }

  KelTempDir m_dir;
};
