/*
 * Defines the global point and vector tolerance of 1e-10, plus the constant origin and unit axis
 * vectors.
 */
#include "OdGePoint3d.h"

OdGeTol OdGeContext::gTol(1e-10);

const OdGePoint3d OdGePoint3d::kOrigin(0.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kXAxis(1.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kYAxis(0.0, 1.0, 0.0);
const OdGeVector3d OdGeVector3d::kZAxis(0.0, 0.0, 1.0);
