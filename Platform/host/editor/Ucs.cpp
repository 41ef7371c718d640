/*
 * Converts points and vectors between the working database's UCS and world coordinates and changes
 * that UCS, with gcdb entry points writing into caller arrays.
 */
#include "Ucs.h"

#include <cmath>

#include "DbResbuf.h"
#include "OdDbDatabase.h"
#include "gced.h"

namespace {
DbUcs Current() {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  // Without a working database the default DbUcs is used.
  return db ? db->ucs() : DbUcs();
}

void Set(const DbUcs& ucs) {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  // The UCS is written only when it differs from the current one.
  if (db && !(db->ucs() == ucs)) db->setUcs(ucs);
}
}  // namespace

double Ucs::Angle() {
  DbUcs u = Current();
  // The angle of the UCS x axis in world: an axis of (0,1,0) gives pi/2.
  return std::atan2(u.xAxis.y, u.xAxis.x);
}

void Ucs::SetWorld() { Set(DbUcs()); }

void Ucs::RotateZ(double radians) { Set(Current().rotatedZ(radians)); }

OdGePoint3d Ucs::ToWorld(const double* p) { return Current().toWorld(OdGePoint3d(p[0], p[1], p[2])); }

OdGePoint3d Ucs::ToUcs(const OdGePoint3d& p) { return Current().fromWorld(p); }

OdGeVector3d Ucs::VectorToWorld(const double* v) {
  DbUcs u = Current();
  // Subtracting the transformed origin drops the translation, so only the axes act on the vector.
  return u.toWorld(OdGePoint3d(v[0], v[1], v[2])) - u.toWorld(OdGePoint3d::kOrigin);
}

int gcdbUcs2Wcs(const double* from, double* to, int displacement) {
  if (!from || !to) return RTERROR;
  OdGePoint3d w;
  if (displacement) {
    OdGeVector3d v = Ucs::VectorToWorld(from);
    w.set(v.x, v.y, v.z);
  } else {
    w = Ucs::ToWorld(from);
  }
  to[0] = w.x;
  to[1] = w.y;
  to[2] = w.z;
  return RTNORM;
}

int gcdbWcs2Ucs(const double* from, double* to, int displacement) {
  if (!from || !to) return RTERROR;
  DbUcs u = Current();
  OdGePoint3d p = u.fromWorld(OdGePoint3d(from[0], from[1], from[2]));
  if (displacement) {
    // For a displacement the image of the world origin is subtracted the same way.
    OdGePoint3d o = u.fromWorld(OdGePoint3d::kOrigin);
    p.set(p.x - o.x, p.y - o.y, p.z - o.z);
  }
  to[0] = p.x;
  to[1] = p.y;
  to[2] = p.z;
  return RTNORM;
}
