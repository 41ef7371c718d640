// Splitting a path into drive ("C:" or nothing), folder (ending with its
// separator), file name and extension (from the last "."), as the C run-time
// does. "\\" and "/" both separate.
#pragma once

#include <stddef.h>

#include "wintypes.h"

typedef int errno_t;

#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

// A part not wanted is passed as a null buffer with size 0. Returns 0, EINVAL
// for a null path or a buffer that does not match its size, or ERANGE when a
// part does not fit (then every buffer is emptied).
errno_t _wsplitpath_s(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* dir, size_t dirSize,
                      wchar_t* fname, size_t fnameSize, wchar_t* ext, size_t extSize);

template <size_t nDrive, size_t nDir, size_t nName, size_t nExt>
errno_t _wsplitpath_s(const wchar_t* path, wchar_t (&drive)[nDrive], wchar_t (&dir)[nDir], wchar_t (&fname)[nName],
                      wchar_t (&ext)[nExt]) {
  return _wsplitpath_s(path, drive, nDrive, dir, nDir, fname, nName, ext, nExt);
}
