/*
 * Keeps a sheet's page list and its active page, and runs the page callbacks in the order a modal
 * run needs. Before the sheet has a window the active index is m_psh.nStartPage; once it has one
 * it is m_nActive, which DestroyWindow resets to -1. SetActivePage switches pages: it asks the old
 * page, creates the new one on first use and moves WS_VISIBLE between them. Each page event is
 * traced with the page's template id, so the UI driver's trace follows the callback order.
 */
#include "CPropertySheet.h"

#include <algorithm>

#include "KelUiDriver.h"
#include "KelWindowState.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// Traces the event and template id as one line, e.g. "OnSetActive 101" for a page made from
// template 101.
void TracePage(const wchar_t* event, CPropertyPage* page) {
  CString line;
  line.Format(L"%s %d", event, page->KelTemplateId());
  KelUiTrace(line);
}
}  // namespace

CPropertySheet::CPropertySheet() {
  m_psh.dwSize = sizeof(PROPSHEETHEADER);
  m_psh.dwFlags = 0;
  m_psh.nStartPage = 0;
}

CPropertySheet::CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet() {
  (void)pParentWnd;
  m_strTitle = pszCaption;
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
  if (m_hWnd) DestroyWindow();
}

// A null page is ignored; the sheet keeps only the pointer and never deletes a page, so pages must
// outlive the sheet's use of them.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (pPage) m_pages.push_back(pPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
  int i = GetPageIndex(pPage);
  if (i < 0) return;
  if (pPage->m_hWnd) pPage->DestroyWindow();
  m_pages.erase(m_pages.begin() + i);
  // Keeps m_nActive on the same page: removing the active page leaves none active, and removing an
  // earlier one shifts it down, e.g. active 3 with page 1 removed becomes 2.
  if (m_nActive == i)
    m_nActive = -1;
  else if (m_nActive > i)
    --m_nActive;
}

int CPropertySheet::GetPageCount() const { return static_cast<int>(m_pages.size()); }

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

// Without a window the start page counts as active, so GetActivePage answers during setup too.
int CPropertySheet::GetActiveIndex() const { return m_hWnd ? m_nActive : static_cast<int>(m_psh.nStartPage); }

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

void CPropertySheet::SetTitle(LPCWSTR lpszText, UINT nStyle) {
  (void)nStyle;
  m_strTitle = lpszText;
  if (m_hWnd) m_hWnd->text = m_strTitle;
}

bool CPropertySheet::KelCreatePage(CPropertyPage* pPage) {
  if (pPage->m_hWnd) return true;
  return pPage->Create(pPage->KelTemplateId(), this) != FALSE;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  CPropertyPage* next = GetPage(nPage);
  if (!next) return FALSE;
  // Before the sheet runs, only the start page is recorded and no page callback runs.
  if (!m_hWnd) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  if (nPage == m_nActive) return TRUE;
  CPropertyPage* old = GetPage(m_nActive);
  if (old) {
    TracePage(L"OnKillActive", old);
    // A page that refuses to be left keeps the sheet on it, and the new page is not created.
    if (!old->OnKillActive()) return FALSE;
  }
  if (!KelCreatePage(next)) return FALSE;
  // The old page is only hidden, not destroyed, so its controls keep their values for OnApply at
  // OK.
  if (old && old->m_hWnd) old->m_hWnd->style &= ~static_cast<DWORD>(WS_VISIBLE);
  next->m_hWnd->style = (next->m_hWnd->style | WS_VISIBLE) & ~static_cast<DWORD>(WS_DISABLED);
  m_nActive = nPage;
  TracePage(L"OnSetActive", next);
  next->OnSetActive();
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

INT_PTR CPropertySheet::DoModal() {
  KelUiDriver* driver = KelGetUiDriver();
  if (!driver) return IDCANCEL;
  // -1 reports a sheet with no pages or one that already has a window.
  if (m_pages.empty() || m_hWnd) return -1;
  KelResetModal();
  HWND h = KelNewWindow(KelWndKind::kDialog, nullptr);
  h->style = WS_VISIBLE;
  h->text = m_strTitle;
  Attach(h);
  CREATESTRUCT cs{};
  cs.lpszName = m_strTitle;
  // An OnCreate answering -1 aborts the run before any page exists.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return -1;
  }
  OnInitDialog();
  // With no page active, SetActivePage neither skips the start page as already active nor asks
  // some other page to be left.
  m_nActive = -1;
  // An out-of-range start page falls back to the first, e.g. nStartPage 5 with three pages starts
  // on page 0.
  int start = static_cast<int>(m_psh.nStartPage) < GetPageCount() ? static_cast<int>(m_psh.nStartPage) : 0;
  if (!SetActivePage(start)) {
    DestroyWindow();
    return -1;
  }
  // OnInitDialog or the first OnSetActive may already have ended the run; then the driver is not
  // entered and that result is returned.
  INT_PTR result = KelModalEnded() ? KelModalResult() : driver->RunModal(*this);
  DestroyWindow();
  return result;
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

BOOL CPropertySheet::DestroyWindow() {
  // Page windows are destroyed before the sheet's own window tree, and no page stays active.
  for (CPropertyPage* p : m_pages)
    if (p->m_hWnd) p->DestroyWindow();
  m_nActive = -1;
  return CWnd::DestroyWindow();
}

BOOL CPropertySheet::KelPressOk() {
  CPropertyPage* active = GetActivePage();
  if (active) {
    TracePage(L"OnKillActive", active);
    if (!active->OnKillActive()) return FALSE;
  }
  for (CPropertyPage* p : m_pages) {
    // Only pages created at least once get OnApply; a page never shown keeps its members
    // untouched.
    if (!p->m_hWnd) continue;
    TracePage(L"OnOK", p);
    p->OnApply();
  }
  KelEndModal(IDOK);
  return TRUE;
}

void CPropertySheet::KelPressCancel() { KelEndModal(IDCANCEL); }
