// Binary files. Paths may use "\\" or "/"; a file name under an empty folder
// is never touched (opening fails, the status query reports it missing).
// Failures are reported by return values, never by exceptions.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "wintypes.h"

struct CFileStatus {
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;  // CFile::directory for a folder
  WCHAR m_szFullName[MAX_PATH] = {0};
};

class CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile();
  CFile(LPCWSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;

  // Opens a regular file; folders are refused. modeCreate truncates unless
  // modeNoTruncate is given.
  virtual BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags);
  // Bytes read; fewer than asked at the end of the file, 0 on an error.
  virtual UINT Read(void* lpBuf, UINT nCount);
  // Writes all bytes or records a failure (see HasFailed).
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG GetLength() const;
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  virtual void Flush();
  virtual void Close();
  virtual void Abort();
  virtual BOOL IsOpen() const { return m_fd >= 0; }
  // A read or write failed since the file was opened.
  BOOL HasFailed() const { return m_bFailed; }
  CString GetFilePath() const { return m_strFileName; }

  // TRUE and the status when the path names an existing file or folder.
  static BOOL GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus);

 protected:
  BOOL m_bFailed = FALSE;

 private:
  int m_fd = -1;
  CString m_strFileName;
};
