// Reading and writing one value of an ini file for the dialog library. Reads
// take the whole value, however long (a long wall-layer list keeps its tail);
// a missing file, section or key reads as "".
#pragma once

#include "afx.h"

CString KelGuiGetProfileString(LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszFile);
void KelGuiWriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszValue, LPCWSTR lpszFile);
