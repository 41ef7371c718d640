/*
 * Keeps a button's check state in its window record; with no window it reads as unchecked.
 */
#include "CButton.h"

#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

int CButton::GetCheck() const { return m_hWnd ? m_hWnd->check : BST_UNCHECKED; }

void CButton::SetCheck(int nCheck) {
  if (m_hWnd) m_hWnd->check = nCheck;
}
