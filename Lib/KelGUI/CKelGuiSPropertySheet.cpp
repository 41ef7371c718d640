#include "CKelGuiSPropertySheet.h"

#include "KelGuiDialogTemplates.h"

IMPLEMENT_DYNAMIC(CKelGuiSPropertySheet, CObject)

CKelGuiSPropertySheet::CKelGuiSPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CPropertySheet(pszCaption, pParentWnd, 0), m_strCaption(pszCaption) {
  KelGuiRegisterDialogTemplates();
}

CKelGuiSPropertySheet::~CKelGuiSPropertySheet() = default;

BEGIN_MESSAGE_MAP(CKelGuiSPropertySheet, CPropertySheet)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int CKelGuiSPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CPropertySheet::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CKelGuiSPropertySheet::OnInitDialog() { return CPropertySheet::OnInitDialog(); }

BOOL CKelGuiSPropertySheet::DestroyWindow() { return CPropertySheet::DestroyWindow(); }
