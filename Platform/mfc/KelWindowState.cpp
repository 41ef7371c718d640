#include "KelWindowState.h"

int KelAddItem(HWND h, const CString& text, bool sorted) {
  if (!h) return -1;
  int n = static_cast<int>(h->items.size());
  int at = n;
  if (sorted) {
    // After every item that sorts before or equal to it, letter case ignored.
    at = 0;
    while (at < n && h->items[at].CompareNoCase(text) <= 0) ++at;
  }
  h->items.insert(h->items.begin() + at, text);
  h->selected.insert(h->selected.begin() + at, false);
  if (h->curSel >= at) ++h->curSel;
  return at;
}

int KelFindItem(HWND h, int startAfter, const CString& text, bool exact) {
  if (!h) return -1;
  int n = static_cast<int>(h->items.size());
  if (n == 0) return -1;
  int first = startAfter < -1 || startAfter >= n ? 0 : startAfter + 1;
  for (int k = 0; k < n; ++k) {
    int i = (first + k) % n;
    const CString& item = h->items[i];
    if (exact ? item.CompareNoCase(text) == 0 : item.Left(text.GetLength()).CompareNoCase(text) == 0) return i;
  }
  return -1;
}
