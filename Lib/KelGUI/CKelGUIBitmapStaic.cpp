/*
 * An owner-drawn static that owns one bitmap handle. OnEraseBkgnd paints the background from that
 * bitmap, and DrawItem then writes only the window text over it, transparently. The resource id or
 * name last asked for is remembered so that a system colour change can reload the picture;
 * LR_LOADMAP3DCOLORS maps the picture's greys to the current system colours.
 */
#include "CKelGUIBitmapStaic.h"

#include "KelGuiPictures.h"

BEGIN_MESSAGE_MAP(CKelGUIBitmapStaic, CStatic)
ON_WM_ERASEBKGND()
ON_WM_DRAWITEM_REFLECT()
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CKelGUIBitmapStaic::CKelGUIBitmapStaic() { KelGuiRegisterPictures(); }

CKelGUIBitmapStaic::~CKelGUIBitmapStaic() {
  if (m_hBitmap) DeleteObject(m_hBitmap);
}

BOOL CKelGUIBitmapStaic::SetBitmap(HBITMAP hBitmap) {
  // Passing the handle already held keeps it; any other handle replaces the old one, which is
  // deleted.
  if (m_hBitmap && m_hBitmap != hBitmap) DeleteObject(m_hBitmap);
  m_hBitmap = hBitmap;
  m_bmInfo = BITMAP{};
  if (m_hBitmap) GetObject(m_hBitmap, sizeof(BITMAP), &m_bmInfo);
  CStatic::SetBitmap(m_hBitmap);  // for text renderings of the page
  return TRUE;
}

BOOL CKelGUIBitmapStaic::LoadAndReplace(LPCWSTR lpszResource) {
  HBITMAP h =
      static_cast<HBITMAP>(LoadImageW(AfxGetResourceHandle(), lpszResource, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  if (!h) return FALSE;
  return SetBitmap(h);
}

BOOL CKelGUIBitmapStaic::SetBitmap(UINT nResId) {
  // Recorded before loading, so after a failed load the old picture stays but a reload tries this
  // resource.
  m_nResId = static_cast<int>(nResId);
  m_strResName.Empty();
  return LoadAndReplace(MAKEINTRESOURCE(nResId));
}

BOOL CKelGUIBitmapStaic::SetBitmap(LPCWSTR lpszResName) {
  m_nResId = -1;
  m_strResName = lpszResName;
  return LoadAndReplace(m_strResName);
}

BOOL CKelGUIBitmapStaic::ReloadBitmap() {
  // An id takes precedence over a name. The name is passed as a copy because SetBitmap overwrites
  // m_strResName from its argument.
  if (m_nResId >= 1) return SetBitmap(static_cast<UINT>(m_nResId));
  if (!m_strResName.IsEmpty()) return SetBitmap(CString(m_strResName));
  return FALSE;
}

void CKelGUIBitmapStaic::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  // Owner drawing sends the painting of the text to DrawItem; a bitmap set before the control was
  // subclassed is applied now.
  ModifyStyle(0, SS_OWNERDRAW);
  if (m_hBitmap) CStatic::SetBitmap(m_hBitmap);
}

BOOL CKelGUIBitmapStaic::OnEraseBkgnd(CDC* pDC) {
  CRect rect;
  GetClientRect(&rect);
  if (m_hBitmap) {
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    HGDIOBJ old = memDC.SelectObject(m_hBitmap);
    pDC->SetStretchBltMode(COLORONCOLOR);
    pDC->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memDC, 0, 0, m_bmInfo.bmWidth - 1,
                    m_bmInfo.bmHeight - 1, SRCCOPY);
    memDC.SelectObject(old);
    memDC.DeleteDC();
  } else {
    HGDIOBJ old = ::SelectObject(pDC->GetSafeHdc(), GetSysColorBrush(COLOR_BTNFACE));
    pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
    ::SelectObject(pDC->GetSafeHdc(), old);
  }
  return TRUE;
}

void CKelGUIBitmapStaic::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CString text;
  GetWindowText(text);
  // With no text there is nothing to draw, because the background already shows the picture.
  if (text.IsEmpty() || !lpDrawItemStruct) return;
  DWORD style = GetStyle();
  UINT format = DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK | DT_SINGLELINE;
  if (style & SS_CENTERIMAGE) format |= DT_VCENTER;
  if (style & SS_CENTER)
    format |= DT_CENTER;
  else if (style & SS_RIGHT)
    format |= DT_RIGHT;
  CDC dc;
  // Attached and then detached so that the CDC wrapper never releases the system's DC.
  dc.Attach(lpDrawItemStruct->hDC);
  int oldMode = dc.SetBkMode(TRANSPARENT);
  RECT rc = lpDrawItemStruct->rcItem;
  dc.DrawText(text, &rc, format);
  dc.SetBkMode(oldMode);
  dc.Detach();
}

void CKelGUIBitmapStaic::OnSysColorChange() {
  CStatic::OnSysColorChange();
  ReloadBitmap();
}
