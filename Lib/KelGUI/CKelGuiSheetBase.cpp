/*
 * Starts the sheet on page 0, keeps its caption, and makes sure the page templates are registered
 * before any page is created.
 */
#include "CKelGuiSheetBase.h"

#include "KelGuiDialogTemplates.h"

CKelGuiSheetBase::CKelGuiSheetBase(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CPropertySheet(pszCaption, pParentWnd, 0), m_strCaption(pszCaption) {
  KelGuiRegisterDialogTemplates();
}

CKelGuiSheetBase::~CKelGuiSheetBase() = default;

BEGIN_MESSAGE_MAP(CKelGuiSheetBase, CPropertySheet)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CKelGuiSheetBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // A failed base create is passed on as -1; any other result becomes 0.
  return CPropertySheet::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CKelGuiSheetBase::OnInitDialog() { return CPropertySheet::OnInitDialog(); }

BOOL CKelGuiSheetBase::DestroyWindow() { return CPropertySheet::DestroyWindow(); }
