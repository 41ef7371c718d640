#include "CComboBox.h"

#include <cwchar>

#include "KelWindowState.h"

namespace {
bool InRange(HWND h, int i) { return h && i >= 0 && i < static_cast<int>(h->items.size()); }
}  // namespace

int CComboBox::AddString(LPCWSTR lpszString) {
  return m_hWnd ? KelAddItem(m_hWnd, lpszString, (m_hWnd->style & CBS_SORT) != 0) : CB_ERR;
}

int CComboBox::InsertString(int nIndex, LPCWSTR lpszString) {
  if (!m_hWnd) return CB_ERR;
  int n = GetCount();
  if (nIndex < 0 || nIndex > n) nIndex = n;
  m_hWnd->items.insert(m_hWnd->items.begin() + nIndex, CString(lpszString));
  m_hWnd->selected.insert(m_hWnd->selected.begin() + nIndex, false);
  if (m_hWnd->curSel >= nIndex) ++m_hWnd->curSel;
  return nIndex;
}

int CComboBox::DeleteString(UINT nIndex) {
  int i = static_cast<int>(nIndex);
  if (!InRange(m_hWnd, i)) return CB_ERR;
  m_hWnd->items.erase(m_hWnd->items.begin() + i);
  m_hWnd->selected.erase(m_hWnd->selected.begin() + i);
  if (m_hWnd->curSel == i)
    m_hWnd->curSel = -1;
  else if (m_hWnd->curSel > i)
    --m_hWnd->curSel;
  return GetCount();
}

void CComboBox::ResetContent() {
  if (!m_hWnd) return;
  m_hWnd->items.clear();
  m_hWnd->selected.clear();
  m_hWnd->curSel = -1;
  if (KelIsDropDownCombo(m_hWnd)) m_hWnd->text.Empty();
}

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : CB_ERR; }

int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }

int CComboBox::SetCurSel(int nSelect) {
  if (!m_hWnd) return CB_ERR;
  if (!InRange(m_hWnd, nSelect)) {
    m_hWnd->curSel = -1;
    if (KelIsDropDownCombo(m_hWnd)) m_hWnd->text.Empty();
    return CB_ERR;
  }
  m_hWnd->curSel = nSelect;
  if (KelIsDropDownCombo(m_hWnd)) m_hWnd->text = m_hWnd->items[nSelect];
  return nSelect;
}

int CComboBox::SelectString(int nStartAfter, LPCWSTR lpszString) {
  // An empty text selects nothing.
  if (!m_hWnd || !lpszString || !*lpszString) return CB_ERR;
  int i = KelFindItem(m_hWnd, nStartAfter, lpszString, false);
  return i < 0 ? CB_ERR : SetCurSel(i);
}

int CComboBox::FindString(int nStartAfter, LPCWSTR lpszString) const {
  if (!lpszString || !*lpszString) return CB_ERR;
  int i = KelFindItem(m_hWnd, nStartAfter, lpszString, false);
  return i < 0 ? CB_ERR : i;
}

int CComboBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
  int i = KelFindItem(m_hWnd, nIndexStart, lpszFind ? lpszFind : L"", true);
  return i < 0 ? CB_ERR : i;
}

int CComboBox::GetLBText(int nIndex, LPWSTR lpszText) const {
  if (!InRange(m_hWnd, nIndex) || !lpszText) return CB_ERR;
  const CString& s = m_hWnd->items[nIndex];
  std::wmemcpy(lpszText, s.GetString(), static_cast<size_t>(s.GetLength()) + 1);
  return s.GetLength();
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  rString = InRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex] : CString();
}

int CComboBox::GetLBTextLen(int nIndex) const { return InRange(m_hWnd, nIndex) ? m_hWnd->items[nIndex].GetLength() : CB_ERR; }
