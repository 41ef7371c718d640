// The current user coordinate system, kept in the database's state (and
// journalled) as an origin and two world axes.
#pragma once

#include "OdGePoint3d.h"

struct DbUcs {
  OdGePoint3d origin;
  OdGeVector3d xAxis{1.0, 0.0, 0.0};
  OdGeVector3d yAxis{0.0, 1.0, 0.0};

  bool isWorld() const;
  // The UCS turned about its own z axis by angle (radians, counter-clockwise).
  DbUcs rotatedZ(double angle) const;
  // Positions (not displacements) between UCS and world coordinates.
  OdGePoint3d toWorld(const OdGePoint3d& ucsPoint) const;
  OdGePoint3d fromWorld(const OdGePoint3d& worldPoint) const;
  bool operator==(const DbUcs& o) const;
};
