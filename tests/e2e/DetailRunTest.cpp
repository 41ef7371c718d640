// Details drawn, edited and deleted by gcad with the plug-in from scripts,
// checked on the drawing each run saves. The runs share one drawing, one
// template folder and one data folder, and differ only in their answers.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../hostdb/DbFixture.h"
#include "DxfFile.h"
#include "KelTempDir.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "dbhost.h"

namespace {

std::string Bin(const std::string& name) { return std::string(KEL_TEST_BINARY_DIR) + "/bin/" + name; }

std::string Narrow(const CString& s) { return s.ToUtf8(); }

// What a saved drawing holds, read back with our own reader.
struct Entity {
  std::string type, layer, handle;
  OdGePoint3d start, end;            // lines
  std::vector<std::string> apps;     // extended data applications
  std::vector<std::string> record;   // strings stored under a record application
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

bool Has(const std::vector<std::string>& record, const std::string& line) {
  for (const std::string& s : record)
    if (s == line) return true;
  return false;
}

Drawing ReadDrawing(const std::string& path) {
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

// One run: the drawing it saved, what it printed, and the audit of ezdxf.
struct GcadRun {
  int code = -1;
  std::string out;
  Drawing drawing;
  bool audited = false;
  std::string auditOut;
};

std::string Capture(const std::string& cmd, int& code) {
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

// The drawing every run starts from: a room of walls 150 thick on WALL with
// axes through them, layers for two sets of detail layers, a circle in the
// room, and the top outer wall line in a named group.
class DetailRunTest : public DbTest {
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
  std::string PathLine(const std::string& templates = KEL_E2E_TEMPLATES) const {
    return "(wdtlpath \"" + templates + "\" \"" + (m_dir / "data") + "\")\n";
  }

  GcadRun Gcad(const std::string& script, const std::string& open = "") {
    GcadRun r;
    std::string text = script;
    for (size_t at; (at = text.find("@DATA@")) != std::string::npos;) text.replace(at, 6, m_dir / "data");
    KelTempDir::WriteBytes(m_dir / "run.scr", text);
    std::filesystem::remove(m_dir / "out.dxf");
    std::string cmd = Bin("gcad") + " --load " + Bin("KelConst.grx") + " --common-data " + (m_dir / "common") +
                      " --user-data " + (m_dir / "user") + " --open " + (open.empty() ? m_dir / "in.dxf" : open) +
                      " --save " + (m_dir / "out.dxf") + " --svg " + (m_dir / "out.svg") + " " + (m_dir / "run.scr");
    r.out = Capture(cmd, r.code);
    if (r.code != 0) return r;
    r.drawing = ReadDrawing(m_dir / "out.dxf");
    int audit = -1;
    r.auditOut = Capture(std::string(KEL_E2E_PYTHON) + " " + KEL_TEST_SOURCE_DIR + "/tests/e2e/audit_drawing.py " +
                             (m_dir / "out.dxf"),
                         audit);
    r.audited = audit == 0;
    return r;
  }

  // The same run at the terminal: the lines typed on standard input, no script.
  GcadRun GcadAtTerminal(const std::string& typed) {
    GcadRun r;
    KelTempDir::WriteBytes(m_dir / "typed.txt", typed);
    std::filesystem::remove(m_dir / "out.dxf");
    std::string cmd = Bin("gcad") + " --load " + Bin("KelConst.grx") + " --common-data " + (m_dir / "common") +
                      " --user-data " + (m_dir / "user") + " --open " + (m_dir / "in.dxf") + " --save " +
                      (m_dir / "out.dxf") + " < " + (m_dir / "typed.txt");
    r.out = Capture(cmd, r.code);
    if (r.code == 0) r.drawing = ReadDrawing(m_dir / "out.dxf");
    return r;
  }

  KelTempDir m_dir;
};

// Answers to an open A11 sheet that draw the detail on the bottom wall (from
// x 1500), or on the top wall with the fitting on FIT2; the sheet then opens
// again.
const std::string kStartA11 = "DUZUZADER\nA11\n";
const std::string kBottomA11 = "ok\n1000,0\n1500,-200\n1600,200\n\n1500,300\n";
const std::string kTopA11OnFit2 =
    "tab レイヤー設定\npick 建具レイヤー FIT2\nok\n"
    "1000,4000\n1500,4200\n1600,3800\n\n1500,3700\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool HasLine(const Drawing& d, const std::string& layer, double x1, double y1, double x2, double y2) {
  for (const Entity* e : d.OnLayer(layer)) {
    if (e->start.isEqualTo(OdGePoint3d(x1, y1, 0), OdGeTol(1e-6)) && e->end.isEqualTo(OdGePoint3d(x2, y2, 0), OdGeTol(1e-6)))
      return true;
    if (e->end.isEqualTo(OdGePoint3d(x1, y1, 0), OdGeTol(1e-6)) && e->start.isEqualTo(OdGePoint3d(x2, y2, 0), OdGeTol(1e-6)))
      return true;
  }
  return false;
}

// The input drawing's entities and groups, untouched.
void ExpectAsOpened(const Drawing& d) {
  EXPECT_EQ(d.entities.size(), 11u);
  EXPECT_EQ(d.OnLayer("WALL").size(), 8u);
  EXPECT_TRUE(d.Details().empty());
  ASSERT_EQ(d.groups.size(), 1u);
  EXPECT_EQ(d.groups[0].name, "WALLTOP");
}

// A detail as the draw driver leaves it: one group named and described by
// the same handle text, its fitting on the fitting layer, its record stored
// under the group's name with the type and the layers.
void ExpectDetail(const Drawing& d, const Group& g, const std::string& type, const std::string& fitting) {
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

struct Case {
  const char* name;
  std::string script;  // after the folder line; @DATA@ stands for the data folder
  std::function<void(const GcadRun&)> check;
};

class DetailCases : public DetailRunTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DetailCases, SavedDrawing) {
  const Case& c = GetParam();
  GcadRun r = Gcad(PathLine() + c.script);
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_TRUE(r.drawing.read);
  EXPECT_TRUE(r.audited) << r.auditOut;
  c.check(r);
}

const Case kCases[] = {
    {"TwoDetailsWithDifferentLayers", kStartA11 + kBottomA11 + kTopA11OnFit2 + "cancel\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       std::vector<const Group*> details = d.Details();
       ASSERT_EQ(details.size(), 2u) << r.out;
       ExpectDetail(d, *details[0], "A11", "KEL_FITTING");
       ExpectDetail(d, *details[1], "A11", "FIT2");
       EXPECT_TRUE(d.MembersOn(*details[1], "KEL_FITTING").empty());
       // No temporary group is left behind; the top wall's group was dissolved
       // by the drawing that took its line as a wall.
       for (const Group& g : d.groups) {
         EXPECT_NE(g.name, "KEL_FIT");
         EXPECT_NE(g.name, "KEL_FRAME");
         EXPECT_NE(g.name, "WALLTOP");
       }
       EXPECT_EQ(d.OnLayer("OTHER", "CIRCLE").size(), 1u);
     }},
    {"SheetClosedAtOnce", "DUZUZADER\nA11\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_FALSE(Contains(r.out, "基準点を指示"));
     }},
    {"BadValueShowsItsMessageAndTheSheetAgain", "DUZUZADER\nA11\nset Ｗ 12a\nok\nexpect title \"詳細建具 内片引窓 (A11)\"\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "\n 不正な値が入力されました : \n")) << r.out;
     }},
    {"NRuleShowsItsMessageAndTheSheetAgain", "DUZUZADER\nE5\nset Ｌ1 60\nset Ｌ2 60\nok\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "\n Ｎ＞＝Ｌ１＋Ｌ２になるように設定してください : \n")) << r.out;
     }},
    {"CancelledPlacementLeavesThePreviousDetail",
     kStartA11 + kBottomA11 + "ok\n*cancel*\ncancel\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       ExpectDetail(d, *d.Details()[0], "A11", "KEL_FITTING");
       EXPECT_TRUE(Contains(r.out, "\n 基準点を取得できません : Kelvra-VEX\n")) << r.out;
       EXPECT_EQ(d.groups.size(), 2u);
     }},
    {"UndoTakesBackExactlyTheLastDetail",
     kStartA11 + kBottomA11 + "cancel\n" + kStartA11 + kTopA11OnFit2 + "cancel\n_u\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       ExpectDetail(d, *d.Details()[0], "A11", "KEL_FITTING");
       EXPECT_TRUE(d.OnLayer("FIT2").empty());
       // The top wall that the second detail broke is whole again.
       EXPECT_TRUE(HasLine(d, "WALL", 6075, 4075, -75, 4075)) << r.out;
       EXPECT_TRUE(HasLine(d, "WALL", 5925, 3925, 75, 3925));
     }},
    {"WindtlTakesUpperCaseTypesOnly",
     "(windtl \"a11\")\n(windtl \"A11\")\nok\n1000,0\n1500,-200\n1600,200\n\n1500,300\ncancel\n",
     [](const GcadRun& r) {
       ASSERT_EQ(r.drawing.Details().size(), 1u) << r.out;
       // The lower-case call ran nothing and printed nothing but its result.
       EXPECT_TRUE(Contains(r.out, "(windtl \"a11\")\nnil\n")) << r.out;
       EXPECT_TRUE(Contains(r.out, "\nT\n")) << r.out;
     }},
    {"WdtlpathRefusesMissingAndNonStringArguments",
     "(wdtlpath \"/nowhere\")\n(wdtlpath 1 \"/nowhere\")\n(wdtlpath \"/nowhere\" 2)\n" + kStartA11 + kBottomA11 +
         "cancel\n",
     [](const GcadRun& r) {
       // The folders set first still hold: the detail finds its template.
       ASSERT_EQ(r.drawing.Details().size(), 1u) << r.out;
       EXPECT_TRUE(Contains(r.out, "(wdtlpath \"/nowhere\")\nnil\n")) << r.out;
       EXPECT_TRUE(Contains(r.out, "(wdtlpath 1 \"/nowhere\")\nnil\n"));
       EXPECT_TRUE(Contains(r.out, "(wdtlpath \"/nowhere\" 2)\nnil\n"));
     }},
    {"ATemplateFolderThatDoesNotExist",
     "(wdtlpath \"/no/such/folder\" \"@DATA@\")\n" + kStartA11 + "ok\ncancel\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "パラメトリックファイルが存在しません (/no/such/folder\\a11-1.prm)")) << r.out;
     }},
    {"EditRedrawsAtTheStoredPlacementWithTheNewWidth",
     kStartA11 + kBottomA11 + "cancel\nWDTLEDIT\n2000,30\nexpect text Ｗ 1690\nset Ｗ 1200\nok\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       const Group& g = *d.Details()[0];
       ExpectDetail(d, g, "A11", "KEL_FITTING");
       EXPECT_TRUE(Has(d.RecordOf(g), "W0=1200"));
       EXPECT_TRUE(Has(d.RecordOf(g), "PREBASE=1000.000000,0.000000"));
       // The fitting starts where the old one did and is 1200 long; the wall
       // opening of the old, wider detail is closed again.
       double minX = 1e9, maxX = -1e9;
       for (const Entity* e : d.MembersOn(g, "KEL_FITTING"))
         if (e->type == "LINE") {
           minX = std::min({minX, e->start.x, e->end.x});
           maxX = std::max({maxX, e->start.x, e->end.x});
         }
       EXPECT_NEAR(minX, 1500, 1e-6);
       EXPECT_NEAR(maxX, 2700, 1e-6);
       for (const Entity* wall : d.OnLayer("WALL"))
         EXPECT_FALSE(wall->start.y < 80 && wall->start.x > 2800 && wall->start.x < 3300) << wall->handle;
     }},
    {"EditClosedAtOnceKeepsTheDetail", kStartA11 + kBottomA11 + "cancel\nWDTLEDIT\n2000,30\ncancel\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       ASSERT_EQ(d.Details().size(), 1u) << r.out;
       const Group& g = *d.Details()[0];
       ExpectDetail(d, g, "A11", "KEL_FITTING");
       EXPECT_TRUE(Has(d.RecordOf(g), "W0=1690"));
     }},
    {"EditOfANonDetailSaysSo", "WDTLEDIT\n3000,2100\n",
     [](const GcadRun& r) {
       ExpectAsOpened(r.drawing);
       EXPECT_TRUE(Contains(r.out, "オブジェクト情報が存在しません")) << r.out;
     }},
    {"DeleteByWindowJoinsTheWallAndTouchesNothingElse",
     kStartA11 + kBottomA11 + "cancel\nWDTLDEL\n1300,-300\n3400,300\n",
     [](const GcadRun& r) {
       const Drawing& d = r.drawing;
       EXPECT_TRUE(d.OnLayer("KEL_FITTING").empty()) << r.out;
       for (const Entity& e : d.entities) {
         if (e.layer != "AXIS" && e.type == "LINE") {
           EXPECT_FALSE(e.start.x > 1300 && e.start.x < 3400 && e.start.y > -300 && e.start.y < 300 &&
                        e.end.x > 1300 && e.end.x < 3400 && e.end.y > -300 && e.end.y < 300)
               << e.layer << " " << e.handle;
         }
       }
       EXPECT_TRUE(HasLine(d, "WALL", -75, -75, 6075, -75));
       EXPECT_TRUE(HasLine(d, "WALL", 75, 75, 5925, 75));
       EXPECT_EQ(d.OnLayer("WALL").size(), 8u);
       EXPECT_TRUE(HasLine(d, "AXIS", -500, 0, 6500, 0));
       EXPECT_EQ(d.OnLayer("AXIS").size(), 2u);
       EXPECT_EQ(d.OnLayer("OTHER", "CIRCLE").size(), 1u);
     }},
};

INSTANTIATE_TEST_SUITE_P(Runs, DetailCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// At the terminal a point typed while the sheet is still open (meant for the
// base point) is refused with what closes the sheet; the sheet stays open and
// the detail is drawn once it is closed with OK.
TEST_F(DetailRunTest, APointTypedAtTheOpenSheetSaysWhatClosesIt) {
  GcadRun r = GcadAtTerminal(PathLine() + kStartA11 + "1000,0\n" + kBottomA11 + "cancel\n");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(Contains(r.out, "\nerror: \"1000,0\" is no action: the sheet is still open; ok or cancel closes it, "
                              "help lists the actions\n"))
      << r.out;
  EXPECT_FALSE(Contains(r.out, "unknown action")) << r.out;
  ASSERT_TRUE(r.drawing.read);
  std::vector<const Group*> details = r.drawing.Details();
  ASSERT_EQ(details.size(), 1u) << r.out;
  ExpectDetail(r.drawing, *details[0], "A11", "KEL_FITTING");
}

}  // namespace
