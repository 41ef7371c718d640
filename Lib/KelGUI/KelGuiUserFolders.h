// The two application-data folders of the process and the mapping of a
// folder below the common one to the same place below the user's own.
#pragma once

#include "afx.h"

// Common and user application-data folders; empty when they cannot be had.
extern wchar_t g_szCommonAppData[MAX_PATH];
extern wchar_t g_szUserAppData[MAX_PATH];

// Fills both folders (creating them when missing).
void InitSpecialFolders();
// The per-user counterpart of a folder that lies below (or is) the common
// folder, created when missing; any other folder is returned unchanged.
CString RedirectToUserAppData(CString strPath);
