/*
 * Renders the open page of a dialog as text and resolves script names to controls. Both depend on
 * the order of the page window's children. A label is the nearest sibling before an edit, combo or
 * list, passing over buttons, and it must be a static with text that is not owner-drawn.
 * KelFindControl tries an id first and then compares folded labels. KelRenderDialog prints each
 * child on its own line, but skips statics that act as labels because their text already appears
 * on the labelled control's line.
 */
#include "KelDialogText.h"

#include <cwctype>

#include "CPropertySheet.h"
#include "KelGdi.h"
#include "KelWindowState.h"
#include "wcrt.h"

namespace {
bool IsLabelStatic(HWND h) {
  return h && h->kind == KelWndKind::kStatic && !h->text.IsEmpty() && (h->style & SS_TYPEMASK) != SS_OWNERDRAW;
}

bool TakesLabel(HWND h) {
  return h && (h->kind == KelWndKind::kEdit || h->kind == KelWndKind::kCombo || h->kind == KelWndKind::kList);
}

// Group boxes are excluded, so a group box stops the backward search in LabelOf instead of being
// passed over, and it is not a static, so it yields no label.
bool CarriesOwnText(HWND h) { return h && h->kind == KelWndKind::kButton && !KelIsGroupBox(h); }

// The static before a control in z-order that names it, passing over buttons
// and check boxes (they carry their own text), or null.
HWND LabelOf(HWND h) {
  if (!TakesLabel(h) || !h->parent) return nullptr;
  const auto& sib = h->parent->children;
  size_t i = 0;
  while (i < sib.size() && sib[i] != h) ++i;
  // The test happens before the decrement, so the unsigned counter stops after index 0 instead of
  // wrapping.
  while (i-- > 0) {
    if (CarriesOwnText(sib[i])) continue;
    return IsLabelStatic(sib[i]) ? sib[i] : nullptr;
  }
  return nullptr;
}

bool IsUsedAsLabel(HWND h) {
  if (!IsLabelStatic(h) || !h->parent) return false;
  const auto& sib = h->parent->children;
  size_t i = 0;
  while (i < sib.size() && sib[i] != h) ++i;
  // A static counts as a label only when the first non-button sibling after it takes it as its
  // label. For static, check box, edit, the edit claims the static, so the static gets no line of
  // its own.
  for (++i; i < sib.size(); ++i) {
    if (CarriesOwnText(sib[i])) continue;
    return LabelOf(sib[i]) == h;
  }
  return false;
}

CString Trimmed(CString s) {
  // The ideographic space U+3000 is trimmed along with ASCII blanks.
  s.Trim(L" \t\x3000");
  return s;
}

CString States(HWND h) {
  CString s;
  if (h->style & WS_DISABLED) s += L" (disabled)";
  if (!(h->style & WS_VISIBLE)) s += L" (hidden)";
  return s;
}

CString Items(HWND h, bool markSelected) {
  CString s = L"{";
  for (size_t i = 0; i < h->items.size(); ++i) {
    if (i) s += L"|";
    // Extended-selection lists mark every selected item; other lists mark only curSel. With items
    // A, B, C and curSel 1 the result is {A|*B*|C}.
    bool sel = markSelected && ((h->style & LBS_EXTENDEDSEL) ? h->selected[i] : h->curSel == static_cast<int>(i));
    s += sel ? L"*" + h->items[i] + L"*" : h->items[i];
  }
  return s + L"}";
}
}  // namespace

CString KelFoldName(const CString& name) {
  CString s;
  for (int i = 0; i < name.GetLength(); ++i) {
    wchar_t c = name.GetAt(i);
    // Full-width forms U+FF01 to U+FF5E move down by 0xFEE0 to ASCII, so 'Ｗ' (U+FF37) becomes 'W'
    // (U+0057). The lower-casing below then turns it into 'w', which is why width folding runs
    // first.
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<wchar_t>(c - 0xFEE0);
    if (c == 0x3000) c = L' ';
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    s += c;
  }
  return Trimmed(s);
}

CWnd* KelVisibleDialog(CWnd& dialog) {
  // A sheet yields its active page, which may be null; callers check it.
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog)) return sheet->GetActivePage();
  return &dialog;
}

CString KelControlLabel(HWND h) {
  if (!h) return CString();
  // Buttons and statics are named by their own text; edits, combos and lists by the static before
  // them.
  if (h->kind == KelWndKind::kButton || h->kind == KelWndKind::kStatic) return Trimmed(h->text);
  HWND label = LabelOf(h);
  return label ? Trimmed(label->text) : CString();
}

HWND KelFindControl(CWnd& dialog, const CString& name) {
  CWnd* page = KelVisibleDialog(dialog);
  if (!page || !page->m_hWnd || name.IsEmpty()) return nullptr;
  const auto& children = page->m_hWnd->children;
  CString key = name;
  bool byId = false;
  // A leading '#' makes the lookup by id only. A bare number that matches no id falls through and
  // may still match a label made of digits.
  if (key.GetAt(0) == L'#') {
    key = key.Mid(1);
    byId = true;
  }
  if (!key.IsEmpty() && key.SpanIncluding(L"0123456789") == key) {
    int id = _wtoi(key);
    for (HWND c : children)
      if (c->id == id) return c;
    if (byId) return nullptr;
  }
  CString folded = KelFoldName(name);
  // Controls first, then the statics themselves.
  for (int pass = 0; pass < 2; ++pass)
    for (HWND c : children) {
      // Pass 0 looks at non-static controls and pass 1 at statics. An edit labelled "W" and its
      // static "W" both fold to "w", and the edit is found first, so the name reaches the control
      // rather than its label.
      if (KelIsGroupBox(c) || (pass == 0) == (c->kind == KelWndKind::kStatic)) continue;
      if (KelFoldName(KelControlLabel(c)) == folded) return c;
    }
  return nullptr;
}

CString KelRenderDialog(CWnd& dialog) {
  CString out;
  auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
  CString title = sheet ? sheet->KelTitle() : (dialog.m_hWnd ? dialog.m_hWnd->text : CString());
  out += L"=== " + title + L" ===\n";
  if (sheet) {
    CString tabs = L"tabs:";
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      CString cap = sheet->GetPage(i)->KelCaption();
      // The active tab's caption is shown in brackets.
      tabs += i == sheet->GetActiveIndex() ? L" [" + cap + L"]" : L" " + cap;
    }
    out += tabs + L"\n";
    if (CPropertyPage* active = sheet->GetActivePage()) out += L"page: " + active->KelCaption() + L"\n";
  }
  CWnd* page = KelVisibleDialog(dialog);
  if (page && page->m_hWnd) {
    for (HWND c : page->m_hWnd->children) {
      if (IsUsedAsLabel(c)) continue;
      CString line = L"  ";
      HWND label = LabelOf(c);
      if (label) line += Trimmed(label->text) + L" ";
      CString id;
      if (c->id != -1) id.Format(L"#%d ", c->id);
      switch (c->kind) {
        case KelWndKind::kEdit:
          line += id + L"edit: " + c->text;
          break;
        case KelWndKind::kCombo:
          line += id + L"combo: " + KelControlText(c) + L" " + Items(c, false);
          break;
        case KelWndKind::kList:
          line += id + L"list: " + Items(c, true);
          break;
        case KelWndKind::kButton:
          if (KelIsGroupBox(c))
            line += L"-- " + Trimmed(c->text) + L" --";
          else if (KelIsAutoCheckBox(c))
            line += id + (c->check ? L"[x] " : L"[ ] ") + Trimmed(c->text);
          else
            line += id + L"<" + Trimmed(c->text) + L">";
          break;
        case KelWndKind::kStatic:
          if (c->text.IsEmpty()) {
            CString pic = KelBitmapLabel(c->image);
            line += id + L"picture" +
                    (c->image ? L" " + (pic.IsEmpty() ? CString(L"(unnamed)") : pic) : CString(L" (none)"));
          } else {
            line += id + L"\"" + c->text + L"\"";
          }
          break;
        default:
          break;
      }
      // Flagged only when the control is shown but its label is hidden.
      if (label && !(label->style & WS_VISIBLE) && (c->style & WS_VISIBLE)) line += L" (label hidden)";
      out += line + States(c) + L"\n";
    }
  }
  // This line is fixed text and does not reflect the buttons the dialog really has.
  out += L"buttons: [OK] [キャンセル]\n";
  return out;
}
