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
    const std::vector<std::string> cleanWalls = WallLines();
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
        if (end.layers != start.layers) why += " layer flags not restored;";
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
        if (why.empty()) {
          ++report.partial;
          point.what = Difference(before, after);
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
  struct Snapshot {
    std::string layers;
    std::string clayer;
    std::string ucs;
    int undoDepth = 0;
    std::vector<std::string> walls;
    std::set<std::string> groupNames;
    std::map<std::string, unsigned> groupMembers;
  };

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
    OdDbDictionary* dict = OdDbDictionary::cast(Db().groupDictionaryId().stub()->m_object);
    for (const auto& e : dict->entries()) {
      const std::string k = Key(CString(e.first.c_str()));
      s.groupNames.insert(k);
      OdDbGroup* g = e.second.stub() ? OdDbGroup::cast(e.second.stub()->m_object) : nullptr;
      s.groupMembers[k] = g ? g->numEntities() : 0;
    }
    return s;
  }

  // The LINEs on wall layers as rounded geometry, sorted: cut or whole walls
  // compare by their shape, whatever their handles.
  std::vector<std::string> WallLines() {
    std::vector<std::string> out;
    OdDbBlockTableRecord* ms = OdDbBlockTableRecord::cast(Db().modelSpaceId().stub()->m_object);
    for (OdDbObjectId id : ms->entityIds()) {
      if (!id.isValid() || id.isErased()) continue;
      OdDbLine* l = OdDbLine::cast(id.stub()->m_object);
      if (!l) continue;
      bool wall = false;
      for (const CString& w : m_wallLayers) wall = wall || l->layer().CompareNoCase(w) == 0;
      if (!wall) continue;
      char buf[160];
      std::snprintf(buf, sizeof buf, "%.3f,%.3f-%.3f,%.3f", l->startPoint().x, l->startPoint().y, l->endPoint().x,
                    l->endPoint().y);
      out.push_back(buf);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string m_drawing;
};
