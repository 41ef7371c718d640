// The plug-in's own folder, taken from its module file when it is attached.
#pragma once

#include "KelFolders.h"

// Drive and directory of a module file's path, ending with the separator.
CString KelModuleFolderOf(LPCWSTR pszModulePath);
