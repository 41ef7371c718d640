// Points and vectors of the geometry library, in drawing units (world
// coordinates unless a caller says otherwise). Point equality uses an
// absolute tolerance, by default OdGeContext::gTol (1e-10).
#pragma once

#include <cmath>

class OdGeTol {
 public:
  // One value sets both tolerances; the setters can change them separately afterwards.
  explicit OdGeTol(double t = 1e-10) : m_eqPoint(t), m_eqVector(t) {}
  double equalPoint() const { return m_eqPoint; }
  double equalVector() const { return m_eqVector; }
  void setEqualPoint(double t) { m_eqPoint = t; }
  void setEqualVector(double t) { m_eqVector = t; }

 private:
  double m_eqPoint;
  double m_eqVector;
};

namespace OdGeContext {
// The global tolerance of point comparisons.
extern OdGeTol gTol;
}  // namespace OdGeContext

class OdGeVector3d {
 public:
  double x = 0.0, y = 0.0, z = 0.0;
  OdGeVector3d() = default;
  OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  static const OdGeVector3d kXAxis, kYAxis, kZAxis;

  // Euclidean length. isEqualTo compares the length of the difference with the vector tolerance,
  // so (1,0,0) and (1,0,1e-11) differ by 1e-11 and count as equal.
  double length() const { return std::sqrt(x * x + y * y + z * z); }
  OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const {
    return (*this - v).length() <= tol.equalVector();
  }
};

class OdGePoint3d {
 public:
  double x = 0.0, y = 0.0, z = 0.0;
  OdGePoint3d() = default;
  OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  static const OdGePoint3d kOrigin;

  OdGePoint3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }
  double distanceTo(const OdGePoint3d& p) const {
    const double dx = x - p.x, dy = y - p.y, dz = z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  // Equal when no farther apart than the tolerance.
  bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::gTol) const {
    // The tolerance is absolute, not relative: with the default 1e-10, two points 1e-9 apart are
    // unequal however large their coordinates. A NaN coordinate makes the distance NaN, so the
    // comparison is false.
    return distanceTo(p) <= tol.equalPoint();
  }
  OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  // Point minus point gives the vector from p to this point; a point plus or minus a vector gives
  // a point.
  OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  // Both equality operators go through the tolerance, so == is not transitive: a==b and b==c can
  // hold while a!=c.
  bool operator==(const OdGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const OdGePoint3d& p) const { return !isEqualTo(p); }
  // Any index other than 0 or 1 reads z; for example, 5 gives z. The non-const form likewise
  // returns a reference to z.
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
};
