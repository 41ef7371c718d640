// Drawing without a screen: bitmaps of 32-bit colours, memory device
// contexts, StretchBlt (COLORONCOLOR: nearest pixel, rows and columns
// dropped or repeated), solid brushes and fills, system colours, text drawing
// recorded without glyphs, and one process-wide registry of bitmap resources.
#pragma once

#include <functional>
#include <vector>

#include "CString.h"
#include "KelWinDefs.h"

// Bitmaps.
HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits);
// A bitmap filled with one colour; lpszLabel names its content for text renderings.
HBITMAP KelCreateBitmap(int nWidth, int nHeight, COLORREF fill, LPCWSTR lpszLabel = nullptr);
// The pixels (row by row from the top) and label of a bitmap; null for other handles.
std::vector<COLORREF>* KelBitmapPixels(HBITMAP hBitmap);
CString KelBitmapLabel(HBITMAP hBitmap);
int GetObject(HGDIOBJ h, int c, LPVOID pv);
BOOL DeleteObject(HGDIOBJ ho);
// Number of live bitmaps and brushes (handles created and not deleted).
int KelLiveGdiObjects();

// Brushes and system colours.
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH GetSysColorBrush(int nIndex);  // not to be deleted
COLORREF GetSysColor(int nIndex);
void KelSetSysColor(int nIndex, COLORREF color);

// Device contexts. A memory DC starts with a 1 x 1 bitmap selected.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop);
BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
COLORREF GetPixel(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
// Text is not rendered; each call is recorded on the DC.
int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format);
struct KelDrawnText {
  CString text;
  RECT rect;
  UINT format;
  int bkMode;
};
const std::vector<KelDrawnText>& KelDrawnTexts(HDC hdc);

// Bitmap resources: one registry for the process, standing for the modules
// of the application and its libraries. A resource is made when loaded.
typedef std::function<HBITMAP()> KelBitmapMaker;
void KelRegisterBitmapResource(UINT nId, KelBitmapMaker maker);
void KelRegisterBitmapResource(LPCWSTR lpszName, KelBitmapMaker maker);
void KelUnregisterBitmapResource(UINT nId);
HINSTANCE AfxGetResourceHandle();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType);
HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName);
// Only IMAGE_BITMAP at its own size; LR_LOADMAP3DCOLORS changes nothing, our
// pictures use none of the greys it would map.
HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad);
