/*
 * Builds the F/G/H sheet by passing its caption and parent to the shared sheet base.
 */
#include "CKelGuiSPropertySheet.h"

IMPLEMENT_DYNAMIC(CKelGuiSPropertySheet, CPropertySheet)

CKelGuiSPropertySheet::CKelGuiSPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CKelGuiSheetBase(pszCaption, pParentWnd) {}

CKelGuiSPropertySheet::~CKelGuiSPropertySheet() = default;
