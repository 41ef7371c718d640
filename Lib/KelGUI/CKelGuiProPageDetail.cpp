/*
 * Runs the detail page. OnInitDialog fills the edits from the strings the sheet set, and
 * OnSetActive reloads the remembered N and D for the page's type and the current finish. The
 * update handlers save those values back as the text changes, and OnOK copies all nine edits into
 * the strings. The type letter and number decide what is locked and under which section values are
 * remembered. The global g_nCurFinish, set from the general page's finish list, picks the key
 * suffix and whether D and t1 can be edited. The strings and m_strDataDir must be set before the
 * page's window is created.
 */
#include "CKelGuiProPageDetail.h"

#include "KelGuiCurFinish.h"
#include "KelGuiFiles.h"
#include "KelGuiNumberCheck.h"
#include "KelGuiPageValue.h"
#include "KelGuiProfile.h"
#include "KelGuiResource.h"

IMPLEMENT_DYNCREATE(CKelGuiProPageDetail, CPropertyPage)

CKelGuiProPageDetail::CKelGuiProPageDetail() : CPropertyPage(IDD_KELGUI_DETAIL) {}

CKelGuiProPageDetail::~CKelGuiProPageDetail() = default;

// Attaches each control member to its dialog item; the base OnInitDialog runs this through
// UpdateData, so the edit members are usable only after the base call at the top of OnInitDialog.
void CKelGuiProPageDetail::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DT_PICTURE, m_stcPicture);
  DDX_Control(pDX, IDC_DT_T5, m_editT5);
  DDX_Control(pDX, IDC_DT_T4, m_editT4);
  DDX_Control(pDX, IDC_DT_T3, m_editT3);
  DDX_Control(pDX, IDC_DT_T2, m_editT2);
  DDX_Control(pDX, IDC_DT_T1, m_editT1);
  DDX_Control(pDX, IDC_DT_N, m_editN);
  DDX_Control(pDX, IDC_DT_G, m_editG);
  DDX_Control(pDX, IDC_DT_D, m_editD);
  DDX_Control(pDX, IDC_DT_C, m_editC);
  DDX_Control(pDX, IDC_DT_LABEL_T5, m_stcT5);
}

BEGIN_MESSAGE_MAP(CKelGuiProPageDetail, CPropertyPage)
ON_EN_UPDATE(IDC_DT_N, &CKelGuiProPageDetail::OnEnUpdateN)
ON_EN_UPDATE(IDC_DT_D, &CKelGuiProPageDetail::OnEnUpdateD)
ON_EN_CHANGE(IDC_DT_N, &CKelGuiProPageDetail::OnEnChangeN)
ON_EN_CHANGE(IDC_DT_G, &CKelGuiProPageDetail::OnEnChangeG)
ON_EN_CHANGE(IDC_DT_D, &CKelGuiProPageDetail::OnEnChangeD)
ON_EN_CHANGE(IDC_DT_C, &CKelGuiProPageDetail::OnEnChangeC)
ON_EN_CHANGE(IDC_DT_T1, &CKelGuiProPageDetail::OnEnChangeT1)
ON_EN_CHANGE(IDC_DT_T2, &CKelGuiProPageDetail::OnEnChangeT2)
ON_EN_CHANGE(IDC_DT_T3, &CKelGuiProPageDetail::OnEnChangeT3)
ON_EN_CHANGE(IDC_DT_T4, &CKelGuiProPageDetail::OnEnChangeT4)
ON_EN_CHANGE(IDC_DT_T5, &CKelGuiProPageDetail::OnEnChangeT5)
END_MESSAGE_MAP()

bool CKelGuiProPageDetail::IsE3ToE5() const {
  // Inclusive at both ends: E3 and E5 count, E2 and E6 do not, and neither does any other letter.
  return m_strTypeLetter == L"E" && m_nTypeNumber >= 3 && m_nTypeNumber <= 5;
}

// Built anew on each call, so it follows whatever m_strDataDir holds at that moment.
CString CKelGuiProPageDetail::DatPath() const { return KelFilePath(m_strDataDir, KELGUI_DAT_FILE); }

// The E section is returned only for E3 to E5, so other E types remember nothing through
// OnEnUpdateN.
const wchar_t* CKelGuiProPageDetail::FinishSection() const {
  if (m_strTypeLetter == L"A") return L"DEF_A_FIN";
  if (m_strTypeLetter == L"C") return L"DEF_C_FIN";
  if (IsE3ToE5()) return L"DEF_E_FIN";
  return nullptr;
}

namespace {
// "DEF_N0"/"DEF_N1" and "DEF_D0"/"DEF_D1" by the finish of the open sheet.
CString FinishKey(const wchar_t* pszStem) { return CString(pszStem) + (g_nCurFinish != 0 ? L"1" : L"0"); }
}  // namespace

BOOL CKelGuiProPageDetail::OnInitDialog() {
  CPropertyPage::OnInitDialog();

  // E types use the "DE" picture set and all others use "D", always with picture 0 rather than the
  // type number.
  KelShowTypePicture(m_bmpType, m_stcPicture, m_strTypeLetter == L"E" ? L"DE" : L"D", 0);

  KelShowValue(m_editN, m_strN);
  KelShowValue(m_editD, m_strD);
  // For E3 to E5, G is shown as its raw text, marker or not, and locked against editing.
  if (IsE3ToE5()) {
    m_editG.SetWindowText(m_strG);
    m_editG.EnableWindow(FALSE);
  } else {
    KelShowValue(m_editG, m_strG);
  }
  KelShowValue(m_editC, m_strC);
  KelShowValue(m_editT1, m_strT1);
  KelShowValue(m_editT2, m_strT2);
  KelShowValue(m_editT3, m_strT3);
  // t4 is fixed for E3 to E5: the string becomes "-1" and the edit is disabled, keeping whatever
  // text the template gave it.
  if (IsE3ToE5()) {
    m_editT4.EnableWindow(FALSE);
    m_strT4 = L"-1";
  } else {
    KelShowValue(m_editT4, m_strT4);
  }
  KelShowValue(m_editT5, m_strT5);
  // Only the label is hidden here for an unused t5; the edit itself is left to KelShowValue.
  if (m_strT5 == L"-9") m_stcT5.ShowWindow(SW_HIDE);
  return TRUE;
}

// The remembered values replace what the sheet set, markers or not; setting
// the edit's text writes them back through OnEnUpdateN/OnEnUpdateD.
BOOL CKelGuiProPageDetail::OnSetActive() {
  const CString strPath = DatPath();
  if (m_strTypeLetter == L"A") {
    // The member is assigned before SetWindowText so that OnEnUpdateN, fired by that call, sees
    // the new value in its "-1" test; for example, type A with finish index 2 reads key DEF_N1 of
    // DEF_A_FIN.
    m_strN = KelGuiGetProfileString(L"DEF_A_FIN", FinishKey(L"DEF_N"), strPath);
    m_editN.SetWindowText(m_strN);
  } else if (m_strTypeLetter == L"C") {
    m_strN = KelGuiGetProfileString(L"DEF_C_FIN", FinishKey(L"DEF_N"), strPath);
    m_strD = KelGuiGetProfileString(L"DEF_C_FIN", FinishKey(L"DEF_D"), strPath);
    m_editN.SetWindowText(m_strN);
    m_editD.SetWindowText(m_strD);
  } else if (m_strTypeLetter == L"E" && m_nTypeNumber >= 1 && m_nTypeNumber <= 10) {
    if (IsE3ToE5()) {
      m_strN = KelGuiGetProfileString(L"DEF_E_FIN", FinishKey(L"DEF_N"), strPath);
      m_editN.SetWindowText(m_strN);
    }
    // On any E1 to E10 page, D and t1 can be edited only while finish index 0 is chosen; for E1,
    // E2 and E6 to E10 nothing is read from the file.
    const BOOL bBare = g_nCurFinish == 0;
    m_editD.EnableWindow(bBare);
    m_editT1.EnableWindow(bBare);
  }
  return CPropertyPage::OnSetActive();
}

void CKelGuiProPageDetail::OnEnUpdateN() {
  const CString strPath = DatPath();
  // A "-1" string marks a size fixed by the type, so the edit's text is not taken and the marker
  // survives.
  if (m_strN != L"-1") m_editN.GetWindowText(m_strN);
  // A size the sheet would refuse is not offered again next time.
  if (!KelIsRememberedValue(m_strN)) return;
  // Types without a section, such as E7, keep N only in memory.
  if (const wchar_t* pszSection = FinishSection())
    KelGuiWriteProfileString(pszSection, FinishKey(L"DEF_N"), m_strN, strPath);
}

void CKelGuiProPageDetail::OnEnUpdateD() {
  if (m_strD != L"-1") m_editD.GetWindowText(m_strD);
  // Only type C remembers D; the other types just take the text.
  if (m_strTypeLetter == L"C" && KelIsRememberedValue(m_strD)) KelGuiWriteProfileString(L"DEF_C_FIN", FinishKey(L"DEF_D"), m_strD, DatPath());
}

void CKelGuiProPageDetail::OnEnChangeN() { KelWarnIfNegative(m_editN); }
void CKelGuiProPageDetail::OnEnChangeG() { KelWarnIfNegative(m_editG); }
void CKelGuiProPageDetail::OnEnChangeD() { KelWarnIfNegative(m_editD); }
void CKelGuiProPageDetail::OnEnChangeC() { KelWarnIfNegative(m_editC); }
void CKelGuiProPageDetail::OnEnChangeT1() { KelWarnIfNegative(m_editT1); }
void CKelGuiProPageDetail::OnEnChangeT2() { KelWarnIfNegative(m_editT2); }
void CKelGuiProPageDetail::OnEnChangeT3() { KelWarnIfNegative(m_editT3); }
void CKelGuiProPageDetail::OnEnChangeT4() { KelWarnIfNegative(m_editT4); }
void CKelGuiProPageDetail::OnEnChangeT5() { KelWarnIfNegative(m_editT5); }

void CKelGuiProPageDetail::OnOK() {
  // All nine edits are read back, including G and t4, which may be locked for E3 to E5.
  KelReadBackValue(m_editN, m_strN);
  KelReadBackValue(m_editD, m_strD);
  KelReadBackValue(m_editG, m_strG);
  KelReadBackValue(m_editC, m_strC);
  KelReadBackValue(m_editT1, m_strT1);
  KelReadBackValue(m_editT2, m_strT2);
  KelReadBackValue(m_editT3, m_strT3);
  KelReadBackValue(m_editT4, m_strT4);
  KelReadBackValue(m_editT5, m_strT5);
  CPropertyPage::OnOK();
}
