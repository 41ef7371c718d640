// What both parameter sheets share: the caption given to the constructor,
// the type title the entry operation stores, and the framework overrides that
// only forward. The sheets add their pages as members; neither adds a page
// itself.
#pragma once

#include "afxwin.h"

class CKelGuiSheetBase : public CPropertySheet {
 public:
  CString m_strExtra;  // stays empty
  CString m_strCaption;
  CString m_strTypeTitle;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;

 protected:
  // Page 0 is the first active page.
  CKelGuiSheetBase(LPCWSTR pszCaption, CWnd* pParentWnd);
  ~CKelGuiSheetBase() override;

  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  DECLARE_MESSAGE_MAP()
};
