// The shell's special folders. The common and the user's application-data
// folders are settings of the platform: the host program sets them from its
// options and tests set them to temporary folders. Until set, they are the
// first entry of $XDG_DATA_DIRS (or /usr/local/share) and $XDG_DATA_HOME
// (or ~/.local/share).
#pragma once

#include "CString.h"
#include "KelWinError.h"
#include "wintypes.h"

#define CSIDL_APPDATA 0x001a
#define CSIDL_COMMON_APPDATA 0x0023

typedef struct _SECURITY_ATTRIBUTES SECURITY_ATTRIBUTES;

// Sets a folder (CSIDL_APPDATA or CSIDL_COMMON_APPDATA); null restores the
// default. An empty folder makes the query fail.
void KelSetSpecialFolder(int csidl, LPCWSTR path);
CString KelGetSpecialFolder(int csidl);

// Copies the folder into pszPath (MAX_PATH characters). Fails for an unknown
// or empty folder, and for a missing one unless fCreate creates it.
BOOL SHGetSpecialFolderPathW(HWND hwnd, LPWSTR pszPath, int csidl, BOOL fCreate);

// Creates the folder and every missing parent. Answers ERROR_SUCCESS,
// ERROR_ALREADY_EXISTS (the folder exists), ERROR_FILE_EXISTS (a file is in the
// way), ERROR_BAD_PATHNAME (not a full path), or ERROR_PATH_NOT_FOUND /
// ERROR_ACCESS_DENIED when it cannot be created.
int SHCreateDirectoryExW(HWND hwnd, LPCWSTR pszPath, const SECURITY_ATTRIBUTES* psa);
