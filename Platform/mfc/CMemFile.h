// A file in memory: either a growable buffer the file owns, or a read-only
// view of the caller's bytes (which must outlive the file).
#pragma once

#include <vector>

#include "CFile.h"

class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT nGrowBytes = 1024);
  CMemFile(const BYTE* lpBuffer, UINT nBufferSize);

  BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG GetLength() const override;
  ULONGLONG GetPosition() const override { return m_nPosition; }
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }
  BOOL IsOpen() const override { return TRUE; }

  // The bytes written so far (the owned buffer).
  const std::vector<BYTE>& GetBytes() const { return m_data; }

 private:
  std::vector<BYTE> m_data;
  const BYTE* m_pView = nullptr;
  size_t m_nViewSize = 0;
  size_t m_nPosition = 0;
};
