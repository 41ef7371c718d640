/*
 * Emulates GDI objects in memory. Bitmaps and brushes share one struct, told apart by kind. Each
 * created handle enters a live set, which DeleteObject, GetObject, SelectObject, FillRect and the
 * bitmap accessors check before using a handle. A memory DC holds its selected bitmap and brush,
 * and blits, fills and pixel calls write into that bitmap's pixel vector. System colour brushes
 * and each DC's default bitmap are flagged stock, so DeleteObject refuses them and
 * KelLiveGdiObjects leaves them out of its count. Bitmap resources are makers, found by id or by
 * name, and the maker is called on each load.
 */
#include "KelGdi.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
enum class Kind { kBitmap, kBrush };
}  // namespace

// Width, height, pixels and label serve bitmaps; color serves brushes.
struct HGDIOBJ__ {
  Kind kind = Kind::kBitmap;
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  CString label;
  COLORREF color = 0;
  bool stock = false;
};

struct HDC__ {
  HBITMAP bitmap = nullptr;
  HBITMAP defaultBitmap = nullptr;
  HBRUSH brush = nullptr;
  int stretchMode = BLACKONWHITE;
  int bkMode = OPAQUE;
  std::vector<KelDrawnText> texts;
};

namespace {
std::set<HGDIOBJ>& Live() {
  static std::set<HGDIOBJ> live;
  return live;
}

// Null pointers and pointers never created here, or already deleted, count as not live.
bool IsLive(HGDIOBJ h) { return h && Live().count(h) != 0; }

HGDIOBJ NewObject(Kind kind) {
  HGDIOBJ h = new HGDIOBJ__;
  h->kind = kind;
  Live().insert(h);
  return h;
}

std::map<int, COLORREF>& SysColors() {
  static std::map<int, COLORREF> colors = {
      {COLOR_WINDOW, RGB(255, 255, 255)},    {COLOR_WINDOWTEXT, RGB(0, 0, 0)}, {COLOR_BTNFACE, RGB(240, 240, 240)},
      {COLOR_BTNSHADOW, RGB(160, 160, 160)}, {COLOR_BTNTEXT, RGB(0, 0, 0)},    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
      {COLOR_3DLIGHT, RGB(227, 227, 227)}};
  return colors;
}

// Stock brushes live as long as the process, in the map's own nodes.
std::map<int, HGDIOBJ__>& SysBrushes() {
  static std::map<int, HGDIOBJ__> brushes;
  return brushes;
}

HBITMAP Selected(HDC hdc) { return hdc ? hdc->bitmap : nullptr; }

void Put(HBITMAP b, int x, int y, COLORREF c) {
  // Writes outside the bitmap are dropped, so blits and fills clip at its edges. Rows are stored
  // one after another: in a 4-wide bitmap, pixel (2, 1) is at index 6.
  if (b && x >= 0 && y >= 0 && x < b->width && y < b->height) b->pixels[static_cast<size_t>(y) * b->width + x] = c;
}

struct Resources {
  std::map<UINT, KelBitmapMaker> byId;
  std::map<CString, KelBitmapMaker> byName;
};
Resources& Res() {
  static Resources res;
  return res;
}

int g_resourceModule;  // its address stands for the module holding the resources
}  // namespace

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
  (void)nPlanes;
  // Only 32 bits per pixel is accepted and nPlanes is ignored. lpBits is read as width × height
  // COLORREFs.
  if (nWidth <= 0 || nHeight <= 0 || nBitCount != 32) return nullptr;
  HBITMAP h = NewObject(Kind::kBitmap);
  h->width = nWidth;
  h->height = nHeight;
  h->pixels.assign(static_cast<size_t>(nWidth) * nHeight, 0);
  if (lpBits) {
    const COLORREF* src = static_cast<const COLORREF*>(lpBits);
    std::copy(src, src + h->pixels.size(), h->pixels.begin());
  }
  return h;
}

HBITMAP KelCreateBitmap(int nWidth, int nHeight, COLORREF fill, LPCWSTR lpszLabel) {
  HBITMAP h = CreateBitmap(nWidth, nHeight, 1, 32, nullptr);
  if (!h) return nullptr;
  std::fill(h->pixels.begin(), h->pixels.end(), fill);
  h->label = lpszLabel;
  return h;
}

std::vector<COLORREF>* KelBitmapPixels(HBITMAP h) {
  return IsLive(h) && h->kind == Kind::kBitmap ? &h->pixels : nullptr;
}

CString KelBitmapLabel(HBITMAP h) { return IsLive(h) && h->kind == Kind::kBitmap ? h->label : CString(); }

int GetObject(HGDIOBJ h, int c, LPVOID pv) {
  if (!IsLive(h) || h->kind != Kind::kBitmap) return 0;
  // A null buffer asks for the needed size; a buffer smaller than BITMAP gets 0.
  if (!pv) return static_cast<int>(sizeof(BITMAP));
  if (c < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP* bm = static_cast<BITMAP*>(pv);
  bm->bmType = 0;
  bm->bmWidth = h->width;
  bm->bmHeight = h->height;
  bm->bmWidthBytes = h->width * 4;
  bm->bmPlanes = 1;
  bm->bmBitsPixel = 32;
  bm->bmBits = nullptr;
  return static_cast<int>(sizeof(BITMAP));
}

BOOL DeleteObject(HGDIOBJ h) {
  // Stock and unknown handles are refused with FALSE and stay allocated.
  if (!IsLive(h) || h->stock) return FALSE;
  Live().erase(h);
  delete h;
  return TRUE;
}

int KelLiveGdiObjects() {
  int n = 0;
  for (HGDIOBJ h : Live()) n += h->stock ? 0 : 1;
  return n;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  HBRUSH h = NewObject(Kind::kBrush);
  h->color = color;
  return h;
}

HBRUSH GetSysColorBrush(int nIndex) {
  // Each call rewrites the same map node, so the colour is re-read every time. The set ignores the
  // repeated insert, and the node's address stays stable as other indices are added.
  HBRUSH b = &SysBrushes()[nIndex];
  b->kind = Kind::kBrush;
  b->stock = true;
  b->color = GetSysColor(nIndex);
  Live().insert(b);
  return b;
}

COLORREF GetSysColor(int nIndex) {
  auto it = SysColors().find(nIndex);
  return it == SysColors().end() ? RGB(0, 0, 0) : it->second;
}

void KelSetSysColor(int nIndex, COLORREF color) {
  SysColors()[nIndex] = color;
  auto it = SysBrushes().find(nIndex);
  // Brushes already handed out are the map node itself, so they pick up the new colour.
  if (it != SysBrushes().end()) it->second.color = color;
}

HDC CreateCompatibleDC(HDC hdc) {
  (void)hdc;
  HDC dc = new HDC__;
  dc->defaultBitmap = KelCreateBitmap(1, 1, RGB(255, 255, 255));
  // Marked stock so a caller's DeleteObject fails on it; DeleteDC clears the flag to free it.
  dc->defaultBitmap->stock = true;
  dc->bitmap = dc->defaultBitmap;
  return dc;
}

BOOL DeleteDC(HDC hdc) {
  if (!hdc) return FALSE;
  // DeleteDC frees only the default bitmap; any bitmap the caller selected stays the caller's to
  // delete.
  if (hdc->defaultBitmap) {
    hdc->defaultBitmap->stock = false;
    DeleteObject(hdc->defaultBitmap);
  }
  delete hdc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
  if (!hdc || !IsLive(h)) return nullptr;
  HGDIOBJ old;
  // Bitmaps and brushes replace only their own kind. The previous one is returned, which is null
  // for a DC that has never had a brush.
  if (h->kind == Kind::kBitmap) {
    old = hdc->bitmap;
    hdc->bitmap = h;
  } else {
    old = hdc->brush;
    hdc->brush = h;
  }
  return old;
}

int SetStretchBltMode(HDC hdc, int mode) {
  if (!hdc) return 0;
  int old = hdc->stretchMode;
  hdc->stretchMode = mode;
  return old;
}

int GetStretchBltMode(HDC hdc) { return hdc ? hdc->stretchMode : 0; }

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop) {
  HBITMAP dst = Selected(hdcDest);
  HBITMAP src = Selected(hdcSrc);
  if (!dst || !src || rop != SRCCOPY || wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0) return FALSE;
  // Each target pixel takes the source pixel it falls on.
  for (int dy = 0; dy < hDest; ++dy) {
    // Nearest-pixel sampling, with a 64-bit product so large sizes cannot overflow. Two source
    // columns stretched to four give sx 0, 0, 1, 1; four shrunk to two give sx 0, 2.
    int sy = ySrc + static_cast<int>(static_cast<long long>(dy) * hSrc / hDest);
    for (int dx = 0; dx < wDest; ++dx) {
      int sx = xSrc + static_cast<int>(static_cast<long long>(dx) * wSrc / wDest);
      // Source positions outside the source bitmap leave the destination pixel unchanged.
      if (sx < 0 || sy < 0 || sx >= src->width || sy >= src->height) continue;
      Put(dst, xDest + dx, yDest + dy, src->pixels[static_cast<size_t>(sy) * src->width + sx]);
    }
  }
  return TRUE;
}

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  return StretchBlt(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  HBITMAP dst = Selected(hdc);
  // A brush must be selected and only PATCOPY is supported.
  if (!dst || !hdc->brush || rop != PATCOPY) return FALSE;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) Put(dst, x + i, y + j, hdc->brush->color);
  return TRUE;
}

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  if (!hDC || !lprc || !IsLive(hbr)) return 0;
  // The brush is selected for the fill, then the previous brush is put back directly, even if it
  // was null.
  HGDIOBJ old = SelectObject(hDC, hbr);
  PatBlt(hDC, lprc->left, lprc->top, lprc->right - lprc->left, lprc->bottom - lprc->top, PATCOPY);
  hDC->brush = old;
  return 1;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  HBITMAP b = Selected(hdc);
  // Out-of-range positions and a DC without a bitmap return 0xFFFFFFFF, the Win32 CLR_INVALID
  // value.
  if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height) return 0xFFFFFFFF;
  return b->pixels[static_cast<size_t>(y) * b->width + x];
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Put(Selected(hdc), x, y, color);
  return color;
}

int SetBkMode(HDC hdc, int mode) {
  if (!hdc) return 0;
  int old = hdc->bkMode;
  hdc->bkMode = mode;
  return old;
}

int GetBkMode(HDC hdc) { return hdc ? hdc->bkMode : 0; }

int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  if (!hdc || !lpchText) return 0;
  // A negative count means the text runs to its terminating null.
  CString text = cchText < 0 ? CString(lpchText) : CString(lpchText, cchText);
  // A null rectangle is recorded as all zeros, together with the DC's current background mode.
  hdc->texts.push_back({text, lprc ? *lprc : RECT{0, 0, 0, 0}, format, hdc->bkMode});
  return 1;
}

const std::vector<KelDrawnText>& KelDrawnTexts(HDC hdc) {
  // The static empty vector lets a reference be returned for a null DC.
  static const std::vector<KelDrawnText> none;
  return hdc ? hdc->texts : none;
}

void KelRegisterBitmapResource(UINT nId, KelBitmapMaker maker) { Res().byId[nId] = std::move(maker); }
void KelRegisterBitmapResource(LPCWSTR lpszName, KelBitmapMaker maker) {
  Res().byName[CString(lpszName)] = std::move(maker);
}
void KelUnregisterBitmapResource(UINT nId) { Res().byId.erase(nId); }

HINSTANCE AfxGetResourceHandle() { return reinterpret_cast<HINSTANCE>(&g_resourceModule); }
HINSTANCE AfxGetInstanceHandle() { return AfxGetResourceHandle(); }
HINSTANCE AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType) {
  (void)lpszName;
  (void)lpszType;
  return AfxGetResourceHandle();
}

HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName) {
  // Only the single handle from AfxGetResourceHandle is accepted.
  if (hInstance != AfxGetResourceHandle() || !lpBitmapName) return nullptr;
  // A small integer passed as a pointer is an id. It is looked up in the id map; any other value
  // is looked up as a name.
  if (IS_INTRESOURCE(lpBitmapName)) {
    auto it = Res().byId.find(static_cast<UINT>(reinterpret_cast<uintptr_t>(lpBitmapName)));
    return it == Res().byId.end() ? nullptr : it->second();
  }
  auto it = Res().byName.find(CString(lpBitmapName));
  return it == Res().byName.end() ? nullptr : it->second();
}

HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  (void)cx;
  (void)cy;
  (void)fuLoad;
  // Only bitmaps are loaded; cx, cy and fuLoad are ignored.
  if (type != IMAGE_BITMAP) return nullptr;
  return LoadBitmapW(hInst, name);
}
