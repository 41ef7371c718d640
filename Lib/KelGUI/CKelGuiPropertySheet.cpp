#include "CKelGuiPropertySheet.h"

IMPLEMENT_DYNAMIC(CKelGuiPropertySheet, CObject)

CKelGuiPropertySheet::CKelGuiPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CKelGuiSheetBase(pszCaption, pParentWnd) {}

CKelGuiPropertySheet::~CKelGuiPropertySheet() = default;
