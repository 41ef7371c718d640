#include "CKelGuiSPropertySheet.h"

IMPLEMENT_DYNAMIC(CKelGuiSPropertySheet, CObject)

CKelGuiSPropertySheet::CKelGuiSPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CKelGuiSheetBase(pszCaption, pParentWnd) {}

CKelGuiSPropertySheet::~CKelGuiSPropertySheet() = default;
