// Result buffers: the host's singly linked lists of (code, value) items, used
// for entity data lists, extended data, system variables and command
// arguments. A list obtained from the host is the caller's and is released
// with odutRelRb (gcutRelRb is the same function); it frees the strings too.
#pragma once

#include <cstdint>

#include "wintypes.h"

typedef double gds_real;
typedef gds_real gds_point[3];
// An entity name: the first word identifies the object, the second is 0.
typedef int64_t gds_name[2];
typedef int64_t* gds_namep;
typedef const int64_t* gds_const_namep;

// Host results and value types.
enum {
  RTNONE = 5000,  // Enter at a prompt that allows none
  RTREAL = 5001,
  RTPOINT = 5002,
  RTSHORT = 5003,
  RTANG = 5004,
  RTSTR = 5005,
  RTENAME = 5006,
  RTPICKS = 5007,
  RTORINT = 5008,
  RT3DPOINT = 5009,
  RTLONG = 5010,
  RTVOID = 5014,
  RTLB = 5016,
  RTLE = 5017,
  RTDOTE = 5018,
  RTNIL = 5019,
  RTDXF0 = 5020,
  RTT = 5021,
  RTRESBUF = 5023,
  RTNORM = 5100,
  RTERROR = -5001,
  RTCAN = -5002,
  RTREJ = -5003,
  RTFAIL = -5004,
  RTKWORD = -5005,
};

union gds_u_val {
  gds_real rreal;
  gds_real rpoint[3];
  short rint;
  wchar_t* rstring;
  int64_t rlname[2];
  int32_t rlong;
  int64_t mnInt64;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  gds_u_val resval;
};

// What a code's value is: which member of resval holds it.
enum class DbValueKind { kNone, kString, kPoint, kReal, kShort, kLong, kInt64, kName };
DbValueKind DbKindOfCode(int code);

// A new node of the given code, value zeroed, next null. Never null.
resbuf* odutNewRb(int code);
resbuf* gcutNewRb(int code);
// Releases a whole list (every node after rb too) and the strings it holds.
int odutRelRb(resbuf* rb);
int gcutRelRb(resbuf* rb);
// A heap copy of the text for resval.rstring (released with the node).
wchar_t* odutNewString(const wchar_t* text);
wchar_t* gcutNewString(const wchar_t* text);
// Frees a string handed out by the database (for example a record name).
void odutDelString(wchar_t*& str);

// Builders used by the database and its tests.
resbuf* DbNewStringRb(int code, const wchar_t* text);
resbuf* DbNewRealRb(int code, double v);
resbuf* DbNewShortRb(int code, short v);
resbuf* DbNewLongRb(int code, int32_t v);
resbuf* DbNewPointRb(int code, double x, double y, double z);
resbuf* DbNewNameRb(int code, const gds_name name);
// A copy of a whole list; null for null.
resbuf* DbCopyRbList(const resbuf* rb);
// Number of nodes still allocated (for leak checks in tests).
long DbLiveRbCount();
