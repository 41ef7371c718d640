/*
 * Wraps a combo box's item list and selection, which live on its window record and change through
 * the shared Kel item helpers. In the drop-down form the edit text follows the selection:
 * selecting an item copies its text into the field, and clearing the selection or the items
 * empties it. The searches go through KelFindItem, whose last argument chooses an exact match over
 * a prefix match.
 */
#include "CComboBox.h"

#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

int CComboBox::AddString(LPCWSTR lpszString) {
  // A CBS_SORT style makes KelAddItem place the item in sorted order. With no window the answer is
  // CB_ERR.
  return m_hWnd ? KelAddItem(m_hWnd, lpszString, (m_hWnd->style & CBS_SORT) != 0) : CB_ERR;
}

int CComboBox::InsertString(int nIndex, LPCWSTR lpszString) { return KelInsertItem(m_hWnd, nIndex, lpszString); }

int CComboBox::DeleteString(UINT nIndex) { return KelDeleteItem(m_hWnd, static_cast<int>(nIndex)); }

void CComboBox::ResetContent() {
  KelResetItems(m_hWnd);
  if (KelIsDropDownCombo(m_hWnd)) m_hWnd->text.Empty();
}

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : CB_ERR; }

int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }

int CComboBox::SetCurSel(int nSelect) {
  if (!m_hWnd) return CB_ERR;
  // Any out-of-range index, -1 included, clears the selection and answers CB_ERR.
  if (!KelItemInRange(m_hWnd, nSelect)) {
    m_hWnd->curSel = -1;
    if (KelIsDropDownCombo(m_hWnd)) m_hWnd->text.Empty();
    return CB_ERR;
  }
  m_hWnd->curSel = nSelect;
  // Only the drop-down form has an edit field, so only it takes the selected item's text.
  if (KelIsDropDownCombo(m_hWnd)) m_hWnd->text = m_hWnd->items[nSelect];
  return nSelect;
}

int CComboBox::SelectString(int nStartAfter, LPCWSTR lpszString) {
  // An empty text selects nothing.
  if (!m_hWnd || !lpszString || !*lpszString) return CB_ERR;
  int i = KelFindItem(m_hWnd, nStartAfter, lpszString, false);
  // SetCurSel answers the index it selected, so a match returns its own index.
  return i < 0 ? CB_ERR : SetCurSel(i);
}

int CComboBox::FindString(int nStartAfter, LPCWSTR lpszString) const {
  if (!lpszString || !*lpszString) return CB_ERR;
  int i = KelFindItem(m_hWnd, nStartAfter, lpszString, false);
  return i < 0 ? CB_ERR : i;
}

int CComboBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
  // A null text is searched as an empty string. Unlike the prefix searches, an exact search does
  // not reject empty text.
  int i = KelFindItem(m_hWnd, nIndexStart, lpszFind ? lpszFind : L"", true);
  return i < 0 ? CB_ERR : i;
}

int CComboBox::GetLBText(int nIndex, LPWSTR lpszText) const { return KelCopyItemText(m_hWnd, nIndex, lpszText); }

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  rString = KelItemInRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex] : CString();
}

int CComboBox::GetLBTextLen(int nIndex) const {
  return KelItemInRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex].GetLength() : CB_ERR;
}
