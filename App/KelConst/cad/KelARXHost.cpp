/*
 * Implements the host helpers that the wrappers share. They read the working database through the
 * host services, turn handles into text and copy text into fixed buffers. They also build
 * result-buffer nodes and the extended-data marker list, and count and free a held selection set.
 * The list builders return nodes that the caller owns and must release, for example through
 * KelRbHolder. The selection holder frees its set only after Hold was called.
 */
#include "KelARXHost.h"

#include "KelARXMessages.h"
#include "KelWallLine.h"
#include "gchost.h"

OdDbDatabase* KelWorkingDatabase() {
  OdDbHostApplicationServices* pServices = oddbHostApplicationServices();
  return pServices ? pServices->workingDatabase() : nullptr;
}

CString KelHandleText(const OdDbHandle& handle) {
  wchar_t szHandle[64] = {0};
  handle.getIntoAsciiBuffer(szHandle, 64);
  // The buffer starts zeroed, so a conversion that writes nothing leaves szHandle[0] zero and the
  // text becomes "0".
  return szHandle[0] ? CString(szHandle) : CString(L"0");
}

CString KelHandleText(OdDbObjectId id) { return KelHandleText(id.isNull() ? OdDbHandle() : id.handle()); }

void KelCopyText(wchar_t* pszOut, int nSize, LPCWSTR pszText) {
  if (!pszOut || nSize <= 0) return;
  int i = 0;
  if (pszText) {
    // Stops after nSize - 1 characters so the terminator always fits: with nSize 4 and "ABCDE" the
    // buffer gets "ABC". A null text gives an empty string.
    for (; i < nSize - 1 && pszText[i]; ++i) pszOut[i] = pszText[i];
  }
  pszOut[i] = L'\0';
}

resbuf* KelNewStringRb(int nCode, LPCWSTR pszText) {
  resbuf* rb = odutNewRb(nCode);
  rb->resval.rstring = odutNewString(pszText ? pszText : L"");
  return rb;
}

resbuf* KelNewShortRb(int nCode, short nValue) {
  resbuf* rb = odutNewRb(nCode);
  rb->resval.rint = nValue;
  return rb;
}

resbuf* KelBuildMarkerList() {
  // The application name is registered before the list is returned. The list is a 1001 node naming
  // the application, followed by a 1000 node carrying the marker string.
  gcdbRegApp(KELARX_APP_MARKER);
  resbuf* rb = KelNewStringRb(1001, KELARX_APP_MARKER);
  rb->rbnext = KelNewStringRb(1000, KELARX_MARKER_VALUE);
  return rb;
}

long KelSelectionHolder::CappedLength() const {
  if (!m_bHeld) return 0;
  LONG nLength = 0;
  if (gcedSSLength(m_ss, &nLength) != RTNORM) return 0;
  // Negative counts and counts above KEL_PICK_MAX both read as 0, so a caller cannot tell an
  // oversized set from an empty one.
  if (nLength < 0 || nLength > KEL_PICK_MAX) return 0;
  return nLength;
}

long KelSelectionHolder::Length() const {
  if (!m_bHeld) return 0;
  LONG nLength = 0;
  // Unlike CappedLength, a failed count gives -1 here, so it stays distinct from an empty held
  // set.
  if (gcedSSLength(m_ss, &nLength) != RTNORM || nLength < 0) return -1;
  return nLength;
}

void KelSelectionHolder::Free() {
  // Clearing m_bHeld makes a second Free, including the destructor's, do nothing.
  if (m_bHeld) gcedSSFree(m_ss);
  m_bHeld = false;
}
