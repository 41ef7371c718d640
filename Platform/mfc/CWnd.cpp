/*
 * Implements the window state behind every CWnd: message map lookup, the HWND tree with its
 * creation and destruction, the text and notification rules of controls, and CWnd's own methods. A
 * HWND is a heap object linked to its parent and children; it may have an owner, the CWnd that
 * attached it, and a wrapper it owns, made by FromHandle for controls no object attached. Control
 * changes go through KelSetControlText or KelNotifyParent, which trace and then send WM_COMMAND to
 * the parent's CWnd, whose OnCommand looks up the entry by notify code and id. SendMessage tries
 * the message map first and falls back to CWnd's own handlers.
 */
#include "CWnd.h"

#include <algorithm>

#include "CButton.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "KelMessageQueue.h"
#include "CStatic.h"
#include "KelUiDriver.h"
#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CEdit, CWnd)

// ---- message maps

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The root table holds only the terminator and has no base map, so every chain walk ends here.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
  // Walks from the most derived table towards the base ones, so a derived class's entry wins over
  // a base entry for the same message, code and id.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    // A table ends at its entry with a null pfn.
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
      if (e->nMessage == nMessage && e->nCode == nCode && e->nID == nID) return e;
  }
  return nullptr;
}

// ---- window state

HWND KelNewWindow(KelWndKind kind, HWND parent) {
  // A new window goes last among its parent's children, so GetDlgItem finds the earliest created
  // child with a given id.
  HWND h = new HWND__;
  h->kind = kind;
  h->parent = parent;
  if (parent) parent->children.push_back(h);
  return h;
}

void KelDestroyWindowTree(HWND h) {
  if (!h) return;
  std::vector<HWND> children;
  // The children are swapped out and their parent cleared first, so destroying a child does not
  // erase from the vector being walked.
  children.swap(h->children);
  for (HWND c : children) {
    c->parent = nullptr;
    KelDestroyWindowTree(c);
  }
  if (h->parent) {
    auto& sib = h->parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
  }
  // The owner's handle is cleared only if it still points here; the wrapper's is cleared too, so
  // neither keeps freed state after the delete.
  if (h->owner && h->owner->m_hWnd == h) h->owner->m_hWnd = nullptr;
  if (h->wrapper) h->wrapper->m_hWnd = nullptr;
  KelDropPostedMessages(h);
  delete h;
}

bool KelIsWindowUsable(HWND h) {
  // Usable means this window and every ancestor are visible and enabled, so a hidden page makes
  // all its controls unusable.
  for (; h; h = h->parent)
    if ((h->style & WS_DISABLED) || !(h->style & WS_VISIBLE)) return false;
  return true;
}

bool KelIsAutoCheckBox(HWND h) {
  return h && h->kind == KelWndKind::kButton && (h->style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}
bool KelIsGroupBox(HWND h) { return h && h->kind == KelWndKind::kButton && (h->style & BS_TYPEMASK) == BS_GROUPBOX; }
bool KelIsPushButton(HWND h) {
  // BS_PUSHBUTTON and BS_DEFPUSHBUTTON are the two lowest button types, so both count as push
  // buttons.
  return h && h->kind == KelWndKind::kButton && (h->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
}
// The low two style bits hold the combo type; only CBS_DROPDOWN counts, so simple and drop-down
// list combos do not.
bool KelIsDropDownCombo(HWND h) { return h && h->kind == KelWndKind::kCombo && (h->style & 3) == CBS_DROPDOWN; }

static const wchar_t* NotifyName(KelWndKind kind, UINT code) {
  switch (kind) {
    case KelWndKind::kEdit:
      return code == EN_CHANGE ? L"EN_CHANGE" : code == EN_UPDATE ? L"EN_UPDATE" : L"EN_?";
    case KelWndKind::kCombo:
      return code == CBN_SELCHANGE ? L"CBN_SELCHANGE" : code == CBN_EDITCHANGE ? L"CBN_EDITCHANGE" : L"CBN_?";
    case KelWndKind::kList:
      return code == LBN_SELCHANGE ? L"LBN_SELCHANGE" : L"LBN_?";
    case KelWndKind::kButton:
      return code == BN_CLICKED ? L"BN_CLICKED" : L"BN_?";
    default:
      return L"NOTIFY";
  }
}

void KelNotifyParent(HWND control, UINT code) {
  if (!control) return;
  CString line;
  // The trace comes before the handler runs, e.g. "EN_CHANGE 1001" for control 1001, so nested
  // notifications are traced in the order they are sent.
  line.Format(L"%s %d", NotifyName(control->kind, code), control->id);
  KelUiTrace(line);
  HWND parent = control->parent;
  if (!parent) return;
  // wParam carries the id in the low word and the code in the high word, the way OnCommand unpacks
  // them.
  if (CWnd* p = CWnd::FromHandle(parent))
    p->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(control->id), code), reinterpret_cast<LPARAM>(control));
}

void KelSetControlText(HWND h, const CString& text, bool byUser) {
  if (!h) return;
  bool changed = h->text != text;
  if (h->kind == KelWndKind::kCombo) {
    if (!KelIsDropDownCombo(h)) return;  // a drop-down list shows its selection only
    h->text = text;
    // Only a user's change clears the selection and notifies; text set by the program stays
    // silent.
    if (byUser && changed) {
      h->curSel = -1;  // typing leaves no item selected
      KelNotifyParent(h, CBN_EDITCHANGE);
    }
    return;
  }
  h->text = text;
  // Edits send EN_UPDATE then EN_CHANGE whenever the program sets text, even the same text, but
  // for a user only when it differs.
  if (h->kind == KelWndKind::kEdit && (!byUser || changed)) {
    KelNotifyParent(h, EN_UPDATE);
    KelNotifyParent(h, EN_CHANGE);
  }
}

CString KelControlText(HWND h) {
  if (!h) return CString();
  // A drop-down list combo answers its selected item, or empty when curSel is -1 or out of range.
  if (h->kind == KelWndKind::kCombo && !KelIsDropDownCombo(h))
    return h->curSel >= 0 && h->curSel < static_cast<int>(h->items.size()) ? h->items[h->curSel] : CString();
  return h->text;
}

// ---- CWnd

CWnd::CWnd() = default;

// Detaches without destroying, so the window state outlives the object and no longer names it as
// owner.
CWnd::~CWnd() { Detach(); }

CWnd* CWnd::FromHandle(HWND h) {
  if (!h) return nullptr;
  // An attached object wins over a wrapper; a wrapper is made once per window and then reused.
  if (h->owner) return h->owner;
  if (!h->wrapper) {
    switch (h->kind) {
      case KelWndKind::kEdit:
        h->wrapper.reset(new CEdit);
        break;
      case KelWndKind::kCombo:
        h->wrapper.reset(new CComboBox);
        break;
      case KelWndKind::kList:
        h->wrapper.reset(new CListBox);
        break;
      case KelWndKind::kButton:
        h->wrapper.reset(new CButton);
        break;
      case KelWndKind::kStatic:
        h->wrapper.reset(new CStatic);
        break;
      default:
        h->wrapper.reset(new CWnd);
        break;
    }
    h->wrapper->m_hWnd = h;
  }
  return h->wrapper.get();
}

void CWnd::SetWindowText(LPCWSTR lpszString) { KelSetControlText(m_hWnd, lpszString, false); }

void CWnd::GetWindowText(CString& rString) const { rString = KelControlText(m_hWnd); }

int CWnd::GetWindowTextLength() const { return KelControlText(m_hWnd).GetLength(); }

BOOL CWnd::EnableWindow(BOOL bEnable) {
  if (!m_hWnd) return FALSE;
  // Answers whether the window was disabled before the call, not whether the call worked.
  BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) ? TRUE : FALSE;
  if (bEnable)
    m_hWnd->style &= ~static_cast<DWORD>(WS_DISABLED);
  else
    m_hWnd->style |= WS_DISABLED;
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_hWnd->style & WS_DISABLED); }

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (!m_hWnd) return FALSE;
  BOOL wasVisible = (m_hWnd->style & WS_VISIBLE) ? TRUE : FALSE;
  if (nCmdShow == SW_HIDE)
    m_hWnd->style &= ~static_cast<DWORD>(WS_VISIBLE);
  else
    m_hWnd->style |= WS_VISIBLE;
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  // Visible only if the window and all its ancestors have WS_VISIBLE; no window answers FALSE.
  for (HWND h = m_hWnd; h; h = h->parent)
    if (!(h->style & WS_VISIBLE)) return FALSE;
  return m_hWnd != nullptr;
}

DWORD CWnd::GetStyle() const { return m_hWnd ? m_hWnd->style : 0; }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  (void)nFlags;
  if (!m_hWnd) return FALSE;
  DWORD old = m_hWnd->style;
  m_hWnd->style = (old & ~dwRemove) | dwAdd;
  // Answers whether the style actually changed, e.g. adding a bit already set gives FALSE.
  return old != m_hWnd->style;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (!lpRect) return;
  *lpRect = RECT{0, 0, 0, 0};
  if (m_hWnd) {
    // The client rectangle starts at 0,0 with the window's size, e.g. a rect of 10,20,110,70 gives
    // 0,0,100,50.
    lpRect->right = m_hWnd->rect.right - m_hWnd->rect.left;
    lpRect->bottom = m_hWnd->rect.bottom - m_hWnd->rect.top;
  }
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }

CWnd* CWnd::GetDlgItem(int nID) const {
  if (!m_hWnd) return nullptr;
  // Searches direct children only, in creation order.
  for (HWND c : m_hWnd->children)
    if (c->id == nID) return FromHandle(c);
  return nullptr;
}

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr; }

BOOL CWnd::Attach(HWND hWnd) {
  // Fails for a null window or when this object is already attached.
  if (!hWnd || m_hWnd) return FALSE;
  // A window has one owner: attaching takes it from a previous owner, whose handle is cleared.
  if (hWnd->owner && hWnd->owner != this) hWnd->owner->m_hWnd = nullptr;
  hWnd->owner = this;
  m_hWnd = hWnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  // Only the owner gives up ownership; for a wrapper the handle is just cleared.
  if (h && h->owner == this) h->owner = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd)) return FALSE;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
  return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  KelDestroyWindowTree(m_hWnd);
  // Cleared here too, since the tree clears it only when this object is the owner or wrapper.
  m_hWnd = nullptr;
  return TRUE;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  // The answer is always TRUE; only DoDataExchange decides what is read or written.
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

int CWnd::MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType) {
  return KelShowMessageBox(lpszText, lpszCaption ? lpszCaption : L"KelGUI", nType);
}

bool CWnd::KelDispatch(UINT nMessage, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(nMessage, nCode, nID);
  if (!e) return false;
  LRESULT r = e->pfn(this, wParam, lParam);
  if (pResult) *pResult = r;
  return true;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = 0;
  switch (message) {
    case WM_COMMAND:
      // Goes through the virtual OnCommand so overrides see every notification.
      return OnCommand(wParam, lParam);
    case WM_ERASEBKGND:
      // Without a map entry CWnd's own handler runs, with no device context.
      if (!KelDispatch(message, 0, 0, wParam, lParam, &r)) r = OnEraseBkgnd(nullptr);
      return r;
    case WM_SYSCOLORCHANGE:
      if (!KelDispatch(message, 0, 0, wParam, lParam, &r)) OnSysColorChange();
      return 0;
    case WM_CREATE:
      if (!KelDispatch(message, 0, 0, wParam, lParam, &r)) r = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
      return r;
    case WM_REFLECT_BASE + WM_DRAWITEM:
      if (!KelDispatch(message, 0, 0, wParam, lParam, &r)) DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      // The reflected draw answers TRUE whether a map entry or the virtual DrawItem handled it.
      return TRUE;
    case WM_SETTEXT:
      SetWindowText(reinterpret_cast<LPCWSTR>(lParam));
      return TRUE;
    default:
      return 0;
  }
}

void CWnd::DoDataExchange(CDataExchange* pDX) { (void)pDX; }
void CWnd::PreSubclassWindow() {}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // E.g. MAKEWPARAM(1001, EN_CHANGE) looks up EN_CHANGE for id 1001; TRUE only when an entry ran.
  return KelDispatch(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, nullptr) ? TRUE : FALSE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) { (void)lpDrawItemStruct; }
BOOL CWnd::OnEraseBkgnd(CDC* pDC) {
  (void)pDC;
  return TRUE;
}
void CWnd::OnSysColorChange() {}
int CWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  (void)lpCreateStruct;
  return 0;
}

void CWnd::KelEndModal(int nResult) {
  // Only records the result; the UI driver's loop and DoModal read it to stop the run.
  m_bModalEnded = true;
  m_nModalResult = nResult;
}
