/*
 * Builds the second general page of the F/G/H sheet on the shared E general page. The constructor
 * passes the SG2 template id, the number 1000 and the F/G/H finish variable g_nCurSFinish. The
 * page binds only its own picture control and leaves the shared controls to the base exchange. The
 * message map sends the SG2 finish, screen and dimension-edit notifications to the handlers.
 */
#include "CKelGuiSProPageGeneral2.h"

#include "KelGuiCurFinish.h"
#include "KelGuiPageValue.h"
#include "KelGuiResource.h"

IMPLEMENT_DYNCREATE(CKelGuiSProPageGeneral2, CPropertyPage)

CKelGuiSProPageGeneral2::CKelGuiSProPageGeneral2() : CKelGuiEGeneralPage(IDD_KELGUI_SGENERAL2, 1000, g_nCurSFinish) {}

CKelGuiSProPageGeneral2::~CKelGuiSProPageGeneral2() = default;

void CKelGuiSProPageGeneral2::DoDataExchange(CDataExchange* pDX) {
  // The picture control exists only on this page, so it is bound here before the base exchange
  // binds the shared controls.
  DDX_Control(pDX, IDC_SG2_PICTURE, m_stcPicture);
  CKelGuiEGeneralPage::DoDataExchange(pDX);
}

void CKelGuiSProPageGeneral2::ShowTypePicture() {
  // The bitmap's handle is detached into the control, so m_bmpType is left empty after each call.
  KelShowTypePicture(m_bmpType, m_stcPicture, m_strTypeLetter, m_nTypeNumber);
}

// Anything not listed here falls through to the base page's map.
BEGIN_MESSAGE_MAP(CKelGuiSProPageGeneral2, CKelGuiEGeneralPage)
ON_CBN_SELCHANGE(IDC_SG2_FINISH, &CKelGuiSProPageGeneral2::OnCbnSelchangeFinish)
ON_BN_CLICKED(IDC_SG2_SCREEN, &CKelGuiSProPageGeneral2::OnBnClickedScreen)
ON_EN_CHANGE(IDC_SG2_W, &CKelGuiSProPageGeneral2::OnEnChangeW)
ON_EN_CHANGE(IDC_SG2_W1, &CKelGuiSProPageGeneral2::OnEnChangeW1)
ON_EN_CHANGE(IDC_SG2_H, &CKelGuiSProPageGeneral2::OnEnChangeH)
ON_EN_CHANGE(IDC_SG2_H1, &CKelGuiSProPageGeneral2::OnEnChangeH1)
ON_EN_CHANGE(IDC_SG2_H2, &CKelGuiSProPageGeneral2::OnEnChangeH2)
ON_EN_CHANGE(IDC_SG2_L1, &CKelGuiSProPageGeneral2::OnEnChangeL1)
ON_EN_CHANGE(IDC_SG2_L2, &CKelGuiSProPageGeneral2::OnEnChangeL2)
END_MESSAGE_MAP()
