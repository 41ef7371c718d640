// Every type of the example data drawn alone into the example plan of walls,
// each in a fresh gcad session with the example folders, checked on the
// drawing it saves: one detail, its fitting drawn, its record stored. For
// one type of each family the detail is then edited to a new width (height
// for F, G and H) and deleted with its wall joined back. A few rows draw a
// type mirrored (F, G, H: on the other side) or as coupled windows, which
// take templates of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GcadPlanRun.h"
#include "KelTempDir.h"

namespace {

using namespace kelrun;
namespace fs = std::filesystem;

const std::string kSource = KEL_TEST_SOURCE_DIR;

// The type sections of the example data.
std::vector<std::string> ExampleTypes() {
  std::vector<std::string> out;
  std::ifstream in(kSource + "/examples/data/DUZUZADER.DAT");
  std::string line;
  const std::regex section(R"(\[([ACEFGH][0-9]+)\]\s*)");
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_match(line, m, section)) out.push_back(m[1]);
  return out;
}

// Where each family goes, as the main job places it: base point, the two
// corners of a crossing window over the wall lines, Enter for the proposed
// distance, the side the fitting faces. A in the bare wall, C in the wall
// finished on one face, E on both, F and G in the bare wall, H in the wall
// at 30 degrees.
const std::map<char, std::string> kPlacement = {
    {'A', "1000,0\n1500,100\n1600,-300\n\n1000,500\n"},
    {'C', "1000,3000\n1500,3100\n1600,2700\n\n1000,3500\n"},
    {'E', "1000,6000\n1500,6100\n1600,5700\n\n1000,6500\n"},
    {'F', "9000,0\n9500,100\n9600,-300\n\n9000,500\n"},
    {'G', "9000,-200\n8500,100\n8400,-300\n\n9000,-700\n"},
    {'H', "7794.23,13500\n7657.63,13536.6\n7771.02,13140.19\n\n7544.23,13933.01\n"},
};

// The wall's direction at each family's place.
double WallAngle(char letter) { return letter == 'H' ? 30.0 : 0.0; }

// The types whose detail is also edited and deleted: the field changed,
// its record key and the new value.
struct Edit {
  const char* field;
  const char* key;
  int from, to;
};
const std::map<std::string, Edit> kEdits = {
    {"A16", {"Ｗ", "W0", 1690, 1200}}, {"C14", {"Ｗ", "W0", 1690, 1200}}, {"E2", {"Ｗ", "W0", 800, 900}},
    {"F5", {"Ｈ", "H0", 1170, 900}},   {"G1", {"Ｈ", "H0", 1170, 900}},   {"H3", {"Ｈ", "H0", 2000, 1800}},
};

// Openings drawn by code, with nothing on the fitting layer.
const std::set<std::string> kNothingOnTheFittingLayer = {"E25", "E26", "H11", "H12", "H13"};

class EveryType : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The example folders: the template folder the build made, and a copy
    // of the data, which the dialogs write.
    fs::create_directories(m_dir / "data");
    fs::copy_file(kSource + "/examples/data/DUZUZADER.DAT", m_dir / "data/DUZUZADER.DAT");
  }

  // A run over the drawing given, the folders set first; the drawing it
  // saved is kept as name.dxf. Only the runs that edit are audited by
  // ezdxf: the others write the same kinds of entity.
  GcadRun Run(const std::string& script, const std::string& open, const std::string& name, bool audit) {
    GcadRun r = RunGcad(m_dir.Path().string(),
                        "(wdtlpath \"" + std::string(KEL_E2E_TEMPLATES) + "\" \"" + (m_dir / "data") + "\")\n" + script, open,
                        false, audit ? KEL_E2E_PYTHON : nullptr);
    if (r.code == 0) fs::copy_file(m_dir / "out.dxf", m_dir / name, fs::copy_options::overwrite_existing);
    return r;
  }

  KelTempDir m_dir;
};

const std::string kPlan = kSource + "/examples/walls.dxf";

// The detail's lines on the fitting layer.
std::vector<const Entity*> FittingLines(const Drawing& d, const Group& g) {
  std::vector<const Entity*> out;
  for (const Entity* e : d.MembersOn(g, "KEL_FITTING"))
    if (e->type == "LINE") out.push_back(e);
  return out;
}

// How far the fitting's lines spread along the wall.
double SpreadAlongWall(const std::vector<const Entity*>& lines, double angleDeg) {
  const double c = std::cos(angleDeg * M_PI / 180), s = std::sin(angleDeg * M_PI / 180);
  double lo = 1e300, hi = -1e300;
  for (const Entity* e : lines)
    for (const OdGePoint3d& p : {e->start, e->end}) {
      lo = std::min(lo, p.x * c + p.y * s);
      hi = std::max(hi, p.x * c + p.y * s);
    }
  return hi - lo;
}

// The one detail of a drawing, whole: its group named and described by the
// same handle text, its record, its fitting on the fitting layer (where it
// has one), and no line of no length on any of its layers.
const Group* CheckDetail(const GcadRun& r, const std::string& type) {
  EXPECT_EQ(r.code, 0) << r.out;
  if (r.code != 0) return nullptr;
  EXPECT_TRUE(r.audited || r.auditOut.empty()) << r.auditOut;
  EXPECT_EQ(r.out.find("パラメトリックファイルが存在しません"), std::string::npos) << r.out;
  const Drawing& d = r.drawing;
  const Group* found = OnlyDetail(d, type, r.out);
  if (!found) return nullptr;
  const Group& g = *found;
  for (const std::string& h : g.members) {
    const Entity* e = d.ByHandle(h);
    if (e && e->type == "LINE") {
      EXPECT_GT(e->start.distanceTo(e->end), 1e-6)
          << "a line of no length on " << e->layer << " at " << e->start.x << "," << e->start.y;
    }
  }
  if (kNothingOnTheFittingLayer.count(type)) return &g;
  EXPECT_FALSE(d.MembersOn(g, "KEL_FITTING").empty()) << "no fitting drawn";
  return &g;
}

// A row: the type, or the type and its variant, "A6_mirror" or "A4_2" (two
// coupled windows).
TEST_P(EveryType, DrawsWithTheExampleFolders) {
  const std::string row = GetParam();
  const std::string type = row.substr(0, row.find('_'));
  const std::string variant = row.find('_') == std::string::npos ? "" : row.substr(row.find('_') + 1);
  const char letter = type[0];
  std::string answers, stored;
  if (variant == "mirror") {
    answers = std::string("ACE").find(letter) != std::string::npos ? "click 左右反転\n" : "click 上下反転\n";
    stored = "MIRROR=1";
  } else if (!variant.empty()) {
    answers = "pick 連窓 " + variant + "\n";
    stored = "LWIN=" + variant;
  }
  GcadRun drawn = Run("DUZUZADER\n" + type + "\n" + answers + "ok\n" + kPlacement.at(letter) + "cancel\n", kPlan,
                      "drawn.dxf", kEdits.count(row) > 0);
  const Group* g = CheckDetail(drawn, type);
  if (g && !stored.empty()) {
    EXPECT_TRUE(Has(drawn.drawing.RecordOf(*g), stored)) << drawn.out;
  }
  auto edit = kEdits.find(row);
  if (!g || edit == kEdits.end()) return;
  const Edit& e = edit->second;
  const std::vector<const Entity*> before = FittingLines(drawn.drawing, *g);
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(Has(drawn.drawing.RecordOf(*g), std::string(e.key) + "=" + std::to_string(e.from)));

  // A pick on the detail's longest fitting line opens its sheet; the new
  // width (height) redraws it in place.
  const Entity* longest = *std::max_element(before.begin(), before.end(), [](const Entity* a, const Entity* b) {
    return a->start.distanceTo(a->end) < b->start.distanceTo(b->end);
  });
  const std::string pick = std::to_string((longest->start.x + longest->end.x) / 2) + "," +
                           std::to_string((longest->start.y + longest->end.y) / 2);
  GcadRun edited = Run("WDTLEDIT\n" + pick + "\nexpect text " + e.field + " " + std::to_string(e.from) + "\nset " +
                           e.field + " " + std::to_string(e.to) + "\nok\n",
                       m_dir / "drawn.dxf", "edited.dxf", true);
  const Group* g2 = CheckDetail(edited, type);
  ASSERT_NE(g2, nullptr);
  EXPECT_TRUE(Has(edited.drawing.RecordOf(*g2), std::string(e.key) + "=" + std::to_string(e.to))) << edited.out;
  EXPECT_NEAR(SpreadAlongWall(FittingLines(edited.drawing, *g2), WallAngle(letter)) -
                  SpreadAlongWall(before, WallAngle(letter)),
              e.to - e.from, 1e-3);

  // A window around the fitting and the frame, wide enough for the wall's
  // returns at the opening, deletes the detail; the wall lines it broke are
  // whole again, as in the plan. (The wall's pieces either side of the
  // opening, which reach the plan's edge, stay out of the window; every
  // swing ends on a line of its leaf.)
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const std::string& h : g2->members)
    if (const Entity* m = edited.drawing.ByHandle(h))
      if (m->type == "LINE" && m->layer != "WALL")
        for (const OdGePoint3d& p : {m->start, m->end}) {
          x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
  ASSERT_LT(x0, x1);
  const double margin = 300;
  GcadRun deleted = Run("WDTLDEL\n" + std::to_string(x0 - margin) + "," + std::to_string(y0 - margin) + "\n" +
                            std::to_string(x1 + margin) + "," + std::to_string(y1 + margin) + "\n",
                        m_dir / "edited.dxf", "deleted.dxf", true);
  ASSERT_EQ(deleted.code, 0) << deleted.out;
  EXPECT_TRUE(deleted.audited) << deleted.auditOut;
  EXPECT_TRUE(deleted.drawing.Details().empty()) << deleted.out;
  EXPECT_TRUE(deleted.drawing.OnLayer("KEL_FITTING").empty());
  EXPECT_TRUE(deleted.drawing.OnLayer("KEL_FITTING", "ARC").empty());
  const Drawing plan = ReadDrawing(kPlan);
  const std::vector<const Entity*> walls = deleted.drawing.OnLayer("WALL");
  EXPECT_EQ(walls.size(), plan.OnLayer("WALL").size());
  for (const Entity* w : plan.OnLayer("WALL")) {
    bool whole = false;
    for (const Entity* e : walls)
      whole = whole || (e->start.distanceTo(w->start) < 1e-6 && e->end.distanceTo(w->end) < 1e-6) ||
              (e->start.distanceTo(w->end) < 1e-6 && e->end.distanceTo(w->start) < 1e-6);
    EXPECT_TRUE(whole) << "the wall line from " << w->start.x << "," << w->start.y << " is not whole";
  }
}

INSTANTIATE_TEST_SUITE_P(ExamplePlan, EveryType, ::testing::ValuesIn(ExampleTypes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(ExamplePlanVariants, EveryType,
                         ::testing::Values("A6_mirror", "A16_mirror", "C2_mirror", "E1_mirror", "A4_2", "A30_3", "C6_2",
                                           "F14_3", "F1_mirror", "G1_mirror", "H3_mirror"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
