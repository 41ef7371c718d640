// Combo boxes, list boxes, edits and buttons: program calls and user actions.
#include <gtest/gtest.h>

#include "DialogFixtures.h"
#include "KelDialogText.h"
#include "KelTestUiDriver.h"

namespace {

using Lines = std::vector<CString>;

// Builds pages 9100 and 9101 as windows with no parent, then reads their controls' items through
// helpers. Each test starts with empty call logs.
class ControlTest : public ::testing::Test {
 protected:
  // Templates must be registered before Create, which builds each page from the template with that
  // id. The logs are cleared last so that entries made while creating and showing the pages do not
  // count.
  void SetUp() override {
    RegisterTestTemplates();
    ASSERT_TRUE(page.Create(9100, nullptr));
    ASSERT_TRUE(layers.Create(9101, nullptr));
    // Shown as a sheet shows its active page.
    page.ShowWindow(SW_SHOW);
    layers.ShowWindow(SW_SHOW);
    // Template 9101 is registered with WS_DISABLED, so it is enabled here before the tests perform
    // actions on its lists and button.
    layers.EnableWindow(TRUE);
    page.calls.clear();
    layers.calls.clear();
  }
  // GetDlgItem yields null for an id the page lacks, and the reference is formed without a check,
  // so callers pass only ids from template 9100.
  CComboBox& Combo(int id) { return *static_cast<CComboBox*>(page.GetDlgItem(id)); }
  // As Combo, but on the layers page, so callers pass only ids from template 9101.
  CListBox& List(int id) { return *static_cast<CListBox*>(layers.GetDlgItem(id)); }
  // Reads item texts in index order, so a CBS_SORT box shows its sorted order and not the order of
  // insertion.
  static Lines Items(CComboBox& c) {
    Lines out;
    CString s;
    for (int i = 0; i < c.GetCount(); ++i) c.GetLBText(i, s), out.push_back(s);
    return out;
  }
  // The same reading, done for list boxes.
  static Lines Items(CListBox& l) {
    Lines out;
    CString s;
    for (int i = 0; i < l.GetCount(); ++i) l.GetText(i, s), out.push_back(s);
    return out;
  }
  TestPage page{9100};
  TestPage layers{9101};
};

// Both 9004 and 9005 get b, a from the template, but only sorted 9005 returns a, b here. Unsorted
// 9001 keeps template order and starts with no selection.
TEST_F(ControlTest, TemplateItemsAreAddedByTheBaseInitialisation) {
  EXPECT_EQ(Items(page.m_cmbFinish), (Lines{L"打放", L"仕上有"}));
  EXPECT_EQ(Items(Combo(9005)), (Lines{L"a", L"b"}));  // sorted
  EXPECT_EQ(page.m_cmbFinish.GetCurSel(), CB_ERR);
  EXPECT_NE(page.m_editA.m_hWnd, nullptr);  // bound by DoDataExchange
  // The page is a CDialog through CPropertyPage; the bound combo is a CWnd but not a dialog.
  EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_TRUE(page.m_cmbFinish.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(page.m_cmbFinish.IsKindOf(RUNTIME_CLASS(CDialog)));
}

// Comparison ignores case, so "" sorts first, then "0", then "a" before "B". "wall" and "WALL" tie
// and keep their arrival order; "WALL2" follows as the longer string.
TEST_F(ControlTest, SortedInsertionIgnoresCaseAndKeepsEqualItemsInArrivalOrder) {
  CComboBox& c = Combo(9005);
  c.ResetContent();
  const wchar_t* add[] = {L"WALL2", L"wall", L"0", L"WALL", L"B", L"a", L""};
  Lines got;
  for (const wchar_t* s : add) c.AddString(s);
  EXPECT_EQ(Items(c), (Lines{L"", L"0", L"a", L"B", L"wall", L"WALL", L"WALL2"}));
  // Unsorted boxes append.
  CComboBox& u = page.m_cmbFinish;
  // AddString returns the new index: 2, after the template's two items.
  EXPECT_EQ(u.AddString(L"A"), 2);
  EXPECT_EQ(Items(u), (Lines{L"打放", L"仕上有", L"A"}));
}

// The items sort to A-1, a-2, B, C at indices 0 to 3. startAfter is the index after which the
// search begins, and -1 means from the top.
TEST_F(ControlTest, SelectStringTakesTheFirstItemBeginningWithTheText) {
  CComboBox& c = Combo(9005);
  c.ResetContent();
  for (const wchar_t* s : {L"B", L"A-1", L"a-2", L"C"}) c.AddString(s);  // A-1 a-2 B C
  struct Case {
    const wchar_t* text;
    int startAfter;
    int result;
    int selAfter;
  };
  // Example: "A" after 0 checks index 1 and finds "a-2". "A" after 1 checks 2 and 3, then wraps to
  // 0 and finds "A-1". "c" after 3 wraps all the way round to 3 itself.
  const Case cases[] = {
      {L"a", -1, 0, 0},       // prefix, case ignored
      {L"A-2", -1, 1, 1},     //
      {L"A", 0, 1, 1},        // search starts after index 0
      {L"A", 1, 0, 0},        // and wraps round
      {L"x", -1, CB_ERR, 0},  // no match: selection unchanged
      {L"", -1, CB_ERR, 0},   // empty text selects nothing
      {L"c", 3, 3, 3},        // wraps to itself
  };
  // Starting at 0 lets the no-match rows show that the selection they found is kept.
  c.SetCurSel(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(CString(k.text).ToUtf8());
    EXPECT_EQ(c.SelectString(k.startAfter, k.text), k.result);
    EXPECT_EQ(c.GetCurSel(), k.selAfter);
  }
  EXPECT_TRUE(page.calls.empty());  // no notification from the program
}

// For -1, for 2 (equal to the item count) and for 99, SetCurSel returns CB_ERR, drops the
// selection and empties the shown text. Selecting 1 again brings that item's text back.
TEST_F(ControlTest, SetCurSelOutOfRangeClearsTheSelection) {
  CComboBox& c = page.m_cmbFinish;
  for (int bad : {-1, 2, 99}) {
    c.SetCurSel(1);
    EXPECT_EQ(c.SetCurSel(bad), CB_ERR);
    EXPECT_EQ(c.GetCurSel(), CB_ERR);
    CString text;
    c.GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
  }
  EXPECT_EQ(c.SetCurSel(1), 1);
  CString text;
  c.GetWindowText(text);
  EXPECT_EQ(text, CString(L"仕上有"));
  EXPECT_TRUE(page.calls.empty());
}

// Each program SetWindowText sends EN_UPDATE then EN_CHANGE, even when the text is the same. User
// actions notify only when the text actually changes.
TEST_F(ControlTest, ProgramSetTextNotifiesEveryTimeUserTypingOnlyOnChange) {
  KelTestUiDriver ui;
  page.m_editA.SetWindowText(L"5");
  page.m_editA.SetWindowText(L"5");
  EXPECT_EQ(page.calls, (Lines{L"update 5", L"change 5", L"update 5", L"change 5"}));
  page.calls.clear();
  CString error;
  EXPECT_TRUE(ui.Perform(page, L"set Ｗ1 5", error));  // same text typed: no change
  EXPECT_TRUE(page.calls.empty());
  // The label given as w1 still finds Ｗ1. Typing appends one character at a time, so "5" becomes
  // "51" and then "512", and each step sends its own pair.
  EXPECT_TRUE(ui.Perform(page, L"type w1 12", error));
  EXPECT_EQ(page.calls, (Lines{L"update 51", L"change 51", L"update 512", L"change 512"}));
  // Hidden and disabled edits take program text (and notify) too.
  page.m_editA.EnableWindow(FALSE);
  page.m_editA.ShowWindow(SW_HIDE);
  page.calls.clear();
  page.m_editA.SetWindowText(L"7");
  EXPECT_EQ(page.calls, (Lines{L"update 7", L"change 7"}));
  // Hidden is checked before disabled: while the edit is both, the error says hidden, and once it
  // is shown again the error says disabled.
  EXPECT_FALSE(ui.Perform(page, L"set Ｗ1 8", error));
  EXPECT_EQ(error, CString(L"control \"Ｗ1\" is hidden"));
  page.m_editA.ShowWindow(SW_SHOW);
  EXPECT_FALSE(ui.Perform(page, L"set Ｗ1 8", error));
  EXPECT_EQ(error, CString(L"control \"Ｗ1\" is disabled"));
  // Both refused sets leave the program's "7" in place.
  CString text;
  page.m_editA.GetWindowText(text);
  EXPECT_EQ(text, CString(L"7"));
}

TEST_F(ControlTest, UserActionsOnCombosAndCheckBoxes) {
  KelTestUiDriver ui;
  CString error;
  // A pick notifies, SetCurSel does not.
  page.m_cmbFinish.SetCurSel(0);
  EXPECT_TRUE(ui.Perform(page, L"pick 躯体図 仕上有", error)) << error.ToUtf8();
  EXPECT_TRUE(ui.Perform(page, L"pick 躯体図 #0", error));
  EXPECT_FALSE(ui.Perform(page, L"pick 躯体図 #2", error));
  // Auto check box: toggled, then the handler sees the new state; SetCheck is silent.
  page.m_chk.SetCheck(BST_CHECKED);
  EXPECT_TRUE(ui.Perform(page, L"click 画面指示", error));
  EXPECT_TRUE(ui.Perform(page, L"click #9025", error));
  EXPECT_FALSE(ui.Perform(page, L"click 左右反転", error));    // disabled in the template
  EXPECT_FALSE(ui.Perform(page, L"click 引違い表示", error));  // not visible
  EXPECT_EQ(page.calls, (Lines{L"finish 1", L"finish 0", L"clicked 0", L"clicked 1"}));
  // Typing into a drop-down combo's edit field leaves no item selected.
  CComboBox& dd = Combo(9004);
  dd.SetCurSel(0);
  page.calls.clear();
  EXPECT_TRUE(ui.Perform(page, L"set 仕上 zz", error));
  EXPECT_EQ(page.calls, (Lines{L"editchange"}));
  EXPECT_EQ(dd.GetCurSel(), CB_ERR);
  EXPECT_FALSE(ui.Perform(page, L"set 躯体図 x", error));  // a drop-down list takes no typing
  // TraceOf filters the driver's trace by prefix. Only the two successful picks and the edit
  // change appear; the refused actions add nothing.
  EXPECT_EQ(ui.TraceOf(L"CBN_"), (Lines{L"CBN_SELCHANGE 9001", L"CBN_SELCHANGE 9001", L"CBN_EDITCHANGE 9004"}));
}

TEST_F(ControlTest, ListBoxSelectionAndEditing) {
  CListBox& l = List(9013);
  // The list is sorted ignoring case, so tied "WALL" and "wall" keep arrival order and "WALL2"
  // comes after both.
  for (const wchar_t* s : {L"WALL2", L"0", L"WALL", L"wall"}) l.AddString(s);
  EXPECT_EQ(Items(l), (Lines{L"0", L"WALL", L"wall", L"WALL2"}));
  EXPECT_EQ(l.GetSelCount(), 0);
  KelTestUiDriver ui;
  CString error;
  EXPECT_TRUE(ui.Perform(layers, L"select 選択レイヤー WALL2 0", error)) << error.ToUtf8();
  int sel[4] = {};
  // Items are selected by text in any order, but GetSelItems returns ascending indices: 0 for "0"
  // and 3 for "WALL2".
  EXPECT_EQ(l.GetSelItems(4, sel), 2);
  EXPECT_EQ(sel[0], 0);
  EXPECT_EQ(sel[1], 3);
  EXPECT_EQ(l.GetSelItems(1, sel), 1);  // at most as many as asked
  // Exact match finds "wall" only when asked in its own case first.
  EXPECT_EQ(l.FindStringExact(-1, L"WALL"), 1);
  // DeleteString returns the remaining count. "WALL2" shifts from index 3 to 2 and stays selected.
  EXPECT_EQ(l.DeleteString(1), 3);
  EXPECT_EQ(Items(l), (Lines{L"0", L"wall", L"WALL2"}));
  EXPECT_EQ(l.GetSel(2), 1);  // selection moves with its item
  // An index past the end returns LB_ERR and changes nothing.
  EXPECT_EQ(l.DeleteString(7), LB_ERR);
  // Naming no items clears every selection.
  EXPECT_TRUE(ui.Perform(layers, L"select 選択レイヤー", error));
  EXPECT_EQ(l.GetSelCount(), 0);
  // A single-selection list takes one item.
  CListBox& single = List(9014);
  single.AddString(L"a");
  single.AddString(L"b");
  EXPECT_FALSE(ui.Perform(layers, L"select 単一 a b", error));
  EXPECT_TRUE(ui.Perform(layers, L"select 単一 b", error));
  EXPECT_EQ(single.GetCurSel(), 1);
  EXPECT_EQ(single.GetSelCount(), LB_ERR);
  // Clicking the push button reaches the page's handler.
  EXPECT_TRUE(ui.Perform(layers, L"click 追加 >>", error));
  EXPECT_EQ(layers.calls, (Lines{L"add"}));
  // Only 9013 has LBS_NOTIFY, so its two selects appear here; the selects on 9014 add nothing.
  EXPECT_EQ(ui.TraceOf(L"LBN_"), (Lines{L"LBN_SELCHANGE 9013", L"LBN_SELCHANGE 9013"}));
}

// "#id" or a bare number names a control by id. A label names the control that follows it, and
// matching ignores full/half width and case. A check box is found by its caption without the
// leading spaces. A group caption, a missing id and a partial label all find nothing.
TEST_F(ControlTest, ControlsAreFoundByIdOrLabel) {
  struct Case {
    const wchar_t* name;
    int id;  // 0: not found
  };
  const Case cases[] = {{L"#9002", 9002}, {L"9003", 9003}, {L"Ｗ1", 9002}, {L"W1", 9002},     {L"w1", 9002},
                        {L"ｔ１", 9003},  {L"t1", 9003},   {L"T1", 9003},  {L"躯体図", 9001}, {L"画面指示", 9025},
                        {L"寸法", 0},     {L"#1", 0},      {L"W", 0}};
  for (const Case& c : cases) {
    HWND h = KelFindControl(page, c.name);
    // A null handle maps to 0, so not-found rows compare against id 0.
    EXPECT_EQ(h ? CWnd::FromHandle(h)->GetDlgCtrlID() : 0, c.id) << CString(c.name).ToUtf8();
  }
}

// Rendering follows template order. Labelled controls show "label #id" and others show only "#id",
// with disabled or hidden flags. Combos show their current text and then the items in list order,
// so unsorted 9004 shows {b|a} and sorted 9005 shows {a|b}.
TEST_F(ControlTest, TextRenderingOfAPage) {
  page.m_cmbFinish.SetCurSel(1);
  page.m_editA.SetWindowText(L"1200");
  page.GetDlgItem(9003)->EnableWindow(FALSE);
  EXPECT_EQ(KelRenderDialog(page), CString(L"=== 一般 ===\n"
                                           L"  #9026 picture (none)\n"
                                           L"  躯体図 #9001 combo: 仕上有 {打放|仕上有}\n"
                                           L"  #9018 [ ] 左右反転 (disabled)\n"
                                           L"  #9017 [ ] 引違い表示 (hidden)\n"
                                           L"  -- 寸法 --\n"
                                           L"  Ｗ1 #9002 edit: 1200\n"
                                           L"  #9025 [ ] 画面指示\n"
                                           L"  ｔ１ #9003 edit:  (disabled)\n"
                                           L"  仕上 #9004 combo:  {b|a}\n"
                                           L"  層 #9005 combo:  {a|b}\n"
                                           L"buttons: [OK] [キャンセル]\n"));
}

}  // namespace
