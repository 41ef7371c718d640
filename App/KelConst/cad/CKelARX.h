// Root of the host-layer wrappers: plane geometry in x and y, and one angle
// kept in degrees. Points are three doubles x, y, z.
#pragma once

class CKelARX {
 public:
  CKelARX() : m_dAngle(0.0) {}

  // Bearing of p1->p2 in [0, 2*pi), from coordinates cut to 0.001 toward zero.
  double SegmentAngle(const double p1[3], const double p2[3]) const;
  double Distance(const double p1[3], const double p2[3]) const;
  double Distance2D(const double p1[3], const double p2[3]) const;
  // out.z is left as it is.
  void PolarPoint(const double base[3], double dAngle, double dDistance, double out[3]) const;
  // a*x + b*y + c = 0 through p1 and p2; -1 (nothing written) when they are closer than the tolerance.
  int LineCoefficients(const double p1[3], const double p2[3], double dTolerance, double out[3]) const;
  // 1 with the intersection point; 0 for parallel lines, leaving out as it is.
  int IntersectLines(const double p1[3], const double p2[3], const double p3[3], const double p4[3],
                     double out[3]) const;
  double VectorAngle(const double u[3], const double w[3]) const;
  void SetAngle(double dValue) { m_dAngle = dValue; }
  double GetAngleRad() const;

  double m_dAngle;
};

// Cuts a coordinate to three decimals toward zero.
double KelCutToThousandths(double v);
