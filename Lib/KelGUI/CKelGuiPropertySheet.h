// The property sheet of types A, C and E. The entry operation adds the pages
// the type needs.
#pragma once

#include "CKelGuiProPageDetail.h"
#include "CKelGuiProPageGeneral1.h"
#include "CKelGuiProPageGeneral2.h"
#include "CKelGuiProPageLayer1.h"
#include "CKelGuiSheetBase.h"

class CKelGuiPropertySheet : public CKelGuiSheetBase {
  DECLARE_DYNAMIC(CKelGuiPropertySheet)

 public:
  CKelGuiPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd);
  ~CKelGuiPropertySheet() override;

  CKelGuiProPageGeneral1 m_pageGeneral1;
  CKelGuiProPageGeneral2 m_pageGeneral2;
  CKelGuiProPageDetail m_pageDetail;
  CKelGuiProPageLayer1 m_pageLayer;
};
