/*
 * Thin wrappers: the UCS changes run host commands and return their result, and the conversions
 * report whether the host answered RTNORM.
 */
#include "CKelARXUCS.h"

#include "gchost.h"

int CKelARXUCS::SetWorldUcs() { return gcedCommand(RTSTR, L"_ucs", RTSTR, L"w", 0); }

int CKelARXUCS::SetUcsZ(double dAngle) { return gcedCommand(RTSTR, L"_ucs", RTSTR, L"z", RTREAL, dAngle, 0); }

bool CKelARXUCS::UcsToWcs(const double ptIn[3], double ptOut[3]) { return gcdbUcs2Wcs(ptIn, ptOut, 0) == RTNORM; }

bool CKelARXUCS::WcsToUcs(const double ptIn[3], double ptOut[3]) { return gcdbWcs2Ucs(ptIn, ptOut, 0) == RTNORM; }
