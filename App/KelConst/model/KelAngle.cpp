/*
 * Keeps one angle in degrees, converts to and from radians on Set and Get, and serializes the
 * degree value. Set(KEL_PI, ANGLE_RADIANS) stores 180.
 */
#include "KelAngle.h"

#include "KelGeometry.h"

IMPLEMENT_SERIAL(KelAngle, CObject, 0)

void KelAngle::Set(double value, KelAngleUnit unit) { m_degrees = unit == ANGLE_RADIANS ? 180 * value / KEL_PI : value; }

double KelAngle::Get(KelAngleUnit unit) const { return unit == ANGLE_RADIANS ? m_degrees / 180 * KEL_PI : m_degrees; }

void KelAngle::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_degrees;
  else
    ar >> m_degrees;
}
