/*
 * Drives the general page shared by the type E sheet and its twin. DoDataExchange binds each
 * control at its id plus the page's offset. OnInitDialog shows the strings the sheet put into the
 * members, relabelling and hiding controls for type 27, and OnOK reads the edits back into those
 * strings. The current finish is written through a reference to the sheet's value, so other pages
 * see a change at once; subclasses supply the picture and, for type 27, where the values are
 * copied.
 */
#include "CKelGuiEGeneralPage.h"

#include "KelGuiMessages.h"
#include "KelGuiPageValue.h"
#include "KelGuiResource.h"

namespace {
// Types whose mirror box applies; the list ends with null.
const wchar_t* const kMirrorTypes[] = {L"E1", L"E3", L"E6", L"E8", nullptr};

// A shown value is read back and copied into its twin; a "-1" value is copied
// as it is, a "-9" value leaves the twin alone.
void ReadBackWithTwin(CEdit& edit, CString& strValue, CString* pstrTwin) {
  // Example: "-9" returns at once; "-1" is copied to the twin without reading the edit; "120" is
  // replaced by whatever the edit shows and then copied.
  if (strValue == L"-9") return;
  if (strValue != L"-1") edit.GetWindowText(strValue);
  if (pstrTwin) *pstrTwin = strValue;
}
}  // namespace

CKelGuiEGeneralPage::CKelGuiEGeneralPage(UINT nIDTemplate, int nIdOffset, int& nCurFinish)
    : CPropertyPage(nIDTemplate), m_nIdOffset(nIdOffset), m_nCurFinish(nCurFinish) {}

CKelGuiEGeneralPage::~CKelGuiEGeneralPage() = default;

// The base page gives no twin, so nothing is copied.
CString* CKelGuiEGeneralPage::E27Twin(int) { return nullptr; }

void CKelGuiEGeneralPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  const int o = m_nIdOffset;
  DDX_Control(pDX, IDC_G2_W1 + o, m_editW1);
  DDX_Control(pDX, IDC_G2_W + o, m_editW);
  DDX_Control(pDX, IDC_G2_L2 + o, m_editL2);
  DDX_Control(pDX, IDC_G2_L1 + o, m_editL1);
  DDX_Control(pDX, IDC_G2_H2 + o, m_editH2);
  DDX_Control(pDX, IDC_G2_H1 + o, m_editH1);
  DDX_Control(pDX, IDC_G2_H + o, m_editH);
  DDX_Control(pDX, IDC_G2_FINISH + o, m_cmbFinish);
  DDX_Control(pDX, IDC_G2_SCREEN + o, m_chkScreen);
  DDX_Control(pDX, IDC_G2_DIFFER + o, m_chkDiffer);
  DDX_Control(pDX, IDC_G2_MIRROR + o, m_chkMirror);
  DDX_Control(pDX, IDC_G2_LABEL_W1 + o, m_stcW1);
  DDX_Control(pDX, IDC_G2_LABEL_H + o, m_stcH);
  DDX_Control(pDX, IDC_G2_LABEL_H1 + o, m_stcH1);
  DDX_Control(pDX, IDC_G2_LABEL_H2 + o, m_stcH2);
  DDX_Control(pDX, IDC_G2_LABEL_L1 + o, m_stcL1);
  DDX_Control(pDX, IDC_G2_LABEL_L2 + o, m_stcL2);
}

// Each early return leaves the rest of the page as the template made it.
BOOL CKelGuiEGeneralPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();

  ShowTypePicture();

  if (!KelInitFinish(m_cmbFinish, m_strFinish, m_nCurFinish)) return FALSE;

  KelInitMirror(m_chkMirror, m_strMirror, KelIsTypeInList(L"E", m_nTypeNumber, kMirrorTypes));

  if (m_strScreen.IsEmpty()) return FALSE;
  KelInitScreen(m_chkScreen, m_editW, m_strScreen, m_strW);

  // Type 27 reuses W1, H, H2 and L1 for G, N, t1 and t2, and hides H1 and L2.
  const bool bE27 = m_nTypeNumber == 27;
  KelShowValue(m_editW1, m_strW1);
  if (bE27) m_stcW1.SetWindowText(KELGUI_LABEL_E27_G);
  KelShowValue(m_editH, m_strH);
  if (bE27) m_stcH.SetWindowText(KELGUI_LABEL_E27_N);
  if (bE27) {
    m_editH1.ShowWindow(SW_HIDE);
    m_stcH1.ShowWindow(SW_HIDE);
  } else {
    KelShowValue(m_editH1, m_strH1);
  }
  KelShowValue(m_editH2, m_strH2);
  if (bE27) m_stcH2.SetWindowText(KELGUI_LABEL_E27_T1);
  KelShowValue(m_editL1, m_strL1);
  if (bE27) m_stcL1.SetWindowText(KELGUI_LABEL_E27_T2);
  if (bE27) {
    m_editL2.ShowWindow(SW_HIDE);
    m_stcL2.ShowWindow(SW_HIDE);
  } else {
    KelShowValue(m_editL2, m_strL2);
  }
  return TRUE;
}

// Writes the shared index at once, before OK is pressed.
void CKelGuiEGeneralPage::OnCbnSelchangeFinish() { m_nCurFinish = m_cmbFinish.GetCurSel(); }

void CKelGuiEGeneralPage::OnBnClickedScreen() { KelClickScreen(m_chkScreen, m_editW, m_strW); }

void CKelGuiEGeneralPage::OnEnChangeW() { KelWarnIfNegative(m_editW); }
void CKelGuiEGeneralPage::OnEnChangeW1() { KelWarnIfNegative(m_editW1); }
void CKelGuiEGeneralPage::OnEnChangeH() { KelWarnIfNegative(m_editH); }
void CKelGuiEGeneralPage::OnEnChangeH1() { KelWarnIfNegative(m_editH1); }
void CKelGuiEGeneralPage::OnEnChangeH2() { KelWarnIfNegative(m_editH2); }
void CKelGuiEGeneralPage::OnEnChangeL1() { KelWarnIfNegative(m_editL1); }
void CKelGuiEGeneralPage::OnEnChangeL2() { KelWarnIfNegative(m_editL2); }

// Without a 躯体図 selection the page's values stay as the sheet set them;
// LWIN, W2 and L are never touched.
void CKelGuiEGeneralPage::OnOK() {
  // A refused finish reads nothing back and never reaches CPropertyPage::OnOK.
  if (!KelTakeFinish(m_cmbFinish, m_strFinish)) return;

  m_strMirror = KelCheckText(m_chkMirror);
  m_strScreen = KelCheckText(m_chkScreen);

  KelReadBackScreen(m_chkScreen, m_editW, m_strW);

  ReadBackWithTwin(m_editW1, m_strW1, E27Twin(0));
  ReadBackWithTwin(m_editH, m_strH, E27Twin(1));
  // H1 and L2 have no type 27 role, so they are read back without a twin.
  KelReadBackValue(m_editH1, m_strH1);
  ReadBackWithTwin(m_editH2, m_strH2, E27Twin(2));
  ReadBackWithTwin(m_editL1, m_strL1, E27Twin(3));
  KelReadBackValue(m_editL2, m_strL2);

  CPropertyPage::OnOK();
}
