// The current user coordinate system of the working drawing. Prompt points,
// selection points and point arguments of commands are in it; the drawing is
// in world coordinates. Changes are journalled for undo. With no working
// drawing the UCS is the world.
#pragma once

#include "OdGePoint3d.h"

namespace Ucs {
// Angle of the UCS x axis from the world x axis, radians, counter-clockwise.
double Angle();
void SetWorld();
// Turns the current UCS about its own z axis (radians, counter-clockwise).
void RotateZ(double radians);
OdGePoint3d ToWorld(const double* ucsPoint);
OdGePoint3d ToUcs(const OdGePoint3d& worldPoint);
OdGeVector3d VectorToWorld(const double* ucsVector);
}  // namespace Ucs
