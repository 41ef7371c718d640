// Finding and copying files by Windows-style names ("\\" or "/").
#pragma once

#include "wintypes.h"

// Looks for the file in each folder of lpPath (";"-separated), or, when lpPath
// is null, in the program's folder and then the current folder. lpExtension is
// added to a name without one. Returns the length of the full path written to
// lpBuffer; the size needed (terminator included) when it does not fit; 0 when
// not found. Empty folders are skipped.
DWORD SearchPathW(LPCWSTR lpPath, LPCWSTR lpFileName, LPCWSTR lpExtension, DWORD nBufferLength, LPWSTR lpBuffer,
                  LPWSTR* lpFilePart);

// Copies the file's bytes. With bFailIfExists an existing target is left alone
// and the copy fails. A failed copy leaves no partial target behind.
BOOL CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists);
