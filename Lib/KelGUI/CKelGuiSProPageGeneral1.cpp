/*
 * Runs the F/G/H general page: OnInitDialog draws the type picture and fills the finish and 連窓
 * combos, the mirror and screen checks and eight edits from members set before the page opens, and
 * OnOK reads them back. Choosing a finish writes the shared g_nCurSFinish at once, which the
 * detail page reads to pick its _0 or _1 remembered values. Each dimension edit warns on negative
 * input as it changes.
 */
#include "CKelGuiSProPageGeneral1.h"

#include "KelGuiCurFinish.h"
#include "KelGuiPageValue.h"
#include "KelGuiResource.h"

namespace {
// nullptr ends the list; IsCoupledWindowType checks the page's letter and number against these
// keys through KelIsTypeInList.
const wchar_t* const kCoupledWindowTypes[] = {L"F14", L"G99", nullptr};
}  // namespace

IMPLEMENT_DYNCREATE(CKelGuiSProPageGeneral1, CPropertyPage)

CKelGuiSProPageGeneral1::CKelGuiSProPageGeneral1() : CPropertyPage(IDD_KELGUI_SGENERAL1) {}

CKelGuiSProPageGeneral1::~CKelGuiSProPageGeneral1() = default;

int CKelGuiSProPageGeneral1::IsCoupledWindowType() {
  return KelIsTypeInList(m_strTypeLetter, m_nTypeNumber, kCoupledWindowTypes) ? 1 : 0;
}

void CKelGuiSProPageGeneral1::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SG1_PICTURE, m_stcPicture);
  DDX_Control(pDX, IDC_SG1_LWIN, m_cmbLWin);
  DDX_Control(pDX, IDC_SG1_MIRROR, m_chkMirror);
  DDX_Control(pDX, IDC_SG1_SCREEN, m_chkScreen);
  DDX_Control(pDX, IDC_SG1_FINISH, m_cmbFinish);
  DDX_Control(pDX, IDC_SG1_H, m_editH);
  DDX_Control(pDX, IDC_SG1_H1, m_editH1);
  DDX_Control(pDX, IDC_SG1_D, m_editD);
  DDX_Control(pDX, IDC_SG1_D1, m_editD1);
  DDX_Control(pDX, IDC_SG1_D2, m_editD2);
  DDX_Control(pDX, IDC_SG1_W1, m_editW1);
  DDX_Control(pDX, IDC_SG1_W2, m_editW2);
  DDX_Control(pDX, IDC_SG1_L, m_editL);
}

BEGIN_MESSAGE_MAP(CKelGuiSProPageGeneral1, CPropertyPage)
ON_CBN_EDITCHANGE(IDC_SG1_FINISH, &CKelGuiSProPageGeneral1::OnCbnEditchangeFinish)
ON_CBN_SELCHANGE(IDC_SG1_FINISH, &CKelGuiSProPageGeneral1::OnCbnSelchangeFinish)
ON_BN_CLICKED(IDC_SG1_SCREEN, &CKelGuiSProPageGeneral1::OnBnClickedScreen)
ON_EN_CHANGE(IDC_SG1_H, &CKelGuiSProPageGeneral1::OnEnChangeH)
ON_EN_CHANGE(IDC_SG1_H1, &CKelGuiSProPageGeneral1::OnEnChangeH1)
ON_EN_CHANGE(IDC_SG1_D, &CKelGuiSProPageGeneral1::OnEnChangeD)
ON_EN_CHANGE(IDC_SG1_D1, &CKelGuiSProPageGeneral1::OnEnChangeD1)
ON_EN_CHANGE(IDC_SG1_D2, &CKelGuiSProPageGeneral1::OnEnChangeD2)
ON_EN_CHANGE(IDC_SG1_W1, &CKelGuiSProPageGeneral1::OnEnChangeW1)
ON_EN_CHANGE(IDC_SG1_W2, &CKelGuiSProPageGeneral1::OnEnChangeW2)
ON_EN_CHANGE(IDC_SG1_L, &CKelGuiSProPageGeneral1::OnEnChangeL)
END_MESSAGE_MAP()

// Each early return leaves the rest of the page as the template made it.
BOOL CKelGuiSProPageGeneral1::OnInitDialog() {
  CPropertyPage::OnInitDialog();

  // Drawn before any early return, so the picture shows even when the rest stays as the template
  // made it.
  KelShowTypePicture(m_bmpType, m_stcPicture, m_strTypeLetter, m_nTypeNumber);

  // Returning FALSE also tells Windows that focus was set here, so no control gets the default
  // focus.
  if (!KelInitFinish(m_cmbFinish, m_strFinish, g_nCurSFinish)) return FALSE;
  if (!KelInitLWin(m_cmbLWin, m_strLWin, IsCoupledWindowType() != 0)) return FALSE;

  KelInitMirror(m_chkMirror, m_strMirror, true);

  // An empty screen value stops before H and the seven edits below are filled.
  if (m_strScreen.IsEmpty()) return FALSE;
  // H is shown through KelInitScreen together with the screen check, not through KelShowValue like
  // the other edits.
  KelInitScreen(m_chkScreen, m_editH, m_strScreen, m_strH);

  KelShowValue(m_editH1, m_strH1);
  KelShowValue(m_editD, m_strD);
  KelShowValue(m_editD1, m_strD1);
  KelShowValue(m_editD2, m_strD2);
  KelShowValue(m_editW1, m_strW1);
  KelShowValue(m_editW2, m_strW2);
  KelShowValue(m_editL, m_strL);
  return TRUE;
}

void CKelGuiSProPageGeneral1::OnCbnEditchangeFinish() {}

// GetCurSel gives the zero-based position or CB_ERR (-1) with no selection; the detail page maps 0
// to its _0 keys and any other value, -1 included, to _1.
void CKelGuiSProPageGeneral1::OnCbnSelchangeFinish() { g_nCurSFinish = m_cmbFinish.GetCurSel(); }

void CKelGuiSProPageGeneral1::OnBnClickedScreen() { KelClickScreen(m_chkScreen, m_editH, m_strH); }

void CKelGuiSProPageGeneral1::OnEnChangeH() { KelWarnIfNegative(m_editH); }
void CKelGuiSProPageGeneral1::OnEnChangeH1() { KelWarnIfNegative(m_editH1); }
void CKelGuiSProPageGeneral1::OnEnChangeD() { KelWarnIfNegative(m_editD); }
void CKelGuiSProPageGeneral1::OnEnChangeD1() { KelWarnIfNegative(m_editD1); }
void CKelGuiSProPageGeneral1::OnEnChangeD2() { KelWarnIfNegative(m_editD2); }
void CKelGuiSProPageGeneral1::OnEnChangeW1() { KelWarnIfNegative(m_editW1); }
void CKelGuiSProPageGeneral1::OnEnChangeW2() { KelWarnIfNegative(m_editW2); }
void CKelGuiSProPageGeneral1::OnEnChangeL() { KelWarnIfNegative(m_editL); }

// Without a 躯体図 or 連窓 selection the page's values stay as the sheet set them.
void CKelGuiSProPageGeneral1::OnOK() {
  // A finish taken before a failing 連窓 stays in m_strFinish; neither failure reaches the base
  // OnOK.
  if (!KelTakeFinish(m_cmbFinish, m_strFinish)) return;
  if (!KelTakeLWin(m_cmbLWin, m_strLWin)) return;

  m_strMirror = KelCheckText(m_chkMirror);
  m_strScreen = KelCheckText(m_chkScreen);

  // H is read back through the screen check, mirroring how OnInitDialog showed it.
  KelReadBackScreen(m_chkScreen, m_editH, m_strH);

  KelReadBackValue(m_editH1, m_strH1);
  KelReadBackValue(m_editD, m_strD);
  KelReadBackValue(m_editD1, m_strD1);
  KelReadBackValue(m_editD2, m_strD2);
  KelReadBackValue(m_editW1, m_strW1);
  KelReadBackValue(m_editW2, m_strW2);
  KelReadBackValue(m_editL, m_strL);

  CPropertyPage::OnOK();
}

BOOL CKelGuiSProPageGeneral1::OnKillActive() { return CPropertyPage::OnKillActive(); }
