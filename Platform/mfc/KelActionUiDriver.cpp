/*
 * Runs a modal dialog or property sheet from lines of text: each line is an action performed on
 * the window state as a user would, with the same notifications to the dialog's handlers. RunModal
 * reads lines until the dialog ends, echoing the rendered page after actions when echoing is on.
 * Message boxes shown meanwhile are recorded for expect and, unless they are plain OK boxes,
 * answered from the next lines. A failed action is counted and printed, and the next line is read.
 * KelLineUiDriver takes the line source and the output as callbacks.
 */
#include "KelActionUiDriver.h"

#include "CPropertySheet.h"
#include "KelDialogText.h"
#include "KelWindowState.h"
#include "wcrt.h"

namespace {
// Blanks are a space, a tab or U+3000.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; }

// Takes the first token (a run without blanks, or a double-quoted text) off the line.
CString TakeToken(CString& rest) {
  rest.TrimLeft(L" \t\x3000");
  CString token;
  int i = 0;
  if (rest.GetAt(0) == L'"') {
    // E.g. a rest of "two words" 5 gives the token two words and leaves 5; an unclosed quote takes
    // everything after it.
    int end = rest.Find(L'"', 1);
    if (end < 0) end = rest.GetLength();
    token = rest.Mid(1, end - 1);
    i = end + 1;
  } else {
    while (i < rest.GetLength() && !IsBlank(rest.GetAt(i))) ++i;
    token = rest.Left(i);
  }
  rest = rest.Mid(i);
  rest.TrimLeft(L" \t\x3000");
  return token;
}

// The rest of the line as one text; quotes around it are dropped.
CString Unquote(CString s) {
  s.Trim(L" \t\x3000");
  // Quotes go only when they are at both ends, e.g. "a" gives a while "a stays as it is.
  if (s.GetLength() >= 2 && s.GetAt(0) == L'"' && s.GetAt(s.GetLength() - 1) == L'"') s = s.Mid(1, s.GetLength() - 2);
  return s;
}

std::vector<CString> Tokens(CString rest) {
  std::vector<CString> out;
  while (!rest.IsEmpty()) out.push_back(TakeToken(rest));
  return out;
}

// An item of a combo or list box: "#n" is an index, else the text (exact, then ignoring case).
int FindItem(HWND h, const CString& item) {
  int n = static_cast<int>(h->items.size());
  // "#n" is an index only when all after '#' are digits, e.g. #2 is the third item, while #2a and
  // a lone # are looked up as text.
  if (item.GetLength() > 1 && item.GetAt(0) == L'#' && item.Mid(1).SpanIncluding(L"0123456789") == item.Mid(1)) {
    int i = _wtoi(item.Mid(1));
    return i < n ? i : -1;
  }
  for (int i = 0; i < n; ++i)
    if (h->items[i] == item) return i;
  // The folded comparison is tried only after no exact match was found.
  for (int i = 0; i < n; ++i)
    if (KelFoldName(h->items[i]) == KelFoldName(item)) return i;
  return -1;
}

// Checks visibility alone, so an unusable control's error can tell hidden from disabled.
bool IsShown(HWND h) {
  for (; h; h = h->parent)
    if (!(h->style & WS_VISIBLE)) return false;
  return true;
}

// "show" and "help" print what they are for; the page is not echoed after them.
bool PrintsByItself(const CString& line) {
  CString rest = line;
  CString verb = KelFoldName(TakeToken(rest));
  return verb == L"show" || verb == L"help";
}

CString Describe(const CString& name) { return L"\"" + name + L"\""; }

// 0 means no answer; every answer id is nonzero.
int Answer(const CString& word) {
  CString w = KelFoldName(word);
  if (w == L"ok") return IDOK;
  if (w == L"cancel") return IDCANCEL;
  if (w == L"yes") return IDYES;
  if (w == L"no") return IDNO;
  if (w == L"abort") return IDABORT;
  if (w == L"retry") return IDRETRY;
  if (w == L"ignore") return IDIGNORE;
  return 0;
}
}  // namespace

CString KelActionHelp() {
  return L"Actions on the open dialog, one a line (controls by their label or #id as the page shows them):\n"
         L"  tab <page or number>        choose a page              tab 詳細\n"
         L"  set <edit> <text>           replace an edit's text     set Ｗ 1800\n"
         L"  type <edit> <text>          type into an edit          type Ｈ 5\n"
         L"  pick <combo> <item>         pick an item of a combo    pick 建具レイヤー WALL\n"
         L"  click <button or box>       click it                   click 画面指示\n"
         L"  select <list> [items...]    select exactly these items select 選択レイヤー 0 WALL\n"
         L"  ok                          press OK                   ok\n"
         L"  cancel                      press Cancel               cancel\n"
         L"  show                        print the open page        show\n"
         L"  expect <check> ...          check a value              expect text Ｗ 1800\n"
         L"  help                        this list                  help\n";
}

void KelActionUiDriver::ReportError(const CString& error) {
  // Errors are counted, not fatal; the session goes on with the next line.
  ++m_nErrors;
  Print(L"error: " + error);
}

int KelActionUiDriver::MessageBox(const CString& text, const CString& caption, UINT type) {
  (void)caption;
  m_messages.push_back(text);
  // Only the newest 256 texts are kept for expect message.
  if (m_messages.size() > 256) m_messages.pop_front();  // a long session keeps only the recent ones
  Print(L"[メッセージ] " + text);
  // A plain OK box needs no answer and consumes no input.
  if ((type & MB_TYPEMASK) == MB_OK) return IDOK;
  CString line;
  // Lines that are not answers are reported and skipped, so an action line never answers a box.
  while (NextLine(line)) {
    if (int id = Answer(line)) return id;
    ReportError(L"not an answer to a message box: " + line);
  }
  ReportError(L"no input left to answer the message box");
  // With no input left, a yes/no box gets No and any other box Cancel.
  return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

INT_PTR KelActionUiDriver::RunModal(CWnd& dialog) {
  if (m_bEchoPages) Print(KelRenderDialog(dialog));
  while (!dialog.KelModalEnded()) {
    CString line;
    if (!NextLine(line)) {
      ReportError(L"no input left for the open dialog; it is cancelled");
      // A sheet ends through its Cancel button's path; any other window is just ended with
      // IDCANCEL.
      if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog))
        sheet->KelPressCancel();
      else
        dialog.KelEndModal(IDCANCEL);
      break;
    }
    CString error;
    if (!Perform(dialog, line, error))
      ReportError(error);
    else if (m_bEchoPages && !dialog.KelModalEnded() && !PrintsByItself(line))
      Print(KelRenderDialog(dialog));
  }
  return dialog.KelModalResult();
}

bool KelActionUiDriver::Perform(CWnd& dialog, const CString& lineIn, CString& error) {
  CString rest = lineIn;
  rest.Trim(L" \t\r\n\x3000");
  // Blank lines and lines starting with '#' succeed without doing anything.
  if (rest.IsEmpty() || rest.GetAt(0) == L'#') return true;
  CString verb = KelFoldName(TakeToken(rest));
  auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);

  // Finds a control; with forUser it also refuses one that is hidden or disabled or inside a
  // hidden or disabled parent, leaving the reason in error.
  auto control = [&](const CString& name, bool forUser) -> HWND {
    HWND h = KelFindControl(dialog, name);
    if (!h)
      error = L"no control " + Describe(name) + L" on this page";
    else if (forUser && !KelIsWindowUsable(h))
      error = L"control " + Describe(name) + (IsShown(h) ? L" is disabled" : L" is hidden"), h = nullptr;
    return h;
  };

  if (verb == L"show") {
    Print(KelRenderDialog(dialog));
    return true;
  }
  if (verb == L"help") {
    Print(KelActionHelp());
    return true;
  }
  if (verb == L"ok") {
    if (sheet) {
      // A refusing page keeps the sheet open on it, and the line counts as failed.
      if (!sheet->KelPressOk()) return error = L"the page refused to close", false;
      return true;
    }
    // A dialog's OnOK is traced and called so the dialog decides whether it ends; any other window
    // ends with IDOK.
    if (auto* dlg = dynamic_cast<CDialog*>(&dialog)) {
      CString t;
      t.Format(L"OnOK %d", dlg->KelTemplateId());
      KelUiTrace(t);
      dlg->OnOK();
      return true;
    }
    dialog.KelEndModal(IDOK);
    return true;
  }
  if (verb == L"cancel") {
    if (sheet)
      sheet->KelPressCancel();
    else if (auto* dlg = dynamic_cast<CDialog*>(&dialog))
      dlg->OnCancel();
    else
      dialog.KelEndModal(IDCANCEL);
    return true;
  }
  if (verb == L"tab") {
    CString name = Unquote(rest);
    if (!sheet) return error = L"this dialog has no pages", false;
    int target = -1;
    // A number is a 1-based page, e.g. tab 2 shows index 1 and tab 0 fails; otherwise the first
    // page with the same folded caption is taken.
    if (!name.IsEmpty() && name.SpanIncluding(L"0123456789") == name) {
      target = _wtoi(name) - 1;
    } else {
      for (int i = 0; i < sheet->GetPageCount() && target < 0; ++i)
        if (KelFoldName(sheet->GetPage(i)->KelCaption()) == KelFoldName(name)) target = i;
    }
    if (target < 0 || target >= sheet->GetPageCount()) return error = L"no page " + Describe(name), false;
    if (!sheet->SetActivePage(target)) return error = L"the page " + Describe(name) + L" could not be shown", false;
    return true;
  }
  if (verb == L"set" || verb == L"type") {
    CString name = TakeToken(rest);
    HWND h = control(name, true);
    if (!h) return false;
    // Only edits and drop-down combos take text.
    if (h->kind != KelWndKind::kEdit && !KelIsDropDownCombo(h))
      return error = Describe(name) + L" takes no typing", false;
    CString text = Unquote(rest);
    if (verb == L"set") {
      KelSetControlText(h, text, true);
    } else {
      // type adds one character at a time, so each one notifies, e.g. type with 12 sends EN_UPDATE
      // and EN_CHANGE twice to an edit.
      for (int i = 0; i < text.GetLength(); ++i) KelSetControlText(h, h->text + text.GetAt(i), true);
    }
    return true;
  }
  if (verb == L"pick") {
    CString name = TakeToken(rest);
    HWND h = control(name, true);
    if (!h) return false;
    if (h->kind != KelWndKind::kCombo) return error = Describe(name) + L" is not a combo box", false;
    CString item = Unquote(rest);
    int i = FindItem(h, item);
    if (i < 0) return error = L"no item " + Describe(item) + L" in " + Describe(name), false;
    // The selection is set directly; a drop-down combo also shows the item's text, and
    // CBN_SELCHANGE is sent even when the selection is unchanged.
    h->curSel = i;
    if (KelIsDropDownCombo(h)) h->text = h->items[i];
    KelNotifyParent(h, CBN_SELCHANGE);
    return true;
  }
  if (verb == L"click") {
    CString name = Unquote(rest);
    HWND h = control(name, true);
    if (!h) return false;
    if (h->kind != KelWndKind::kButton || KelIsGroupBox(h)) return error = Describe(name) + L" is not a button", false;
    // Only auto check boxes toggle here; other buttons only notify, leaving any state to the
    // handler.
    if (KelIsAutoCheckBox(h)) h->check = h->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    KelNotifyParent(h, BN_CLICKED);
    return true;
  }
  if (verb == L"select") {
    CString name = TakeToken(rest);
    HWND h = control(name, true);
    if (!h) return false;
    if (h->kind != KelWndKind::kList) return error = Describe(name) + L" is not a list box", false;
    std::vector<int> picks;
    // Every item is found before anything changes, so an unknown item leaves the selection as it
    // was.
    for (const CString& item : Tokens(rest)) {
      int i = FindItem(h, item);
      if (i < 0) return error = L"no item " + Describe(item) + L" in " + Describe(name), false;
      picks.push_back(i);
    }
    bool multi = (h->style & LBS_EXTENDEDSEL) != 0;
    // A list without LBS_EXTENDEDSEL takes at most one item; no items clears the selection.
    if (!multi && picks.size() > 1) return error = Describe(name) + L" takes one item", false;
    h->selected.assign(h->items.size(), false);
    for (int i : picks) h->selected[i] = true;
    // The last item given becomes curSel.
    h->curSel = picks.empty() ? -1 : picks.back();
    // Like a real list box, it notifies only with LBS_NOTIFY.
    if (h->style & LBS_NOTIFY) KelNotifyParent(h, LBN_SELCHANGE);
    return true;
  }
  if (verb == L"expect") return Expect(dialog, rest, error);
  // Most often a point or an answer meant for a prompt: the dialog has to be closed first.
  CString what = lineIn;
  what.Trim(L" \t\r\n\x3000");
  error = Describe(what) + L" is no action: the " + (sheet ? L"sheet" : L"dialog") +
          L" is still open; ok or cancel closes it, help lists the actions";
  return false;
}

bool KelActionUiDriver::Expect(CWnd& dialog, CString rest, CString& error) {
  CString what = KelFoldName(TakeToken(rest));
  auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
  if (what == L"title") {
    // A sheet's title is its stored caption, any other window's its text.
    CString title = sheet ? sheet->KelTitle() : (dialog.m_hWnd ? dialog.m_hWnd->text : CString());
    if (title != Unquote(rest)) return error = L"title is " + Describe(title), false;
    return true;
  }
  if (what == L"tab") {
    CWnd* page = KelVisibleDialog(dialog);
    CString cap = page && dynamic_cast<CDialog*>(page) ? static_cast<CDialog*>(page)->KelCaption() : CString();
    if (KelFoldName(cap) != KelFoldName(Unquote(rest))) return error = L"the open page is " + Describe(cap), false;
    return true;
  }
  if (what == L"message") {
    CString text = Unquote(rest);
    if (m_messages.empty()) return error = L"no message box was shown", false;
    // Messages are matched in the order shown, each expect message consuming the oldest one.
    CString got = m_messages.front();
    m_messages.pop_front();
    if (got != text) return error = L"message box was " + Describe(got), false;
    return true;
  }
  if (what == L"nomessage") {
    // Does not consume the message it reports.
    if (!m_messages.empty()) return error = L"a message box was shown: " + Describe(m_messages.front()), false;
    return true;
  }
  CString name = TakeToken(rest);
  // Checks find hidden and disabled controls too, since they only read state.
  HWND h = KelFindControl(dialog, name);
  if (!h) return error = L"no control " + Describe(name) + L" on this page", false;
  bool ok = true;
  CString got;
  if (what == L"text") {
    got = KelControlText(h);
    ok = got == Unquote(rest);
  } else if (what == L"enabled" || what == L"disabled") {
    ok = ((h->style & WS_DISABLED) == 0) == (what == L"enabled");
  } else if (what == L"visible" || what == L"hidden") {
    ok = ((h->style & WS_VISIBLE) != 0) == (what == L"visible");
  } else if (what == L"checked" || what == L"unchecked") {
    ok = (h->check == BST_CHECKED) == (what == L"checked");
  } else if (what == L"items" || what == L"selected") {
    std::vector<CString> want = Tokens(rest), have;
    for (size_t i = 0; i < h->items.size(); ++i) {
      // Extended-selection lists use the per-item flags; every other control, combos included,
      // counts only curSel, e.g. curSel 1 of A B C selects B.
      bool sel = (h->style & LBS_EXTENDEDSEL) && h->kind == KelWndKind::kList ? h->selected[i]
                                                                              : h->curSel == static_cast<int>(i);
      if (what == L"items" || sel) have.push_back(h->items[i]);
    }
    for (const CString& s : have) got += (got.IsEmpty() ? L"" : L" ") + s;
    // Order and count must match, e.g. items A B does not match B A.
    ok = want == have;
  } else {
    return error = L"unknown check: " + what, false;
  }
  if (!ok) {
    error = L"expect " + what + L" " + Describe(name) + L" failed";
    if (what == L"text" || what == L"items" || what == L"selected") error += L": it is " + Describe(got);
  }
  return ok;
}

KelLineUiDriver::KelLineUiDriver(std::function<bool(CString&)> nextLine, std::function<void(const CString&)> print,
                                 bool echoPages)
    : m_nextLine(std::move(nextLine)), m_print(std::move(print)) {
  m_bEchoPages = echoPages;
}

// With no line source there is no input, so the open dialog is cancelled.
bool KelLineUiDriver::NextLine(CString& line) { return m_nextLine && m_nextLine(line); }

void KelLineUiDriver::Print(const CString& text) {
  if (m_print) m_print(text);
}
