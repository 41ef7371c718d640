// The thread's queue of posted window messages. Notifications of user actions
// are sent at once (CWnd.h); only what is posted waits here until a message
// pump takes it. A window's waiting messages go when the window is destroyed.
#pragma once

#include "KelWinDefs.h"

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
typedef MSG* LPMSG;

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// Appends a message for the window; FALSE for no window.
BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// The oldest waiting message for hWnd and its controls (any window when
// hWnd is null) within the message range (0, 0 for all); FALSE when none.
BOOL PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Sends the message to the object of its window; 0 when it has none.
LRESULT DispatchMessageW(const MSG* lpMsg);
BOOL TranslateMessage(const MSG* lpMsg);

// Drops the waiting messages of a window that is going away.
void KelDropPostedMessages(HWND hWnd);
