/*
 * Keeps a memory file either in a byte vector it owns or as a read-only view of the caller's
 * bytes. m_pView decides which source Read and GetLength use, and Write fails on a view. Reads,
 * writes and seeks all move one shared position.
 */
#include "CMemFile.h"

#include <cstring>

CMemFile::CMemFile(UINT) {}

CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize)
    : m_pView(lpBuffer ? lpBuffer : reinterpret_cast<const BYTE*>("")), m_nViewSize(lpBuffer ? nBufferSize : 0) {}

BOOL CMemFile::Open(LPCWSTR, UINT) { return FALSE; }

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  const BYTE* src = m_pView ? m_pView : m_data.data();
  size_t size = static_cast<size_t>(GetLength());
  if (!lpBuf || m_nPosition >= size) return 0;
  size_t n = size - m_nPosition < nCount ? size - m_nPosition : nCount;
  std::memcpy(lpBuf, src + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (m_pView) {
    m_bFailed = TRUE;
    return;
  }
  if (nCount == 0) return;
  // Writing past the end grows the buffer. Any gap left by seeking beyond the end is zero-filled
  // by resize.
  if (m_nPosition + nCount > m_data.size()) m_data.resize(m_nPosition + nCount);
  std::memcpy(m_data.data() + m_nPosition, lpBuf, nCount);
  m_nPosition += nCount;
}

ULONGLONG CMemFile::GetLength() const { return m_pView ? m_nViewSize : m_data.size(); }

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                  : nFrom == end   ? static_cast<LONGLONG>(GetLength())
                                   : 0;
  // A negative target fails and keeps the current position. A position past the end is allowed;
  // Read then answers 0.
  if (base + lOff < 0) {
    m_bFailed = TRUE;
    return m_nPosition;
  }
  m_nPosition = static_cast<size_t>(base + lOff);
  return m_nPosition;
}

// Only rewinds the position; the bytes already written stay.
void CMemFile::Close() { m_nPosition = 0; }
