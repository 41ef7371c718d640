// How the pages show a dimension value in its edit and take it back.
// "-9" marks a value the type does not use, "-1" one the type fixes.
#pragma once

#include "afxwin.h"

// "-9" hides the edit, "-1" disables it and leaves its text empty, any other
// value becomes its text.
void KelShowValue(CEdit& edit, const CString& strValue);
// A remembered value: "-9" hides the edit, "-1" empties and disables it, any
// other value enables it and becomes its text.
void KelShowValueChecked(CEdit& edit, const CString& strValue);
// A value that is neither "-9" nor "-1" becomes the text of its edit.
void KelReadBackValue(CEdit& edit, CString& strValue);
// True for "-1" and "-9".
bool KelIsMarker(const CString& strValue);
// Negative texts the pages found at OK in edits the user could type in
// (shown and enabled), counted from the last reset. The markers "-9" and
// "-1" are never typed: a page hides or locks the edit of one.
void KelResetTypedNegatives();
int KelTypedNegatives();

// The non-negative check of a dimension edit: warns when its text is not a
// non-negative whole number; the text stays as it is.
void KelWarnIfNegative(CEdit& edit);

// Items of a comma-separated list: the text after the last "," is one more
// item, also when empty, so "" gives one empty item.
void KelSplitList(const CString& strList, CStringArray& arrItems);

// True when letter and number name one of the types ("A11") of a null-ended list.
bool KelIsTypeInList(const CString& strLetter, int nNumber, const wchar_t* const* ppszTypes);

// Shows the picture of a key on a page's picture control; the control takes
// the bitmap's handle over.
template <class TBitmap, class TStatic>
void KelShowTypePicture(TBitmap& bmp, TStatic& picture, const CString& strName, int nNumber) {
  bmp.m_strName = strName;
  bmp.m_nNumber = nNumber;
  bmp.LoadTypeBitmap();
  picture.SetBitmap(static_cast<HBITMAP>(bmp.Detach()));
}

// folder + "\" + file name, the folder taken as it is.
CString KelFilePath(const CString& strFolder, LPCWSTR pszName);

// The 躯体図 box as a page opens: the item FINISH names is selected and
// becomes the sheet's current finish; false (stop) for an empty FINISH or one
// that names no item.
bool KelInitFinish(CComboBox& cmbFinish, const CString& strFinish, int& nCurFinish);
// The 連窓 list as a page opens: "1" to "10" for a coupled-window type, else
// "1" alone; the first item beginning with LWIN is selected, and the box is
// enabled for a coupled-window type only; false (stop) when no item matches.
bool KelInitLWin(CComboBox& cmbLWin, const CString& strLWin, bool bCoupled);
// At OK: the selected index ("%d") or the selected item's text; false
// without a selection.
bool KelTakeFinish(CComboBox& cmbFinish, CString& strFinish);
bool KelTakeLWin(CComboBox& cmbLWin, CString& strLWin);
// The mirror box as a page opens: for a type that offers it, enabled and
// checked for MIRROR "1"; for any other type MIRROR becomes "0" and the box
// stays as the template made it.
void KelInitMirror(CButton& chkMirror, CString& strMirror, bool bOffered);
// The state of a check box as "1" or "0".
CString KelCheckText(const CButton& chk);
// The 画面指示 box and the edit it governs (W or H) as a page opens: checked
// for "1" with the edit locked; the edit is never hidden.
void KelInitScreen(CButton& chkScreen, CEdit& edit, const CString& strScreen, const CString& strValue);
// A click on 画面指示: checking keeps the edit's text and locks it,
// unchecking unlocks it and puts the kept value back.
void KelClickScreen(CButton& chkScreen, CEdit& edit, CString& strValue);
// At OK: the governed value is read while the box is checked or it is no marker.
void KelReadBackScreen(CButton& chkScreen, CEdit& edit, CString& strValue);
