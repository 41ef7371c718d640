// A modal property sheet with OK and Cancel. DoModal creates page 0
// (OnInitDialog, OnSetActive) and hands the sheet to the UI driver, which
// changes pages (OnKillActive of the old page, then creation if needed and
// OnSetActive of the new one), and presses OK (OnKillActive of the active
// page, then OnOK of every created page in page order) or Cancel. Afterwards
// the page windows are gone and the page objects keep their members.
#pragma once

#include <vector>

#include "CPropertyPage.h"

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet();
  explicit CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  PROPSHEETHEADER m_psh;

  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  int GetPageCount() const;
  CPropertyPage* GetPage(int nPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  int GetPageIndex(CPropertyPage* pPage) const;
  // Changes the page as the user would; FALSE when the old page refuses or the new one cannot be created.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCWSTR lpszText, UINT nStyle = 0);
  const CString& KelTitle() const { return m_strTitle; }

  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog();
  BOOL DestroyWindow() override;

  // The sheet's OK and Cancel buttons; OK stays open when the active page refuses.
  BOOL KelPressOk();
  void KelPressCancel();

 protected:
  bool KelCreatePage(CPropertyPage* pPage);
  CString m_strTitle;
  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;
};
