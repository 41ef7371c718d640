/*
 * Wraps drawing handles so that their lifetimes follow the C++ objects. A drawing object holds at
 * most one handle and frees it in DeleteObject. A device context remembers whether it created its
 * handle, so the wrapper's destructor deletes only a context made by CreateCompatibleDC and leaves
 * an attached one to its owner. Drawing calls pass the stored handle straight to the GDI
 * functions.
 */
#include "CDC.h"

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  // Refuses a null handle, and refuses to replace a handle already held, so the earlier handle is
  // never dropped without being deleted.
  if (!hObject || m_hObject) return FALSE;
  m_hObject = hObject;
  return TRUE;
}

// Gives up ownership: the caller must now delete the returned handle, and the destructor no longer
// touches it.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  BOOL ok = ::DeleteObject(m_hObject);
  // The handle is cleared even when the delete fails, so a second call answers FALSE instead of
  // deleting twice.
  m_hObject = nullptr;
  return ok;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  return Attach(
      LoadBitmapW(AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_BITMAP), MAKEINTRESOURCE(nIDResource)));
}

BOOL CBitmap::LoadBitmap(LPCWSTR lpszResourceName) {
  return Attach(LoadBitmapW(AfxFindResourceHandle(lpszResourceName, RT_BITMAP), lpszResourceName));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const { return GetObject(m_hObject, sizeof(BITMAP), pBitMap); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

// Makes a solid brush from the system color's current value, so later changes to that system color
// do not reach it.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::CreateSolidBrush(GetSysColor(nIndex))); }

CDC::~CDC() {
  if (m_bOwned) DeleteDC();
}

BOOL CDC::Attach(HDC hDC) {
  if (!hDC || m_hDC) return FALSE;
  m_hDC = hDC;
  m_bOwned = false;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = nullptr;
  m_bOwned = false;
  return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  if (m_hDC) return FALSE;
  // A null source makes a context compatible with the screen.
  m_hDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
  m_bOwned = true;
  return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  BOOL ok = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  m_bOwned = false;
  return ok;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }

int CDC::SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
  return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth, nSrcHeight,
                      dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, pBrush ? pBrush->m_hObject : nullptr); }

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // The temporary brush is deleted by its destructor when the call returns.
  CBrush brush(clr);
  FillRect(lpRect, &brush);
}

int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
  return DrawTextW(m_hDC, str, str.GetLength(), lpRect, nFormat);
}

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
