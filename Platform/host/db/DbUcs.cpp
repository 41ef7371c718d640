/*
 * Rotates, compares and converts points through a UCS given by an origin and two world axes, with
 * the third axis taken as their cross product.
 */
#include "DbUcs.h"

#include <cmath>

bool DbUcs::isWorld() const {
  // The comparison with the default origin and axes is exact, so an axis that is off only by
  // rounding does not count as world.
  return origin.x == 0.0 && origin.y == 0.0 && origin.z == 0.0 && xAxis.x == 1.0 && xAxis.y == 0.0 && xAxis.z == 0.0 &&
         yAxis.x == 0.0 && yAxis.y == 1.0 && yAxis.z == 0.0;
}

DbUcs DbUcs::rotatedZ(double angle) const {
  const double c = std::cos(angle), s = std::sin(angle);
  DbUcs u = *this;
  // An angle of π/2 turns the x axis onto the old y axis and the y axis onto the old negative x
  // axis.
  u.xAxis = xAxis * c + yAxis * s;
  u.yAxis = yAxis * c - xAxis * s;
  return u;
}

OdGePoint3d DbUcs::toWorld(const OdGePoint3d& p) const {
  const OdGeVector3d z(xAxis.y * yAxis.z - xAxis.z * yAxis.y, xAxis.z * yAxis.x - xAxis.x * yAxis.z,
                       xAxis.x * yAxis.y - xAxis.y * yAxis.x);
  return origin + xAxis * p.x + yAxis * p.y + z * p.z;
}

OdGePoint3d DbUcs::fromWorld(const OdGePoint3d& w) const {
  const OdGeVector3d d = w - origin;
  const OdGeVector3d z(xAxis.y * yAxis.z - xAxis.z * yAxis.y, xAxis.z * yAxis.x - xAxis.x * yAxis.z,
                       xAxis.x * yAxis.y - xAxis.y * yAxis.x);
  // These dot products undo toWorld only while both axes are unit length and at right angles.
  return OdGePoint3d(d.dotProduct(xAxis), d.dotProduct(yAxis), d.dotProduct(z));
}

bool DbUcs::operator==(const DbUcs& o) const {
  return origin.x == o.origin.x && origin.y == o.origin.y && origin.z == o.origin.z && xAxis.x == o.xAxis.x &&
         xAxis.y == o.xAxis.y && xAxis.z == o.xAxis.z && yAxis.x == o.yAxis.x && yAxis.y == o.yAxis.y &&
         yAxis.z == o.yAxis.z;
}
