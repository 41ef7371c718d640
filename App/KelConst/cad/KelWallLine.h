// One picked wall line: a LINE's start (item 10), end (item 11) and layer.
#pragma once

#include <cwchar>

struct KelWallLine {
  double ptStart[3];
  double ptEnd[3];
  wchar_t szLayer[256];
};

// A pick accepts at most this many objects; a larger selection counts as empty.
const int KEL_PICK_MAX = 255;
