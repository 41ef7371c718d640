// The facade's log file.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "CKelARXIF.h"
#include "KelARXMessages.h"
#include "gchost.h"

namespace {
// The local time as a log line of this form; zeros when it cannot be had.
CString StampLine(LPCWSTR pszFormat) {
  std::time_t now = std::time(nullptr);
  std::tm local = {};
  CString strLine;
  if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
    strLine.Format(pszFormat, 0, 0, 0, 0, 0);
  else
    strLine.Format(pszFormat, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return strLine;
}

CString SystemReason(int nError) { return CString::FromUtf8(std::strerror(nError)); }
}  // namespace

int CKelARXIF::OpenLog(LPCWSTR pszPath) {
  CloseLog();
  m_bLogFailed = false;
  CString strPath = pszPath ? pszPath : L"";
  errno = 0;
  if (!m_fileLog.Open(strPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite)) {
    // The system's reason, or none when the path names no regular file.
    CString strReason = errno ? SystemReason(errno) : CString(L"not a regular file");
    gcutPrintf(KELARX_LOG_OPEN_FAILED, static_cast<LPCWSTR>(strPath), static_cast<LPCWSTR>(strReason));
    return 0;
  }
  m_fileLog.Seek(0, CFile::end);
  WriteLogText(StampLine(KELARX_LOG_START));
  return 1;
}

int CKelARXIF::WriteLog(LPCWSTR pszText) {
  if (!m_fileLog.IsOpen()) return 0;
  return WriteLogText(pszText ? pszText : L"");
}

void CKelARXIF::CloseLog() {
  if (!m_fileLog.IsOpen()) return;
  WriteLogText(StampLine(KELARX_LOG_END));
  m_fileLog.Close();
}

int CKelARXIF::WriteLogText(const CString& strText) {
  std::string bytes = strText.ToUtf8();
  errno = 0;
  m_fileLog.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  if (!m_fileLog.HasFailed()) return 1;
  if (!m_bLogFailed) {
    // Said once: a full disk would otherwise repeat it for every line.
    m_bLogFailed = true;
    int nError = errno ? errno : EIO;
    gcutPrintf(KELARX_LOG_WRITE_FAILED, static_cast<LPCWSTR>(m_fileLog.GetFilePath()),
               static_cast<LPCWSTR>(SystemReason(nError)));
  }
  return 0;
}
