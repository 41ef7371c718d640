/*
 * Wraps a list box's items and selection on its window record, using the same Kel item helpers as
 * the combo box. A single-selection box keeps one index in curSel, while a box with
 * LBS_EXTENDEDSEL keeps a flag per item in selected. SetCurSel works only in the first mode;
 * SetSel, GetSelCount and GetSelItems work only in the second and answer LB_ERR otherwise.
 */
#include "CListBox.h"

#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {
bool MultiSelect(HWND h) { return (h->style & LBS_EXTENDEDSEL) != 0; }
}  // namespace

int CListBox::AddString(LPCWSTR lpszItem) {
  return m_hWnd ? KelAddItem(m_hWnd, lpszItem, (m_hWnd->style & LBS_SORT) != 0) : LB_ERR;
}

int CListBox::InsertString(int nIndex, LPCWSTR lpszItem) { return KelInsertItem(m_hWnd, nIndex, lpszItem); }

int CListBox::DeleteString(UINT nIndex) { return KelDeleteItem(m_hWnd, static_cast<int>(nIndex)); }

void CListBox::ResetContent() { KelResetItems(m_hWnd); }

int CListBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : LB_ERR; }

int CListBox::GetText(int nIndex, LPWSTR lpszBuffer) const { return KelCopyItemText(m_hWnd, nIndex, lpszBuffer); }

void CListBox::GetText(int nIndex, CString& rString) const {
  rString = KelItemInRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex] : CString();
}

int CListBox::GetTextLen(int nIndex) const {
  return KelItemInRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex].GetLength() : LB_ERR;
}

int CListBox::FindString(int nStartAfter, LPCWSTR lpszItem) const {
  if (!lpszItem || !*lpszItem) return LB_ERR;
  int i = KelFindItem(m_hWnd, nStartAfter, lpszItem, false);
  return i < 0 ? LB_ERR : i;
}

int CListBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
  int i = KelFindItem(m_hWnd, nIndexStart, lpszFind ? lpszFind : L"", true);
  return i < 0 ? LB_ERR : i;
}

int CListBox::SelectString(int nStartAfter, LPCWSTR lpszItem) {
  // Answers SetCurSel's result: 0 on success rather than the found index. In an extended-selection
  // box it answers LB_ERR even when an item matches.
  int i = FindString(nStartAfter, lpszItem);
  return i < 0 ? LB_ERR : SetCurSel(i);
}

int CListBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : LB_ERR; }

int CListBox::SetCurSel(int nSelect) {
  if (!m_hWnd || MultiSelect(m_hWnd)) return LB_ERR;
  if (!KelItemInRange(m_hWnd, nSelect)) {
    m_hWnd->curSel = -1;
    // -1 is the way to clear the selection and counts as success. Any other bad index also clears
    // the selection but answers LB_ERR.
    return nSelect == -1 ? 0 : LB_ERR;
  }
  m_hWnd->curSel = nSelect;
  return 0;
}

int CListBox::GetSel(int nIndex) const {
  if (!KelItemInRange(m_hWnd, nIndex)) return LB_ERR;
  // An extended box answers from the per-item flag; a single-selection box counts an item as
  // selected only when it is curSel.
  return MultiSelect(m_hWnd) ? (m_hWnd->selected[nIndex] ? 1 : 0) : (m_hWnd->curSel == nIndex ? 1 : 0);
}

int CListBox::SetSel(int nIndex, BOOL bSelect) {
  if (!m_hWnd || !MultiSelect(m_hWnd)) return LB_ERR;
  if (nIndex == -1) {
    // -1 selects or clears every item at once.
    for (size_t i = 0; i < m_hWnd->selected.size(); ++i) m_hWnd->selected[i] = bSelect != FALSE;
    return 0;
  }
  if (!KelItemInRange(m_hWnd, nIndex)) return LB_ERR;
  m_hWnd->selected[nIndex] = bSelect != FALSE;
  return 0;
}

int CListBox::GetSelCount() const {
  if (!m_hWnd || !MultiSelect(m_hWnd)) return LB_ERR;
  int n = 0;
  for (bool s : m_hWnd->selected) n += s ? 1 : 0;
  return n;
}

int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
  if (!m_hWnd || !MultiSelect(m_hWnd)) return LB_ERR;
  int n = 0;
  // Stops at nMaxItems. With three items selected and nMaxItems 2, only the first two indexes are
  // written and 2 is returned.
  for (int i = 0; i < GetCount() && n < nMaxItems; ++i)
    if (m_hWnd->selected[i]) rgIndex[n++] = i;
  return n;
}
