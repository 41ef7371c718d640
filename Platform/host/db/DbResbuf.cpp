/*
 * Implements the result-buffer nodes: allocation and release of whole lists, copies of strings,
 * builders for each value type and a deep copy of a list, with a count of live nodes for tests.
 * DbKindOfCode decides which union member holds a code's value, and release and copy rely on it to
 * know when resval.rstring is a heap string the node owns. Nodes come from calloc and strings from
 * malloc, so both are freed with free in odutRelRb.
 */
#include "DbResbuf.h"

#include <atomic>
#include <cstdlib>
#include <cwchar>

namespace {
// Nodes allocated minus nodes released; atomic, so changes from several threads are not lost.
std::atomic<long> g_liveRb{0};
}

DbValueKind DbKindOfCode(int code) {
  // The RT value codes are checked first, because every code of 5000 or more that is not listed
  // here has no value.
  switch (code) {
    case RTREAL:
    case RTANG:
    case RTORINT:
      return DbValueKind::kReal;
    case RTPOINT:
    case RT3DPOINT:
      return DbValueKind::kPoint;
    case RTSHORT:
      return DbValueKind::kShort;
    case RTSTR:
      return DbValueKind::kString;
    case RTENAME:
    case RTPICKS:
      return DbValueKind::kName;
    case RTLONG:
      return DbValueKind::kLong;
    // Codes -1 and -2 hold entity names.
    case -1:
    case -2:
      return DbValueKind::kName;
    default:
      break;
  }
  // Other codes of 5000 or more and other negative codes, such as RTNONE or RTCAN, carry no value.
  if (code >= 5000) return DbValueKind::kNone;
  if (code < 0) return DbValueKind::kNone;
  // The ranges below follow the group code ranges: 0 to 9 text, 10 to 39 points, 40 to 59 reals,
  // 60 to 79 shorts. Example: 62 gives kShort; 80 to 89 fall through to kNone.
  if (code <= 9) return DbValueKind::kString;
  if (code < 40) return DbValueKind::kPoint;
  if (code < 60) return DbValueKind::kReal;
  if (code < 80) return DbValueKind::kShort;
  if (code >= 90 && code <= 99) return DbValueKind::kLong;
  if (code == 100 || code == 101 || code == 102 || code == 105) return DbValueKind::kString;
  if (code >= 110 && code <= 139) return DbValueKind::kPoint;
  if (code >= 140 && code <= 149) return DbValueKind::kReal;
  if (code >= 160 && code <= 169) return DbValueKind::kInt64;
  if (code >= 170 && code <= 179) return DbValueKind::kShort;
  if (code >= 210 && code <= 239) return DbValueKind::kPoint;
  if (code >= 270 && code <= 299) return DbValueKind::kShort;
  if (code >= 300 && code <= 329) return DbValueKind::kString;
  if (code >= 330 && code <= 369) return DbValueKind::kName;
  if (code >= 370 && code <= 389) return DbValueKind::kShort;
  if (code >= 390 && code <= 399) return DbValueKind::kName;
  if (code >= 400 && code <= 409) return DbValueKind::kShort;
  if (code >= 410 && code <= 419) return DbValueKind::kString;
  if (code >= 420 && code <= 429) return DbValueKind::kLong;
  if (code >= 430 && code <= 439) return DbValueKind::kString;
  if (code >= 440 && code <= 459) return DbValueKind::kLong;
  if (code >= 460 && code <= 469) return DbValueKind::kReal;
  if (code >= 470 && code <= 481) return DbValueKind::kString;
  if (code == 999) return DbValueKind::kString;
  if (code >= 1000 && code <= 1009) return DbValueKind::kString;
  if (code >= 1010 && code <= 1039) return DbValueKind::kPoint;
  if (code >= 1040 && code <= 1059) return DbValueKind::kReal;
  if (code >= 1060 && code <= 1070) return DbValueKind::kShort;
  if (code == 1071) return DbValueKind::kLong;
  return DbValueKind::kNone;
}

resbuf* odutNewRb(int code) {
  // calloc zeroes the node, so rbnext is null and the value is zero; a failed allocation aborts,
  // so the result is never null.
  resbuf* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (!rb) std::abort();
  // The code is narrowed to short, as restype holds it.
  rb->restype = static_cast<short>(code);
  ++g_liveRb;
  return rb;
}
resbuf* gcutNewRb(int code) { return odutNewRb(code); }

int odutRelRb(resbuf* rb) {
  while (rb) {
    resbuf* next = rb->rbnext;
    // Only string-kind nodes own rstring; a string node whose rstring is still null is fine, as
    // free does nothing on null.
    if (DbKindOfCode(rb->restype) == DbValueKind::kString) std::free(rb->resval.rstring);
    std::free(rb);
    --g_liveRb;
    rb = next;
  }
  // Always succeeds.
  return RTNORM;
}
int gcutRelRb(resbuf* rb) { return odutRelRb(rb); }

wchar_t* odutNewString(const wchar_t* text) {
  // A null text becomes an empty string.
  if (!text) text = L"";
  // The length counts the terminator, which wmemcpy copies too.
  const size_t n = std::wcslen(text) + 1;
  wchar_t* s = static_cast<wchar_t*>(std::malloc(n * sizeof(wchar_t)));
  if (!s) std::abort();
  std::wmemcpy(s, text, n);
  return s;
}
wchar_t* gcutNewString(const wchar_t* text) { return odutNewString(text); }

void odutDelString(wchar_t*& str) {
  std::free(str);
  // The caller's pointer is cleared, so a second call frees nothing.
  str = nullptr;
}

resbuf* DbNewStringRb(int code, const wchar_t* text) {
  resbuf* rb = odutNewRb(code);
  // odutRelRb frees this copy only when DbKindOfCode(code) is kString, as for code 1 or RTSTR.
  rb->resval.rstring = odutNewString(text);
  return rb;
}
resbuf* DbNewRealRb(int code, double v) {
  resbuf* rb = odutNewRb(code);
  rb->resval.rreal = v;
  return rb;
}
resbuf* DbNewShortRb(int code, short v) {
  resbuf* rb = odutNewRb(code);
  rb->resval.rint = v;
  return rb;
}
resbuf* DbNewLongRb(int code, int32_t v) {
  resbuf* rb = odutNewRb(code);
  rb->resval.rlong = v;
  return rb;
}
resbuf* DbNewPointRb(int code, double x, double y, double z) {
  resbuf* rb = odutNewRb(code);
  rb->resval.rpoint[0] = x;
  rb->resval.rpoint[1] = y;
  rb->resval.rpoint[2] = z;
  return rb;
}
resbuf* DbNewNameRb(int code, const gds_name name) {
  resbuf* rb = odutNewRb(code);
  // Both words of the name are copied.
  rb->resval.rlname[0] = name[0];
  rb->resval.rlname[1] = name[1];
  return rb;
}

resbuf* DbCopyRbList(const resbuf* rb) {
  resbuf* head = nullptr;
  // tail points at the link to fill next, so nodes are appended in order without walking the list
  // again.
  resbuf** tail = &head;
  for (; rb; rb = rb->rbnext) {
    resbuf* c = odutNewRb(rb->restype);
    // The whole union is copied first; for a string the shared pointer is then replaced by its own
    // copy, so either list can be released without touching the other.
    c->resval = rb->resval;
    if (DbKindOfCode(rb->restype) == DbValueKind::kString) c->resval.rstring = odutNewString(rb->resval.rstring);
    *tail = c;
    tail = &c->rbnext;
  }
  // A null list gives null.
  return head;
}

long DbLiveRbCount() { return g_liveRb.load(); }
