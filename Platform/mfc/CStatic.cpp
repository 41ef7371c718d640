/*
 * Keeps a static's picture on its window state; without a window, setting and getting do nothing
 * and answer null.
 */
#include "CStatic.h"

#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  if (!m_hWnd) return nullptr;
  HBITMAP old = m_hWnd->image;
  m_hWnd->image = hBitmap;
  return old;
}

HBITMAP CStatic::GetBitmap() const { return m_hWnd ? m_hWnd->image : nullptr; }

void CStatic::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) { (void)lpDrawItemStruct; }
