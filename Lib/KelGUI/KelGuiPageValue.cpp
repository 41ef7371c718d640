/*
 * Lets the pages move dimension strings in and out of their controls while respecting the markers:
 * "-9" hides an edit and "-1" locks it. When a value is read back, a marker keeps its value, and
 * any other value takes the edit's text. Each read-back also counts texts starting with a minus in
 * edits the user could reach. A caller resets that file-level counter before OK and reads it
 * afterwards. The combo, check box and 画面指示 helpers set controls from stored strings as a page
 * opens, and turn selections back into strings at OK.
 */
#include "KelGuiPageValue.h"

#include "KelGuiMessages.h"
#include "KelGuiNumberCheck.h"
#include "KelValueBound.h"

bool KelIsMarker(const CString& strValue) { return KelIsDimensionMarker(strValue, strValue.GetLength()); }

void KelShowValue(CEdit& edit, const CString& strValue) {
  if (strValue == L"-9") {
    edit.ShowWindow(SW_HIDE);
  } else if (strValue == L"-1") {
    // Unlike KelShowValueChecked, the existing text is kept, and no edit is re-enabled.
    edit.EnableWindow(FALSE);
  } else {
    edit.SetWindowText(strValue);
  }
}

void KelShowValueChecked(CEdit& edit, const CString& strValue) {
  if (strValue == L"-9") {
    edit.ShowWindow(SW_HIDE);
  } else if (strValue == L"-1") {
    edit.SetWindowText(L"");
    edit.EnableWindow(FALSE);
  } else {
    edit.EnableWindow(TRUE);
    edit.SetWindowText(strValue);
  }
}

namespace {

int g_nTypedNegatives = 0;

// A text beginning with a minus in an edit the user could type in.
void NoteTypedNegative(const CEdit& edit) {
  const DWORD dwStyle = edit.GetStyle();
  // Hidden or disabled edits are skipped, because the user could not have typed in them.
  if (!(dwStyle & WS_VISIBLE) || (dwStyle & WS_DISABLED)) return;
  CString strText;
  edit.GetWindowText(strText);
  if (strText.GetLength() > 0 && strText.GetAt(0) == L'-') ++g_nTypedNegatives;
}

}  // namespace

void KelResetTypedNegatives() { g_nTypedNegatives = 0; }

int KelTypedNegatives() { return g_nTypedNegatives; }

void KelReadBackValue(CEdit& edit, CString& strValue) {
  // A marker keeps its value, so the edit's empty text cannot replace it; the count is still
  // updated either way.
  if (!KelIsMarker(strValue)) edit.GetWindowText(strValue);
  NoteTypedNegative(edit);
}

void KelWarnIfNegative(CEdit& edit) {
  CString strText;
  edit.GetWindowText(strText);
  // The check only warns: "-5" or "12a" stay in the edit.
  if (!IsNonNegativeNumber(strText)) AfxMessageBox(KELGUI_MSG_NEGATIVE, MB_OK);
}

void KelSplitList(const CString& strList, CStringArray& arrItems) {
  arrItems.RemoveAll();
  int nStart = 0;
  for (;;) {
    const int nComma = strList.Find(L',', nStart);
    if (nComma < 0) break;
    arrItems.Add(strList.Mid(nStart, nComma - nStart));
    nStart = nComma + 1;
  }
  // The tail after the last comma is always added: "a,,b" gives "a", "", "b", and "a," gives "a",
  // "".
  arrItems.Add(strList.Mid(nStart));
}

bool KelIsTypeInList(const CString& strLetter, int nNumber, const wchar_t* const* ppszTypes) {
  CString strType;
  strType.Format(L"%s%d", strLetter, nNumber);
  for (; *ppszTypes; ++ppszTypes) {
    if (strType == *ppszTypes) return true;
  }
  return false;
}

CString KelFilePath(const CString& strFolder, LPCWSTR pszName) { return strFolder + L"\\" + pszName; }

bool KelInitFinish(CComboBox& cmbFinish, const CString& strFinish, int& nCurFinish) {
  if (strFinish.IsEmpty()) return false;
  // _wtoi reads a non-number as 0. An index outside the list, such as "2" with two items, makes
  // SetCurSel fail, and nCurFinish then stays unchanged.
  const int nFinish = _wtoi(strFinish);
  if (cmbFinish.SetCurSel(nFinish) == CB_ERR) return false;
  nCurFinish = nFinish;
  return true;
}

bool KelInitLWin(CComboBox& cmbLWin, const CString& strLWin, bool bCoupled) {
  cmbLWin.ResetContent();
  // A coupled type gets "1" to "10"; any other type gets "1" alone, so an LWIN of "3" matches
  // nothing there and the page stops.
  const int nLast = bCoupled ? 10 : 1;
  for (int i = 1; i <= nLast; ++i) {
    CString strItem;
    strItem.Format(L"%d", i);
    cmbLWin.AddString(strItem);
  }
  // Searching from the start selects the first item that begins with the text, so "1" picks "1"
  // rather than "10".
  if (cmbLWin.SelectString(-1, strLWin) == CB_ERR) return false;
  cmbLWin.EnableWindow(bCoupled ? TRUE : FALSE);
  return true;
}

bool KelTakeFinish(CComboBox& cmbFinish, CString& strFinish) {
  const int nSel = cmbFinish.GetCurSel();
  if (nSel == CB_ERR) return false;
  // The finish is stored as its index, whereas 連窓 below is stored as its item text.
  strFinish.Format(L"%d", nSel);
  return true;
}

bool KelTakeLWin(CComboBox& cmbLWin, CString& strLWin) {
  const int nSel = cmbLWin.GetCurSel();
  if (nSel == CB_ERR) return false;
  cmbLWin.GetLBText(nSel, strLWin);
  return true;
}

void KelInitMirror(CButton& chkMirror, CString& strMirror, bool bOffered) {
  if (!bOffered) {
    strMirror = L"0";
    return;
  }
  chkMirror.EnableWindow(TRUE);
  chkMirror.SetCheck(strMirror == L"1" ? BST_CHECKED : BST_UNCHECKED);
}

CString KelCheckText(const CButton& chk) {
  CString strState;
  // The check state as a number: "1" when checked, "0" when not.
  strState.Format(L"%d", chk.GetCheck());
  return strState;
}

void KelInitScreen(CButton& chkScreen, CEdit& edit, const CString& strScreen, const CString& strValue) {
  const bool bScreen = strScreen == L"1";
  chkScreen.SetCheck(bScreen ? BST_CHECKED : BST_UNCHECKED);
  // The edit is enabled before its text is set and locked only afterwards, so a checked box still
  // shows the value; a marker leaves the text unchanged.
  if (!bScreen) edit.EnableWindow(TRUE);
  if (!KelIsMarker(strValue)) edit.SetWindowText(strValue);
  if (bScreen) edit.EnableWindow(FALSE);
}

void KelClickScreen(CButton& chkScreen, CEdit& edit, CString& strValue) {
  if (chkScreen.GetCheck() == BST_CHECKED) {
    // The typed text is saved before locking, so that unchecking can put it back.
    edit.GetWindowText(strValue);
    edit.EnableWindow(FALSE);
  } else {
    edit.EnableWindow(TRUE);
    edit.SetWindowText(strValue);
  }
}

void KelReadBackScreen(CButton& chkScreen, CEdit& edit, CString& strValue) {
  // While the box is checked, the text is taken even over a marker; when unchecked, a marker keeps
  // its value.
  if (chkScreen.GetCheck() == BST_CHECKED || !KelIsMarker(strValue)) edit.GetWindowText(strValue);
  NoteTypedNegative(edit);
}
