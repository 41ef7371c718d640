// Plane geometry of the wrapper root.
#include <gtest/gtest.h>

#include <cmath>

#include "CKelARX.h"
#include "CKelARXObject.h"

namespace {

// Pi is written out to full double precision, so expected bearings such as kPi / 2 match within
// 1e-9 without relying on M_PI, which <cmath> need not define.
const double kPi = 3.141592653589793;

// One row of the bearing table: the direction from p1 to p2 and the angle in radians that
// SegmentAngle must return for it.
struct BearingCase {
  const char* name;
  double p1[3];
  double p2[3];
  double expected;
};

// The rows show that x and y are cut toward zero to thousandths before the angle is taken. In "cut
// toward zero", -0.0019 becomes -0.001, so dx = 0.001 and dy = 0.001, giving pi/4 rather than the
// raw atan2 value. In "cut makes vertical", both x values become 0, so the segment reads as
// vertical. Coincident points give 0. In "huge coordinates", 3e6 in thousandths is 3e9, which is
// past a 32-bit int, yet the bearing is still pi/4.
TEST(CKelARXGeometry, SegmentAngleTable) {
  const BearingCase cases[] = {
      {"x differs below a thousandth", {0, 0, 0}, {0.0009, 5, 0}, kPi / 2},
      {"coincident points", {3, 4, 0}, {3, 4, 0}, 0.0},
      {"straight up", {1, 1, 0}, {1, 9, 0}, kPi / 2},
      {"straight down", {1, 1, 0}, {1, -9, 0}, 3 * kPi / 2},
      {"straight to -x", {5, 2, 0}, {-5, 2, 0}, kPi},
      {"straight to +x", {-5, 2, 0}, {5, 2, 0}, 0.0},
      {"first quadrant", {0, 0, 0}, {1, 1, 0}, kPi / 4},
      {"second quadrant", {0, 0, 0}, {-1, 1, 0}, 3 * kPi / 4},
      {"third quadrant", {0, 0, 0}, {-1, -1, 0}, 5 * kPi / 4},
      {"fourth quadrant", {0, 0, 0}, {1, -1, 0}, 7 * kPi / 4},
      // -0.0019 cuts to -0.001 (toward zero), so the segment is not vertical.
      {"cut toward zero", {-0.0019, 0, 0}, {0, 0.001, 0}, kPi / 4},
      // Both x cut to 0 although they differ: vertical.
      {"cut makes vertical", {0.0004, 0, 0}, {-0.0004, 7, 0}, kPi / 2},
      {"just below 2 pi", {0, 0, 0}, {1000, -0.001, 0}, 2 * kPi - 1e-6},
      {"z ignored", {0, 0, 5}, {0, 1, -5}, kPi / 2},
      // Thousandths beyond a 32-bit integer still give the true bearing.
      {"huge coordinates", {3e6, 3e6, 0}, {4e6, 4e6, 0}, kPi / 4},
  };
  CKelARX arx;
  for (const BearingCase& c : cases) {
    double a = arx.SegmentAngle(c.p1, c.p2);
    // Each result must also lie in [0, 2 pi). That is why a raw atan2 of -1e-6 is expected as 2 pi
    // - 1e-6 and never as a negative angle.
    EXPECT_NEAR(a, c.expected, 1e-9) << c.name;
    EXPECT_GE(a, 0.0) << c.name;
    EXPECT_LT(a, 2 * kPi) << c.name;
  }
}

// The two points differ by 200 in z. Both distances must still give 5 from dx = 3 and dy = 4, so
// both ignore z.
TEST(CKelARXGeometry, DistancesPolarAndAngle) {
  CKelARX arx;
  double a[3] = {1, 2, 100};
  double b[3] = {4, 6, -100};
  EXPECT_DOUBLE_EQ(arx.Distance(a, b), 5.0);
  EXPECT_DOUBLE_EQ(arx.Distance2D(a, b), 5.0);

  // The output z is seeded with 42 to show that PolarPoint writes only x and y. Here (1, 2) plus 3
  // at pi/2 gives (1, 5).
  double out[3] = {9, 9, 42};
  arx.PolarPoint(a, kPi / 2, 3.0, out);
  EXPECT_NEAR(out[0], 1.0, 1e-12);
  EXPECT_NEAR(out[1], 5.0, 1e-12);
  EXPECT_EQ(out[2], 42.0);  // z is not written

  // SetAngle takes degrees and GetAngleRad returns radians: 90 becomes pi/2.
  arx.SetAngle(90.0);
  EXPECT_DOUBLE_EQ(arx.GetAngleRad(), kPi / 2);

  double u[3] = {1, 0, 0};
  double w[3] = {0, 1, 0};
  EXPECT_NEAR(arx.VectorAngle(u, w), kPi / 2, 1e-12);
  // Rounding beyond 1 is clamped instead of giving NaN.
  double u2[3] = {1.0000000001, 0, 0};
  // Exact equality holds because the clamped cosine is exactly 1, and acos(1) is exactly 0.
  EXPECT_EQ(arx.VectorAngle(u2, u), 0.0);
  double v[3] = {-1, 0, 0};
  EXPECT_NEAR(arx.VectorAngle(u, v), kPi, 1e-12);
}

TEST(CKelARXGeometry, LineCoefficients) {
  CKelARX arx;
  double p1[3] = {0, 1, 0};
  double p2[3] = {2, 1, 0};
  double abc[3] = {7, 7, 7};
  // A result of 0 means the line through the points was found. Only the two point equations and
  // a^2 + b^2 = 1 are checked, so the sign of (a, b, c) is left open.
  ASSERT_EQ(arx.LineCoefficients(p1, p2, 1e-4, abc), 0);
  // a*x + b*y + c = 0 for both points.
  EXPECT_NEAR(abc[0] * p1[0] + abc[1] * p1[1] + abc[2], 0.0, 1e-12);
  EXPECT_NEAR(abc[0] * p2[0] + abc[1] * p2[1] + abc[2], 0.0, 1e-12);
  EXPECT_NEAR(abc[0] * abc[0] + abc[1] * abc[1], 1.0, 1e-12);

  // The points are 0.00005 apart, which is under the 1e-4 tolerance. LineCoefficients must return
  // -1 and leave the seeded 7s in the output untouched.
  double near[3] = {0.00005, 1, 0};
  double keep[3] = {7, 7, 7};
  EXPECT_EQ(arx.LineCoefficients(p1, near, 1e-4, keep), -1);
  EXPECT_EQ(keep[0], 7.0);
  EXPECT_EQ(keep[2], 7.0);
}

// A result of 1 carries the crossing point in x and y; a result of 0 means no single crossing.
struct IntersectCase {
  const char* name;
  double p1[3], p2[3], p3[3], p4[3];
  int result;
  double x, y;
};

// The lines are infinite, not segments: "beyond the segments" meets at (10, 10). Parallel,
// anti-parallel, collinear and zero-length inputs give 0. So do near-parallel lines whose slopes
// differ by 5e-8.
TEST(CKelARXGeometry, IntersectLinesTable) {
  const IntersectCase cases[] = {
      {"crossing axes", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 1, 0, 0},
      {"beyond the segments", {0, 0, 0}, {1, 1, 0}, {10, 0, 0}, {10, 1, 0}, 1, 10, 10},
      {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, 0, 0},
      {"anti-parallel", {0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {-5, 1, 0}, 0, 0, 0},
      {"collinear", {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, 0, 0, 0},
      {"nearly parallel", {0, 0, 0}, {1000, 0, 0}, {0, 1, 0}, {1000, 1.00005, 0}, 0, 0, 0},
      {"degenerate first line", {1, 1, 0}, {1, 1, 0}, {0, -1, 0}, {0, 1, 0}, 0, 0, 0},
  };
  CKelARX arx;
  for (const IntersectCase& c : cases) {
    // The output is seeded with -7 so the test can show a failed call writes nothing, while a
    // success sets z to 0.
    double out[3] = {-7, -7, -7};
    EXPECT_EQ(arx.IntersectLines(c.p1, c.p2, c.p3, c.p4, out), c.result) << c.name;
    if (c.result == 1) {
      EXPECT_NEAR(out[0], c.x, 1e-9) << c.name;
      EXPECT_NEAR(out[1], c.y, 1e-9) << c.name;
      EXPECT_EQ(out[2], 0.0) << c.name;
    } else {
      EXPECT_EQ(out[0], -7.0) << c.name;
      EXPECT_EQ(out[1], -7.0) << c.name;
      EXPECT_EQ(out[2], -7.0) << c.name;
    }
  }
}

// CompareTol returns 0 for a difference under 1e-4, 1 when a is larger and -1 when a is smaller.
// For example, 1.0002 against 1.0 gives 1.
TEST(CKelARXGeometry, CompareTolTable) {
  struct {
    double a, b;
    int expected;
  } cases[] = {
      {1.0, 1.0, 0},     {1.00005, 1.0, 0}, {0.99995, 1.0, 0}, {1.0002, 1.0, 1},
      {0.9998, 1.0, -1}, {-5.0, -5.0, 0},   {1e6, 0.0, 1},
  };
  CKelARXObject obj;
  for (const auto& c : cases) EXPECT_EQ(obj.CompareTol(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  // Exactly on the edge of the band.
  double b = 1.0;
  // A difference of exactly 1e-4 either way returns -2. A caller that checks only 0, 1 and -1
  // would match none of them.
  EXPECT_EQ(obj.CompareTol(b + 1e-4, b), -2);
  EXPECT_EQ(obj.CompareTol(b - 1e-4, b), -2);
}

}  // namespace
