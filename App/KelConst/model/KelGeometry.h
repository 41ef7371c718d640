// Constants shared by the template model and plane-geometry helpers. Points
// are given as two consecutive doubles (x, y).
#pragma once

// The model's pi has ten decimals on purpose: results are compared against
// values computed with it.
const double KEL_PI = 3.1415926535;
const double KEL_HALF_PI = 1.57079632675;
const double KEL_POINT_TOL = 1e-5;
const double KEL_PARALLEL_TOL = 1e-4;
const double KEL_MIN_VECTOR = 0.01;

double Distance2D(const double* p, const double* q);
// Angle between two unit vectors; the dot product is clamped to [-1, 1].
double UnitVectorAngle(const double* u, const double* v);
// -1 when p and q are closer than the tolerance; else 0 and out = (a, b, c)
// of a*x + b*y + c = 0 with (a, b) the unit normal.
int LineEquation2D(const double* p, const double* q, double tolerance, double* out);
// 1 and out = (x, y, 0) at the meeting point of the two infinite lines; 0
// when they are parallel or a pair of points is degenerate (out untouched).
int IntersectLines(const double* p1, const double* p2, const double* q1, const double* q2, double* out);
