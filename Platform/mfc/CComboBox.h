// Combo box in its drop-down list, drop-down (with an edit field) and sorted
// forms. Program calls send no notification; an index out of range clears
// the selection and answers CB_ERR; SelectString finds the first item that
// begins with the text, letter case ignored, and keeps the selection when
// none does.
#pragma once

#include "CWnd.h"

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  int AddString(LPCWSTR lpszString);
  int InsertString(int nIndex, LPCWSTR lpszString);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  int SelectString(int nStartAfter, LPCWSTR lpszString);
  int FindString(int nStartAfter, LPCWSTR lpszString) const;
  int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const;
  int GetLBText(int nIndex, LPWSTR lpszText) const;
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBTextLen(int nIndex) const;
};
