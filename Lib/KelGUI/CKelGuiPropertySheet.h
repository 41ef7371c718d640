// The property sheet of types A, C and E. The entry operation adds the pages
// the type needs; the sheet itself adds none.
#pragma once

#include "afxwin.h"
#include "CKelGuiProPageDetail.h"
#include "CKelGuiProPageGeneral1.h"
#include "CKelGuiProPageGeneral2.h"
#include "CKelGuiProPageLayer1.h"

class CKelGuiPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CKelGuiPropertySheet)

 public:
  CKelGuiPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd);
  ~CKelGuiPropertySheet() override;

  CKelGuiProPageGeneral1 m_pageGeneral1;
  CKelGuiProPageGeneral2 m_pageGeneral2;
  CKelGuiProPageDetail m_pageDetail;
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
