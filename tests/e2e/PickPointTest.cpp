// The point the README gives for picking a detail with WDTLEDIT, worked out
// from what was typed to place it (the base point, the distance, the wall,
// W or H) and never from the drawing, hits the detail for every family: a
// session piped to gcad draws one detail into the example plan, picks it
// there, sets a new width (height) and closes the sheet; the drawing it
// saves holds the detail once, redrawn with the new value.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "GcadPlanRun.h"
#include "KelTempDir.h"

namespace {

using namespace kelrun;
namespace fs = std::filesystem;

// A wall of the example plan as the main job places a family in it: the
// base point on the wall line the fitting faces, the direction along the
// wall towards the opening, the direction from that line into the wall,
// the wall's thickness, the distance Enter proposes (level with the first
// corner) and the placement lines typed after the sheet.
struct Wall {
  double baseX, baseY;
  double alongX, alongY;
  double inX, inY;
  double thickness;
  double distance;
  const char* placement;
};

const double kCos30 = std::sqrt(3.0) / 2;

const Wall kBare = {1000, 0, 1, 0, 0, -1, 200, 500, "1000,0\n1500,100\n1600,-300\n\n1000,500\n"};
const Wall kFinishedOnOneFace = {1000, 3000, 1, 0, 0, -1, 220, 500, "1000,3000\n1500,3100\n1600,2700\n\n1000,3500\n"};
const Wall kFinishedOnBoth = {1000, 6000, 1, 0, 0, -1, 240, 500, "1000,6000\n1500,6100\n1600,5700\n\n1000,6500\n"};
const Wall kBareUp = {9000, 0, 1, 0, 0, -1, 200, 500, "9000,0\n9500,100\n9600,-300\n\n9000,500\n"};
const Wall kBareDown = {9000, -200, -1, 0, 0, 1, 200, 500, "9000,-200\n8500,100\n8400,-300\n\n9000,-700\n"};
const Wall kAt30 = {7794.23, 13500, -kCos30, -0.5, 0.5, -kCos30, 200, 100,
                    "7794.23,13500\n7657.63,13536.6\n7771.02,13140.19\n\n7544.23,13933.01\n"};

struct PickCase {
  const char* type;
  bool turned;        // 上下反転 ticked on the sheet
  const char* field;  // Ｗ or Ｈ
  const char* key;    // its record key
  int length, edited;
  const Wall* wall;
};

// One type of each family (E10, F7 and H5 as drawn from templates, E25 and
// H11 drawn by code), and F, G and H turned the other way round, which
// swaps the ends of their opening.
const PickCase kCases[] = {
    {"A11", false, "Ｗ", "W0", 1200, 900, &kBare},
    {"C11", false, "Ｗ", "W0", 1500, 1200, &kFinishedOnOneFace},
    {"E10", false, "Ｗ", "W0", 800, 900, &kFinishedOnBoth},
    {"E25", false, "Ｗ", "W0", 800, 900, &kFinishedOnBoth},
    {"F7", false, "Ｈ", "H0", 1000, 1200, &kBareUp},
    {"F14", true, "Ｈ", "H0", 1000, 1200, &kBareUp},
    {"G3", false, "Ｈ", "H0", 1000, 1200, &kBareDown},
    {"G1", true, "Ｈ", "H0", 1000, 1200, &kBareDown},
    {"H5", false, "Ｈ", "H0", 1800, 2000, &kAt30},
    {"H11", false, "Ｈ", "H0", 1800, 2000, &kAt30},
    {"H1", true, "Ｈ", "H0", 1800, 2000, &kAt30},
};

// A failing row names its type rather than its bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.type << (c.turned ? " turned" : ""); }

std::string PointText(double x, double y) {
  std::ostringstream s;
  s.precision(10);
  s << x << "," << y;
  return s.str();
}

// The README's rule: types A and H at the far end of the opening (the
// distance plus W or H from the base point) in the middle of the wall; C,
// E, F and G where it starts, on the wall line the fitting faces. Turned
// the other way round, F, G and H take the other end.
std::string ReadmePoint(const PickCase& c) {
  const Wall& w = *c.wall;
  const bool middle = c.type[0] == 'A' || c.type[0] == 'H';
  double along = w.distance, in = 0;
  if (middle != c.turned) along += c.length;
  if (middle) in = w.thickness / 2;
  return PointText(w.baseX + along * w.alongX + in * w.inX, w.baseY + along * w.alongY + in * w.inY);
}

class PickPoint : public ::testing::TestWithParam<PickCase> {
 protected:
  KelTempDir m_dir;
};

TEST_P(PickPoint, OpensTheDetailItWasPlacedFor) {
  const PickCase& c = GetParam();
  fs::create_directories(m_dir / "data");
  fs::copy_file(std::string(KEL_TEST_SOURCE_DIR) + "/examples/data/DUZUZADER.DAT", m_dir / "data/DUZUZADER.DAT");
  const std::string set = std::string("set ") + c.field + " ";
  const std::string session = "(wdtlpath \"" + std::string(KEL_E2E_TEMPLATES) + "\" \"" + (m_dir / "data") +
                              "\")\nDUZUZADER\n" + c.type + "\n" + (c.turned ? "click 上下反転\n" : "") + set +
                              std::to_string(c.length) + "\nok\n" + c.wall->placement + "cancel\nWDTLEDIT\n" +
                              ReadmePoint(c) + "\n" + set + std::to_string(c.edited) + "\nok\n";
  GcadRun r = RunGcad(m_dir.Path().string(), session, std::string(KEL_TEST_SOURCE_DIR) + "/examples/walls.dxf", true);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_FALSE(Contains(r.out, "建具が選択されませんでした")) << "picked at " << ReadmePoint(c) << "\n" << r.out;
  EXPECT_FALSE(Contains(r.out, "オブジェクト情報が存在しません")) << "picked at " << ReadmePoint(c) << "\n" << r.out;
  const Group* g = OnlyDetail(r.drawing, c.type, r.out);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(Has(r.drawing.RecordOf(*g), std::string(c.key) + "=" + std::to_string(c.edited)))
      << "picked at " << ReadmePoint(c) << "\n"
      << r.out;
}

INSTANTIATE_TEST_SUITE_P(ExamplePlan, PickPoint, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PickCase>& info) {
                           return std::string(info.param.type) + (info.param.turned ? "_turned" : "");
                         });

}  // namespace
