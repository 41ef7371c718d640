#include "KelModuleFolder.h"

#include "windows.h"

CString KelModuleFolderOf(LPCWSTR pszModulePath) {
  // As long as the module path may be, so a deep folder is never cut.
  wchar_t szDrive[_MAX_DRIVE] = {0};
  wchar_t szDir[1024] = {0};
  _wsplitpath_s(pszModulePath, szDrive, _MAX_DRIVE, szDir, 1024, nullptr, 0, nullptr, 0);
  CString strFolder = szDrive;
  strFolder += szDir;
  return strFolder;
}
