// The controller of types A, C and E drawing details into small wall
// drawings through our host, checked on the drawing it leaves.
#include <algorithm>
#include <string>

#include "DrawFixture.h"

namespace {

// A wall 150 thick along x from 0 to 5000; the window crosses both faces
// right of the base point. Below: the direction point lies under the wall.
const Answers kBelow = {{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, -100}};
const Answers kAbove = {{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, 300}};

bool Same(const DrawFixture::Entity& a, const DrawFixture::Entity& b, double tol = 1e-6) {
  if (a.kind != b.kind || a.layer != b.layer || a.linetype != b.linetype) return false;
  for (int i = 0; i < 4; ++i)
    if (std::fabs(a.a[i] - b.a[i]) > tol) return false;
  for (int i = 0; i < 2; ++i) {
    double d = std::fmod(std::fabs(a.b[i] - b.b[i]), 360.0);
    if (std::min(d, 360.0 - d) > 1e-6) return false;
  }
  return true;
}

bool Holds(const std::vector<DrawFixture::Entity>& all, const DrawFixture::Entity& e) {
  return std::any_of(all.begin(), all.end(), [&](const DrawFixture::Entity& x) { return Same(x, e); });
}

DrawFixture::Entity L(const wchar_t* layer, double x1, double y1, double x2, double y2,
                      const wchar_t* linetype = L"ByLayer") {
  DrawFixture::Entity e{};
  e.kind = L"LINE";
  e.layer = layer;
  e.linetype = linetype;
  e.a[0] = x1;
  e.a[1] = y1;
  e.a[2] = x2;
  e.a[3] = y2;
  return e;
}

DrawFixture::Entity A(const wchar_t* layer, double cx, double cy, double r, double s, double t) {
  DrawFixture::Entity e{};
  e.kind = L"ARC";
  e.layer = layer;
  e.linetype = L"ByLayer";
  e.a[0] = cx;
  e.a[1] = cy;
  e.a[2] = r;
  e.b[0] = s;
  e.b[1] = t;
  return e;
}

// Turns an expected entity by deg about the origin.
DrawFixture::Entity Turned(DrawFixture::Entity e, double deg) {
  const double r = deg * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
  auto turn = [&](double& x, double& y) {
    const double nx = x * c - y * s, ny = x * s + y * c;
    x = nx;
    y = ny;
  };
  turn(e.a[0], e.a[1]);
  if (e.kind == L"LINE") turn(e.a[2], e.a[3]);
  if (e.kind == L"ARC") {
    e.b[0] += deg;
    e.b[1] += deg;
  }
  return e;
}

Answers TurnedAnswers(Answers a, double deg) {
  const double r = deg * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
  for (double* p : {a.base, a.corner1, a.corner2, a.direction}) {
    const double x = p[0] * c - p[1] * s, y = p[0] * s + p[1] * c;
    p[0] = x;
    p[1] = y;
  }
  return a;
}

// The fitting of the test template (its touching collinear lines merged by
// the recompute), as it lies with the wall along x: with
// the direction point below the wall it is turned half round about its
// origin (3000, 100) on the lower face; from above it lies as drawn from
// (2000, 50) on the upper face.
std::vector<DrawFixture::Entity> FittingBelow() {
  return {L(L"FIT", 3000, 100, 2000, 100),
          L(L"FR1", 3000, 100, 3000, 0),         L(L"FR1", 2000, 100, 2000, -100),
          L(L"FR2", 3000, 0, 2000, 0, L"HIDDEN"), L(L"0", 3000, 50, 2000, 50),
          A(L"FR1", 2000, 0, 100, 270, 360)};
}
std::vector<DrawFixture::Entity> FittingAbove() {
  return {L(L"FIT", 2000, 50, 3000, 50),
          L(L"FR1", 2000, 50, 2000, 150),         L(L"FR1", 3000, 50, 3000, 250),
          L(L"FR2", 2000, 150, 3000, 150, L"HIDDEN"), L(L"0", 2000, 100, 3000, 100),
          A(L"FR1", 3000, 150, 100, 90, 180)};
}

class WallTurnTest : public DrawFixture, public ::testing::WithParamInterface<std::tuple<double, bool, bool>> {};

// The fitting sits on the face nearest the direction point, turned half
// round when that face is the lower one, along walls at 0 and 30 degrees and
// with wall lines drawn either way.
TEST_P(WallTurnTest, FittingOnNearFace) {
  const double deg = std::get<0>(GetParam());
  const bool below = std::get<1>(GetParam());
  const bool reversed = std::get<2>(GetParam());
  auto wall = [&](double y) {
    Entity e = Turned(L(L"WALL", reversed ? 5000 : 0, y, reversed ? 0 : 5000, y), deg);
    AddLine(e.a[0], e.a[1], e.a[2], e.a[3], L"WALL");
  };
  wall(0);
  wall(150);

  ASSERT_TRUE(DrawOne(TurnedAnswers(below ? kBelow : kAbove, deg))) << Rec().Transcript().ToUtf8();

  const std::vector<Entity> drawn = Describe(Members(GroupNamed(m_ctrl->m_strGroupName)));
  for (const Entity& e : below ? FittingBelow() : FittingAbove())
    EXPECT_TRUE(Holds(drawn, Turned(e, deg))) << e.kind.ToUtf8() << " " << e.layer.ToUtf8() << " " << e.a[0] << ","
                                              << e.a[1];
  EXPECT_EQ(g_bWallsAscending, below ? 1 : 0);
  EXPECT_NEAR(m_ctrl->m_frame.m_dWallAngle, deg * 3.1415926535 / 180.0, 1e-9);
  EXPECT_NEAR(m_ctrl->m_frame.m_dWallThickness, 150.0, 1e-9);
  EXPECT_TRUE(UcsIsWorld());
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTurnTest,
                         ::testing::Combine(::testing::Values(0.0, 30.0), ::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<WallTurnTest::ParamType>& info) {
                           return "wall" + std::to_string(static_cast<int>(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) ? "_below" : "_above") +
                                  (std::get<2>(info.param) ? "_drawn_backwards" : "_drawn_forwards");
                         });

TEST_F(DrawFixture, OneNamedGroupAndNoTemporaryGroups) {
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  ASSERT_TRUE(DrawOne(kBelow));

  const CString name = m_ctrl->m_strGroupName;
  ASSERT_FALSE(name.IsEmpty());
  const OdDbObjectId group = GroupNamed(name);
  ASSERT_FALSE(group.isNull());
  OdDbGroup* g = nullptr;
  ASSERT_EQ(oddbOpenObject(g, group, OdDb::kForRead), eOk);
  EXPECT_EQ(g->description(), name);
  g->close();
  EXPECT_TRUE(GroupNamed(L"KEL_FIT").isNull());
  EXPECT_TRUE(GroupNamed(L"KEL_FRAME").isNull());

  // The name is the handle text of the frame's temporary group, which keeps
  // its description.
  bool found = false;
  OdDbObjectId frameGroup = db()->getOdDbObjectId(OdDbHandle(static_cast<LPCWSTR>(name)));
  OdDbGroup* frame = nullptr;
  if (oddbOpenObject(frame, frameGroup, OdDb::kForRead) == eOk && frame) {
    found = frame->description() == CString(L"Kelvra-VEX5");
    frame->close();
  }
  EXPECT_TRUE(found);

  // Every fitting entity is in the group once, with the marker.
  const std::vector<OdDbObjectId> members = Members(group);
  const std::vector<Entity> drawn = Describe(members);
  for (const Entity& e : FittingBelow()) EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [&](const Entity& x) {
                                                     return Same(x, e);
                                                   }),
                                                   1);
  for (OdDbObjectId id : members) EXPECT_EQ(XData(id, L"KELVRA"), Strings({L"1001:KELVRA", L"1000:TORVASK"}));
  EXPECT_TRUE(UcsIsWorld());
}

}  // namespace
