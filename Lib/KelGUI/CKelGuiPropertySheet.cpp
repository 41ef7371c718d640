#include "CKelGuiPropertySheet.h"

#include "KelGuiDialogTemplates.h"

IMPLEMENT_DYNAMIC(CKelGuiPropertySheet, CObject)

CKelGuiPropertySheet::CKelGuiPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CPropertySheet(pszCaption, pParentWnd, 0), m_strCaption(pszCaption) {
  KelGuiRegisterDialogTemplates();
}

CKelGuiPropertySheet::~CKelGuiPropertySheet() = default;

BEGIN_MESSAGE_MAP(CKelGuiPropertySheet, CPropertySheet)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int CKelGuiPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CPropertySheet::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CKelGuiPropertySheet::OnInitDialog() { return CPropertySheet::OnInitDialog(); }

BOOL CKelGuiPropertySheet::DestroyWindow() { return CPropertySheet::DestroyWindow(); }
