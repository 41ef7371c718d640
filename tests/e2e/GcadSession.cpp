/*
 * Drives the end-to-end runs. RunGcad writes the script into the folder and launches gcad through
 * Capture, with the plug-in loaded and the folder's common and user subfolders as its data
 * folders. Only when gcad exits with 0 does it read the saved out.dxf back with ReadDrawing.
 * ReadDrawing flattens the model space entities and the group dictionary into plain strings and
 * points that the tests query. When audit is set, the saved drawing then goes to the audit script,
 * and that script's exit code decides audited.
 */
#include "GcadSession.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "DxfFile.h"
#include "KelTempDir.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "dbhost.h"

namespace {

std::string Narrow(const CString& s) { return s.ToUtf8(); }

}  // namespace

std::string Bin(const std::string& name) { return std::string(KEL_TEST_BINARY_DIR) + "/bin/" + name; }

Drawing ReadDrawing(const std::string& path) {
  Drawing d;
  OdDbDatabase db;
  CString error;
  // A read failure marks the test failed but still returns a Drawing with read left false and
  // nothing in it.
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
    // Erased entities and those that fail to open are skipped, so entities can hold fewer items
    // than model space has ids.
    if (id.isErased() || oddbOpenObject(ent, id, OdDb::kForRead) != eOk) continue;
    Entity e;
    e.layer = Narrow(ent->layer());
    e.handle = Narrow(ent->handle().ascii());
    if (auto* l = dynamic_cast<OdDbLine*>(ent)) {
      e.type = "LINE";
      e.start = l->startPoint();
      e.end = l->endPoint();
    } else if (dynamic_cast<OdDbArc*>(ent)) {
      e.type = "ARC";
    } else if (dynamic_cast<OdDbCircle*>(ent)) {
      e.type = "CIRCLE";
    } else {
      e.type = "OTHER";
    }
    // Every application name goes into apps, but record takes only the group code 1000 strings of
    // applications other than KELVRA, which is what RecordOf searches.
    for (const DbXApp& app : ent->xDataApps()) {
      e.apps.push_back(Narrow(CString(app.app.c_str())));
      if (app.app != L"KELVRA")
        for (const DbXItem& item : app.items)
          if (item.code == 1000) e.record.push_back(Narrow(CString(item.str.c_str())));
    }
    ent->close();
    d.entities.push_back(e);
  }
  ms->close();
  OdDbDictionary* dict = nullptr;
  db.getGroupDictionary(dict, OdDb::kForRead);
  for (const auto& entry : dict->entries()) {
    OdDbGroup* g = nullptr;
    if (oddbOpenObject(g, entry.second, OdDb::kForRead) != eOk) continue;
    Group group;
    group.name = Narrow(CString(entry.first.c_str()));
    group.description = Narrow(g->description());
    std::vector<OdDbObjectId> ids;
    g->allEntityIds(ids);
    for (OdDbObjectId m : ids) {
      OdDbObject* o = nullptr;
      // Members that cannot be opened are dropped, so Details sees such a group as empty.
      if (oddbOpenObject(o, m, OdDb::kForRead) != eOk) continue;
      group.members.push_back(Narrow(o->handle().ascii()));
      o->close();
    }
    g->close();
    d.groups.push_back(group);
  }
  dict->close();
  return d;
}

std::string Capture(const std::string& cmd, int& code) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  // A child ended by a signal gives -1 rather than a status.
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

GcadRun RunGcad(const std::string& dir, const std::string& script, const std::string& open, bool audit) {
  namespace fs = std::filesystem;
  GcadRun r;
  const std::string path = (fs::path(dir) / "run.scr").string(), out = (fs::path(dir) / "out.dxf").string();
  KelTempDir::WriteBytes(path, script);
  // Removing the previous out.dxf means a run that saves nothing cannot be judged by an older
  // drawing.
  fs::remove(out);
  fs::create_directories(fs::path(dir) / "common");
  fs::create_directories(fs::path(dir) / "user");
  std::string cmd = Bin("gcad") + " --load " + Bin("KelConst.grx") + " --common-data " + (fs::path(dir) / "common").string() +
                    " --user-data " + (fs::path(dir) / "user").string() + " --open " + open + " --save " + out +
                    " --svg " + (fs::path(dir) / "out.svg").string() + " " + path;
  r.out = Capture(cmd, r.code);
  // A failed run leaves drawing unread and audited false, so out holds all there is to report.
  if (r.code != 0) return r;
  r.drawing = ReadDrawing(out);
  if (!audit) return r;
  // A separate code keeps r.code as gcad's own exit code.
  int code = -1;
  r.auditOut = Capture(std::string(KEL_E2E_PYTHON) + " " + KEL_TEST_SOURCE_DIR + "/tests/e2e/audit_drawing.py " + out, code);
  r.audited = code == 0;
  return r;
}
