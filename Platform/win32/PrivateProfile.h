// Private-profile (ini) files with the Windows rules: names match without
// regard to case, blanks around names and values and one pair of matching
// quotes around a value are dropped, the first of duplicate sections or keys
// counts, lines starting with ";" are comments. Files we create are UTF-8
// without a byte-order mark; UTF-16LE files stay UTF-16LE. Values are not cut
// at 255 characters: a reader gets as much as its buffer holds.
#pragma once

#include "wintypes.h"

// Copies the value (or the default) into the buffer, cut to nSize - 1
// characters, and returns the number of characters copied. A missing file,
// section or key gives the default without its trailing blanks. The listing
// forms (a null section or key) are not supported and give the default too.
DWORD GetPrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpDefault, LPWSTR lpReturnedString,
                               DWORD nSize, LPCWSTR lpFileName);

// Sets the value, creating the file (when its folder exists), the section and
// the key as needed; the rest of the file is kept as it was. The file is
// replaced through a temporary file, so a failed write leaves it unchanged.
// A null section, key or value, or a line break in any of them, is refused.
BOOL WritePrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpString, LPCWSTR lpFileName);
