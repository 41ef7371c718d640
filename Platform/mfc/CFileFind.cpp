/*
 * Checks one exact path with stat and records the path and whether it is a folder. The name, path
 * and folder queries answer empty or false until FindNextFile makes the found entry current.
 */
#include "CFileFind.h"

#include <sys/stat.h>

#include "KelPath.h"

BOOL CFileFind::FindFile(LPCWSTR pstrName, DWORD /*dwUnused*/) {
  Close();
  if (!pstrName) return FALSE;
  const std::string native = KelNativePath(pstrName);
  struct stat st;
  if (native.empty() || ::stat(native.c_str(), &st) != 0) return FALSE;
  m_strPath = pstrName;
  m_directory = S_ISDIR(st.st_mode);
  m_found = true;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  // Makes the single match current and answers FALSE, since nothing follows it.
  m_current = m_found;
  return FALSE;
}

void CFileFind::Close() {
  m_strPath.Empty();
  m_found = m_current = m_directory = false;
}

CString CFileFind::GetFilePath() const { return m_current ? m_strPath : CString(); }

CString CFileFind::GetFileName() const {
  if (!m_current) return CString();
  // Either separator ends the folder part, so "a\\b/c.txt" gives "c.txt".
  const size_t slash = m_strPath.str().find_last_of(L"\\/");
  return slash == std::wstring::npos ? m_strPath : CString(m_strPath.str().substr(slash + 1));
}

BOOL CFileFind::IsDirectory() const { return m_current && m_directory; }
