// Dialog templates held as data, in the form of a resource script: a header
// (id, caption, size in dialog units, font) and the controls in z-order. A
// library registers its templates once (KelRegisterDialogTemplate) before a
// dialog or page made from them is created; a page may name a template that
// does not exist as long as it is never created.
//
//   static const KelDialogTemplate kGeneral = {
//       1000, L"一般", 299, 107, KelPageStyle, L"ＭＳ Ｐゴシック", 9, {
//           KelPicture(1026, 7, 7, 114, 91),
//           KelLabel(L"躯体図", 130, 8, 21, 9),
//           KelCombo(1001, CBS_DROPDOWNLIST | WS_VSCROLL, 154, 8, 41, 40, {L"打放", L"仕上有"}),
//           KelCheck(1018, L"  左右反転", 217, 8, 48, 10, WS_DISABLED),
//           KelHidden(KelCheck(1017, L"  引違い表示", 217, 18, 54, 10)),
//           KelEdit(1002, 152, 33, 55, 12), ...}};
//   KelRegisterDialogTemplate(kGeneral);
#pragma once

#include <vector>

#include "CString.h"
#include "KelWinDefs.h"

// One control: window class ("Edit", "ComboBox", "ListBox", "Button",
// "Static"), text, id (-1 for none), style (WS_VISIBLE for a shown control),
// position and size in dialog units, and the initial items of a combo box.
struct KelDialogItem {
  CString className;
  CString text;
  int id = -1;
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::vector<CString> initItems;
};

struct KelDialogTemplate {
  UINT id = 0;
  CString caption;
  int cx = 0, cy = 0;
  DWORD style = 0;
  CString font;
  int pointSize = 0;
  std::vector<KelDialogItem> items;
};

// Style of a property-page template: child, caption, control, set-font.
constexpr DWORD KelPageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;

// Builders for the usual controls; every one is visible (WS_VISIBLE added),
// the extra style bits are ORed in.
KelDialogItem KelLabel(LPCWSTR text, int x, int y, int cx, int cy, int id = -1, DWORD style = 0);
KelDialogItem KelGroup(LPCWSTR text, int x, int y, int cx, int cy);
KelDialogItem KelEdit(int id, int x, int y, int cx, int cy, DWORD style = 0);  // bordered, tab stop, auto scroll
KelDialogItem KelCombo(int id, DWORD style, int x, int y, int cx, int cy, std::vector<CString> initItems = {});
KelDialogItem KelList(int id, DWORD style, int x, int y, int cx, int cy);
KelDialogItem KelCheck(int id, LPCWSTR text, int x, int y, int cx, int cy, DWORD style = 0);  // auto check box
KelDialogItem KelPush(int id, LPCWSTR text, int x, int y, int cx, int cy, DWORD style = 0);
KelDialogItem KelPicture(int id, int x, int y, int cx, int cy, DWORD style = SS_SUNKEN);  // static without text
// The same control, not visible.
KelDialogItem KelHidden(KelDialogItem item);

// Registers a template under its id (a later one of the same id replaces it).
void KelRegisterDialogTemplate(const KelDialogTemplate& tmpl);
// The template of this id, or null.
const KelDialogTemplate* KelFindDialogTemplate(UINT id);

// Dialog units to pixels with the framework's fixed base units (1.5 pixels
// per unit both ways).
int KelDluToPixelsX(int dlu);
int KelDluToPixelsY(int dlu);
