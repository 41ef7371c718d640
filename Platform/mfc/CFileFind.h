// Looks up a file by its Windows-style path. Only exact names are looked up
// (no wildcards): FindFile tells whether something exists there, and after
// FindNextFile (which answers FALSE, as this is the last and only match) the
// found file's name and path can be read.
#pragma once

#include "CString.h"
#include "wintypes.h"

class CFileFind {
 public:
  CFileFind() = default;
  virtual ~CFileFind() = default;

  BOOL FindFile(LPCWSTR pstrName = nullptr, DWORD dwUnused = 0);
  BOOL FindNextFile();
  void Close();

  CString GetFilePath() const;
  CString GetFileName() const;
  BOOL IsDirectory() const;

 private:
  CString m_strPath;
  bool m_found = false;
  bool m_current = false;
  bool m_directory = false;
};
