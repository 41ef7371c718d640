#include "KelFolders.h"

// Built before the module's attach work runs (it sets g_strModuleDir), whatever
// order the linker gives the other static objects.
CString g_strPrmDir __attribute__((init_priority(101)));
CString g_strDataDir __attribute__((init_priority(101)));
CString g_strModuleDir __attribute__((init_priority(101)));
