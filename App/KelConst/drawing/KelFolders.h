// The plug-in's folder settings: the template folder and the data folder
// (empty until set by the user), and the plug-in's own folder, ending with
// its separator.
#pragma once

#include "afx.h"

extern CString g_strPrmDir;
extern CString g_strDataDir;
extern CString g_strModuleDir;
