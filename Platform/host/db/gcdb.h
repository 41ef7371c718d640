// Host functions over the drawing database (working database). Entity names
// are valid while the working database stays the same; lists handed out are
// the caller's to release (odutRelRb).
#pragma once

#include "DbResbuf.h"

// The data list of an object: (-1 name)(0 type)(5 handle), then its group
// links (330), in the order it joined them, before its owner (330), then the
// layer (8) and the rest. Null for an erased or unknown object.
resbuf* gcdbEntGet(const gds_name ent);
// As gcdbEntGet, followed by (-3) and the extended data of the applications
// named in apps (strings; "*" = all).
resbuf* gcdbEntGetX(const gds_name ent, const resbuf* apps);
// The last entity of model space that is not erased. RTNORM or RTERROR.
int gcdbEntLast(gds_name result);
int gcdbNamedObjDict(gds_name result);
// The data list of the object stored under sym in the dictionary, or null.
resbuf* gcdbDictSearch(const gds_name dict, const wchar_t* sym, int setnext = 0);
// Registers an application. RTNORM, also when it already is; RTERROR for an
// empty or invalid name or no working database.
int gcdbRegApp(const wchar_t* appname);
// The object of a hexadecimal handle text. RTNORM or RTERROR.
int gcdbHandEnt(const wchar_t* handle, gds_name result);
