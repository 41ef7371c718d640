// The user coordinate system: world, turned about z, and conversions of
// positions between it and world coordinates.
#pragma once

#include "CKelARX.h"

class CKelARXUCS : public CKelARX {
 public:
  CKelARXUCS() = default;
  virtual ~CKelARXUCS() = default;

  int SetWorldUcs();
  // Turns the current system about its z axis by the angle in degrees.
  int SetUcsZ(double dAngle);
  bool UcsToWcs(const double ptIn[3], double ptOut[3]);
  bool WcsToUcs(const double ptIn[3], double ptOut[3]);
};
