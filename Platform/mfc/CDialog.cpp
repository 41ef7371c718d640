/*
 * Builds dialogs from registered templates as trees of window records and runs them modally
 * through the installed UI driver. KelCreateWindow makes one child window per template item, of
 * the kind its class name gives, and converts its dialog units to pixels. Create then runs
 * OnInitDialog, which fills combo boxes with their initial items and binds member controls through
 * UpdateData(FALSE) and DDX_Control. DoModal resets the modal state, creates and shows the dialog,
 * and lets the driver run it unless EndDialog was already called during initialization.
 */
#include "CDialog.h"

#include "KelDialogTemplate.h"
#include "KelUiDriver.h"
#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {
// Any unknown class name becomes a static control, so every template item gets a window.
KelWndKind KindOf(const CString& cls) {
  if (cls.CompareNoCase(L"Edit") == 0) return KelWndKind::kEdit;
  if (cls.CompareNoCase(L"ComboBox") == 0) return KelWndKind::kCombo;
  if (cls.CompareNoCase(L"ListBox") == 0) return KelWndKind::kList;
  if (cls.CompareNoCase(L"Button") == 0) return KelWndKind::kButton;
  return KelWndKind::kStatic;
}

// The far corner is converted from x+cx rather than from cx alone. An item ending where its
// neighbour begins therefore shares that pixel edge after rounding.
RECT PixelRect(int x, int y, int cx, int cy) {
  return RECT{KelDluToPixelsX(x), KelDluToPixelsY(y), KelDluToPixelsX(x + cx), KelDluToPixelsY(y + cy)};
}
}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // A control that is already bound is left alone, so repeated data exchanges bind it only once.
  if (!pDX || !pDX->m_pDlgWnd || rControl.m_hWnd) return;
  HWND dlg = pDX->m_pDlgWnd->m_hWnd;
  if (dlg)
    for (HWND c : dlg->children)
      if (c->id == nIDC) {
        rControl.SubclassWindow(c);
        return;
      }
  CString line;
  line.Format(L"error: DDX_Control finds no control %d", nIDC);
  KelUiTrace(line);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
}

CString CDialog::KelCaption() const {
  const KelDialogTemplate* t = KelFindDialogTemplate(m_nIDTemplate);
  return t ? t->caption : CString();
}

BOOL CDialog::KelCreateWindow(UINT nIDTemplate, CWnd* pParentWnd) {
  if (m_hWnd) return FALSE;
  const KelDialogTemplate* t = KelFindDialogTemplate(nIDTemplate);
  if (!t) {
    CString line;
    line.Format(L"error: no dialog template %d", nIDTemplate);
    KelUiTrace(line);
    return FALSE;
  }
  m_nIDTemplate = nIDTemplate;
  HWND h = KelNewWindow(KelWndKind::kDialog, pParentWnd ? pParentWnd->m_hWnd : nullptr);
  h->id = static_cast<int>(nIDTemplate);
  h->style = t->style;
  h->text = t->caption;
  h->rect = PixelRect(0, 0, t->cx, t->cy);
  Attach(h);
  for (const KelDialogItem& item : t->items) {
    HWND c = KelNewWindow(KindOf(item.className), h);
    c->id = item.id;
    c->style = item.style;
    // Only static and button children take the template text; edit, combo and list children start
    // empty.
    if (c->kind == KelWndKind::kStatic || c->kind == KelWndKind::kButton) c->text = item.text;
    c->rect = PixelRect(item.x, item.y, item.cx, item.cy);
  }
  return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (!KelCreateWindow(nIDTemplate, pParentWnd)) return FALSE;
  CString line;
  line.Format(L"OnInitDialog %d", nIDTemplate);
  KelUiTrace(line);
  OnInitDialog();
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  KelUiDriver* driver = KelGetUiDriver();
  if (!driver) return IDCANCEL;
  KelResetModal();
  if (!Create(m_nIDTemplate, m_pParentWnd)) return -1;
  m_hWnd->style |= WS_VISIBLE;
  // If OnInitDialog already ended the dialog, its stored result is returned without running the
  // driver.
  INT_PTR result = KelModalEnded() ? KelModalResult() : driver->RunModal(*this);
  // The window is destroyed before returning, whether the result is OK or cancel.
  DestroyWindow();
  return result;
}

void CDialog::EndDialog(int nResult) { KelEndModal(nResult); }

BOOL CDialog::OnInitDialog() {
  // The template's initial items of the combo boxes, then the member controls.
  const KelDialogTemplate* t = KelFindDialogTemplate(m_nIDTemplate);
  if (t && m_hWnd) {
    for (const KelDialogItem& item : t->items) {
      if (item.initItems.empty()) continue;
      for (HWND c : m_hWnd->children)
        if (c->id == item.id && c->kind == KelWndKind::kCombo)
          for (const CString& s : item.initItems) KelAddItem(c, s, (c->style & CBS_SORT) != 0);
    }
  }
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed save from the controls keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The message map gets the first chance; only clicks it leaves unhandled fall through to the
  // default OK and Cancel handling.
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    OnOK();
    return TRUE;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}
