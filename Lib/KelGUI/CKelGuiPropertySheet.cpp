/*
 * Only forwards caption and parent window to CKelGuiSheetBase; the four pages are built as
 * members.
 */
#include "CKelGuiPropertySheet.h"

IMPLEMENT_DYNAMIC(CKelGuiPropertySheet, CPropertySheet)

CKelGuiPropertySheet::CKelGuiPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd)
    : CKelGuiSheetBase(pszCaption, pParentWnd) {}

CKelGuiPropertySheet::~CKelGuiPropertySheet() = default;
