// Fails every host call of a run in turn. A run starts from a drawing held in
// memory (a drawing file read again before each run); the sweep runs it once
// to count its host calls N, then N times more with call n failing, and sorts
// what each run left:
//   as before   the drawing is exactly the one the run started from;
//   as clean    the drawing is exactly the one the run without a failure left
//               (the failure did not matter);
//   partial     neither, but consistent: no temporary group name left, no
//               wall line cut without a detail's group, layers, current layer
//               and coordinate system as they were, every undo group closed;
//   fault       anything else, and in every run: an object left open, a list
//               or selection set not released.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../hostdb/DbFacts.h"
#include "DxfFile.h"
#include "EditorRecorder.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "Selection.h"
#include "dbhost.h"

class FaultSweep {
 public:
  struct Point {
    long call = 0;
    HostCall kind = HostCall::kOpen;
    std::string what;
  };
  struct Report {
    std::string name;
    long calls = 0;
    int asBefore = 0;
    int asClean = 0;
    int partial = 0;
    std::vector<Point> partials;
    std::vector<Point> faults;
    std::string Summary() const {
      std::ostringstream s;
      s << name << ": N=" << calls << ", as before " << asBefore << ", as the clean run " << asClean << ", partial "
        << partial << ", faults " << faults.size();
      return s.str();
    }
    // The partial outcomes, one line per failing kind and what it left.
    std::string PartialKinds() const {
      std::map<std::string, int> kinds;
      for (const Point& p : partials) ++kinds[std::string(KindName(p.kind)) + ": " + p.what];
      std::ostringstream s;
      for (const auto& k : kinds) s << "  partial x" << k.second << " after a failed " << k.first << "\n";
      return s.str();
    }
  };

  // Layers whose LINEs are walls, and the group names that must not outlive a run.
  std::vector<CString> m_wallLayers;
  std::vector<CString> m_temporaryGroups = {L"KEL_FIT", L"KEL_FRAME", L"KEL_CS_FIT", L"KEL_CS_FRAME"};
  // Before each run, after the drawing is read again: answers, dialog steps.
  std::function<void()> m_prepare;
  // The run itself.
  std::function<void()> m_run;
  // Runs with call n failing for n in [1, N] in steps of this (1: every call).
  long m_stride = 1;

  static const char* KindName(HostCall kind) {
    static const char* const names[] = {"open",  "upgrade",    "object id",  "append",  "erase",  "extended data",
                                        "group", "dictionary", "application", "command", "prompt"};
    return names[static_cast<int>(kind)];
  }

  // The sweep over the working drawing as it is now.
  Report Run(const std::string& name) {
    Report report;
    report.name = name;
    OdDbDatabase& db = Db();
    m_drawing = DxfWriteString(db);
    Restore();
    const std::string before = FactsOf(Db());
    const Snapshot start = Take();

    HostCallFaults& faults = HostCallFaults::Instance();
    faults.Start();
    Once();
    report.calls = faults.Count();
    faults.Stop();
    const std::string clean = FactsOf(Db());
    const std::vector<double> cleanCover = WallCover(start.wallSegments);
    EXPECT_NE(clean, before) << name << ": the run without a failure changed nothing";

    for (long n = 1; n <= report.calls; n += m_stride) {
      Restore();
      const long lists = DbLiveRbCount();
      faults.Start(n);
      Once();
      faults.Stop();
      Point point;
      point.call = n;
      point.kind = faults.FailedCall();
      std::string problems;
      if (!faults.Failed()) problems += " the call to fail was not reached;";
      if (Db().openObjectCount() != 0) problems += " an object was left open;";
      if (DbLiveRbCount() != lists) problems += " a list was not released;";
      if (SelectionLiveSets() != 0) problems += " a selection set was not released;";
      SelectionClearSets();

      const std::string after = FactsOf(Db());
      if (after == before) {
        ++report.asBefore;
      } else if (after == clean) {
        ++report.asClean;
      } else {
        const Snapshot end = Take();
        std::string why;
        for (const CString& g : m_temporaryGroups)
          if (end.groupNames.count(Key(g))) why += " temporary group " + g.ToUtf8() + " left;";
        if (!SameLayersBut(start.layers, end.layers, RefusedLayers()))
          why += " layer flags not restored;";
        if (end.clayer != start.clayer) why += " current layer changed;";
        if (end.ucs != start.ucs) why += " coordinate system not restored;";
        if (end.undoDepth != start.undoDepth) why += " an undo group left open;";
        const std::vector<std::string> walls = WallLines();
        if (walls != start.walls) {
          bool detail = false;
          for (const std::string& g : end.groupNames)
            if (!start.groupNames.count(g) && end.groupMembers.at(g) > 0) detail = true;
          if (!detail) why += " wall lines cut without a detail;";
        }
        // A wall line may stay whole where the run would have cut it, but no
        // part of it that the run keeps may be lost.
        const std::vector<double> cover = WallCover(start.wallSegments);
        for (size_t i = 0; i < cover.size(); ++i)
          if (cover[i] < cleanCover[i] - 1e-6) why += " a wall line lost a piece;";
        if (why.empty()) {
          ++report.partial;
          point.what = Signature(before, after);
          report.partials.push_back(point);
        } else {
          problems += why;
        }
      }
      if (!problems.empty()) {
        point.what = problems;
        report.faults.push_back(point);
      }
    }
    Restore();
    return report;
  }

  // What a partial run left, in short: entities and groups gone and added,
  // whether a fitting record was stored, layers the host refused to put back.
  static std::string Signature(const std::string& before, const std::string& after) {
    const std::string diff = Difference(before, after);
    auto count = [&](const char* prefix) {
      int n = 0;
      std::istringstream in(diff);
      for (std::string l; std::getline(in, l);) n += l.compare(0, std::strlen(prefix), prefix) == 0;
      return n;
    };
    std::ostringstream s;
    s << "entities -" << count("- entity") << " +" << count("+ entity") << ", groups -" << count("- GROUP") << " +"
      << count("+ GROUP") << ", record " << (after.find("DIALOGTYPE=") != std::string::npos ? "stored" : "none")
      << (count("- layer") ? ", a layer the host refused to put back" : "");
    return s.str();
  }

  // The changes from one fact list to another, as "-" and "+" lines.
  static std::string Difference(const std::string& a, const std::string& b) {
    auto lines = [](const std::string& s) {
      std::vector<std::string> out;
      std::istringstream in(s);
      for (std::string l; std::getline(in, l);) out.push_back(l);
      return out;
    };
    std::vector<std::string> la = lines(a), lb = lines(b), only;
    std::multiset<std::string> sa(la.begin(), la.end()), sb(lb.begin(), lb.end());
    std::string out;
    for (const std::string& l : la)
      if (!sb.count(l)) out += "- " + l + "\n";
    for (const std::string& l : lb)
      if (!sa.count(l)) out += "+ " + l + "\n";
    return out;
  }

 private:
  struct Segment {
    double x1, y1, x2, y2;
  };
  struct Snapshot {
    std::string layers;
    std::string clayer;
    std::string ucs;
    int undoDepth = 0;
    std::vector<std::string> walls;
    std::vector<Segment> wallSegments;
    std::set<std::string> groupNames;
    std::map<std::string, unsigned> groupMembers;
  };

  // Layers named in a "-layer" command the host refused: they keep the state
  // the run gave them, as nothing can put them back.
  static std::set<std::string> RefusedLayers() {
    std::set<std::string> out;
    for (const EditorEvent& e : EditorRecorder::Instance().EventsOf(EditorEvent::kCommand)) {
      if (EditorCommandKey(e.text) != L"LAYER" || e.result == RTNORM) continue;
      for (const EditorCommandArg& a : e.args)
        if (a.type == RTSTR && !a.text.IsEmpty()) out.insert(Key(a.text));
    }
    return out;
  }
  // The layer lines equal but for the layers named.
  static bool SameLayersBut(const std::string& a, const std::string& b, const std::set<std::string>& names) {
    auto keep = [&](const std::string& text) {
      std::string out;
      std::istringstream in(text);
      for (std::string l; std::getline(in, l);) {
        // "layer <handle> <name> frozen=..."
        const size_t p1 = l.find(' ', 6), p2 = l.find(" frozen=");
        const std::string name = p1 == std::string::npos || p2 == std::string::npos ? "" : l.substr(p1 + 1, p2 - p1 - 1);
        if (!names.count(Key(CString(name.c_str())))) out += l + "\n";
      }
      return out;
    };
    return keep(a) == keep(b);
  }

  static OdDbDatabase& Db() { return *oddbHostApplicationServices()->workingDatabase(); }
  static std::string Key(const CString& name) {
    CString k(name);
    k.MakeUpper();
    return k.ToUtf8();
  }

  void Once() {
    if (m_prepare) m_prepare();
    m_run();
  }

  void Restore() {
    CString error;
    ASSERT_EQ(DxfReadString(Db(), m_drawing, error), eOk) << error.ToUtf8();
    EditorRecorder::Instance().Clear();
  }

  Snapshot Take() {
    Snapshot s;
    std::istringstream in(FactsOf(Db()));
    for (std::string l; std::getline(in, l);) {
      if (l.compare(0, 6, "layer ") == 0) s.layers += l + "\n";
      if (l.compare(0, 7, "clayer ") == 0) s.clayer = l;
      if (l.compare(0, 4, "ucs ") == 0) s.ucs = l;
    }
    s.undoDepth = Db().journal().depth();
    s.walls = WallLines();
    s.wallSegments = WallSegments();
    OdDbDictionary* dict = OdDbDictionary::cast(Db().groupDictionaryId().stub()->m_object);
    for (const auto& e : dict->entries()) {
      const std::string k = Key(CString(e.first.c_str()));
      s.groupNames.insert(k);
      OdDbGroup* g = e.second.stub() ? OdDbGroup::cast(e.second.stub()->m_object) : nullptr;
      s.groupMembers[k] = g ? g->numEntities() : 0;
    }
    return s;
  }

  std::vector<Segment> WallSegments() {
    std::vector<Segment> out;
    ForEachWallLine([&](OdDbLine* l) {
      out.push_back({l->startPoint().x, l->startPoint().y, l->endPoint().x, l->endPoint().y});
    });
    return out;
  }
  // For each of the given wall lines, the length of it that the wall lines
  // of the drawing now cover.
  std::vector<double> WallCover(const std::vector<Segment>& bases) {
    const std::vector<Segment> now = WallSegments();
    std::vector<double> out;
    for (const Segment& b : bases) {
      const double dx = b.x2 - b.x1, dy = b.y2 - b.y1, len = std::hypot(dx, dy);
      std::vector<std::pair<double, double>> spans;
      for (const Segment& s : now) {
        auto off = [&](double x, double y) { return std::fabs((x - b.x1) * dy - (y - b.y1) * dx) / len; };
        if (len == 0 || off(s.x1, s.y1) > 1e-6 || off(s.x2, s.y2) > 1e-6) continue;
        double t1 = ((s.x1 - b.x1) * dx + (s.y1 - b.y1) * dy) / len;
        double t2 = ((s.x2 - b.x1) * dx + (s.y2 - b.y1) * dy) / len;
        if (t1 > t2) std::swap(t1, t2);
        t1 = std::max(t1, 0.0);
        t2 = std::min(t2, len);
        if (t2 > t1) spans.push_back({t1, t2});
      }
      std::sort(spans.begin(), spans.end());
      double covered = 0.0, reach = 0.0;
      for (const auto& sp : spans) {
        const double from = std::max(sp.first, reach);
        if (sp.second > from) covered += sp.second - from;
        reach = std::max(reach, sp.second);
      }
      out.push_back(covered);
    }
    return out;
  }

  template <class Fn>
  void ForEachWallLine(Fn fn) {
    OdDbBlockTableRecord* ms = OdDbBlockTableRecord::cast(Db().modelSpaceId().stub()->m_object);
    for (OdDbObjectId id : ms->entityIds()) {
      if (!id.isValid() || id.isErased()) continue;
      OdDbLine* l = OdDbLine::cast(id.stub()->m_object);
      if (!l) continue;
      bool wall = false;
      for (const CString& w : m_wallLayers) wall = wall || l->layer().CompareNoCase(w) == 0;
      if (wall) fn(l);
    }
  }

  // The LINEs on wall layers as rounded geometry, sorted: cut or whole walls
  // compare by their shape, whatever their handles.
  std::vector<std::string> WallLines() {
    std::vector<std::string> out;
    ForEachWallLine([&](OdDbLine* l) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "%.3f,%.3f-%.3f,%.3f", l->startPoint().x, l->startPoint().y, l->endPoint().x,
                    l->endPoint().y);
      out.push_back(buf);
    });
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string m_drawing;
};
