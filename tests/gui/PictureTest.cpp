// Type pictures: look-up of every key, the generated resources, and the
// picture control's painting.
#include <gtest/gtest.h>

#include <set>

#include "CKelGUIBitmapStaic.h"
#include "CKelGuiSBitmap.h"
#include "KelGUIBitmap.h"
#include "KelGuiPictures.h"

namespace {

// bm is zero-filled, so a failed GetObject leaves its width and height at 0.
BITMAP Describe(HGDIOBJ h) {
  BITMAP bm{};
  GetObject(h, sizeof(bm), &bm);
  return bm;
}

// For each entry of both tables, the name and number are set the way callers set them, the picture
// is loaded, and the test checks that it carries that entry's label. The A/C/E pictures must also
// have the fixed picture size.
TEST(PictureTest, EveryKeyOfBothTablesLoadsItsOwnPicture) {
  KelGUIBitmap ace;
  CKelGuiSBitmap fgh;
  std::set<UINT> ids;
  // check works only through its side effects. It deletes the previous bitmap so that each
  // LoadTypeBitmap starts from an empty CBitmap.
  auto check = [&](CBitmap& bmp, const BitmapEntry& e, CString& name, int& number) {
    SCOPED_TRACE(e.strName.ToUtf8());
    ids.insert(e.nResId);
    // Type keys split into letter and number; detail keys are asked with 0.
    CString digits = e.strName.Mid(1);
    // "A11" has the digits "11", so the name is "A" and the number 11. "DE" has "E" after its
    // first letter and "D" has nothing, so both are asked for by their full key with number 0.
    bool type = !digits.IsEmpty() && digits.SpanIncluding(L"0123456789") == digits;
    name = type ? e.strName.Left(1) : e.strName;
    number = type ? _wtoi(digits) : 0;
    bmp.DeleteObject();
    return true;
  };
  for (const BitmapEntry& e : ace.m_entries) {
    check(ace, e, ace.m_strName, ace.m_nNumber);
    EXPECT_EQ(ace.LoadTypeBitmap(), 1);
    ASSERT_NE(ace.GetSafeHandle(), nullptr) << e.strName.ToUtf8();
    EXPECT_EQ(KelBitmapLabel(ace.GetSafeHandle()), e.strName);
    EXPECT_EQ(Describe(ace.GetSafeHandle()).bmWidth, kKelGuiPictureWidth);
    EXPECT_EQ(Describe(ace.GetSafeHandle()).bmHeight, kKelGuiPictureHeight);
  }
  for (const BitmapEntry& e : fgh.m_entries) {
    check(fgh, e, fgh.m_strName, fgh.m_nNumber);
    EXPECT_EQ(fgh.LoadTypeBitmap(), 1);
    ASSERT_NE(fgh.GetSafeHandle(), nullptr) << e.strName.ToUtf8();
    EXPECT_EQ(KelBitmapLabel(fgh.GetSafeHandle()), e.strName);
  }
  // The two tables use 110 distinct resource ids, so no two keys share a resource.
  EXPECT_EQ(ids.size(), 110u);
  // The proportion of the control.
  EXPECT_EQ(kKelGuiPictureWidth * 91, kKelGuiPictureHeight * 114);
}

// A look-up that matches nothing still returns 1 but leaves no handle, which gives an empty label.
// A10 is not listed, lowercase "a" does not match, and F14 belongs only to the other table.
TEST(PictureTest, KeysFromTheTables) {
  struct Case {
    const wchar_t* name;
    int number;
    const wchar_t* label;  // null: no picture
  };
  const Case ace[] = {{L"A", 11, L"A11"}, {L"E", 15, L"E15"},  {L"A", 10, nullptr}, {L"D", 0, L"D"},
                      {L"DE", 0, L"DE"},  {L"a", 11, nullptr}, {L"E", 27, L"E27"},  {L"F", 14, nullptr}};
  for (const Case& c : ace) {
    KelGUIBitmap b;
    b.m_strName = c.name;
    b.m_nNumber = c.number;
    EXPECT_EQ(b.LoadTypeBitmap(), 1);
    EXPECT_EQ(KelBitmapLabel(b.GetSafeHandle()), CString(c.label ? c.label : L"")) << CString(c.name).ToUtf8();
  }
  const Case fgh[] = {
      {L"DD", 0, L"DD"}, {L"HDE", 0, L"HDE"}, {L"GS", 0, L"GS"}, {L"F", 12, nullptr}, {L"H", 13, L"H13"}};
  for (const Case& c : fgh) {
    CKelGuiSBitmap b;
    b.m_strName = c.name;
    b.m_nNumber = c.number;
    EXPECT_EQ(b.LoadTypeBitmap(), 1);
    EXPECT_EQ(KelBitmapLabel(b.GetSafeHandle()), CString(c.label ? c.label : L""));
  }
  KelGUIBitmap a11;
  a11.m_strName = L"A";
  a11.m_nNumber = 11;
  a11.LoadTypeBitmap();
  // The table is in a fixed order: entry 10 is A11, with resource 1016, the same id the control
  // test loads directly.
  EXPECT_EQ(a11.m_entries[10].nResId, 1016u);
  EXPECT_EQ(a11.m_entries[10].strName, CString(L"A11"));
}

// A dialog built from a registered template holds one picture control, 9301, subclassed into the
// class under test. Painting goes into a memory DC that holds a 150 x 120 bitmap filled with
// RGB(1, 2, 3).
class PictureControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KelRegisterDialogTemplate({9300, L"p", 200, 100, KelPageStyle, L"", 9, {KelPicture(9301, 0, 0, 100, 80)}});
    ASSERT_TRUE(dlg.Create(9300, nullptr));
    ASSERT_TRUE(pic.SubclassWindow(dlg.GetDlgItem(9301)->m_hWnd));
    dc = CreateCompatibleDC(nullptr);
    target = KelCreateBitmap(150, 120, RGB(1, 2, 3));
    SelectObject(dc, target);
  }
  void TearDown() override {
    DeleteDC(dc);
    DeleteObject(target);
  }
  // Painting is driven by WM_ERASEBKGND on the memory DC, and the control must answer TRUE.
  void Paint() { EXPECT_EQ(pic.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)), TRUE); }
  CDialog dlg;
  CKelGUIBitmapStaic pic;
  HDC dc = nullptr;
  HBITMAP target = nullptr;
};

TEST_F(PictureControlTest, SubclassingMakesItOwnerDrawn) {
  // Subclassing turns the static into an owner-drawn control with a sunken edge.
  EXPECT_EQ(pic.GetStyle() & SS_TYPEMASK, static_cast<DWORD>(SS_OWNERDRAW));
  EXPECT_TRUE(pic.GetStyle() & SS_SUNKEN);
  CRect rc;
  pic.GetClientRect(&rc);
  EXPECT_EQ(rc.Width(), 150);
  EXPECT_EQ(rc.Height(), 120);
}

TEST_F(PictureControlTest, StretchLeavesOutTheLastColumnAndRow) {
  // 101 x 81: every pixel its own colour, the last column and row red.
  const COLORREF red = RGB(255, 0, 0);
  HBITMAP src = KelCreateBitmap(101, 81, red);
  auto& px = *KelBitmapPixels(src);
  // Only the first 100 x 80 pixels get a unique colour RGB(x, y, 7); column 100 and row 80 keep
  // the red fill.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) px[y * 101 + x] = RGB(x, y, 7);
  pic.SetBitmap(src);
  EXPECT_EQ(pic.m_bmInfo.bmWidth, 101);
  Paint();
  EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 150; ++x) ASSERT_EQ(GetPixel(dc, x, y), RGB(x * 100 / 150, y * 80 / 120, 7)) << x << "," << y;
  EXPECT_EQ(GetPixel(dc, 149, 119), RGB(99, 79, 7));
}

TEST_F(PictureControlTest, WithoutPictureTheButtonFaceIsPainted) {
  Paint();
  EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetPixel(dc, 149, 119), GetSysColor(COLOR_BTNFACE));
  // A one-pixel picture has nothing to stretch: the target is left as it was.
  SetPixel(dc, 5, 5, RGB(9, 9, 9));
  pic.SetBitmap(KelCreateBitmap(1, 1, RGB(0, 255, 0)));
  Paint();
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(9, 9, 9));
}

// The control owns one bitmap at a time. Replacing it deletes the old one. A failed load by id
// keeps the picture but still records the id. Loading by name sets the id to -1. Destroying the
// control frees the bitmap, which brings the count back to base.
TEST_F(PictureControlTest, OwnershipAndLoadingByIdAndName) {
  int base = KelLiveGdiObjects();
  {
    CKelGUIBitmapStaic other;
    other.SetBitmap(KelCreateBitmap(4, 4, 0));
    EXPECT_EQ(KelLiveGdiObjects(), base + 1);
    other.SetBitmap(KelCreateBitmap(4, 4, 0));  // the first is deleted
    EXPECT_EQ(KelLiveGdiObjects(), base + 1);
    EXPECT_TRUE(other.SetBitmap(1016u));
    EXPECT_EQ(other.m_nResId, 1016);
    EXPECT_EQ(KelBitmapLabel(other.m_hBitmap), CString(L"A11"));
    HBITMAP kept = other.m_hBitmap;
    EXPECT_FALSE(other.SetBitmap(4242u));  // no such resource: the picture stays
    EXPECT_EQ(other.m_hBitmap, kept);
    EXPECT_EQ(other.m_nResId, 4242);
    KelRegisterBitmapResource(L"TESTPIC", [] { return KelCreateBitmap(3, 3, 0, L"named"); });
    EXPECT_TRUE(other.SetBitmap(L"TESTPIC"));
    EXPECT_EQ(other.m_nResId, -1);
    EXPECT_EQ(KelBitmapLabel(other.m_hBitmap), CString(L"named"));
    EXPECT_EQ(KelLiveGdiObjects(), base + 1);
  }
  EXPECT_EQ(KelLiveGdiObjects(), base);
}

// A handle given directly has no id to reload from, so WM_SYSCOLORCHANGE keeps it and ReloadBitmap
// returns false. A picture loaded by id 2075 is loaded again and still carries the F14 label.
TEST_F(PictureControlTest, SystemColourChangeReloadsOnlyLoadedPictures) {
  pic.SetBitmap(KelCreateBitmap(4, 4, 0, L"given"));
  HBITMAP given = pic.m_hBitmap;
  pic.SendMessage(WM_SYSCOLORCHANGE);
  EXPECT_EQ(pic.m_hBitmap, given);
  EXPECT_FALSE(pic.ReloadBitmap());
  ASSERT_TRUE(pic.SetBitmap(2075u));
  HBITMAP loaded = pic.m_hBitmap;
  pic.SendMessage(WM_SYSCOLORCHANGE);
  EXPECT_NE(pic.m_hBitmap, nullptr);
  EXPECT_EQ(KelBitmapLabel(pic.m_hBitmap), CString(L"F14"));
  (void)loaded;
}

// A reflected WM_DRAWITEM draws nothing while the window text is empty. With text, it draws the
// text once, centred with a transparent background, and then puts the DC back to OPAQUE.
TEST_F(PictureControlTest, DrawItemCentresTheWindowText) {
  DRAWITEMSTRUCT dis{};
  dis.hDC = dc;
  dis.rcItem = RECT{0, 0, 150, 120};
  pic.SendMessage(WM_REFLECT_BASE + WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  EXPECT_TRUE(KelDrawnTexts(dc).empty());
  pic.SetWindowText(L"abc");
  pic.SendMessage(WM_REFLECT_BASE + WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  ASSERT_EQ(KelDrawnTexts(dc).size(), 1u);
  const KelDrawnText& t = KelDrawnTexts(dc)[0];
  EXPECT_EQ(t.text, CString(L"abc"));
  EXPECT_EQ(t.format, static_cast<UINT>(DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK | DT_SINGLELINE | DT_CENTER));
  EXPECT_EQ(t.bkMode, TRANSPARENT);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
}

}  // namespace
