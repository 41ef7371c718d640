#include "KelFolders.h"

CString g_strPrmDir;
CString g_strDataDir;
CString g_strModuleDir;
