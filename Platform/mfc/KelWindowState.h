// The state behind a window handle; used by the framework's own sources only.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"
#include "KelWinDefs.h"

class CWnd;

enum class KelWndKind { kDialog, kEdit, kCombo, kList, kButton, kStatic };

struct HWND__ {
  KelWndKind kind = KelWndKind::kDialog;
  int id = -1;
  DWORD style = 0;
  CString text;
  RECT rect{0, 0, 0, 0};  // pixels, in the parent
  HWND parent = nullptr;
  std::vector<HWND> children;     // z-order
  CWnd* owner = nullptr;          // the attached object
  std::unique_ptr<CWnd> wrapper;  // made by FromHandle when no object is attached
  std::vector<CString> items;
  std::vector<bool> selected;  // list boxes
  int curSel = -1;
  int check = BST_UNCHECKED;
  HBITMAP image = nullptr;  // picture shown by a static, for text renderings
};

// Creates a window; the caller links it to its parent.
HWND KelNewWindow(KelWndKind kind, HWND parent);
// Destroys a window and its children; attached objects are detached.
void KelDestroyWindowTree(HWND hWnd);

bool KelIsWindowUsable(HWND hWnd);  // enabled and visible (parents included)
bool KelIsAutoCheckBox(HWND hWnd);
bool KelIsPushButton(HWND hWnd);
bool KelIsGroupBox(HWND hWnd);
bool KelIsDropDownCombo(HWND hWnd);  // has an edit field

// Sends a control's notification to its parent's message map, traced first.
void KelNotifyParent(HWND control, UINT code);

// Text of a control; for edits and drop-down combos with notifications
// (program: always; user: only on a change).
void KelSetControlText(HWND hWnd, const CString& text, bool byUser);
CString KelControlText(HWND hWnd);

// Item operations shared by combo and list boxes.
// Failures answer -1 (CB_ERR, LB_ERR).
int KelAddItem(HWND hWnd, const CString& text, bool sorted);
int KelInsertItem(HWND hWnd, int index, const CString& text);  // -1 or past the end: at the end
int KelDeleteItem(HWND hWnd, int index);                       // the number left
void KelResetItems(HWND hWnd);
bool KelItemInRange(HWND hWnd, int index);
int KelCopyItemText(HWND hWnd, int index, LPWSTR buffer);  // its length
int KelFindItem(HWND hWnd, int startAfter, const CString& text, bool exact);
