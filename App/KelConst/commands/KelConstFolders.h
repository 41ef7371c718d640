// The plug-in's three folders, read by every command. The template and data
// folders are empty until wdtlpath sets them; the module folder is set when
// the module is attached and ends with its separator.
#pragma once

#include "afx.h"

extern CString g_strPrmDir;
extern CString g_strDataDir;
extern CString g_strModuleDir;

// Drive and directory of a module file's path, ending with the separator.
CString KelModuleFolderOf(LPCWSTR pszModulePath);
