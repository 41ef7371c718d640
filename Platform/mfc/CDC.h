// Framework wrappers of drawing objects: CGdiObject owns its handle and
// deletes it when destroyed; CDC wraps a device context.
#pragma once

#include "KelGdi.h"

// Owns at most one drawing handle. Copying is deleted so that two wrappers never delete the same
// handle.
class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject() { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  // Public so that drawing code can pass it straight to GDI calls; it is null when nothing is
  // held.
  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  BOOL DeleteObject();
};

class CBitmap : public CGdiObject {
 public:
  BOOL LoadBitmap(UINT nIDResource);
  BOOL LoadBitmap(LPCWSTR lpszResourceName);
  int GetBitmap(BITMAP* pBitMap) const;
  operator HBITMAP() const { return m_hObject; }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  // If the brush cannot be made, m_hObject stays null.
  explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
  BOOL CreateSolidBrush(COLORREF crColor);
  BOOL CreateSysColorBrush(int nIndex);
  operator HBRUSH() const { return m_hObject; }
};

// Wraps a device context; whether its handle is deleted on destruction depends on how the handle
// was obtained.
class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL Attach(HDC hDC);
  HDC Detach();

  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  HGDIOBJ SelectObject(HGDIOBJ hObject);
  int SetStretchBltMode(int nStretchMode);
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                  DWORD dwRop);
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
  void FillRect(LPCRECT lpRect, CBrush* pBrush);
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  int SetBkMode(int nBkMode);
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
  COLORREF GetPixel(int x, int y) const;

 private:
  // True only for a context made by CreateCompatibleDC. Attach, Detach and DeleteDC clear it, so
  // an attached context is never deleted here.
  bool m_bOwned = false;
};
