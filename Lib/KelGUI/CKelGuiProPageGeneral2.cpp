/*
 * Adds to CKelGuiEGeneralPage, built here on dialog IDD_KELGUI_GENERAL2 with 0 and the shared
 * g_nCurFinish, the picture control, how the type picture is drawn, and the index-to-string
 * mapping for the four E27 values.
 */
#include "CKelGuiProPageGeneral2.h"

#include "KelGuiCurFinish.h"
#include "KelGuiPageValue.h"
#include "KelGuiResource.h"

IMPLEMENT_DYNCREATE(CKelGuiProPageGeneral2, CPropertyPage)

CKelGuiProPageGeneral2::CKelGuiProPageGeneral2() : CKelGuiEGeneralPage(IDD_KELGUI_GENERAL2, 0, g_nCurFinish) {}

CKelGuiProPageGeneral2::~CKelGuiProPageGeneral2() = default;

void CKelGuiProPageGeneral2::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_G2_PICTURE, m_stcPicture);
  CKelGuiEGeneralPage::DoDataExchange(pDX);
}

void CKelGuiProPageGeneral2::ShowTypePicture() {
  // The picture follows m_strTypeLetter and m_nTypeNumber and is drawn with m_bmpType into
  // m_stcPicture.
  KelShowTypePicture(m_bmpType, m_stcPicture, m_strTypeLetter, m_nTypeNumber);
}

CString* CKelGuiProPageGeneral2::E27Twin(int nIndex) {
  // Index order is G, N, T1, T2: E27Twin(1) gives &m_str27N, while -1 or 4 gives nullptr.
  CString* const twins[] = {&m_str27G, &m_str27N, &m_str27T1, &m_str27T2};
  return nIndex >= 0 && nIndex < 4 ? twins[nIndex] : nullptr;
}

BEGIN_MESSAGE_MAP(CKelGuiProPageGeneral2, CKelGuiEGeneralPage)
ON_CBN_SELCHANGE(IDC_G2_FINISH, &CKelGuiProPageGeneral2::OnCbnSelchangeFinish)
ON_BN_CLICKED(IDC_G2_SCREEN, &CKelGuiProPageGeneral2::OnBnClickedScreen)
ON_EN_CHANGE(IDC_G2_W, &CKelGuiProPageGeneral2::OnEnChangeW)
ON_EN_CHANGE(IDC_G2_W1, &CKelGuiProPageGeneral2::OnEnChangeW1)
ON_EN_CHANGE(IDC_G2_H, &CKelGuiProPageGeneral2::OnEnChangeH)
ON_EN_CHANGE(IDC_G2_H1, &CKelGuiProPageGeneral2::OnEnChangeH1)
ON_EN_CHANGE(IDC_G2_H2, &CKelGuiProPageGeneral2::OnEnChangeH2)
ON_EN_CHANGE(IDC_G2_L1, &CKelGuiProPageGeneral2::OnEnChangeL1)
ON_EN_CHANGE(IDC_G2_L2, &CKelGuiProPageGeneral2::OnEnChangeL2)
END_MESSAGE_MAP()
