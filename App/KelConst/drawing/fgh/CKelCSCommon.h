// Root of the F/G/H drawing classes: the wall angle, the mirror sign and the
// user coordinate system the engine draws in.
#pragma once

#include "CKelARXUCS.h"
#include "afx.h"

class CKelCSCommon : public CObject {
  DECLARE_DYNAMIC(CKelCSCommon)

 public:
  CKelCSCommon() = default;
  ~CKelCSCommon() override = default;

  // The whole-unit comparison shared with the A/C/E engine: 1, 0 or -1.
  static int Compare(double a, double b);

  CKelARXUCS m_ucs;
  double m_dWallAngle = 0.0;     // radians
  double m_dWallAngleDeg = 0.0;  // degrees
  int m_nFlip = 1;               // -1 when mirrored
};

// The engine's own angle literals.
const double KELCS_PI = 3.14159265;
const double KELCS_HALF_PI = 1.57079632;
const double KELCS_THREE_HALF_PI = 4.71238898;
const double KELCS_QUARTER_PI = 0.78538163;
