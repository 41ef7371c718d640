#include "CListBox.h"

#include <cwchar>

#include "KelWindowState.h"

namespace {
bool InRange(HWND h, int i) { return h && i >= 0 && i < static_cast<int>(h->items.size()); }
bool MultiSelect(HWND h) { return (h->style & LBS_EXTENDEDSEL) != 0; }
}  // namespace

int CListBox::AddString(LPCWSTR lpszItem) {
  return m_hWnd ? KelAddItem(m_hWnd, lpszItem, (m_hWnd->style & LBS_SORT) != 0) : LB_ERR;
}

int CListBox::InsertString(int nIndex, LPCWSTR lpszItem) {
  if (!m_hWnd) return LB_ERR;
  int n = GetCount();
  if (nIndex < 0 || nIndex > n) nIndex = n;
  m_hWnd->items.insert(m_hWnd->items.begin() + nIndex, CString(lpszItem));
  m_hWnd->selected.insert(m_hWnd->selected.begin() + nIndex, false);
  if (m_hWnd->curSel >= nIndex) ++m_hWnd->curSel;
  return nIndex;
}

int CListBox::DeleteString(UINT nIndex) {
  int i = static_cast<int>(nIndex);
  if (!InRange(m_hWnd, i)) return LB_ERR;
  m_hWnd->items.erase(m_hWnd->items.begin() + i);
  m_hWnd->selected.erase(m_hWnd->selected.begin() + i);
  if (m_hWnd->curSel == i)
    m_hWnd->curSel = -1;
  else if (m_hWnd->curSel > i)
    --m_hWnd->curSel;
  return GetCount();
}

void CListBox::ResetContent() {
  if (!m_hWnd) return;
  m_hWnd->items.clear();
  m_hWnd->selected.clear();
  m_hWnd->curSel = -1;
}

int CListBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : LB_ERR; }

int CListBox::GetText(int nIndex, LPWSTR lpszBuffer) const {
  if (!InRange(m_hWnd, nIndex) || !lpszBuffer) return LB_ERR;
  const CString& s = m_hWnd->items[nIndex];
  std::wmemcpy(lpszBuffer, s.GetString(), static_cast<size_t>(s.GetLength()) + 1);
  return s.GetLength();
}

void CListBox::GetText(int nIndex, CString& rString) const {
  rString = InRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex] : CString();
}

int CListBox::GetTextLen(int nIndex) const { return InRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex].GetLength() : LB_ERR; }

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
  int i = FindString(nStartAfter, lpszItem);
  return i < 0 ? LB_ERR : SetCurSel(i);
}

int CListBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : LB_ERR; }

int CListBox::SetCurSel(int nSelect) {
  if (!m_hWnd || MultiSelect(m_hWnd)) return LB_ERR;
  if (!InRange(m_hWnd, nSelect)) {
    m_hWnd->curSel = -1;
    return nSelect == -1 ? 0 : LB_ERR;
  }
  m_hWnd->curSel = nSelect;
  return 0;
}

int CListBox::GetSel(int nIndex) const {
  if (!InRange(m_hWnd, nIndex)) return LB_ERR;
  return MultiSelect(m_hWnd) ? (m_hWnd->selected[nIndex] ? 1 : 0) : (m_hWnd->curSel == nIndex ? 1 : 0);
}

int CListBox::SetSel(int nIndex, BOOL bSelect) {
  if (!m_hWnd || !MultiSelect(m_hWnd)) return LB_ERR;
  if (nIndex == -1) {
    for (size_t i = 0; i < m_hWnd->selected.size(); ++i) m_hWnd->selected[i] = bSelect != FALSE;
    return 0;
  }
  if (!InRange(m_hWnd, nIndex)) return LB_ERR;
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
  for (int i = 0; i < GetCount() && n < nMaxItems; ++i)
    if (m_hWnd->selected[i]) rgIndex[n++] = i;
  return n;
}
