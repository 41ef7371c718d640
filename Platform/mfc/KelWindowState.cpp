/*
 * Implements the item list of combo and list box handles. items and selected are parallel vectors
 * kept the same length, and curSel is shifted on each insert and delete so it keeps naming the
 * same item, or -1. A null handle answers -1 or does nothing.
 */
#include "KelWindowState.h"

#include <cwchar>

int KelAddItem(HWND h, const CString& text, bool sorted) {
  if (!h) return -1;
  int n = static_cast<int>(h->items.size());
  int at = n;
  // With items a, B, c, adding b passes B (equal, case ignored) and stops at c, so it lands at
  // index 2.
  if (sorted) {
    // After every item that sorts before or equal to it, letter case ignored.
    at = 0;
    while (at < n && h->items[at].CompareNoCase(text) <= 0) ++at;
  }
  return KelInsertItem(h, at, text);
}

int KelFindItem(HWND h, int startAfter, const CString& text, bool exact) {
  if (!h) return -1;
  int n = static_cast<int>(h->items.size());
  if (n == 0) return -1;
  // The search wraps: with 3 items and startAfter 1 it checks 2, 0, 1; -1 or an out-of-range start
  // begins at 0.
  int first = startAfter < -1 || startAfter >= n ? 0 : startAfter + 1;
  for (int k = 0; k < n; ++k) {
    int i = (first + k) % n;
    const CString& item = h->items[i];
    if (exact ? item.CompareNoCase(text) == 0 : item.Left(text.GetLength()).CompareNoCase(text) == 0) return i;
  }
  return -1;
}

int KelInsertItem(HWND h, int index, const CString& text) {
  if (!h) return -1;
  int n = static_cast<int>(h->items.size());
  if (index < 0 || index > n) index = n;
  h->items.insert(h->items.begin() + index, text);
  h->selected.insert(h->selected.begin() + index, false);
  if (h->curSel >= index) ++h->curSel;
  return index;
}

int KelDeleteItem(HWND h, int index) {
  if (!KelItemInRange(h, index)) return -1;
  h->items.erase(h->items.begin() + index);
  h->selected.erase(h->selected.begin() + index);
  if (h->curSel == index)
    h->curSel = -1;
  else if (h->curSel > index)
    --h->curSel;
  return static_cast<int>(h->items.size());
}

void KelResetItems(HWND h) {
  if (!h) return;
  h->items.clear();
  h->selected.clear();
  h->curSel = -1;
}

bool KelItemInRange(HWND h, int index) { return h && index >= 0 && index < static_cast<int>(h->items.size()); }

int KelCopyItemText(HWND h, int index, LPWSTR buffer) {
  if (!KelItemInRange(h, index) || !buffer) return -1;
  const CString& s = h->items[index];
  // Copies the terminator too, so buffer needs GetLength() + 1 units.
  std::wmemcpy(buffer, s.GetString(), static_cast<size_t>(s.GetLength()) + 1);
  return s.GetLength();
}
