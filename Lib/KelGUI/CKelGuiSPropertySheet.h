// The property sheet of types F, G and H. The entry operation adds the pages
// the type needs; the sheet itself adds none.
#pragma once

#include "afxwin.h"
#include "CKelGuiProPageLayer1.h"
#include "CKelGuiSProPageDetail.h"
#include "CKelGuiSProPageGeneral1.h"
#include "CKelGuiSProPageGeneral2.h"

class CKelGuiSPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CKelGuiSPropertySheet)

 public:
  CKelGuiSPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd);
  ~CKelGuiSPropertySheet() override;

  CKelGuiSProPageGeneral1 m_pageSGeneral1;
  CKelGuiSProPageGeneral2 m_pageSGeneral2;  // built, never added
  CKelGuiSProPageDetail m_pageSDetail;
  CKelGuiProPageLayer1 m_pageLayer;
  CString m_strExtra;
  CString m_strCaption;
  CString m_strTypeTitle;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  DECLARE_MESSAGE_MAP()
};
