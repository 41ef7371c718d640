/*
 * Runs the F/G/H detail page. OnInitDialog draws the detail picture and fills fifteen edits from
 * members set before the page opens; OnSetActive, on every activation, replaces the F or H values
 * kept per finish with those stored in the user's copy of KELGUI_DAT_FILE for the current
 * g_nCurSFinish. The EN_UPDATE handlers store those values back as the user types, the EN_CHANGE
 * handlers warn on negative input, and OnOK copies every edit back to its member.
 */
#include "CKelGuiSProPageDetail.h"

#include "KelGuiCurFinish.h"
#include "KelGuiFiles.h"
#include "KelGuiNumberCheck.h"
#include "KelGuiPageValue.h"
#include "KelGuiProfile.h"
#include "KelGuiResource.h"
#include "KelGuiUserFolders.h"

IMPLEMENT_DYNCREATE(CKelGuiSProPageDetail, CPropertyPage)

CKelGuiSProPageDetail::CKelGuiSProPageDetail() : CPropertyPage(IDD_KELGUI_SDETAIL) {}

CKelGuiSProPageDetail::~CKelGuiSProPageDetail() = default;

void CKelGuiSProPageDetail::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SD_PICTURE, m_stcPicture);
  DDX_Control(pDX, IDC_SD_L6, m_editL6);
  DDX_Control(pDX, IDC_SD_L5, m_editL5);
  DDX_Control(pDX, IDC_SD_L4, m_editL4);
  DDX_Control(pDX, IDC_SD_L3, m_editL3);
  DDX_Control(pDX, IDC_SD_L2, m_editL2);
  DDX_Control(pDX, IDC_SD_L1, m_editL1);
  DDX_Control(pDX, IDC_SD_T6, m_editT6);
  DDX_Control(pDX, IDC_SD_T5, m_editT5);
  DDX_Control(pDX, IDC_SD_T4, m_editT4);
  DDX_Control(pDX, IDC_SD_T3, m_editT3);
  DDX_Control(pDX, IDC_SD_T2, m_editT2);
  DDX_Control(pDX, IDC_SD_T1, m_editT1);
  DDX_Control(pDX, IDC_SD_N1, m_editN1);
  DDX_Control(pDX, IDC_SD_N2, m_editN2);
  DDX_Control(pDX, IDC_SD_G, m_editG);
  DDX_Control(pDX, IDC_SD_LABEL_T5, m_stcT5);
}

BEGIN_MESSAGE_MAP(CKelGuiSProPageDetail, CPropertyPage)
ON_EN_UPDATE(IDC_SD_L1, &CKelGuiSProPageDetail::OnEnUpdateL1)
ON_EN_UPDATE(IDC_SD_L2, &CKelGuiSProPageDetail::OnEnUpdateL2)
ON_EN_UPDATE(IDC_SD_L3, &CKelGuiSProPageDetail::OnEnUpdateL3)
ON_EN_UPDATE(IDC_SD_L5, &CKelGuiSProPageDetail::OnEnUpdateL5)
ON_EN_UPDATE(IDC_SD_T1, &CKelGuiSProPageDetail::OnEnUpdateT1)
ON_EN_UPDATE(IDC_SD_T6, &CKelGuiSProPageDetail::OnEnUpdateT6)
ON_EN_CHANGE(IDC_SD_N1, &CKelGuiSProPageDetail::OnEnChangeN1)
ON_EN_CHANGE(IDC_SD_N2, &CKelGuiSProPageDetail::OnEnChangeN2)
ON_EN_CHANGE(IDC_SD_G, &CKelGuiSProPageDetail::OnEnChangeG)
ON_EN_CHANGE(IDC_SD_T1, &CKelGuiSProPageDetail::OnEnChangeT1)
ON_EN_CHANGE(IDC_SD_T2, &CKelGuiSProPageDetail::OnEnChangeT2)
ON_EN_CHANGE(IDC_SD_T3, &CKelGuiSProPageDetail::OnEnChangeT3)
ON_EN_CHANGE(IDC_SD_T4, &CKelGuiSProPageDetail::OnEnChangeT4)
ON_EN_CHANGE(IDC_SD_T5, &CKelGuiSProPageDetail::OnEnChangeT5)
ON_EN_CHANGE(IDC_SD_T6, &CKelGuiSProPageDetail::OnEnChangeT6)
ON_EN_CHANGE(IDC_SD_L1, &CKelGuiSProPageDetail::OnEnChangeL1)
ON_EN_CHANGE(IDC_SD_L2, &CKelGuiSProPageDetail::OnEnChangeL2)
ON_EN_CHANGE(IDC_SD_L3, &CKelGuiSProPageDetail::OnEnChangeL3)
ON_EN_CHANGE(IDC_SD_L4, &CKelGuiSProPageDetail::OnEnChangeL4)
ON_EN_CHANGE(IDC_SD_L5, &CKelGuiSProPageDetail::OnEnChangeL5)
ON_EN_CHANGE(IDC_SD_L6, &CKelGuiSProPageDetail::OnEnChangeL6)
END_MESSAGE_MAP()

namespace {
// "DEF_L1_0"/"DEF_L1_1" by the finish of the open sheet.
CString FinishKey(LPCWSTR pszStem) { return CString(pszStem) + (g_nCurSFinish != 0 ? L"_1" : L"_0"); }
}  // namespace

// RedirectToUserAppData turns m_strEntFilePath into the user's folder, which is also handed back
// for OnEnUpdateL1 to search.
CString CKelGuiSProPageDetail::UserDatPath(CString* pstrFolder) const {
  const CString strFolder = RedirectToUserAppData(m_strEntFilePath);
  // Null is allowed when only the path is wanted.
  if (pstrFolder) *pstrFolder = strFolder;
  return KelFilePath(strFolder, KELGUI_DAT_FILE);
}

CString CKelGuiSProPageDetail::LoadRemembered(LPCWSTR pszSection, LPCWSTR pszStem, const CString& strPath) const {
  // The key follows g_nCurSFinish at call time, so a finish picked on the general page switches
  // between the _0 and _1 keys at the next activation.
  return KelGuiGetProfileString(pszSection, FinishKey(pszStem), strPath);
}

BOOL CKelGuiSProPageDetail::OnInitDialog() {
  CPropertyPage::OnInitDialog();

  // GS is the fallback: G and any other letter show it, H shows HDE and F shows DD, each with
  // number 0.
  const wchar_t* pszPicture = L"GS";
  if (m_strTypeLetter == L"H") pszPicture = L"HDE";
  if (m_strTypeLetter == L"F") pszPicture = L"DD";
  KelShowTypePicture(m_bmpType, m_stcPicture, pszPicture, 0);

  KelShowValue(m_editL1, m_strL1);
  KelShowValue(m_editL2, m_strL2);
  KelShowValue(m_editL3, m_strL3);
  KelShowValue(m_editL4, m_strL4);
  KelShowValue(m_editL5, m_strL5);
  KelShowValue(m_editL6, m_strL6);
  KelShowValue(m_editT1, m_strT1);
  KelShowValue(m_editT2, m_strT2);
  KelShowValue(m_editT3, m_strT3);
  KelShowValue(m_editT4, m_strT4);
  KelShowValue(m_editT5, m_strT5);
  KelShowValue(m_editT6, m_strT6);
  KelShowValue(m_editN1, m_strN1);
  KelShowValue(m_editN2, m_strN2);
  KelShowValue(m_editG, m_strG);
  // A T5 of "-9" hides only the T5 label; the edit stays visible.
  if (m_strT5 == L"-9") m_stcT5.ShowWindow(SW_HIDE);
  return TRUE;
}

// The remembered values replace what the sheet set; showing them writes them
// back through the update handlers.
BOOL CKelGuiSProPageDetail::OnSetActive() {
  // Resolved once per activation and shared by every load below.
  const CString strPath = UserDatPath();
  // Only F and H load anything here; a G page keeps the values the sheet gave it.
  if (m_strTypeLetter == L"F") {
    m_strL1 = LoadRemembered(L"DEF_F_FIN", L"DEF_L1", strPath);
    m_editL1.SetWindowText(m_strL1);
    m_strL3 = LoadRemembered(L"DEF_F_FIN", L"DEF_L3", strPath);
    KelShowValueChecked(m_editL3, m_strL3);
    m_strT6 = LoadRemembered(L"DEF_F_FIN", L"DEF_T6", strPath);
    m_editT6.SetWindowText(m_strT6);
  } else if (m_strTypeLetter == L"H") {
    m_strL1 = LoadRemembered(L"DEF_H_FIN", L"DEF_L1", strPath);
    KelShowValueChecked(m_editL1, m_strL1);
    m_strL2 = LoadRemembered(L"DEF_H_FIN", L"DEF_L2", strPath);
    KelShowValueChecked(m_editL2, m_strL2);
    m_strL5 = LoadRemembered(L"DEF_H_FIN", L"DEF_L5", strPath);
    m_editL5.SetWindowText(m_strL5);
    m_strT1 = LoadRemembered(L"DEF_H_FIN", L"DEF_T1", strPath);
    KelShowValueChecked(m_editT1, m_strT1);
    m_strT6 = LoadRemembered(L"DEF_H_FIN", L"DEF_T6", strPath);
    m_editT6.SetWindowText(m_strT6);
  }
  return CPropertyPage::OnSetActive();
}

void CKelGuiSProPageDetail::StoreRemembered(CEdit& edit, CString& strValue, LPCWSTR pszStem, bool bForF, bool bForH,
                                            const CString& strPath) {
  // A value of "-1" is not replaced by the edit's text and goes through the check below as "-1".
  if (strValue != L"-1") edit.GetWindowText(strValue);
  // A size the sheet would refuse is not offered again next time.
  if (!KelIsRememberedValue(strValue)) return;
  // The flags limit each dimension to the letters that keep it: L3 only for F; L2, L5 and T1 only
  // for H; L1 and T6 for both. A G page never writes.
  if (bForF && m_strTypeLetter == L"F") KelGuiWriteProfileString(L"DEF_F_FIN", FinishKey(pszStem), strValue, strPath);
  if (bForH && m_strTypeLetter == L"H") KelGuiWriteProfileString(L"DEF_H_FIN", FinishKey(pszStem), strValue, strPath);
}

// Only L1 seeds the user's file from DUZUZADER.DEF, and only while it is missing.
void CKelGuiSProPageDetail::OnEnUpdateL1() {
  CString strFolder;
  const CString strPath = UserDatPath(&strFolder);
  WCHAR szFound[1024];
  // SearchPathW answers 0 when the file is absent from strFolder; the copy passes TRUE, so an
  // existing file is never overwritten.
  if (SearchPathW(strFolder, KELGUI_DAT_FILE, nullptr, 1024, szFound, nullptr) == 0) {
    CopyFileW(KelFilePath(m_strEntFilePath, KELGUI_DEF_FILE), strPath, TRUE);
  }
  // Stored after the seeding, so the first L1 written lands in the copied file; had a write
  // created the file first, the copy would have been skipped.
  StoreRemembered(m_editL1, m_strL1, L"DEF_L1", true, true, strPath);
}

void CKelGuiSProPageDetail::OnEnUpdateL2() {
  // Each update resolves the path again rather than reusing one.
  StoreRemembered(m_editL2, m_strL2, L"DEF_L2", false, true, UserDatPath());
}
void CKelGuiSProPageDetail::OnEnUpdateL3() {
  StoreRemembered(m_editL3, m_strL3, L"DEF_L3", true, false, UserDatPath());
}
void CKelGuiSProPageDetail::OnEnUpdateL5() {
  StoreRemembered(m_editL5, m_strL5, L"DEF_L5", false, true, UserDatPath());
}
void CKelGuiSProPageDetail::OnEnUpdateT1() {
  StoreRemembered(m_editT1, m_strT1, L"DEF_T1", false, true, UserDatPath());
}
void CKelGuiSProPageDetail::OnEnUpdateT6() { StoreRemembered(m_editT6, m_strT6, L"DEF_T6", true, true, UserDatPath()); }

// These handlers only call KelWarnIfNegative; storing is left to the EN_UPDATE handlers and to
// OnOK.
void CKelGuiSProPageDetail::OnEnChangeN1() { KelWarnIfNegative(m_editN1); }
void CKelGuiSProPageDetail::OnEnChangeN2() { KelWarnIfNegative(m_editN2); }
void CKelGuiSProPageDetail::OnEnChangeG() { KelWarnIfNegative(m_editG); }
void CKelGuiSProPageDetail::OnEnChangeT1() { KelWarnIfNegative(m_editT1); }
void CKelGuiSProPageDetail::OnEnChangeT2() { KelWarnIfNegative(m_editT2); }
void CKelGuiSProPageDetail::OnEnChangeT3() { KelWarnIfNegative(m_editT3); }
void CKelGuiSProPageDetail::OnEnChangeT4() { KelWarnIfNegative(m_editT4); }
void CKelGuiSProPageDetail::OnEnChangeT5() { KelWarnIfNegative(m_editT5); }
void CKelGuiSProPageDetail::OnEnChangeT6() { KelWarnIfNegative(m_editT6); }
void CKelGuiSProPageDetail::OnEnChangeL1() { KelWarnIfNegative(m_editL1); }
void CKelGuiSProPageDetail::OnEnChangeL2() { KelWarnIfNegative(m_editL2); }
void CKelGuiSProPageDetail::OnEnChangeL3() { KelWarnIfNegative(m_editL3); }
void CKelGuiSProPageDetail::OnEnChangeL4() { KelWarnIfNegative(m_editL4); }
void CKelGuiSProPageDetail::OnEnChangeL5() { KelWarnIfNegative(m_editL5); }
void CKelGuiSProPageDetail::OnEnChangeL6() { KelWarnIfNegative(m_editL6); }

void CKelGuiSProPageDetail::OnOK() {
  // Runs for all fifteen edits whatever the letter, so what the edits show, not what OnSetActive
  // loaded, ends up in the members.
  KelReadBackValue(m_editL1, m_strL1);
  KelReadBackValue(m_editL2, m_strL2);
  KelReadBackValue(m_editL3, m_strL3);
  KelReadBackValue(m_editL4, m_strL4);
  KelReadBackValue(m_editL5, m_strL5);
  KelReadBackValue(m_editL6, m_strL6);
  KelReadBackValue(m_editT1, m_strT1);
  KelReadBackValue(m_editT2, m_strT2);
  KelReadBackValue(m_editT3, m_strT3);
  KelReadBackValue(m_editT4, m_strT4);
  KelReadBackValue(m_editT5, m_strT5);
  KelReadBackValue(m_editT6, m_strT6);
  KelReadBackValue(m_editN1, m_strN1);
  KelReadBackValue(m_editN2, m_strN2);
  KelReadBackValue(m_editG, m_strG);
  CPropertyPage::OnOK();
}
