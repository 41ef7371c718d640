// Window, control and drawing constants and structures of the dialog
// framework, with their Windows values.
#pragma once

#include "wintypes.h"

typedef int* LPINT;

// Window messages the framework dispatches.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SETTEXT 0x000C
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_DRAWITEM 0x002B
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_REFLECT_BASE 0xBC00

#ifndef LOWORD
// LOWORD and HIWORD take the low and high 16 bits, and MAKEWPARAM packs them back:
// MAKEWPARAM(0x03E9, 0x0300) is 0x030003E9, and LOWORD of that is 0x03E9.
#define LOWORD(l) (static_cast<WORD>(static_cast<uintptr_t>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<uintptr_t>(l) >> 16) & 0xffff))
#define MAKEWPARAM(l, h) \
  (static_cast<WPARAM>((static_cast<DWORD>(l) & 0xffff) | ((static_cast<DWORD>(h) & 0xffff) << 16)))
#endif

// Notification codes.
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
// Combo and list box codes overlap (CBN_SELCHANGE and LBN_SELCHANGE are both 1), so a code only
// has meaning together with the kind of control that sent it.
#define CBN_SELCHANGE 1
#define CBN_EDITCHANGE 5
#define LBN_SELCHANGE 1
#define BN_CLICKED 0

// Window styles.
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define DS_SETFONT 0x40L
#define DS_CONTROL 0x0400L

#define ES_AUTOHSCROLL 0x0080L
// CBS_DROPDOWNLIST includes the CBS_DROPDOWN bit, so style & CBS_DROPDOWN is true for both;
// compare style & 3 against each value to tell them apart.
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_SORT 0x0100L
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_EXTENDEDSEL 0x0800L
#define BS_PUSHBUTTON 0x0000L
#define BS_DEFPUSHBUTTON 0x0001L
#define BS_AUTOCHECKBOX 0x0003L
#define BS_GROUPBOX 0x0007L
// Button kinds are values in the low four bits, not flags: a WS_CHILD | BS_AUTOCHECKBOX style
// masks to 3, and BS_GROUPBOX (7) also contains the bits of 3, so compare the masked value whole.
#define BS_TYPEMASK 0x000FL
#define SS_LEFT 0x0000L
#define SS_CENTER 0x0001L
#define SS_RIGHT 0x0002L
#define SS_OWNERDRAW 0x000DL
// Static kinds likewise sit in the low five bits; SS_CENTERIMAGE and SS_SUNKEN lie above the mask
// and combine with any kind.
#define SS_TYPEMASK 0x001FL
#define SS_CENTERIMAGE 0x0200L
#define SS_SUNKEN 0x1000L

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

#define CB_ERR (-1)
#define LB_ERR (-1)
#define BST_UNCHECKED 0
#define BST_CHECKED 1

// Property sheet and page header flags.
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_HASHELP 0x00000200
#define PSP_HASHELP 0x00000020

// Message box styles (the MB_ values are in KelMessageBox.h).
#ifndef MB_TYPEMASK
#define MB_TYPEMASK 0x0000000FL
#endif

// Drawing.
typedef DWORD COLORREF;
// Red is the low byte: RGB(255, 128, 0) is 0x000080FF. Each argument is cut to its low byte first,
// so 256 counts as 0, and the Get macros undo the packing.
#define RGB(r, g, b)                                                                                \
  (static_cast<COLORREF>((static_cast<BYTE>(r)) | (static_cast<DWORD>(static_cast<BYTE>(g)) << 8) | \
                         (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>((c)&0xff))
#define GetGValue(c) (static_cast<BYTE>(((c) >> 8) & 0xff))
#define GetBValue(c) (static_cast<BYTE>(((c) >> 16) & 0xff))

typedef struct HGDIOBJ__* HGDIOBJ;
typedef HGDIOBJ HBITMAP;
typedef HGDIOBJ HBRUSH;
typedef struct HDC__* HDC;

#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DLIGHT 22

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define SRCCOPY 0x00CC0020
#define PATCOPY 0x00F00021
#define TRANSPARENT 1
#define OPAQUE 2

#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_NOCLIP 0x00000100
#define DT_NOPREFIX 0x00000800

#define IMAGE_BITMAP 0
#define LR_DEFAULTCOLOR 0x0000
#define LR_LOADMAP3DCOLORS 0x1000

// Packs a 16-bit resource id into a pointer value; the id is cut to a WORD, and IS_INTRESOURCE
// tells such values from real string pointers by their zero upper bits.
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEW(i)
#define IS_INTRESOURCE(p) ((reinterpret_cast<uintptr_t>(p) >> 16) == 0)
#define RT_BITMAP MAKEINTRESOURCE(2)

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT;

// A rectangle with the usual helpers.
class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  // Coordinates are stored as given; CRect(10, 20, 30, 25) is 20 wide and 5 high.
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // A zero or negative width or height counts as empty, so an inverted rectangle is empty too.
  bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
  // Let a CRect be passed wherever a RECT pointer is taken.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

typedef struct tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP;

typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  uintptr_t itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

typedef struct tagCREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HWND hwndParent;
  // Declared in the order cy, cx, y, x, so brace initialisers must follow that order.
  int cy, cx, y, x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT, *LPCREATESTRUCT;

// The headers of a property sheet and its pages; only the flags matter here.
typedef struct tagPROPSHEETPAGE {
  DWORD dwSize;
  DWORD dwFlags;
} PROPSHEETPAGE;
typedef struct tagPROPSHEETHEADER {
  DWORD dwSize;
  DWORD dwFlags;
  UINT nStartPage;
} PROPSHEETHEADER;

#define afx_msg
