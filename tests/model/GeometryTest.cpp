// Geometry values and the figure predicates.
#include <gtest/gtest.h>

#include <cmath>

#include "KelGeometry.h"
#include "KelManager.h"

namespace {

TEST(GeometryTest, CoordinateOperations) {
  KelCoordinate o(0, 0, 0);
  // IsEqual accepts a difference of 0.00001 on an axis but not 0.0000101, and it compares z as
  // well: 0.001 in z alone makes the points differ.
  EXPECT_TRUE(o.IsEqual(KelCoordinate(0.00001, 0, 0)));
  EXPECT_FALSE(o.IsEqual(KelCoordinate(0.0000101, 0, 0)));
  EXPECT_FALSE(o.IsEqual(KelCoordinate(0, 0, 0.001)));

  // AngleTo gives radians built on the model's pi, 3.1415926535, which is why exact equality
  // holds; the half turn to (-1,0) is +pi and straight down is -pi/2.
  EXPECT_EQ(o.AngleTo(KelCoordinate(-1, 0, 0)), 3.1415926535);
  EXPECT_EQ(o.AngleTo(KelCoordinate(0, -1, 0)), -1.57079632675);
  EXPECT_EQ(o.AngleTo(KelCoordinate(0, 1, 0)), 1.57079632675);
  EXPECT_EQ(o.AngleTo(o), 0.0);
  // In the left half-plane atan(dy/dx) is shifted by the model's pi: down by it below the x-axis
  // and up by it above.
  EXPECT_EQ(o.AngleTo(KelCoordinate(-1, -1, 0)), std::atan(1.0) - 3.1415926535);
  EXPECT_EQ(o.AngleTo(KelCoordinate(-1, 1, 0)), std::atan(-1.0) + 3.1415926535);
  EXPECT_EQ(o.AngleTo(KelCoordinate(2, 1, 0)), std::atan(0.5));

  // The distance ignores z: (0,0,5) to (3,4,-7) gives the planar 3-4-5 distance, not 13.
  EXPECT_EQ(KelCoordinate(0, 0, 5).DistanceTo(KelCoordinate(3, 4, -7)), 5.0);

  KelCoordinate out(0, 0, 7);
  // At angle 0 and distance 3, x goes from 1 to 4 and y stays 2, while the output keeps its own z
  // of 7 instead of taking 9 from the source.
  KelCoordinate(1, 2, 9).PolarPoint(0, 3, out);
  EXPECT_EQ(out.GetX(), 4.0);
  EXPECT_EQ(out.GetY(), 2.0);
  EXPECT_EQ(out.GetZ(), 7.0);

  KelCoordinate a(1, 2, 3);
  a += KelCoordinate(1, 1, 1);
  a -= KelCoordinate(0, 0, 4);
  // (1,2,3) + (1,1,1) - (0,0,4) = (2,3,0).
  EXPECT_TRUE(a.IsEqual(KelCoordinate(2, 3, 0)));
}

TEST(GeometryTest, AnglesUseTheModelsPi) {
  KelAngle a;
  EXPECT_EQ(a.Get(ANGLE_DEGREES), 0.0);
  // pi/2 in the model's precision converts to 90 degrees within 1e-12.
  a.Set(1.57079632675, ANGLE_RADIANS);
  EXPECT_NEAR(a.Get(ANGLE_DEGREES), 90.0, 1e-12);
  KelAngle half(180);
  EXPECT_EQ(half.Get(ANGLE_RADIANS), 3.1415926535);
  EXPECT_EQ(half.Get(2), 180.0);
  a.Set(45, 2);
  EXPECT_EQ(a.Get(ANGLE_DEGREES), 45.0);
}

TEST(GeometryTest, AttributeCopies) {
  KelFigureAttribute empty, copy(L"2", L"HIDDEN", 3, 4.5);
  // Assigning a default attribute clears the layer, the line type and both values.
  copy = empty;
  EXPECT_TRUE(copy.GetLayer().IsEmpty());
  EXPECT_TRUE(copy.GetLineType().IsEmpty());
  EXPECT_EQ(copy.GetIntValue(), 0);
  EXPECT_EQ(copy.GetRealValue(), 0.0);
}

TEST(GeometryTest, IntersectLines) {
  double p1[2] = {0, 0}, p2[2] = {1, 0}, q1[2] = {0, -1}, q2[2] = {0, 1};
  double out[3] = {9, 9, 9};
  // When the lines cross the result is 1 and out receives x, y and 0; here the x-axis meets the
  // y-axis at the origin.
  EXPECT_EQ(IntersectLines(p1, p2, q1, q2, out), 1);
  EXPECT_NEAR(out[0], 0, 1e-12);
  EXPECT_NEAR(out[1], 0, 1e-12);
  EXPECT_EQ(out[2], 0);

  double r1[2] = {0, 5}, r2[2] = {1, 5}, r3[2] = {1, 5}, r4[2] = {0, 5};
  double keep[3] = {9, 9, 9};
  // Parallel lines give 0, whichever way the second one runs.
  EXPECT_EQ(IntersectLines(p1, p2, r1, r2, keep), 0);
  EXPECT_EQ(IntersectLines(p1, p2, r3, r4, keep), 0);
  double n1[2] = {0, 0}, n2[2] = {0.00005, 0};
  // A first line only 0.00005 long is refused as well, and after these failures keep[0] still
  // holds 9.
  EXPECT_EQ(IntersectLines(n1, n2, q1, q2, keep), 0);
  EXPECT_EQ(keep[0], 9);

  double m1[2] = {0, 0}, m2[2] = {2, 2}, m3[2] = {0, 2}, m4[2] = {2, 0};
  // The diagonals of the 2 by 2 square cross at (1,1).
  EXPECT_EQ(IntersectLines(m1, m2, m3, m4, out), 1);
  EXPECT_NEAR(out[0], 1, 1e-12);
  EXPECT_NEAR(out[1], 1, 1e-12);
}

TEST(GeometryTest, RelationToSegment) {
  KelCoordinate s(0, 0, 0), e(10, 0, 0);
  struct {
    KelCoordinate p;
    KelPointRelation r;
  } cases[] = {
      {KelCoordinate(5, 0, 0), PR_BETWEEN},       {KelCoordinate(-3, 0, 0), PR_BEYOND_START},
      {KelCoordinate(13, 0, 0), PR_BEYOND_END},   {KelCoordinate(5, 1, 0), PR_OFF_LINE},
      {KelCoordinate(10.005, 0, 0), PR_BETWEEN},  {KelCoordinate(0.000005, 0, 0), PR_AT_START},
      {KelCoordinate(10, 0.000005, 0), PR_AT_END},
  };
  // With tolerance 1e-5, a point 0.000005 from the start counts as AT_START and one 0.000005 off
  // the end counts as AT_END.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p.GetX());
    EXPECT_EQ(KelFigureLine::RelationToSegment(c.p, s, e, 1e-5), c.r);
  }
  KelCoordinate tiny(0.000001, 0, 0);
  // When the segment itself is shorter than the tolerance, a point near the start still counts as
  // AT_START, while any other point gives PR_DEGENERATE.
  EXPECT_EQ(KelFigureLine::RelationToSegment(KelCoordinate(0.000005, 0, 0), s, tiny, 1e-5), PR_AT_START);
  EXPECT_EQ(KelFigureLine::RelationToSegment(KelCoordinate(5, 5, 0), s, tiny, 1e-5), PR_DEGENERATE);

  KelFigureArc arc(KelCoordinate(0, 0, 0), 0, 90, 5);
  // Both the centre and the rim point (5,0) at the start angle are expected as PR_OFF_LINE.
  EXPECT_EQ(arc.PointRelation(KelCoordinate(0, 0, 0), 1e-5), PR_OFF_LINE);
  EXPECT_EQ(arc.PointRelation(KelCoordinate(5, 0, 0), 1e-5), PR_OFF_LINE);
}

TEST(GeometryTest, OrientationAndCollinearity) {
  KelFigureLine point(KelCoordinate(1, 1, 0), KelCoordinate(1, 1, 0), 0);
  // A zero-length line reports LO_VERTICAL.
  EXPECT_EQ(point.GetOrientation(), LO_VERTICAL);
  KelFigureLine h1(KelCoordinate(0, 0, 0), KelCoordinate(10, 0, 0), 0), h2(KelCoordinate(20, 0, 0), KelCoordinate(30, 0, 0), 0);
  KelFigureLine slope(KelCoordinate(0, 0, 0), KelCoordinate(10, 10, 0), 0);
  h1.Reset();
  h2.Reset();
  slope.Reset();
  EXPECT_EQ(h1.GetOrientation(), LO_HORIZONTAL);
  EXPECT_EQ(slope.GetOrientation(), LO_OBLIQUE);
  EXPECT_TRUE(h1.IsCollinear(&h2));
  // An oblique line is not collinear even with itself.
  EXPECT_FALSE(slope.IsCollinear(&slope));
  // Orientation from the stored ends, comparison on the current ones.
  h2.OffsetY(1);
  EXPECT_FALSE(h1.IsCollinear(&h2));
}

TEST(GeometryTest, QuadrantThresholds) {
  struct {
    double angle;
    int quadrant;
  } cases[] = {{45, 1}, {90, 1}, {90.00002, 2}, {200, 2}, {270, 2}, {270.00002, 0}, {300, 0}, {-10, 1}};
  for (const auto& c : cases) {
    KelFigureArc arc(KelCoordinate(0, 0, 0), c.angle, c.angle + 90, 1);
    EXPECT_EQ(arc.GetQuadrant(), c.quadrant) << c.angle;
  }
}

TEST(GeometryTest, FigureCopiesAndResets) {
  KelFigureLine partner;
  KelFigureLine line(KelCoordinate(0, 0, 0), KelCoordinate(5, 0, 0), 1);
  line.m_pPartnerStart = &partner;
  line.m_pPartnerEnd = &partner;
  line.SetType(FIGTYPE_LINE);
  KelFigureLine copy;
  copy = line;
  // The copy drops both partner pointers but keeps the type and an IsRadiusLine of 1.
  EXPECT_EQ(copy.m_pPartnerStart, nullptr);
  EXPECT_EQ(copy.m_pPartnerEnd, nullptr);
  EXPECT_EQ(copy.GetType(), FIGTYPE_LINE);
  EXPECT_EQ(copy.IsRadiusLine(), 1);

  KelFigureArc arc(KelCoordinate(0, 0, 0), 90, 180, 5);
  arc.SetPoint(KelCoordinate(0, 5, 0));
  arc.Reset();
  // Reset keeps the point given to SetPoint, and assigning the arc copies that point.
  EXPECT_TRUE(arc.GetPoint().IsEqual(KelCoordinate(0, 5, 0)));
  EXPECT_EQ(arc.GetRadius(), 5.0);
  KelFigureArc arcCopy;
  arcCopy = arc;
  EXPECT_TRUE(arcCopy.GetPoint().IsEqual(KelCoordinate(0, 5, 0)));

  KelFigureDimension d, e;
  d.SetText(L"W");
  d.SetType(7);
  e = d;
  EXPECT_TRUE(e.GetText() == L"W");
  // Assigning a dimension copies its text but not its type, which comes out as 0.
  EXPECT_EQ(e.GetType(), 0);
  EXPECT_FALSE(e.IsNumericText());
  e.SetText(L"");
  // Empty text and 300 count as numeric; W and 1.5 do not, so letters and a decimal point both
  // rule it out.
  EXPECT_TRUE(e.IsNumericText());
  e.SetText(L"1.5");
  EXPECT_FALSE(e.IsNumericText());
  e.SetText(L"300");
  EXPECT_TRUE(e.IsNumericText());
}

TEST(GeometryTest, ArcExtentsUseThreePoints) {
  KelFigureArc arc(KelCoordinate(0, 0, 0), 90, 0, 5);
  arc.SetBasePoint(KelCoordinate(0, 5, 0));
  KelFigureExtents x;
  // The base extents of the quarter circle from 90 to 0 with radius 5 come out as 0 to 5 on both
  // axes.
  arc.GetBaseExtents(x);
  EXPECT_NEAR(x.minX, 0, 1e-9);
  EXPECT_NEAR(x.maxY, 5, 1e-9);
  EXPECT_NEAR(x.maxX, 5, 1e-9);
  EXPECT_NEAR(x.minY, 0, 1e-9);
}

}  // namespace
