/*
 * Runs the general page for types A and C. OnInitDialog shows the type picture and fills the
 * finish and 連窓 lists, the mirror and screen boxes and the size edits from the strings the sheet
 * set. OnOK copies the controls back into those strings. Two type lists decide which 連窓 choices
 * are offered and whether the mirror box is. Choosing a finish stores its index in the global
 * g_nCurFinish, which the detail page reads to pick its remembered values and the edits it
 * enables.
 */
#include "CKelGuiProPageGeneral1.h"

#include "KelGuiCurFinish.h"
#include "KelGuiPageValue.h"
#include "KelGuiResource.h"

namespace {
// Entries are written as the type letter followed by its number, as in A27, and each list ends
// with a null entry.
const wchar_t* const kCoupledWindowTypes[] = {L"A4", L"A27", L"A28", L"A29", L"A30", L"A32", L"A33",
                                              L"C6", L"C11", L"C12", L"C13", L"C14", nullptr};
const wchar_t* const kMirrorTypes[] = {L"A6", L"A11", L"A16", L"A17", L"A21", L"A22", L"A31", L"C2",
                                       L"C7", L"C15", L"C16", L"C19", L"C20", L"C23", nullptr};
}  // namespace

IMPLEMENT_DYNCREATE(CKelGuiProPageGeneral1, CPropertyPage)

CKelGuiProPageGeneral1::CKelGuiProPageGeneral1() : CPropertyPage(IDD_KELGUI_GENERAL1) {}

CKelGuiProPageGeneral1::~CKelGuiProPageGeneral1() = default;

// Returns 1 or 0 rather than bool, and the callers here compare the result against 0.
int CKelGuiProPageGeneral1::IsCoupledWindowType() {
  return KelIsTypeInList(m_strTypeLetter, m_nTypeNumber, kCoupledWindowTypes) ? 1 : 0;
}

int CKelGuiProPageGeneral1::IsMirrorType() {
  return KelIsTypeInList(m_strTypeLetter, m_nTypeNumber, kMirrorTypes) ? 1 : 0;
}

void CKelGuiProPageGeneral1::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_G1_PICTURE, m_stcPicture);
  DDX_Control(pDX, IDC_G1_W, m_editW);
  DDX_Control(pDX, IDC_G1_LWIN, m_cmbLWin);
  DDX_Control(pDX, IDC_G1_DIFFER, m_chkDiffer);
  DDX_Control(pDX, IDC_G1_MIRROR, m_chkMirror);
  DDX_Control(pDX, IDC_G1_SCREEN, m_chkScreen);
  DDX_Control(pDX, IDC_G1_FINISH, m_cmbFinish);
  DDX_Control(pDX, IDC_G1_H, m_editH);
  DDX_Control(pDX, IDC_G1_L, m_editL);
  DDX_Control(pDX, IDC_G1_L1, m_editL1);
  DDX_Control(pDX, IDC_G1_W1, m_editW1);
  DDX_Control(pDX, IDC_G1_W2, m_editW2);
}

BEGIN_MESSAGE_MAP(CKelGuiProPageGeneral1, CPropertyPage)
ON_CBN_EDITCHANGE(IDC_G1_FINISH, &CKelGuiProPageGeneral1::OnCbnEditchangeFinish)
ON_CBN_SELCHANGE(IDC_G1_FINISH, &CKelGuiProPageGeneral1::OnCbnSelchangeFinish)
ON_BN_CLICKED(IDC_G1_SCREEN, &CKelGuiProPageGeneral1::OnBnClickedScreen)
ON_EN_UPDATE(IDC_G1_W, &CKelGuiProPageGeneral1::OnEnUpdateW)
ON_EN_CHANGE(IDC_G1_W, &CKelGuiProPageGeneral1::OnEnChangeW)
ON_EN_CHANGE(IDC_G1_W1, &CKelGuiProPageGeneral1::OnEnChangeW1)
ON_EN_CHANGE(IDC_G1_W2, &CKelGuiProPageGeneral1::OnEnChangeW2)
ON_EN_CHANGE(IDC_G1_H, &CKelGuiProPageGeneral1::OnEnChangeH)
ON_EN_CHANGE(IDC_G1_L, &CKelGuiProPageGeneral1::OnEnChangeL)
ON_EN_CHANGE(IDC_G1_L1, &CKelGuiProPageGeneral1::OnEnChangeL1)
END_MESSAGE_MAP()

// Each early return leaves the rest of the page as the template made it.
BOOL CKelGuiProPageGeneral1::OnInitDialog() {
  CPropertyPage::OnInitDialog();

  KelShowTypePicture(m_bmpType, m_stcPicture, m_strTypeLetter, m_nTypeNumber);

  // The finish list is set up from g_nCurFinish, so the page reopens on the finish last chosen.
  if (!KelInitFinish(m_cmbFinish, m_strFinish, g_nCurFinish)) return FALSE;
  if (!KelInitLWin(m_cmbLWin, m_strLWin, IsCoupledWindowType() != 0)) return FALSE;

  KelInitMirror(m_chkMirror, m_strMirror, IsMirrorType() != 0);

  if (m_strScreen.IsEmpty()) return FALSE;
  // W is shown through KelInitScreen rather than KelShowValue because the screen box and W are set
  // up together.
  KelInitScreen(m_chkScreen, m_editW, m_strScreen, m_strW);

  KelShowValue(m_editW1, m_strW1);
  KelShowValue(m_editW2, m_strW2);
  KelShowValue(m_editH, m_strH);
  KelShowValue(m_editL, m_strL);
  KelShowValue(m_editL1, m_strL1);
  return TRUE;
}

void CKelGuiProPageGeneral1::OnCbnEditchangeFinish() {}

// Shared with the detail page: index 0 makes it use the keys ending in 0 and enable D and t1 for E
// types, while any other index uses the keys ending in 1 and locks those two edits.
void CKelGuiProPageGeneral1::OnCbnSelchangeFinish() { g_nCurFinish = m_cmbFinish.GetCurSel(); }

void CKelGuiProPageGeneral1::OnBnClickedScreen() { KelClickScreen(m_chkScreen, m_editW, m_strW); }

void CKelGuiProPageGeneral1::OnEnUpdateW() {}
void CKelGuiProPageGeneral1::OnEnChangeW() { KelWarnIfNegative(m_editW); }
void CKelGuiProPageGeneral1::OnEnChangeW1() { KelWarnIfNegative(m_editW1); }
void CKelGuiProPageGeneral1::OnEnChangeW2() { KelWarnIfNegative(m_editW2); }
void CKelGuiProPageGeneral1::OnEnChangeH() { KelWarnIfNegative(m_editH); }
void CKelGuiProPageGeneral1::OnEnChangeL() { KelWarnIfNegative(m_editL); }
void CKelGuiProPageGeneral1::OnEnChangeL1() { KelWarnIfNegative(m_editL1); }

// Without a 躯体図 or 連窓 selection the page's values stay as the sheet set them.
void CKelGuiProPageGeneral1::OnOK() {
  // A failed take returns before the base OnOK, so the page's OK handling does not run to its end.
  if (!KelTakeFinish(m_cmbFinish, m_strFinish)) return;
  if (!KelTakeLWin(m_cmbLWin, m_strLWin)) return;

  m_strMirror = KelCheckText(m_chkMirror);
  m_strScreen = KelCheckText(m_chkScreen);

  // W is read back together with the screen box state, after m_strScreen has been taken.
  KelReadBackScreen(m_chkScreen, m_editW, m_strW);

  // H1, H2 and L2 have no edits on this page and pass through unchanged.
  KelReadBackValue(m_editW1, m_strW1);
  KelReadBackValue(m_editW2, m_strW2);
  KelReadBackValue(m_editH, m_strH);
  KelReadBackValue(m_editL, m_strL);
  KelReadBackValue(m_editL1, m_strL1);

  CPropertyPage::OnOK();
}

// Adds nothing to the base check made when leaving the page.
BOOL CKelGuiProPageGeneral1::OnKillActive() { return CPropertyPage::OnKillActive(); }
