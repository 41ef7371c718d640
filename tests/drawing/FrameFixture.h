// A frame object over a fresh drawing: the detail layers, one layer per wall
// line (W0, W1, ...) so that each piece's layer shows which line it follows,
// wall lines given in the wall's own coordinates, and readers for what the
// frame left: the wall lines' remnants and the members of its groups.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CKelARXIF.h"
#include "CadFixture.h"
#include "KelDrawFrame.h"
#include "SvgFile.h"

// One wall line in the wall UCS; the layer defaults to W<index>.
struct WallSpec {
  double x1, y1, x2, y2;
  const wchar_t* layer = nullptr;
};

// A remnant of a wall line along the wall: its smaller and greater x in the wall UCS.
struct Span {
  double lo, hi;
};

using NamedValues = std::vector<std::pair<const wchar_t*, double>>;

// The values most frame tests draw with.
inline NamedValues FrameValues() {
  return {{L"W", 1000}, {L"H", 100}, {L"D", 40}, {L"N", 50}, {L"G", 20}, {L"t1", 30},
          {L"t2", 10},  {L"t3", 15}, {L"t4", 12}, {L"t5", 8}, {L"L1", 60}, {L"L2", 40}};
}

class FrameFixture : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    for (LPCWSTR name : {L"FIT", L"FR1", L"FR2", L"W0", L"W1", L"W2", L"W3"}) AddLayer(name);
    m_frame.reset(new KelDrawFrame);
    m_frame->m_pFacade = &m_facade;
    m_frame->m_pGroup = &m_group;
    m_frame->m_strFitLayer = L"FIT";
    m_frame->m_strFrameLayer1 = L"FR1";
    m_frame->m_strFrameLayer2 = L"FR2";
    g_bWallsAscending = 0;
  }
  void TearDown() override {
    m_frame.reset();
    g_bWallsAscending = 0;
    CadFixture::TearDown();
  }

  void SetValues(const NamedValues& values) {
    int i = 0;
    for (const auto& v : values) {
      m_frame->m_params[i].m_strName = v.first;
      m_frame->m_params[i].m_dValue = v.second;
      ++i;
    }
  }

  // Turns the UCS onto a wall at the angle (degrees).
  void TurnUcs(double degrees) {
    ASSERT_EQ(gcedCommand(RTSTR, L"_ucs", RTSTR, L"z", RTREAL, degrees, 0), RTNORM);
  }

  // Draws the wall lines (given in the current UCS, already in sorted order)
  // and fills the sorted array the frame drawers receive.
  void Walls(const std::vector<WallSpec>& walls) {
    m_lines.assign(walls.size(), SortedWallLine());
    m_walls = walls;
    for (size_t i = 0; i < walls.size(); ++i) {
      const WallSpec& w = walls[i];
      CString layer = w.layer ? CString(w.layer) : LayerOf(static_cast<int>(i));
      const double u1[3] = {w.x1, w.y1, 0}, u2[3] = {w.x2, w.y2, 0};
      double p1[3], p2[3];
      gcdbUcs2Wcs(u1, p1, 0);
      gcdbUcs2Wcs(u2, p2, 0);
      AddLine(p1[0], p1[1], p2[0], p2[1], layer);
      SortedWallLine& s = m_lines[i];
      wcsncpy(s.szLayer, layer, 255);
      s.szLayer[255] = L'\0';
      for (int k = 0; k < 3; ++k) {
        s.ptStart[k] = u1[k];
        s.ptEnd[k] = u2[k];
      }
    }
  }
  static CString LayerOf(int i) {
    CString s;
    s.Format(L"W%d", i);
    return s;
  }

  // Every member of the named group.
  std::vector<OdDbObjectId> GroupMembers(LPCWSTR name) {
    OdDbObjectId id = GroupNamed(name);
    if (id.isNull()) return {};
    return Members(id);
  }
  // How many lines of the group lie on each layer.
  std::map<CString, int> LayerCounts(LPCWSTR group) {
    std::map<CString, int> out;
    for (OdDbObjectId id : GroupMembers(group)) {
      OdDbEntity* e = nullptr;
      if (oddbOpenObject(e, id, OdDb::kForRead) != eOk) continue;
      ++out[e->layer()];
      e->close();
    }
    return out;
  }

  // The lines that belong to no frame group, as wall-UCS segments.
  std::vector<Seg> LooseLines() {
    std::vector<OdDbObjectId> grouped = GroupMembers(L"KEL_FRAME");
    for (OdDbObjectId id : GroupMembers(L"KEL_FIT")) grouped.push_back(id);
    std::vector<Seg> out;
    for (OdDbObjectId id : Live()) {
      if (std::find(grouped.begin(), grouped.end(), id) != grouped.end()) continue;
      OdGePoint3d s, e;
      LineEnds(id, s, e);
      const double w1[3] = {s.x, s.y, 0}, w2[3] = {e.x, e.y, 0};
      double u1[3], u2[3];
      gcdbWcs2Ucs(w1, u1, 0);
      gcdbWcs2Ucs(w2, u2, 0);
      out.push_back({u1[0], u1[1], u2[0], u2[1]});
    }
    return out;
  }
  // The pieces left of the wall line at y (wall UCS), ordered along the wall.
  std::vector<Span> Remnants(double y) {
    std::vector<Span> out;
    for (const Seg& s : LooseLines())
      if (std::fabs(s.y1 - y) < 1e-6 && std::fabs(s.y2 - y) < 1e-6)
        out.push_back({std::min(s.x1, s.x2), std::max(s.x1, s.x2)});
    std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    return out;
  }

  // The group's lines as wall-UCS segments, in the order drawn.
  std::vector<Seg> GroupLines(LPCWSTR group, LPCWSTR layer = nullptr) {
    std::vector<Seg> out;
    for (OdDbObjectId id : GroupMembers(group)) {
      OdDbLine* l = nullptr;
      if (oddbOpenObject(l, id, OdDb::kForRead) != eOk) continue;
      const bool bWanted = !layer || l->layer() == layer;
      const double w1[3] = {l->startPoint().x, l->startPoint().y, 0}, w2[3] = {l->endPoint().x, l->endPoint().y, 0};
      l->close();
      if (!bWanted) continue;
      double u1[3], u2[3];
      gcdbWcs2Ucs(w1, u1, 0);
      gcdbWcs2Ucs(w2, u2, 0);
      out.push_back({u1[0], u1[1], u2[0], u2[1]});
    }
    return out;
  }

  // With KEL_FRAME_SVG set to a folder, the drawing is written there for a person to look at.
  void SaveSvg(const std::string& name) {
    const char* dir = std::getenv("KEL_FRAME_SVG");
    if (!dir) return;
    CString error;
    CString path(CString::FromUtf8((std::string(dir) + "/" + name + ".svg").c_str()));
    EXPECT_EQ(SvgWriteFile(*db(), path, error), eOk) << error.ToUtf8();
  }

  CKelARXIF m_facade;
  CKelARXGroup m_group;
  std::unique_ptr<KelDrawFrame> m_frame;
  std::vector<SortedWallLine> m_lines;
  std::vector<WallSpec> m_walls;
};
