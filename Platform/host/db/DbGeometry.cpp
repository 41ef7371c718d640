/*
 * Implements the plan geometry that entities use for picking and window selection: distance from a
 * point to a segment or chain, box tests for points, segments, arcs and chains, angle normalising,
 * rotation about a point and growth of an extents box. Only x and y take part in the tests;
 * rotatePoint keeps z and growBox tracks all three coordinates. Boxes are given by their low and
 * high corners and are closed, so touching counts as crossing.
 */
#include "DbGeometry.h"

#include <algorithm>
#include <cmath>

namespace DbGeom {

double segmentDistance(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // t is where p projects onto ab, as a fraction of its length; a zero-length segment takes t = 0,
  // giving the distance to a. Example: a=(0,0), b=(10,0), p=(15,3) gives t=1.5, clamped to 1, so
  // the distance is hypot(-5,-3), about 5.83.
  double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::max(0.0, std::min(1.0, t));
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

bool pointInBox(const OdGePoint3d& p, const OdGePoint3d& lo, const OdGePoint3d& hi) {
  // Bounds are inclusive: a point on an edge is inside.
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

static bool segmentsIntersect(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  auto cross = [](double ox, double oy, double px, double py, double qx, double qy) {
    return (px - ox) * (qy - oy) - (py - oy) * (qx - ox);
  };
  // d1 and d2 give the side of line cd on which a and b lie; d3 and d4 give the side of line ab
  // for c and d.
  const double d1 = cross(cx, cy, dx, dy, ax, ay), d2 = cross(cx, cy, dx, dy, bx, by);
  const double d3 = cross(ax, ay, bx, by, cx, cy), d4 = cross(ax, ay, bx, by, dx, dy);
  // Strictly opposite signs on both pairs mean a proper crossing in the segments' interiors.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSeg = [](double px, double py, double qx, double qy, double rx, double ry) {
    return std::min(px, qx) <= rx && rx <= std::max(px, qx) && std::min(py, qy) <= ry && ry <= std::max(py, qy);
  };
  // A zero cross product means the point is collinear; the bounding-range check then tells whether
  // it lies on the other segment, so touching and overlapping count as intersecting.
  if (d1 == 0 && onSeg(cx, cy, dx, dy, ax, ay)) return true;
  if (d2 == 0 && onSeg(cx, cy, dx, dy, bx, by)) return true;
  if (d3 == 0 && onSeg(ax, ay, bx, by, cx, cy)) return true;
  if (d4 == 0 && onSeg(ax, ay, bx, by, dx, dy)) return true;
  return false;
}

bool segmentCrossesBox(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& lo, const OdGePoint3d& hi) {
  // An end inside the box also covers a segment wholly inside it, which meets no edge.
  if (pointInBox(a, lo, hi) || pointInBox(b, lo, hi)) return true;
  // Corners are listed in order around the box, so each pair i, (i+1) mod 4 is one of its four
  // edges.
  const double xs[4] = {lo.x, hi.x, hi.x, lo.x}, ys[4] = {lo.y, lo.y, hi.y, hi.y};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    if (segmentsIntersect(a.x, a.y, b.x, b.y, xs[i], ys[i], xs[j], ys[j])) return true;
  }
  return false;
}

double normAngle(double a) {
  a = std::fmod(a, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  // Adding 2π to a tiny negative remainder can round to exactly 2π; resetting it keeps the result
  // in [0, 2π).
  if (a >= 2 * kPi) a = 0.0;
  return a;
}

bool angleOnArc(double a, double start, double end) {
  const double s = normAngle(start);
  double sweep = normAngle(end - start);
  // Equal start and end give a zero sweep, which is taken as the whole circle.
  if (sweep == 0.0) sweep = 2 * kPi;
  const double d = normAngle(a - s);
  // The 1e-12 lets an angle that rounding puts just past the end still count as on the arc.
  return d <= sweep + 1e-12;
}

OdGePoint3d rotatePoint(const OdGePoint3d& p, const OdGePoint3d& base, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = p.x - base.x, dy = p.y - base.y;
  // Rotation is counter-clockwise for positive angles, about base, in plan only.
  return OdGePoint3d(base.x + dx * c - dy * s, base.y + dx * s + dy * c, p.z);
}

bool arcCrossesBox(const OdGePoint3d& c, double r, double start, double end, bool full, const OdGePoint3d& lo,
                   const OdGePoint3d& hi) {
  // An end point inside the box.
  if (!full) {
    // A partial arc's end points; an arc wholly inside the box has both ends inside, so this also
    // catches that case.
    const OdGePoint3d ps(c.x + r * std::cos(start), c.y + r * std::sin(start), 0);
    const OdGePoint3d pe(c.x + r * std::cos(end), c.y + r * std::sin(end), 0);
    if (pointInBox(ps, lo, hi) || pointInBox(pe, lo, hi)) return true;
  }
  // The curve meets an edge of the box.
  auto hits = [&](double x, double y) { return full || angleOnArc(std::atan2(y - c.y, x - c.x), start, end); };
  // Where a vertical edge's line meets the circle: y = c.y ± sqrt(d). Example: c=(0,0), r=5, x=3
  // gives d=16 and y=±4; d < 0 means the line misses the circle.
  for (double x : {lo.x, hi.x}) {
    const double d = r * r - (x - c.x) * (x - c.x);
    if (d < 0) continue;
    for (double sgn : {-1.0, 1.0}) {
      const double y = c.y + sgn * std::sqrt(d);
      if (y >= lo.y && y <= hi.y && hits(x, y)) return true;
    }
  }
  for (double y : {lo.y, hi.y}) {
    const double d = r * r - (y - c.y) * (y - c.y);
    if (d < 0) continue;
    for (double sgn : {-1.0, 1.0}) {
      const double x = c.x + sgn * std::sqrt(d);
      if (x >= lo.x && x <= hi.x && hits(x, y)) return true;
    }
  }
  // A whole circle inside the box.
  if (full) return pointInBox(OdGePoint3d(c.x + r, c.y, 0), lo, hi);
  // Reached only for a partial arc: with neither end inside and no edge met, it lies outside the
  // box.
  return false;
}

// The caller sets first to true before the first point; that point sets both corners and clears
// the flag.
void growBox(OdGePoint3d& lo, OdGePoint3d& hi, const OdGePoint3d& p, bool& first) {
  if (first) {
    lo = hi = p;
    first = false;
    return;
  }
  lo.x = std::min(lo.x, p.x);
  lo.y = std::min(lo.y, p.y);
  lo.z = std::min(lo.z, p.z);
  hi.x = std::max(hi.x, p.x);
  hi.y = std::max(hi.y, p.y);
  hi.z = std::max(hi.z, p.z);
}

double chainDistance(const std::vector<OdGePoint3d>& pts, const OdGePoint3d& p) {
  // A single point is measured directly; with no points the loop is skipped and 1e300 is returned.
  if (pts.size() == 1) return std::hypot(p.x - pts[0].x, p.y - pts[0].y);
  double best = 1e300;
  for (size_t i = 1; i < pts.size(); ++i) best = std::min(best, segmentDistance(pts[i - 1], pts[i], p));
  return best;
}

bool chainCrossesBox(const std::vector<OdGePoint3d>& pts, const OdGePoint3d& lo, const OdGePoint3d& hi) {
  // A single point must lie in the box; with no points the result is false.
  if (pts.size() == 1) return pointInBox(pts[0], lo, hi);
  for (size_t i = 1; i < pts.size(); ++i)
    if (segmentCrossesBox(pts[i - 1], pts[i], lo, hi)) return true;
  return false;
}

}  // namespace DbGeom
