/*
 * Draws schematic type pictures into a fixed-size pixel buffer and hands them to the platform as
 * bitmaps. KelGuiDrawPicture splits a key into a letter and a number, and FamilyOf maps that pair
 * to a drawing family. The family selects a front view of a window (DrawWindow) or a plan of a
 * door or opening (DrawPlan); a key without a trailing number gets a frame section (DrawDetail).
 * Every shape goes through a Canvas that clips to W x H; the key is printed last and the pixels
 * are put into a new bitmap. KelGuiRegisterPictures registers one on-demand drawer per entry of
 * the two bitmap tables, only on its first call, and a static object unregisters those ids when it
 * is destroyed.
 */
#include "KelGuiPictures.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "CKelGuiSBitmap.h"
#include "KelGUIBitmap.h"

namespace {

const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kInk = RGB(16, 16, 16);
const COLORREF kGlass = RGB(210, 232, 248);
const COLORREF kWall = RGB(96, 96, 96);
const COLORREF kWood = RGB(200, 160, 100);
const COLORREF kNote = RGB(0, 0, 170);
const int W = kKelGuiPictureWidth;
const int H = kKelGuiPictureHeight;

// 5 x 7 glyphs, one row a byte, high bit on the left of five.
struct Glyph {
  wchar_t ch;
  // Only the low five bits are used: bit 16 is the leftmost column and bit 1 the rightmost, as
  // tested by 16 >> b in Text.
  unsigned char rows[7];
};
// Glyphs are found by linear search; a character missing here, such as a space, draws nothing but
// still moves the pen on.
const Glyph kFont[] = {
    {L'0', {14, 17, 19, 21, 25, 17, 14}}, {L'1', {4, 12, 4, 4, 4, 4, 14}},      {L'2', {14, 17, 1, 2, 4, 8, 31}},
    {L'3', {30, 1, 1, 14, 1, 1, 30}},     {L'4', {2, 6, 10, 18, 31, 2, 2}},     {L'5', {31, 16, 30, 1, 1, 17, 14}},
    {L'6', {6, 8, 16, 30, 17, 17, 14}},   {L'7', {31, 1, 2, 4, 8, 8, 8}},       {L'8', {14, 17, 17, 14, 17, 17, 14}},
    {L'9', {14, 17, 17, 15, 1, 2, 12}},   {L'A', {14, 17, 17, 31, 17, 17, 17}}, {L'C', {14, 17, 16, 16, 16, 17, 14}},
    {L'D', {30, 17, 17, 17, 17, 17, 30}}, {L'E', {31, 16, 16, 30, 16, 16, 31}}, {L'F', {31, 16, 16, 30, 16, 16, 16}},
    {L'G', {14, 17, 16, 23, 17, 17, 15}}, {L'H', {17, 17, 17, 31, 17, 17, 17}}, {L'L', {16, 16, 16, 16, 16, 16, 31}},
    {L'N', {17, 25, 21, 19, 17, 17, 17}}, {L'S', {15, 16, 16, 14, 1, 1, 30}},   {L'T', {31, 4, 4, 4, 4, 4, 4}},
    {L'W', {17, 17, 17, 21, 21, 21, 10}}, {L't', {8, 8, 28, 8, 8, 9, 6}},
};

// Holds W * H colours row by row, all starting as kPaper; every primitive ends in Dot, which drops
// pixels outside the picture, so shapes may overhang its edges.
class Canvas {
 public:
  Canvas() : m_px(static_cast<size_t>(W) * H, kPaper) {}
  void Dot(int x, int y, COLORREF c) {
    if (x >= 0 && y >= 0 && x < W && y < H) m_px[static_cast<size_t>(y) * W + x] = c;
  }
  void Fill(int x0, int y0, int x1, int y1, COLORREF c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Dot(x, y, c);
  }
  void Line(int x0, int y0, int x1, int y1, COLORREF c, int width = 1) {
    // Bresenham with the error term e = dx + dy, where dy is negative; each step moves x, y or
    // both. For example, (0,0) to (4,2) visits (0,0), (1,1), (2,1), (3,2), (4,2).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, e = dx + dy;
    for (;;) {
      // Each point is a square pen covering x0 - width/2 to x0 + (width-1)/2: width 3 spans
      // -1..+1, width 2 spans -1..0, width 1 only the point.
      Fill(x0 - width / 2, y0 - width / 2, x0 + (width - 1) / 2, y0 + (width - 1) / 2, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * e;
      if (e2 >= dy) e += dy, x0 += sx;
      if (e2 <= dx) e += dx, y0 += sy;
    }
  }
  void Box(int x0, int y0, int x1, int y1, COLORREF c, int width = 1) {
    Line(x0, y0, x1, y0, c, width);
    Line(x1, y0, x1, y1, c, width);
    Line(x1, y1, x0, y1, c, width);
    Line(x0, y1, x0, y0, c, width);
  }
  // Arc about (cx, cy) from angle a0 to a1 in degrees, y up.
  void Arc(int cx, int cy, int r, double a0, double a1, COLORREF c) {
    const double kPi = 3.14159265358979;
    // The arc is approximated by 48 straight chords; y is subtracted because canvas y grows
    // downward, so 0 to 90 degrees runs from (cx+r, cy) up to (cx, cy-r).
    int steps = 48;
    int px = 0, py = 0;
    for (int i = 0; i <= steps; ++i) {
      double a = (a0 + (a1 - a0) * i / steps) * kPi / 180.0;
      int x = cx + static_cast<int>(std::lround(r * std::cos(a))),
          y = cy - static_cast<int>(std::lround(r * std::sin(a)));
      // The first point only sets the start of the first chord.
      if (i) Line(px, py, x, y, c);
      px = x, py = y;
    }
  }
  void Text(int x, int y, const CString& s, COLORREF c, int scale = 2) {
    // Each character advances 6 * scale pixels (five columns and a gap), and each set bit becomes
    // a scale x scale block, so at scale 2 a glyph is 10 x 14 pixels.
    for (int i = 0; i < s.GetLength(); ++i, x += 6 * scale)
      for (const Glyph& g : kFont)
        if (g.ch == s.GetAt(i))
          for (int r = 0; r < 7; ++r)
            for (int b = 0; b < 5; ++b)
              if (g.rows[r] & (16 >> b))
                Fill(x + b * scale, y + r * scale, x + b * scale + scale - 1, y + r * scale + scale - 1, c);
  }
  // A dimension line with arrow ends and its letter.
  void DimH(int x0, int x1, int y, const CString& s) {
    Line(x0, y, x1, y, kNote);
    Line(x0, y, x0 + 4, y - 3, kNote), Line(x0, y, x0 + 4, y + 3, kNote);
    Line(x1, y, x1 - 4, y - 3, kNote), Line(x1, y, x1 - 4, y + 3, kNote);
    // Half the width of the label at scale 2 is 6 * length, so this centres it: a one-letter "W"
    // starts 6 pixels left of the midpoint.
    Text((x0 + x1) / 2 - 6 * s.GetLength(), y + 4, s, kNote);
  }
  void DimV(int x, int y0, int y1, const CString& s) {
    Line(x, y0, x, y1, kNote);
    Line(x, y0, x - 3, y0 + 4, kNote), Line(x, y0, x + 3, y0 + 4, kNote);
    Line(x, y1, x - 3, y1 - 4, kNote), Line(x, y1, x + 3, y1 - 4, kNote);
    // Subtracting 7 centres the 14-pixel-high glyphs at scale 2 on the line's midpoint.
    Text(x + 5, (y0 + y1) / 2 - 7, s, kNote);
  }
  HBITMAP Make(const CString& label) const { return CreateBitmapWithLabel(label); }

 private:
  HBITMAP CreateBitmapWithLabel(const CString& label) const {
    HBITMAP h = KelCreateBitmap(W, H, kPaper, label);
    // The canvas pixels are assigned to the new bitmap's pixel store; a null handle from
    // KelCreateBitmap is returned as is.
    if (h) *KelBitmapPixels(h) = m_px;
    return h;
  }
  std::vector<COLORREF> m_px;
};

enum class Family {
  kSlide,
  kSlideSplit,
  kSlideVertical,
  kCasement,
  kCasementPair,
  kPivot,
  kTilt,
  kAwning,
  kFix,
  kLouver,
  kFrame,
  kDoor,
  kDoorPair,
  kOpening,
  kDetail
};

bool In(int n, std::initializer_list<int> set) {
  for (int v : set)
    if (v == n) return true;
  return false;
}

// For A and C the tests run in order and the first match wins. For example, A13 gives kSlideSplit,
// A15 kSlideVertical and A16 kCasement. Numbers that match nothing are kSlide; E and H numbers
// outside the door lists are kOpening; any other letter gives kDetail.
Family FamilyOf(wchar_t letter, int n) {
  switch (letter) {
    case L'A':
    case L'C':
      if (In(n, {8, 12, 13}) || (letter == L'C' && In(n, {3, 8}))) return Family::kSlideSplit;
      if (letter == L'A' && n == 15) return Family::kSlideVertical;
      if (letter == L'A' ? In(n, {16, 17, 20}) : In(n, {2, 15, 16})) return Family::kCasement;
      if (letter == L'A' ? In(n, {18, 19}) : In(n, {17, 18})) return Family::kCasementPair;
      if (letter == L'A' ? In(n, {21, 22, 23}) : In(n, {19, 20, 21, 22})) return Family::kPivot;
      if (letter == L'A' ? In(n, {28, 29}) : In(n, {12, 13})) return Family::kTilt;
      if (letter == L'A' && n == 33) return Family::kAwning;
      if (letter == L'A' ? n == 27 : n == 11) return Family::kFix;
      if (letter == L'A' ? In(n, {30, 32}) : n == 14) return Family::kLouver;
      if (letter == L'A' ? In(n, {31, 34}) : In(n, {23, 24})) return Family::kFrame;
      return Family::kSlide;
    case L'E':
      if (In(n, {1, 3, 6, 8})) return Family::kDoor;
      if (In(n, {2, 4, 7, 9})) return Family::kDoorPair;
      return Family::kOpening;
    case L'F':
      if (n == 5) return Family::kSlideVertical;
      if (In(n, {10, 11, 17, 18})) return Family::kCasement;
      if (n == 14) return Family::kAwning;
      if (n == 15) return Family::kFix;
      if (n == 16) return Family::kPivot;
      return Family::kSlide;
    case L'G':
      if (n == 3) return Family::kFix;
      if (In(n, {4, 8, 9})) return Family::kCasement;
      if (n == 5) return Family::kPivot;
      return Family::kSlide;
    case L'H':
      if (In(n, {1, 3, 5, 7})) return Family::kDoor;
      if (In(n, {2, 4, 6, 8})) return Family::kDoorPair;
      return Family::kOpening;
    default:
      return Family::kDetail;
  }
}

// A window seen from the room: frame, sashes and how they open.
void DrawWindow(Canvas& c, Family f, wchar_t letter, int n) {
  // The frame leaves room to the right and below for the dimension lines drawn at x1 + 14 and y1 +
  // 14.
  const int x0 = 34, y0 = 30, x1 = 190, y1 = 146;
  c.Box(x0, y0, x1, y1, kInk, 3);
  // A second, outer frame is drawn for kFrame and for slide types whose number is a multiple of 5,
  // such as A10.
  if (f == Family::kFrame || (letter != L'E' && n % 5 == 0 && f == Family::kSlide))
    c.Box(x0 - 5, y0 - 5, x1 + 5, y1 + 5, kInk, 2);
  int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  switch (f) {
    case Family::kSlide: {
      // A2 has three sashes and A3 four. A6, A7 and A11, and numbers 3, 4 and 7 of the other
      // letters, have one sash with an arrow; every other slide has two.
      int sashes = letter == L'A' && n == 2                                                        ? 3
                   : letter == L'A' && n == 3                                                      ? 4
                   : (letter == L'A' && In(n, {6, 7, 11})) || (letter != L'A' && In(n, {3, 4, 7})) ? 1
                                                                                                   : 2;
      if (sashes == 1) {
        c.Fill(x0 + 4, y0 + 4, mx, y1 - 4, kGlass), c.Box(x0 + 4, y0 + 4, mx, y1 - 4, kInk, 2);
        c.Line(mx + 10, my, x1 - 14, my, kNote, 2), c.Line(x1 - 14, my, x1 - 22, my - 6, kNote, 2),
            c.Line(x1 - 14, my, x1 - 22, my + 6, kNote, 2);
      } else {
        // Sashes overlap by 4 pixels at each inner joint, and odd ones are 3 pixels shorter at top
        // and bottom. With two sashes w is 74: sash 0 spans 38..116 and sash 1 spans 108..186.
        int w = (x1 - x0 - 8) / sashes;
        for (int i = 0; i < sashes; ++i) {
          int a = x0 + 4 + i * w - (i ? 4 : 0), b = x0 + 4 + (i + 1) * w + (i + 1 < sashes ? 4 : 0);
          c.Fill(a, y0 + 4 + (i % 2) * 3, b, y1 - 4 - (i % 2) * 3, kGlass);
          c.Box(a, y0 + 4 + (i % 2) * 3, b, y1 - 4 - (i % 2) * 3, kInk, 2);
        }
      }
      // A4 and C6 get an extra thick vertical line just right of the frame.
      if ((letter == L'A' && n == 4) || (letter == L'C' && n == 6)) c.Line(x1 + 8, y0, x1 + 8, y1, kInk, 3);
      break;
    }
    case Family::kSlideSplit:
      c.Fill(x0 + 4, y0 + 4, mx - 2, y1 - 4, kGlass), c.Box(x0 + 4, y0 + 4, mx - 2, y1 - 4, kInk, 2);
      c.Fill(mx + 2, y0 + 4, x1 - 4, y1 - 4, kGlass), c.Box(mx + 2, y0 + 4, x1 - 4, y1 - 4, kInk, 2);
      c.Line(mx - 12, my, x0 + 14, my, kNote, 2), c.Line(mx + 12, my, x1 - 14, my, kNote, 2);
      break;
    case Family::kSlideVertical:
      c.Fill(x0 + 4, y0 + 4, x1 - 4, my + 3, kGlass), c.Box(x0 + 4, y0 + 4, x1 - 4, my + 3, kInk, 2);
      c.Fill(x0 + 8, my - 3, x1 - 8, y1 - 4, kGlass), c.Box(x0 + 8, my - 3, x1 - 8, y1 - 4, kInk, 2);
      break;
    case Family::kCasement:
    case Family::kCasementPair:
    case Family::kPivot: {
      int leaves = f == Family::kCasementPair ? 2 : 1;
      int w = (x1 - x0 - 8) / leaves;
      for (int i = 0; i < leaves; ++i) {
        int a = x0 + 4 + i * w, b = a + w;
        c.Fill(a, y0 + 4, b, y1 - 4, kGlass), c.Box(a, y0 + 4, b, y1 - 4, kInk, 2);
        // The left leaf hinges on its left edge and the right leaf on its right edge; the two
        // lines run from the far corners to the hinge at mid-height, or to the leaf centre for
        // kPivot.
        int hinge = i == 0 ? a : b, far = i == 0 ? b : a;
        if (f == Family::kPivot) hinge = (a + b) / 2;
        c.Line(far, y0 + 4, hinge, my, kNote, 2), c.Line(hinge, my, far, y1 - 4, kNote, 2);
      }
      break;
    }
    case Family::kTilt:
    case Family::kAwning:
      c.Fill(x0 + 4, y0 + 4, x1 - 4, y1 - 4, kGlass), c.Box(x0 + 4, y0 + 4, x1 - 4, y1 - 4, kInk, 2);
      if (f == Family::kTilt)
        c.Line(x0 + 4, y0 + 4, mx, y1 - 4, kNote, 2), c.Line(mx, y1 - 4, x1 - 4, y0 + 4, kNote, 2);
      else
        c.Line(x0 + 4, y1 - 4, mx, y0 + 4, kNote, 2), c.Line(mx, y0 + 4, x1 - 4, y1 - 4, kNote, 2);
      break;
    case Family::kFix:
      c.Fill(x0 + 4, y0 + 4, x1 - 4, y1 - 4, kGlass), c.Box(x0 + 4, y0 + 4, x1 - 4, y1 - 4, kInk, 2);
      c.Line(x0 + 4, y0 + 4, x1 - 4, y1 - 4, kNote), c.Line(x1 - 4, y0 + 4, x0 + 4, y1 - 4, kNote);
      break;
    case Family::kLouver:
      // The slats are 10 pixels apart, and each one rises 5 pixels from left to right.
      for (int y = y0 + 10; y < y1 - 4; y += 10) c.Line(x0 + 4, y, x1 - 4, y - 5, kInk, 2);
      break;
    case Family::kFrame:
      c.Fill(x0 + 4, y0 + 4, x1 - 4, y1 - 4, kGlass), c.Box(mx - 2, y0, mx + 2, y1, kInk, 2);
      break;
    default:
      break;
  }
  c.DimH(x0, x1, y1 + 14, L"W");
  c.DimV(x1 + 14, y0, y1, L"H");
}

// A door or an opening seen from above: wall, frame, leaf and swing.
void DrawPlan(Canvas& c, Family f, int n) {
  // The wall band spans y 118..142 and the opening x 64..164; the 8-pixel wood jambs sit outside
  // the opening and reach 4 pixels past the wall on both faces.
  const int wy0 = 118, wy1 = 142, ox0 = 64, ox1 = 164;
  c.Fill(4, wy0, ox0 - 8, wy1, kWall), c.Fill(ox1 + 8, wy0, W - 5, wy1, kWall);
  c.Fill(ox0 - 8, wy0 - 4, ox0, wy1 + 4, kWood), c.Fill(ox1, wy0 - 4, ox1 + 8, wy1 + 4, kWood);
  if (f == Family::kOpening) {
    c.Line(ox0, wy0, ox1, wy0, kInk), c.Line(ox0, wy1, ox1, wy1, kInk);
    // Openings 5, 9 and 10 get a wood strip along the upper wall line.
    if (n == 5 || n == 10 || n == 9) c.Fill(ox0, wy0 - 4, ox1, wy0, kWood);
  } else if (f == Family::kDoor) {
    // The leaf is drawn standing at 90 degrees with the full opening width of 100, and the arc
    // shows its swing from the closed position.
    c.Line(ox0, wy0, ox0, wy0 - (ox1 - ox0), kInk, 3);
    c.Arc(ox0, wy0, ox1 - ox0, 0, 90, kNote);
  } else {
    // The pair splits at two thirds: 64 + 100 * 2 / 3 = 130, so the left leaf is 66 pixels long
    // and the right one 34.
    int split = ox0 + (ox1 - ox0) * 2 / 3;
    c.Line(ox0, wy0, ox0, wy0 - (split - ox0), kInk, 3), c.Arc(ox0, wy0, split - ox0, 0, 90, kNote);
    c.Line(ox1, wy0, ox1, wy0 - (ox1 - split), kInk, 3), c.Arc(ox1, wy0, ox1 - split, 90, 180, kNote);
  }
  c.DimH(ox0, ox1, wy1 + 14, L"W");
}

// A frame section with the detail dimensions of the key.
void DrawDetail(Canvas& c, const CString& key) {
  c.Fill(20, 30, 80, 150, kWall);
  c.Fill(80, 60, 130, 120, kWood), c.Box(80, 60, 130, 120, kInk, 2);
  c.Fill(130, 80, 180, 100, kGlass), c.Box(130, 80, 180, 100, kInk);
  // The whole key is compared, so only "D" and "DE" select the first letter list; "HDE", for
  // example, gets the second.
  const bool ace = key == L"D" || key == L"DE";
  const wchar_t* letters = ace ? L"N D G C t1 t2 t3 t4 t5" : L"L1 L2 L3 L4 L5 L6 t1 t6 G N1 N2";
  c.DimH(80, 130, 50, ace ? L"N" : L"L1");
  c.DimV(192, 60, 120, ace ? L"D" : L"L2");
  CString all = letters;
  // At scale 1 each character is 6 pixels wide, so 18 characters from x = 8 end at 116, just
  // before the second row starts at 120.
  c.Text(8, 160, all.Left(18), kNote, 1);
  c.Text(120, 160, all.Mid(18), kNote, 1);
}

}  // namespace

// A key is a letter followed by a number ("A11": letter A, n 11). When the rest is empty or not
// all digits ("HDE", "D"), the key is drawn as a detail. SpanIncluding keeps only the leading run
// of digits, so the comparison holds only when every character is a digit.
HBITMAP KelGuiDrawPicture(const CString& strKey) {
  Canvas c;
  wchar_t letter = strKey.GetAt(0);
  CString digits = strKey.Mid(1);
  bool isType = !digits.IsEmpty() && digits.SpanIncluding(L"0123456789") == digits;
  if (isType) {
    // _wtoi reads leading zeros as part of the number, so "A011" draws the same as "A11".
    int n = _wtoi(digits);
    Family f = FamilyOf(letter, n);
    if (f == Family::kDoor || f == Family::kDoorPair || f == Family::kOpening)
      DrawPlan(c, f, n);
    else
      DrawWindow(c, f, letter, n);
  } else {
    DrawDetail(c, strKey);
  }
  // The key is printed after the drawing, so it lies on top of anything drawn at the top left.
  c.Text(6, 6, strKey, kInk, 2);
  return c.Make(strKey);
}

namespace {
// The pictures are drawn by this library's code, and the library is unloaded
// after every command run: its resources leave the platform with it, so the
// platform never keeps code of an unloaded library.
struct PictureRegistration {
  std::vector<UINT> ids;
  // Unregisters each id recorded at registration, in table order.
  ~PictureRegistration() {
    for (UINT id : ids) KelUnregisterBitmapResource(id);
  }
};
}  // namespace

void KelGuiRegisterPictures() {
  // Only the first call registers; later calls return at once, so no id is registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  KelGUIBitmap ace;
  CKelGuiSBitmap fgh;
  std::vector<UINT> ids;
  // The ids of both tables are collected first, and only these are later unregistered.
  for (const BitmapEntry& e : ace.m_entries) ids.push_back(e.nResId);
  for (const BitmapEntry& e : fgh.m_entries) ids.push_back(e.nResId);
  for (const BitmapEntry& e : ace.m_entries) {
    CString key = e.strName;
    // The lambda holds its own copy of the key, and the picture is drawn only when the platform
    // asks for this resource.
    KelRegisterBitmapResource(e.nResId, [key] { return KelGuiDrawPicture(key); });
  }
  for (const BitmapEntry& e : fgh.m_entries) {
    CString key = e.strName;
    KelRegisterBitmapResource(e.nResId, [key] { return KelGuiDrawPicture(key); });
  }
  // Made after the platform's resource table, so it goes before the table does.
  static PictureRegistration registration{std::move(ids)};
}
