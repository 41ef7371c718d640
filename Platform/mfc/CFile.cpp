/*
 * Implements CFile over a POSIX file descriptor. KelNativePath turns Windows-style paths into
 * native ones, the open flags map onto open(2) modes, and reads and writes loop until the whole
 * count is done, retrying calls that a signal interrupts. Errors never throw: they show in return
 * values or set m_bFailed, which Open resets.
 */
#include "CFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cwchar>

#include "KelPath.h"

CFile::CFile() = default;

CFile::CFile(LPCWSTR lpszFileName, UINT nOpenFlags) { Open(lpszFileName, nOpenFlags); }

CFile::~CFile() {
  if (m_fd >= 0) ::close(m_fd);
}

BOOL CFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags) {
  // Closing first means that reopening an open file does not leak its descriptor.
  Close();
  m_bFailed = FALSE;
  std::string path = KelNativePath(lpszFileName);
  if (path.empty()) return FALSE;
  // Opened without waiting (a FIFO would block the open until its other end
  // came); only a regular file is kept, then read and written as usual.
  int flags = O_CLOEXEC | O_NONBLOCK;
  // The low two bits pick the access mode; the value 3, which no flag names, falls to read-only.
  switch (nOpenFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (nOpenFlags & modeCreate) {
    flags |= O_CREAT;
    // modeCreate on its own truncates an existing file; with modeNoTruncate the old contents stay.
    if (!(nOpenFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return FALSE;
  struct stat st;
  // Clearing the status flags after the check turns off O_NONBLOCK, so reads and writes on the
  // kept regular file block as usual.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return FALSE;
  }
  m_fd = fd;
  m_strFileName = lpszFileName;
  return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_fd < 0 || !lpBuf) return 0;
  UINT done = 0;
  while (done < nCount) {
    ssize_t n = ::read(m_fd, static_cast<char*>(lpBuf) + done, nCount - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      m_bFailed = TRUE;
      return 0;
    }
    // End of file: the loop stops and the short count is returned.
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_fd < 0) {
    m_bFailed = TRUE;
    return;
  }
  UINT done = 0;
  while (done < nCount) {
    ssize_t n = ::write(m_fd, static_cast<const char*>(lpBuf) + done, nCount - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that moves zero bytes also counts as a failure, so the loop cannot spin forever.
    if (n <= 0) {
      m_bFailed = TRUE;
      return;
    }
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::GetLength() const {
  struct stat st;
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
  return static_cast<ULONGLONG>(st.st_size);
}

ULONGLONG CFile::GetPosition() const {
  if (m_fd < 0) return 0;
  off_t p = ::lseek(m_fd, 0, SEEK_CUR);
  return p < 0 ? 0 : static_cast<ULONGLONG>(p);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_fd < 0) return 0;
  int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
  off_t p = ::lseek(m_fd, static_cast<off_t>(lOff), whence);
  if (p < 0) {
    m_bFailed = TRUE;
    // After a failed seek the position stays where it was, and that position is reported.
    return GetPosition();
  }
  return static_cast<ULONGLONG>(p);
}

void CFile::Flush() {
  // EINVAL means the descriptor cannot be synced, and that is not counted as a failure.
  if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL) m_bFailed = TRUE;
}

void CFile::Close() {
  if (m_fd >= 0) {
    if (::close(m_fd) != 0) m_bFailed = TRUE;
    m_fd = -1;
  }
}

// Unlike Close, an error from close is ignored here and m_bFailed is left unchanged.
void CFile::Abort() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

BOOL CFile::GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus) {
  std::string path = KelNativePath(lpszFileName);
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FALSE;
  rStatus.m_size = static_cast<ULONGLONG>(st.st_size);
  rStatus.m_attribute = S_ISDIR(st.st_mode) ? directory : normal;
  if (!(st.st_mode & S_IWUSR)) rStatus.m_attribute |= readOnly;
  // The name is copied as given, cut to MAX_PATH - 1 characters so the terminator always fits.
  size_t n = std::min<size_t>(std::wcslen(lpszFileName), MAX_PATH - 1);
  std::wmemcpy(rStatus.m_szFullName, lpszFileName, n);
  rStatus.m_szFullName[n] = 0;
  return TRUE;
}
