// The property sheet of types F, G and H. The entry operation adds the pages;
// the second general page is built and never added.
#pragma once

#include "CKelGuiProPageLayer1.h"
#include "CKelGuiSProPageDetail.h"
#include "CKelGuiSProPageGeneral1.h"
#include "CKelGuiSProPageGeneral2.h"
#include "CKelGuiSheetBase.h"

class CKelGuiSPropertySheet : public CKelGuiSheetBase {
  DECLARE_DYNAMIC(CKelGuiSPropertySheet)

 public:
  CKelGuiSPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd);
  ~CKelGuiSPropertySheet() override;

  CKelGuiSProPageGeneral1 m_pageSGeneral1;
  CKelGuiSProPageGeneral2 m_pageSGeneral2;
  CKelGuiSProPageDetail m_pageSDetail;
  CKelGuiProPageLayer1 m_pageLayer;
};
