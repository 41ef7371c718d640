// Shared libraries with the Windows module calls. A name ending ".dll" loads
// the library of the same name ending ".so" from the same folder; exported
// functions are found by their extern "C" names. A module's file name is the
// real path of the library on disk.
#pragma once

#include "wintypes.h"

typedef INT_PTR (*FARPROC)();

#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004

// Null when the library cannot be loaded; flags and hFile are ignored.
HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE hFile, DWORD dwFlags);
// Null when the module does not export the name.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeLibrary(HMODULE hLibModule);

// The module's path (null: the program's), cut to nSize - 1 characters; returns
// the characters copied, nSize when cut, 0 on failure.
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);

// Only the form that finds the module holding an address is supported
// (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, lpModuleName being the address);
// with GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT the handle needs no FreeLibrary.
BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule);
