/*
 * Gives a page the default answers a sheet asks for: activation always agrees, leaving runs
 * UpdateData(TRUE) and passes on its result, and applying runs the empty OnOK.
 */
#include "CPropertyPage.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD dwSize) : CDialog(nIDTemplate) {
  (void)nIDCaption;
  m_psp.dwSize = dwSize;
  m_psp.dwFlags = 0;
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}
