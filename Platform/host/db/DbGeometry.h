// Plan geometry helpers shared by the entities (x and y only).
#pragma once

#include <vector>

#include "OdGePoint3d.h"

namespace DbGeom {
const double kPi = 3.14159265358979323846;
double segmentDistance(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& p);
bool pointInBox(const OdGePoint3d& p, const OdGePoint3d& lo, const OdGePoint3d& hi);
bool segmentCrossesBox(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& lo, const OdGePoint3d& hi);
// Normalised angle in [0, 2π).
double normAngle(double a);
// True when angle a lies on the counter-clockwise sweep from start to end.
bool angleOnArc(double a, double start, double end);
OdGePoint3d rotatePoint(const OdGePoint3d& p, const OdGePoint3d& base, double angle);
// Arc (or circle when full) against a box: any part inside or crossing.
bool arcCrossesBox(const OdGePoint3d& c, double r, double start, double end, bool full, const OdGePoint3d& lo,
                   const OdGePoint3d& hi);
// Every coordinate finite (no infinity, no NaN).
inline bool isFinite(const OdGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
void growBox(OdGePoint3d& lo, OdGePoint3d& hi, const OdGePoint3d& p, bool& first);
// A chain of segments through the points (a single point stands for itself).
double chainDistance(const std::vector<OdGePoint3d>& pts, const OdGePoint3d& p);
bool chainCrossesBox(const std::vector<OdGePoint3d>& pts, const OdGePoint3d& lo, const OdGePoint3d& hi);
}  // namespace DbGeom
