/*
 * Keeps one shared first-in first-out list of posted messages in a static deque made on first use.
 * Posting appends, peeking scans from the oldest entry and may remove the match, and dispatching
 * calls the window object's SendMessage at once.
 */
#include "KelMessageQueue.h"

#include <algorithm>
#include <deque>

#include "CWnd.h"
#include "KelWindowState.h"

namespace {
std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

// Walks parent links from h up to a null parent, so a peek for a dialog also matches messages
// posted to its controls.
bool Within(HWND target, HWND h) {
  for (; h; h = h->parent)
    if (h == target) return true;
  return false;
}
}  // namespace

BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (!hWnd) return FALSE;
  Queue().push_back(MSG{hWnd, Msg, wParam, lParam});
  return TRUE;
}

BOOL PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  std::deque<MSG>& q = Queue();
  bool bAll = wMsgFilterMin == 0 && wMsgFilterMax == 0;
  for (auto it = q.begin(); it != q.end(); ++it) {
    if (hWnd && !Within(hWnd, it->hwnd)) continue;
    if (!bAll && (it->message < wMsgFilterMin || it->message > wMsgFilterMax)) continue;
    if (lpMsg) *lpMsg = *it;
    // Erasing invalidates it; the immediate return keeps the loop from advancing it.
    if (wRemoveMsg & PM_REMOVE) q.erase(it);
    return TRUE;
  }
  return FALSE;
}

LRESULT DispatchMessageW(const MSG* lpMsg) {
  if (!lpMsg || !lpMsg->hwnd) return 0;
  CWnd* pWnd = CWnd::FromHandle(lpMsg->hwnd);
  return pWnd ? pWnd->SendMessage(lpMsg->message, lpMsg->wParam, lpMsg->lParam) : 0;
}

BOOL TranslateMessage(const MSG* lpMsg) {
  (void)lpMsg;
  return FALSE;  // no keyboard messages to translate
}

void KelDropPostedMessages(HWND hWnd) {
  std::deque<MSG>& q = Queue();
  q.erase(std::remove_if(q.begin(), q.end(), [hWnd](const MSG& m) { return m.hwnd == hWnd; }), q.end());
}
