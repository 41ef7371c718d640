/*
 * Keeps dialog templates in one process-wide map keyed by id and builds the control entries they
 * list. Each builder passes a window class, default text and its usual style bits to Item, which
 * also adds WS_CHILD and WS_VISIBLE. KelHidden then takes WS_VISIBLE back off a built item.
 * Registering copies a template into the map, and a later registration of the same id overwrites
 * that copy.
 */
#include "KelDialogTemplate.h"

#include <map>

namespace {
// A function-local static is built on first use, so templates registered during other files'
// static initialisation still find the map ready.
std::map<UINT, KelDialogTemplate>& Registry() {
  static std::map<UINT, KelDialogTemplate> registry;
  return registry;
}

KelDialogItem Item(LPCWSTR cls, LPCWSTR text, int id, DWORD style, int x, int y, int cx, int cy) {
  KelDialogItem item;
  item.className = cls;
  item.text = text;
  item.id = id;
  item.style = WS_CHILD | WS_VISIBLE | style;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}
}  // namespace

KelDialogItem KelLabel(LPCWSTR text, int x, int y, int cx, int cy, int id, DWORD style) {
  return Item(L"Static", text, id, SS_LEFT | style, x, y, cx, cy);
}
KelDialogItem KelGroup(LPCWSTR text, int x, int y, int cx, int cy) {
  return Item(L"Button", text, -1, BS_GROUPBOX, x, y, cx, cy);
}
KelDialogItem KelEdit(int id, int x, int y, int cx, int cy, DWORD style) {
  return Item(L"Edit", L"", id, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | style, x, y, cx, cy);
}
KelDialogItem KelCombo(int id, DWORD style, int x, int y, int cx, int cy, std::vector<CString> initItems) {
  KelDialogItem item = Item(L"ComboBox", L"", id, WS_TABSTOP | style, x, y, cx, cy);
  item.initItems = std::move(initItems);
  return item;
}
KelDialogItem KelList(int id, DWORD style, int x, int y, int cx, int cy) {
  return Item(L"ListBox", L"", id, WS_TABSTOP | style, x, y, cx, cy);
}
KelDialogItem KelCheck(int id, LPCWSTR text, int x, int y, int cx, int cy, DWORD style) {
  return Item(L"Button", text, id, BS_AUTOCHECKBOX | WS_TABSTOP | style, x, y, cx, cy);
}
KelDialogItem KelPush(int id, LPCWSTR text, int x, int y, int cx, int cy, DWORD style) {
  return Item(L"Button", text, id, BS_PUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy);
}
KelDialogItem KelPicture(int id, int x, int y, int cx, int cy, DWORD style) {
  return Item(L"Static", L"", id, style, x, y, cx, cy);
}
// Only WS_VISIBLE is cleared; every other style bit of the item is kept.
KelDialogItem KelHidden(KelDialogItem item) {
  item.style &= ~static_cast<DWORD>(WS_VISIBLE);
  return item;
}

// operator[] inserts or overwrites, and the template is copied, so the caller's object need not
// outlive the call.
void KelRegisterDialogTemplate(const KelDialogTemplate& tmpl) { Registry()[tmpl.id] = tmpl; }

const KelDialogTemplate* KelFindDialogTemplate(UINT id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : &it->second;
}

// Multiplies by 1.5 and rounds half away from zero: 5 gives (15+1)/2 = 8, 4 gives 13/2 = 6, and -5
// gives (-15-1)/2 = -8.
int KelDluToPixelsX(int dlu) { return (dlu * 3 + (dlu >= 0 ? 1 : -1)) / 2; }
int KelDluToPixelsY(int dlu) { return (dlu * 3 + (dlu >= 0 ? 1 : -1)) / 2; }
