/*
 * Runs the two fitting dialogs and turns their results into the members the caller reads.
 * kelGuiMain1 serves letters A, C and E, and kelGuiSMain1 serves F, G and H. Each splits the type,
 * needs a template folder, reads the type's record from the data or edit file, copies it into the
 * sheet's pages, runs the sheet, checks every value on its way back into the record, writes the
 * record unless in edit mode, and copies it into the members. The checks go through virtual
 * methods; any value that fails ends the run with GUIRET_BAD_VALUE.
 */
#include "CKelGuiMain.h"

#include <new>

#include "CKelGuiPropertySheet.h"
#include "CKelGuiSParamFile.h"
#include "CKelGuiSPropertySheet.h"
#include "CKelParamFile.h"
#include "KelGuiMessages.h"
#include "KelGuiNumberCheck.h"
#include "KelGuiPageValue.h"
#include "KelGuiUserFolders.h"
#include "KelGuiTypeTitle.h"
#include "gced.h"

namespace {
// A type string split into edit mode, letter and number. The letter stays
// empty when the type is none of the operation's letters.
struct TypeParts {
  bool bEdit = false;
  CString strLetter;
  int nNumber = 0;
};

// pszLetters: the operation's upper-case letters. A lower-case letter counts
// as its upper-case one, also after the edit-mode prefix "@".
TypeParts SplitType(const CString& strType, const wchar_t* pszLetters) {
  TypeParts parts;
  int nLetterAt = 0;
  // Example with "ACE": "@e27" gives edit mode, "E" and 27; "A" gives "A" and 0; "X5" leaves the
  // letter empty; "E27b" gives 27, since _wtol reads only the leading digits.
  if (strType.GetAt(0) == L'@') {
    parts.bEdit = true;
    nLetterAt = 1;
  }
  // A lone "@" ends here, in edit mode with no letter.
  if (nLetterAt >= strType.GetLength()) return parts;
  CString strLetter = strType.Mid(nLetterAt, 1);
  strLetter.MakeUpper();
  if (strLetter.IsEmpty() || CString(pszLetters).Find(strLetter.GetAt(0)) < 0) return parts;
  parts.strLetter = strLetter;
  parts.nNumber = _wtol(strType.Mid(nLetterAt + 1));
  return parts;
}

// Sheets show no Help and no Apply button.
void ClearHelpFlags(CPropertySheet& sheet) {
  sheet.m_psh.dwFlags &= ~static_cast<DWORD>(PSH_HASHELP);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
}
// Each page's help flag is cleared in addition to the sheet's.
void ClearHelpFlag(CPropertyPage& page) { page.m_psp.dwFlags &= ~static_cast<DWORD>(PSP_HASHELP); }

// The sheets' parent: the host's main frame.
CWnd* HostFrame() { return gcedGetGcadFrame(); }

CString SheetTitle(const CString& strTitle) {
  CString strSheetTitle;
  strSheetTitle.Format(KELGUI_SHEET_TITLE_FORMAT, strTitle);
  return strSheetTitle;
}

FittingType LetterType(const CString& strLetter) {
  // Only the first character counts; any letter outside the six gives FTYPE_NONE.
  switch (strLetter.GetAt(0)) {
    case L'A':
      return FTYPE_A;
    case L'C':
      return FTYPE_C;
    case L'E':
      return FTYPE_E;
    case L'F':
      return FTYPE_F;
    case L'G':
      return FTYPE_G;
    case L'H':
      return FTYPE_H;
    default:
      return FTYPE_NONE;
  }
}

// The general or detail check of a page's value (through the virtual
// table), then the check that no negative, infinite or absurd value is handed
// on; into the record when both pass.
bool TakeGeneral(CKelGuiMainBase& main, const CString& strValue, CString& strTarget) {
  if (!main.kelGnrlNumChkInclude(strValue) || !KelIsAcceptedValue(strValue)) return false;
  strTarget = strValue;
  return true;
}
bool TakeDetail(CKelGuiMainBase& main, const CString& strValue, CString& strTarget) {
  if (!main.kelDtlNumChkInclude(strValue) || !KelIsAcceptedValue(strValue)) return false;
  strTarget = strValue;
  return true;
}
// W (A/C/E) or H (F/G/H): checked only when it is not given on screen.
bool TakeScreenValue(CKelGuiMainBase& main, const CString& strScreen, const CString& strValue, CString& strTarget) {
  // Example: screen "0" with W "abc" fails; screen "1" copies W unchecked, whatever it holds.
  if (strScreen == L"0" && (!main.kelGnrlNumChkInclude(strValue) || !KelIsAcceptedValue(strValue))) return false;
  strTarget = strValue;
  return true;
}

// Runs the sheet: GUIRET_OK, GUIRET_CANCEL, or GUIRET_BAD_VALUE when a
// negative text typed in an edit was taken back at OK (the engines would
// leave that dimension out and draw the detail without it).
int RunSheet(CPropertySheet& sheet) {
  // The count of taken-back negatives covers this run of the sheet only.
  KelResetTypedNegatives();
  // Any result other than IDOK returns before the record is read back or written.
  if (sheet.DoModal() != IDOK) return GUIRET_CANCEL;
  return KelTypedNegatives() > 0 ? GUIRET_BAD_VALUE : GUIRET_OK;
}

// The layer page of either sheet gets the stored layers and the candidates.
template <class TParam>
void SetLayerPage(CKelGuiProPageLayer1& page, const TParam& param, const CKelGuiMainBase& main,
                  const CString& strCurDir, const CString& strLetter, int nNumber) {
  // TParam is either record type; both carry these four layer fields.
  page.m_strFitting = param.m_strFitting;
  page.m_strFrame1 = param.m_strFrame1;
  page.m_strFrame2 = param.m_strFrame2;
  page.m_strListDst = param.m_strListDst;
  page.m_strLayerInfo = main.m_strLayerInfo;
  page.m_strFittingLayerInfo = main.m_strFittingLayerInfo;
  page.m_strFrame1LayerInfo = main.m_strFrame1LayerInfo;
  page.m_strFrame2LayerInfo = main.m_strFrame2LayerInfo;
  page.m_strEntFilePath = strCurDir;
  page.m_strTypeLetter = strLetter;
  page.m_nTypeNumber = nNumber;
}

template <class TParam>
void TakeLayerPage(TParam& param, const CKelGuiProPageLayer1& page) {
  param.m_strFitting = page.m_strFitting;
  param.m_strFrame1 = page.m_strFrame1;
  param.m_strFrame2 = page.m_strFrame2;
  param.m_strListDst = page.m_strListDst;
}

// The members every accepted operation fills the same way.
template <class TParam>
void FillCommonMembers(CKelGuiMainBase& main, const TParam& param, const CString& strLetter, int nNumber) {
  main.m_nType = LetterType(strLetter);
  main.m_nNumber = nNumber;
  // _wtoi gives 0 for text that is not a number, and m_nDiffer is reset to 0 whatever the record
  // holds.
  main.m_nFinish = _wtoi(param.m_strFinish);
  main.m_nLWin = _wtoi(param.m_strLWin);
  main.m_nDiffer = 0;
  main.m_nMirror = _wtoi(param.m_strMirror);
  main.m_nScreen = _wtoi(param.m_strScreen);
  main.m_strFitting = param.m_strFitting;
  main.m_strFrame1 = param.m_strFrame1;
  main.m_strFrame2 = param.m_strFrame2;
  main.m_strListDst = param.m_strListDst;
}

// The template folder through the virtual table; false, with the user told,
// while none is set.
bool TakeTemplateFolder(CKelGuiMainBase& main, CString& strCurDir) {
  if (main.kelGetCurDir(strCurDir)) return true;
  AfxMessageBox(KELGUI_MSG_NO_TEMPLATE_DIR, MB_OK);
  return false;
}

// Reads the record of the type: the type section of DUZUZADER.DAT, or the
// edit section of DUZUZADER.MOD. strType becomes letter and number ("A11").
// GUIRET_OK to go on, else GUIRET_NO_TYPE.
template <class TParam>
int ReadTypeRecord(const TypeParts& parts, const CString& strDataDir, const CString& strCurDir, CString& strType,
                   TParam& param) {
  if (parts.strLetter.IsEmpty()) return GUIRET_NO_TYPE;
  param.m_strTypeLetter = parts.strLetter;
  param.m_nTypeNumber = parts.nNumber;
  // The number is printed back without its original text, so "A011" becomes "A11".
  strType.Format(L"%s%d", parts.strLetter, parts.nNumber);
  param.SetDataDir(strDataDir);
  param.SetCurDir(strCurDir);
  // Example: "@a11" reads the edit section of the MOD file, and "a11" reads the A11 section of the
  // data file; a read of 0 means there is no such record.
  const int nRead = parts.bEdit ? param.ReadMod(L"MOD") : param.ReadDat(strType);
  return nRead == 0 ? GUIRET_NO_TYPE : GUIRET_OK;
}

// L1 + L2 must not exceed N; empty texts read as 0, and the sum cannot overflow.
bool PassesNRule(const CString& strN, const CString& strL1, const CString& strL2) {
  // Example: N "100", L1 "60", L2 "50": 110 exceeds 100, so the rule fails.
  const long long nSum = static_cast<long long>(_wtol(strL1)) + static_cast<long long>(_wtol(strL2));
  return nSum <= static_cast<long long>(_wtol(strN));
}

}  // namespace

CKelGuiMainBase::CKelGuiMainBase() = default;
CKelGuiMainBase::~CKelGuiMainBase() = default;

CKelGuiMain::CKelGuiMain() { InitSpecialFolders(); }

CKelGuiMain::~CKelGuiMain() = default;

// The sheet is always shown here; kelGuiMain1 called with false skips it and checks the record's
// values as read.
int CKelGuiMain::kelGuiMain(CString strType) { return kelGuiMain1(strType, true); }

int CKelGuiMain::kelGuiSMain(CString strType) { return kelGuiSMain1(strType, true); }

// All four layer lists get the same text; the result is always 1.
int CKelGuiMain::SetLayerInfo(CString strLayers) {
  m_strLayerInfo = strLayers;
  m_strFittingLayerInfo = strLayers;
  m_strFrame1LayerInfo = strLayers;
  m_strFrame2LayerInfo = strLayers;
  return 1;
}

int CKelGuiMain::kelGetCurDir(CString& strDir) {
  strDir = m_strCurDir;
  // 1 only when a template folder has been set; the folder is handed back either way.
  return m_strCurDir.IsEmpty() ? 0 : 1;
}

int CKelGuiMain::kelGnrlNumChkInclude(CString strValue) {
  // Example: "0" fails here but passes the detail check below; text that KelIsNumberText refuses
  // fails both.
  return KelIsNumberText(strValue) && _wtol(strValue) != 0 ? 1 : 0;
}

int CKelGuiMain::kelDtlNumChkInclude(CString strValue) { return KelIsNumberText(strValue) ? 1 : 0; }

CString CKelGuiMain::kelGetTitle(CString strType) { return KelFindTypeTitle(strType); }

CString& CKelGuiMain::kelGetEntFilePath() { return m_strEntFilePath; }

void CKelGuiMain::kelSetEntFilePath(CString strEntFilePath) { m_strEntFilePath = strEntFilePath; }

int CKelGuiMain::kelGuiMain1(CString strType, bool bShow) {
  // Upper case before the title lookup and the split; kelGuiSMain1 leaves this to SplitType.
  strType.MakeUpper();

  const CString strTitle = kelGetTitle(strType);
  CKelGuiPropertySheet sheet(strTitle, HostFrame());
  sheet.m_strTypeTitle = strTitle;
  ClearHelpFlags(sheet);
  ClearHelpFlag(sheet.m_pageGeneral1);
  ClearHelpFlag(sheet.m_pageGeneral2);
  ClearHelpFlag(sheet.m_pageDetail);
  ClearHelpFlag(sheet.m_pageLayer);

  const TypeParts parts = SplitType(strType, L"ACE");

  CString strCurDir;
  // Without a folder the run ends as a cancel, after the user has been told.
  if (!TakeTemplateFolder(*this, strCurDir)) return GUIRET_CANCEL;
  kelSetEntFilePath(strCurDir);

  CKelParamFile param;
  const int nRead = ReadTypeRecord(parts, m_strDataDir, strCurDir, strType, param);
  // GUIRET_NO_TYPE when the letter is not A, C or E, or the record is missing.
  if (nRead != GUIRET_OK) return nRead;

  // By now strType is letter plus number, so these agree with parts.
  const CString strLetter = strType.Left(1);
  const int nNumber = _wtol(strType.Mid(1));

  // Both general pages get the whole record, since which one is shown is decided below.
  CKelGuiProPageGeneral1& g1 = sheet.m_pageGeneral1;
  g1.m_strFinish = param.m_strFinish;
  g1.m_strLWin = param.m_strLWin;
  g1.m_strMirror = param.m_strMirror;
  g1.m_strScreen = param.m_strScreen;
  g1.m_strW = param.m_strW;
  g1.m_strW1 = param.m_strW1;
  g1.m_strW2 = param.m_strW2;
  g1.m_strH = param.m_strH;
  g1.m_strH1 = param.m_strH1;
  g1.m_strH2 = param.m_strH2;
  g1.m_strL = param.m_strL;
  g1.m_strL1 = param.m_strL1;
  g1.m_strL2 = param.m_strL2;
  g1.m_strEntFilePath = strCurDir;
  g1.m_strTypeLetter = strLetter;
  g1.m_nTypeNumber = nNumber;

  CKelGuiProPageGeneral2& g2 = sheet.m_pageGeneral2;
  g2.m_strFinish = param.m_strFinish;
  g2.m_strLWin = param.m_strLWin;
  g2.m_strMirror = param.m_strMirror;
  g2.m_strScreen = param.m_strScreen;
  g2.m_strW = param.m_strW;
  g2.m_strW1 = param.m_strW1;
  g2.m_strW2 = param.m_strW2;
  g2.m_strH = param.m_strH;
  g2.m_strH1 = param.m_strH1;
  g2.m_strH2 = param.m_strH2;
  g2.m_strL = param.m_strL;
  g2.m_strL1 = param.m_strL1;
  g2.m_strL2 = param.m_strL2;
  g2.m_str27N = param.m_str27N;
  g2.m_str27G = param.m_str27G;
  g2.m_str27T1 = param.m_str27T1;
  g2.m_str27T2 = param.m_str27T2;
  g2.m_strEntFilePath = strCurDir;
  g2.m_strTypeLetter = strLetter;
  g2.m_nTypeNumber = nNumber;

  // The detail page gets the data folder rather than the template folder.
  CKelGuiProPageDetail& dt = sheet.m_pageDetail;
  dt.m_strN = param.m_strN;
  dt.m_strD = param.m_strD;
  dt.m_strG = param.m_strG;
  dt.m_strC = param.m_strC;
  dt.m_strT1 = param.m_strT1;
  dt.m_strT2 = param.m_strT2;
  dt.m_strT3 = param.m_strT3;
  dt.m_strT4 = param.m_strT4;
  dt.m_strT5 = param.m_strT5;
  dt.m_strDataDir = m_strDataDir;
  dt.m_strTypeLetter = strLetter;
  dt.m_nTypeNumber = nNumber;

  SetLayerPage(sheet.m_pageLayer, param, *this, strCurDir, strLetter, nNumber);

  // Type E uses the second general page and, except for number 27, the detail page; A and C use
  // the first general page and the detail page. The layer page always comes last.
  if (strLetter == L"E") {
    sheet.AddPage(&sheet.m_pageGeneral2);
    if (nNumber != 27) sheet.AddPage(&sheet.m_pageDetail);
  } else {
    sheet.AddPage(&sheet.m_pageGeneral1);
    sheet.AddPage(&sheet.m_pageDetail);
  }
  sheet.AddPage(&sheet.m_pageLayer);

  // The title is looked up again with the reformatted type, which may differ from the text the
  // sheet was built with.
  sheet.SetTitle(SheetTitle(kelGetTitle(strType)));

  if (bShow) {
    const int nRun = RunSheet(sheet);
    if (nRun != GUIRET_OK) return nRun;
  }

  // Only the shown general page is read back; the type 27 fields are taken only for E, so A and C
  // keep the record's values for them.
  if (strLetter == L"E") {
    param.m_strFinish = g2.m_strFinish;
    param.m_strLWin = g2.m_strLWin;
    param.m_strMirror = g2.m_strMirror;
    param.m_strScreen = g2.m_strScreen;
    // The first failing value ends the run; values before it are already in param, but nothing is
    // written.
    if (!TakeScreenValue(*this, param.m_strScreen, g2.m_strW, param.m_strW)) return GUIRET_BAD_VALUE;
    if (!TakeGeneral(*this, g2.m_strW1, param.m_strW1) || !TakeGeneral(*this, g2.m_strW2, param.m_strW2) ||
        !TakeGeneral(*this, g2.m_strH, param.m_strH) || !TakeGeneral(*this, g2.m_strH1, param.m_strH1) ||
        !TakeGeneral(*this, g2.m_strH2, param.m_strH2) || !TakeGeneral(*this, g2.m_strL, param.m_strL) ||
        !TakeGeneral(*this, g2.m_strL1, param.m_strL1) || !TakeGeneral(*this, g2.m_strL2, param.m_strL2) ||
        !TakeDetail(*this, g2.m_str27N, param.m_str27N) || !TakeDetail(*this, g2.m_str27G, param.m_str27G) ||
        !TakeDetail(*this, g2.m_str27T1, param.m_str27T1) || !TakeDetail(*this, g2.m_str27T2, param.m_str27T2)) {
      return GUIRET_BAD_VALUE;
    }
  } else {
    param.m_strFinish = g1.m_strFinish;
    param.m_strLWin = g1.m_strLWin;
    param.m_strMirror = g1.m_strMirror;
    param.m_strScreen = g1.m_strScreen;
    if (!TakeScreenValue(*this, param.m_strScreen, g1.m_strW, param.m_strW)) return GUIRET_BAD_VALUE;
    if (!TakeGeneral(*this, g1.m_strW1, param.m_strW1) || !TakeGeneral(*this, g1.m_strW2, param.m_strW2) ||
        !TakeGeneral(*this, g1.m_strH, param.m_strH) || !TakeGeneral(*this, g1.m_strH1, param.m_strH1) ||
        !TakeGeneral(*this, g1.m_strH2, param.m_strH2) || !TakeGeneral(*this, g1.m_strL, param.m_strL) ||
        !TakeGeneral(*this, g1.m_strL1, param.m_strL1) || !TakeGeneral(*this, g1.m_strL2, param.m_strL2)) {
      return GUIRET_BAD_VALUE;
    }
  }
  // For E27 the detail page is never added, so it still holds the record's values set above, and
  // those pass through the same checks.
  if (!TakeDetail(*this, dt.m_strN, param.m_strN) || !TakeDetail(*this, dt.m_strD, param.m_strD) ||
      !TakeDetail(*this, dt.m_strG, param.m_strG) || !TakeDetail(*this, dt.m_strC, param.m_strC) ||
      !TakeDetail(*this, dt.m_strT1, param.m_strT1) || !TakeDetail(*this, dt.m_strT2, param.m_strT2) ||
      !TakeDetail(*this, dt.m_strT3, param.m_strT3) || !TakeDetail(*this, dt.m_strT4, param.m_strT4) ||
      !TakeDetail(*this, dt.m_strT5, param.m_strT5)) {
    return GUIRET_BAD_VALUE;
  }
  // Layer choices are copied without checks.
  TakeLayerPage(param, sheet.m_pageLayer);

  // Edit mode reads the MOD file but writes nothing; every other run saves the accepted record
  // under the type.
  if (!parts.bEdit) param.WriteDat(strType);

  // The members are filled only after every check has passed.
  FillCommonMembers(*this, param, strLetter, nNumber);
  m_strW = param.m_strW;
  m_strW1 = param.m_strW1;
  m_strW2 = param.m_strW2;
  m_strH = param.m_strH;
  m_strH1 = param.m_strH1;
  m_strH2 = param.m_strH2;
  m_strL = param.m_strL;
  m_strL1 = param.m_strL1;
  m_strL2 = param.m_strL2;
  m_str27N = param.m_str27N;
  m_str27G = param.m_str27G;
  m_str27T1 = param.m_str27T1;
  m_str27T2 = param.m_str27T2;
  m_strN = param.m_strN;
  m_strD = param.m_strD;
  m_strG = param.m_strG;
  m_strC = param.m_strC;
  m_strT1 = param.m_strT1;
  m_strT2 = param.m_strT2;
  m_strT3 = param.m_strT3;
  m_strT4 = param.m_strT4;
  m_strT5 = param.m_strT5;

  // Checked after the record is written, so outside edit mode an E5 or E10 record that fails the N
  // rule is already saved.
  if (m_nType == FTYPE_E && (m_nNumber == 5 || m_nNumber == 10) && !PassesNRule(m_strN, m_strL1, m_strL2)) {
    return GUIRET_N_RULE;
  }
  return GUIRET_OK;
}

int CKelGuiMain::kelGuiSMain1(CString strType, bool bShow) {
  // The title is looked up with the type as given, before any case change.
  const CString strTitle = kelGetTitle(strType);
  CKelGuiSPropertySheet sheet(strTitle, HostFrame());
  sheet.m_strTypeTitle = strTitle;
  ClearHelpFlags(sheet);
  ClearHelpFlag(sheet.m_pageSGeneral1);
  ClearHelpFlag(sheet.m_pageSGeneral2);
  ClearHelpFlag(sheet.m_pageSDetail);
  ClearHelpFlag(sheet.m_pageLayer);

  // SplitType upper-cases the letter, so lower-case types work here too.
  const TypeParts parts = SplitType(strType, L"FGH");

  CString strCurDir;
  if (!TakeTemplateFolder(*this, strCurDir)) return GUIRET_CANCEL;
  kelSetEntFilePath(strCurDir);

  CKelGuiSParamFile param;
  const int nRead = ReadTypeRecord(parts, m_strDataDir, strCurDir, strType, param);
  if (nRead != GUIRET_OK) return nRead;

  const CString strLetter = strType.Left(1);
  const int nNumber = _wtol(strType.Mid(1));

  CKelGuiSProPageGeneral1& g1 = sheet.m_pageSGeneral1;
  g1.m_strFinish = param.m_strFinish;
  g1.m_strLWin = param.m_strLWin;
  g1.m_strMirror = param.m_strMirror;
  g1.m_strScreen = param.m_strScreen;
  g1.m_strH = param.m_strH;
  g1.m_strH1 = param.m_strH1;
  g1.m_strD = param.m_strD;
  g1.m_strD1 = param.m_strD1;
  g1.m_strD2 = param.m_strD2;
  g1.m_strW1 = param.m_strW1;
  g1.m_strW2 = param.m_strW2;
  g1.m_strL = param.m_strL;
  g1.m_strEntFilePath = strCurDir;
  g1.m_strTypeLetter = strLetter;
  g1.m_nTypeNumber = nNumber;

  CKelGuiSProPageDetail& dt = sheet.m_pageSDetail;
  dt.m_strL1 = param.m_strL1;
  dt.m_strL2 = param.m_strL2;
  dt.m_strL3 = param.m_strL3;
  dt.m_strL4 = param.m_strL4;
  dt.m_strL5 = param.m_strL5;
  dt.m_strL6 = param.m_strL6;
  dt.m_strT1 = param.m_strT1;
  dt.m_strT2 = param.m_strT2;
  dt.m_strT3 = param.m_strT3;
  dt.m_strT4 = param.m_strT4;
  dt.m_strT5 = param.m_strT5;
  dt.m_strT6 = param.m_strT6;
  dt.m_strN1 = param.m_strN1;
  dt.m_strN2 = param.m_strN2;
  dt.m_strG = param.m_strG;
  dt.m_strEntFilePath = strCurDir;
  dt.m_strTypeLetter = strLetter;
  dt.m_nTypeNumber = nNumber;

  SetLayerPage(sheet.m_pageLayer, param, *this, strCurDir, strLetter, nNumber);

  // This sheet always shows the same three pages.
  sheet.AddPage(&sheet.m_pageSGeneral1);
  sheet.AddPage(&sheet.m_pageSDetail);
  sheet.AddPage(&sheet.m_pageLayer);

  sheet.SetTitle(SheetTitle(kelGetTitle(strType)));

  if (bShow) {
    const int nRun = RunSheet(sheet);
    if (nRun != GUIRET_OK) return nRun;
  }

  param.m_strFinish = g1.m_strFinish;
  param.m_strLWin = g1.m_strLWin;
  param.m_strMirror = g1.m_strMirror;
  param.m_strScreen = g1.m_strScreen;
  // Here H, not W, is the value that may be given on screen.
  if (!TakeScreenValue(*this, param.m_strScreen, g1.m_strH, param.m_strH)) return GUIRET_BAD_VALUE;
  // D takes the detail check, which allows 0; the other values on this page take the general one.
  if (!TakeGeneral(*this, g1.m_strH1, param.m_strH1) || !TakeDetail(*this, g1.m_strD, param.m_strD) ||
      !TakeGeneral(*this, g1.m_strD1, param.m_strD1) || !TakeGeneral(*this, g1.m_strD2, param.m_strD2) ||
      !TakeGeneral(*this, g1.m_strW1, param.m_strW1) || !TakeGeneral(*this, g1.m_strW2, param.m_strW2) ||
      !TakeGeneral(*this, g1.m_strL, param.m_strL)) {
    return GUIRET_BAD_VALUE;
  }
  if (!TakeDetail(*this, dt.m_strL1, param.m_strL1) || !TakeDetail(*this, dt.m_strL2, param.m_strL2) ||
      !TakeDetail(*this, dt.m_strL3, param.m_strL3) || !TakeDetail(*this, dt.m_strL4, param.m_strL4) ||
      !TakeDetail(*this, dt.m_strL5, param.m_strL5) || !TakeDetail(*this, dt.m_strL6, param.m_strL6) ||
      !TakeDetail(*this, dt.m_strT1, param.m_strT1) || !TakeDetail(*this, dt.m_strT2, param.m_strT2) ||
      !TakeDetail(*this, dt.m_strT3, param.m_strT3) || !TakeDetail(*this, dt.m_strT4, param.m_strT4) ||
      !TakeDetail(*this, dt.m_strT5, param.m_strT5) || !TakeDetail(*this, dt.m_strT6, param.m_strT6) ||
      !TakeDetail(*this, dt.m_strG, param.m_strG) || !TakeDetail(*this, dt.m_strN1, param.m_strN1) ||
      !TakeDetail(*this, dt.m_strN2, param.m_strN2)) {
    return GUIRET_BAD_VALUE;
  }
  TakeLayerPage(param, sheet.m_pageLayer);

  if (!parts.bEdit) param.WriteDat(strType);

  // No N rule is checked for these letters.
  FillCommonMembers(*this, param, strLetter, nNumber);
  m_strH = param.m_strH;
  m_strH1 = param.m_strH1;
  m_strD = param.m_strD;
  m_strD1 = param.m_strD1;
  m_strD2 = param.m_strD2;
  m_strW1 = param.m_strW1;
  m_strW2 = param.m_strW2;
  m_strL = param.m_strL;
  m_strL1 = param.m_strL1;
  m_strL2 = param.m_strL2;
  m_strL3 = param.m_strL3;
  m_strL4 = param.m_strL4;
  m_strL5 = param.m_strL5;
  m_strL6 = param.m_strL6;
  m_strT1 = param.m_strT1;
  m_strT2 = param.m_strT2;
  m_strT3 = param.m_strT3;
  m_strT4 = param.m_strT4;
  m_strT5 = param.m_strT5;
  m_strT6 = param.m_strT6;
  m_strN1 = param.m_strN1;
  m_strN2 = param.m_strN2;
  m_strG = param.m_strG;
  return GUIRET_OK;
}

// C linkage gives the export an unmangled name; the result is null when allocation fails, and the
// caller owns the object.
extern "C" CKelGuiMain* CreateCKelGuiMain() { return new (std::nothrow) CKelGuiMain(); }
