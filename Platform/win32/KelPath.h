// Windows-style paths on this system: "\\" and "/" both separate, and the
// disk sees "/". A file name built from an empty folder ("\\name" or "/name"
// with nothing before the separator) is never touched: such paths map to an
// empty native path, which every file function treats as missing.
#pragma once

#include <string>

#include "wintypes.h"

// The native (UTF-8, "/"-separated) path, or "" when the path must not be used.
std::string KelNativePath(LPCWSTR path);

// True when the path is a file name under an empty folder ("\\x", "/x").
bool KelIsEmptyFolderPath(LPCWSTR path);
