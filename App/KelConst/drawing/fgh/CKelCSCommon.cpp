/*
 * Forwards the shared comparison to KelObject::Compare.
 */
#include "CKelCSCommon.h"

#include "KelObject.h"

IMPLEMENT_DYNAMIC(CKelCSCommon, CObject)

int CKelCSCommon::Compare(double a, double b) { return KelObject::Compare(a, b); }
