// An angle held in degrees.
#pragma once

#include "afx.h"

typedef int KelAngleUnit;
const KelAngleUnit ANGLE_DEGREES = 0;
const KelAngleUnit ANGLE_RADIANS = 1;  // every other unit means degrees

class KelAngle : public CObject {
  DECLARE_SERIAL(KelAngle)

 public:
  KelAngle() : m_degrees(0) {}
  explicit KelAngle(double degrees) : m_degrees(degrees) {}
  // CObject's own copy constructor is private in MFC, so this one builds a fresh base and copies
  // only the degrees; operator= likewise copies the degrees alone.
  KelAngle(const KelAngle& o) : CObject(), m_degrees(o.m_degrees) {}
  KelAngle& operator=(const KelAngle& o) {
    m_degrees = o.m_degrees;
    return *this;
  }

  // The unit argument selects how value is read; Get takes the same kind of code.
  void Set(double value, KelAngleUnit unit);
  double Get(KelAngleUnit unit) const;

  void Serialize(CArchive& ar) override;

 private:
  double m_degrees;
};
