// A point or vector; the plane operations ignore z unless they say otherwise.
#pragma once

#include "afx.h"

class KelCoordinate : public CObject {
  DECLARE_SERIAL(KelCoordinate)

 public:
  KelCoordinate(double x = 0, double y = 0, double z = 0) : m_x(x), m_y(y), m_z(z) {}
  KelCoordinate(const KelCoordinate& o) : CObject(), m_x(o.m_x), m_y(o.m_y), m_z(o.m_z) {}
  KelCoordinate& operator=(const KelCoordinate& o) {
    m_x = o.m_x;
    m_y = o.m_y;
    m_z = o.m_z;
    return *this;
  }

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  double GetZ() const { return m_z; }
  void SetX(double x) { m_x = x; }
  void SetY(double y) { m_y = y; }
  void SetZ(double z) { m_z = z; }
  void Set(double x, double y, double z) {
    m_x = x;
    m_y = y;
    m_z = z;
  }
  KelCoordinate& operator+=(const KelCoordinate& o);
  KelCoordinate& operator-=(const KelCoordinate& o);

  // Within 1e-5 on every component, z included.
  BOOL IsEqual(KelCoordinate other) const;
  // Direction in radians in (-pi, pi], by atan of the slope and exact tests
  // against 0 (not atan2).
  double AngleTo(const KelCoordinate& other) const;
  double DistanceTo(const KelCoordinate& other) const;
  // out's x and y from this point; out's z is left as it was.
  void PolarPoint(double angle, double distance, KelCoordinate& out) const;

  void Serialize(CArchive& ar) override;

 private:
  double m_x, m_y, m_z;
};
