// Whole runs of gcad with the plug-in over a small plan of walls, and the
// drawing each run saves, read back with our own reader entity by entity.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../hostdb/DbFixture.h"
#include "DxfFile.h"
#include "KelTempDir.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "OdDbText.h"
#include "dbhost.h"

namespace kelrun {

inline std::string Bin(const std::string& name) { return std::string(KEL_TEST_BINARY_DIR) + "/bin/" + name; }

inline std::string Narrow(const CString& s) { return s.ToUtf8(); }

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a saved drawing holds, read back with our own reader.
struct Entity {
  std::string type, layer, handle;
  OdGePoint3d start, end;            // lines
  std::vector<std::string> apps;     // extended data applications
  std::vector<std::string> record;   // strings stored under a record application
  std::string geometry;              // every type: its geometry as text, full precision
  std::string xdata;                 // every item of its extended data, as text

  // All of it in one line, to compare an entity with another.
  std::string Describe() const { return type + " " + layer + " #" + handle + " " + geometry + " " + xdata; }
};

struct Group {
  std::string name, description;
  std::vector<std::string> members;  // handles
};

struct Drawing {
  std::vector<Entity> entities;
  std::vector<Group> groups;
  bool read = false;

  std::vector<const Entity*> OnLayer(const std::string& layer, const std::string& type = "LINE") const {
    std::vector<const Entity*> out;
    for (const Entity& e : entities)
      if (e.layer == layer && e.type == type) out.push_back(&e);
    return out;
  }
  const Entity* ByHandle(const std::string& h) const {
    for (const Entity& e : entities)
      if (e.handle == h) return &e;
    return nullptr;
  }
  // Groups named by a hexadecimal handle text, as details are, that still
  // hold entities (erasing a detail leaves its group empty, as a CAD host does).
  std::vector<const Group*> Details() const {
    std::vector<const Group*> out;
    for (const Group& g : groups)
      if (!g.name.empty() && g.name.find_first_not_of("0123456789ABCDEF") == std::string::npos && !g.members.empty())
        out.push_back(&g);
    return out;
  }
  // The record of a detail: the strings stored under its group's name.
  std::vector<std::string> RecordOf(const Group& g) const {
    for (const std::string& h : g.members)
      if (const Entity* e = ByHandle(h))
        if (!e->record.empty()) return e->record;
    return {};
  }
  // Entities of a detail's group on one layer.
  std::vector<const Entity*> MembersOn(const Group& g, const std::string& layer) const {
    std::vector<const Entity*> out;
    for (const std::string& h : g.members)
      if (const Entity* e = ByHandle(h))
        if (e->layer == layer) out.push_back(e);
    return out;
  }
};

inline bool Has(const std::vector<std::string>& record, const std::string& line) {
  return std::find(record.begin(), record.end(), line) != record.end();
}

inline std::string Coords(const OdGePoint3d& p) {
  std::ostringstream s;
  s.precision(17);
  s << "(" << p.x << "," << p.y << "," << p.z << ")";
  return s.str();
}

inline Drawing ReadDrawing(const std::string& path) {
  Drawing d;
  OdDbDatabase db;
  CString error;
  if (DxfReadFile(db, CString::FromUtf8(path), error) != eOk) {
    ADD_FAILURE() << "cannot read " << path << ": " << Narrow(error);
    return d;
  }
  d.read = true;
  OdDbBlockTable* bt = nullptr;
  db.getBlockTable(bt, OdDb::kForRead);
  OdDbBlockTableRecord* ms = nullptr;
  bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForRead);
  bt->close();
  for (OdDbObjectId id : ms->entityIds()) {
    OdDbEntity* ent = nullptr;
    if (id.isErased() || oddbOpenObject(ent, id, OdDb::kForRead) != eOk) continue;
    Entity e;
    e.layer = Narrow(ent->layer());
    e.handle = Narrow(ent->handle().ascii());
    std::ostringstream g;
    g.precision(17);
    if (auto* l = dynamic_cast<OdDbLine*>(ent)) {
      e.type = "LINE";
      e.start = l->startPoint();
      e.end = l->endPoint();
      g << Coords(e.start) << Coords(e.end);
    } else if (auto* a = dynamic_cast<OdDbArc*>(ent)) {
      e.type = "ARC";
      g << Coords(a->center()) << " r" << a->radius() << " " << a->startAngle() << ".." << a->endAngle();
    } else if (auto* c = dynamic_cast<OdDbCircle*>(ent)) {
      e.type = "CIRCLE";
      g << Coords(c->center()) << " r" << c->radius();
    } else if (auto* t = dynamic_cast<OdDbText*>(ent)) {
      e.type = "TEXT";
      g << Coords(t->position()) << " " << Narrow(t->textString());
    } else {
      e.type = "OTHER";
    }
    e.geometry = g.str();
    std::ostringstream x;
    x.precision(17);
    for (const DbXApp& app : ent->xDataApps()) {
      e.apps.push_back(Narrow(CString(app.app.c_str())));
      x << "[" << e.apps.back() << "]";
      for (const DbXItem& item : app.items)
        x << " " << item.code << ":" << Narrow(CString(item.str.c_str())) << "/" << item.v[0] << "," << item.v[1]
          << "," << item.v[2] << "/" << item.i;
      if (app.app != L"KELVRA")
        for (const DbXItem& item : app.items)
          if (item.code == 1000) e.record.push_back(Narrow(CString(item.str.c_str())));
    }
    e.xdata = x.str();
    ent->close();
    d.entities.push_back(e);
  }
  ms->close();
  OdDbDictionary* dict = nullptr;
  db.getGroupDictionary(dict, OdDb::kForRead);
  for (const auto& entry : dict->entries()) {
    OdDbGroup* grp = nullptr;
    if (oddbOpenObject(grp, entry.second, OdDb::kForRead) != eOk) continue;
    Group group;
    group.name = Narrow(CString(entry.first.c_str()));
    group.description = Narrow(grp->description());
    std::vector<OdDbObjectId> ids;
    grp->allEntityIds(ids);
    for (OdDbObjectId m : ids) {
      OdDbObject* o = nullptr;
      if (oddbOpenObject(o, m, OdDb::kForRead) != eOk) continue;
      group.members.push_back(Narrow(o->handle().ascii()));
      o->close();
    }
    grp->close();
    d.groups.push_back(group);
  }
  dict->close();
  return d;
}

// The saved drawing is the one the run started from, entity by entity and
// group by group.
inline void ExpectSameDrawing(const Drawing& was, const Drawing& is) {
  ASSERT_TRUE(was.read && is.read);
  std::vector<std::string> a, b;
  for (const Entity& e : was.entities) a.push_back(e.Describe());
  for (const Entity& e : is.entities) b.push_back(e.Describe());
  EXPECT_EQ(a, b);
  std::vector<std::string> ga, gb;
  auto describe = [](const Group& g) {
    std::string s = g.name + " (" + g.description + "):";
    for (const std::string& m : g.members) s += " " + m;
    return s;
  };
  for (const Group& g : was.groups)
    if (!g.members.empty()) ga.push_back(describe(g));
  for (const Group& g : is.groups)
    if (!g.members.empty()) gb.push_back(describe(g));
  EXPECT_EQ(ga, gb);
}

inline bool HasLine(const Drawing& d, const std::string& layer, double x1, double y1, double x2, double y2) {
  const OdGeTol tol(1e-6);
  for (const Entity* e : d.OnLayer(layer)) {
    if (e->start.isEqualTo(OdGePoint3d(x1, y1, 0), tol) && e->end.isEqualTo(OdGePoint3d(x2, y2, 0), tol)) return true;
    if (e->end.isEqualTo(OdGePoint3d(x1, y1, 0), tol) && e->start.isEqualTo(OdGePoint3d(x2, y2, 0), tol)) return true;
  }
  return false;
}

// A detail as the draw driver leaves it: one group named and described by
// the same handle text, its fitting on the fitting layer, its record stored
// under the group's name with the type and the layers.
inline void ExpectDetail(const Drawing& d, const Group& g, const std::string& type, const std::string& fitting) {
  EXPECT_EQ(g.description, g.name);
  EXPECT_FALSE(d.MembersOn(g, fitting).empty()) << g.name;
  std::vector<std::string> record = d.RecordOf(g);
  EXPECT_TRUE(Has(record, "DIALOGTYPE=" + type)) << g.name;
  EXPECT_TRUE(Has(record, "FITTING=" + fitting)) << g.name;
  for (const std::string& h : g.members) {
    const Entity* e = d.ByHandle(h);
    ASSERT_NE(e, nullptr);
    if (!e->record.empty()) {
      ASSERT_EQ(e->apps.size(), 2u);
      EXPECT_EQ(e->apps[1], g.name);
    }
  }
}

// The one detail of a run's drawing: its group named and described by the
// same handle text, its record naming the type and the fitting layer
// KEL_FITTING. Null, after a failure, when the drawing holds none or more.
inline const Group* OnlyDetail(const Drawing& d, const std::string& type, const std::string& out) {
  std::vector<const Group*> details = d.Details();
  EXPECT_EQ(details.size(), 1u) << out;
  if (details.size() != 1) return nullptr;
  const Group& g = *details[0];
  EXPECT_EQ(g.description, g.name);
  const std::vector<std::string> record = d.RecordOf(g);
  EXPECT_TRUE(Has(record, "DIALOGTYPE=" + type)) << out;
  EXPECT_TRUE(Has(record, "FITTING=KEL_FITTING"));
  return &g;
}

// Runs a command line; stdout and stderr together, and the exit code.
inline std::string Capture(const std::string& cmd, int& code) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// One run: the drawing it saved, what it printed, and the audit of ezdxf.
struct GcadRun {
  int code = -1;
  std::string out;
  Drawing drawing;
  bool audited = false;
  std::string auditOut;
};

// Runs gcad with the plug-in over the script in the folder dir (whose
// common/ and user/ folders serve as the special folders), opening the
// drawing open and saving dir/out.dxf and dir/out.svg. A script given as
// terminal input is piped in, as typed lines, not as a script file. The
// drawing is read back and, with auditPython, checked by ezdxf.
inline GcadRun RunGcad(const std::string& dir, const std::string& script, const std::string& open,
                       bool terminal = false, const char* auditPython = nullptr) {
  namespace fs = std::filesystem;
  GcadRun r;
  const std::string path = (fs::path(dir) / "run.scr").string(), out = (fs::path(dir) / "out.dxf").string();
  KelTempDir::WriteBytes(path, script);
  fs::remove(out);
  fs::create_directories(fs::path(dir) / "common");
  fs::create_directories(fs::path(dir) / "user");
  std::string cmd = (terminal ? "cat " + path + " | " : std::string()) + Bin("gcad") + " --load " + Bin("KelConst.grx") + " --common-data " +
                    (fs::path(dir) / "common").string() + " --user-data " + (fs::path(dir) / "user").string() +
                    " --open " + open + " --save " + out + " --svg " + (fs::path(dir) / "out.svg").string() +
                    (terminal ? std::string() : " " + path);
  r.out = Capture(cmd, r.code);
  if (r.code != 0) return r;
  r.drawing = ReadDrawing(out);
  if (auditPython) {
    int audit = -1;
    r.auditOut =
        Capture(std::string(auditPython) + " " + KEL_TEST_SOURCE_DIR + "/tests/e2e/audit_drawing.py " + out, audit);
    r.audited = audit == 0;
  }
  return r;
}

// The drawing every run starts from: a room of walls 150 thick on WALL with
// axes through them, layers for two sets of detail layers, a circle in the
// room, and the top outer wall line in a named group. The data folder holds
// the example DUZUZADER.DAT.
class GcadPlanTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    for (const wchar_t* name : {L"WALL", L"AXIS", L"KEL_FITTING", L"KEL_FRAME1", L"KEL_FRAME2", L"FIT2", L"OTHER"})
      addLayer(name);
    addLine(-75, -75, 6075, -75, L"WALL");
    addLine(6075, -75, 6075, 4075, L"WALL");
    OdDbObjectId top = addLine(6075, 4075, -75, 4075, L"WALL");
    addLine(-75, 4075, -75, -75, L"WALL");
    addLine(75, 75, 5925, 75, L"WALL");
    addLine(5925, 75, 5925, 3925, L"WALL");
    addLine(5925, 3925, 75, 3925, L"WALL");
    addLine(75, 3925, 75, 75, L"WALL");
    addLine(-500, 0, 6500, 0, L"AXIS");
    addLine(-500, 4000, 6500, 4000, L"AXIS");
    addEntity(new OdDbCircle(OdGePoint3d(3000, 2000, 0), OdGeVector3d(0, 0, 1), 100), L"OTHER");
    addGroup(L"WALLTOP", L"", {top});
    CString error;
    ASSERT_EQ(DxfWriteFile(*db(), CString::FromUtf8(m_dir / "in.dxf"), error), eOk) << Narrow(error);

    std::filesystem::create_directories(m_dir / "data");
    std::filesystem::copy_file(std::string(KEL_TEST_SOURCE_DIR) + "/examples/data/DUZUZADER.DAT",
                               m_dir / "data/DUZUZADER.DAT");
    std::filesystem::create_directories(m_dir / "common");
    std::filesystem::create_directories(m_dir / "user");
  }

  // The first line of every script: the template and data folders.
  std::string PathLine(const std::string& templates) const {
    return "(wdtlpath \"" + templates + "\" \"" + (m_dir / "data") + "\")\n";
  }

  // Runs the script (@DATA@ stands for the data folder) on the drawing open
  // (the plan when empty); see RunGcad.
  GcadRun Gcad(const std::string& script, const std::string& open = "", bool terminal = false,
               const char* auditPython = nullptr) {
    std::string text = script;
    for (size_t at; (at = text.find("@DATA@")) != std::string::npos;) text.replace(at, 6, m_dir / "data");
    return RunGcad(m_dir.Path().string(), text, open.empty() ? m_dir / "in.dxf" : open, terminal, auditPython);
  }

  KelTempDir m_dir;
};

}  // namespace kelrun
