/*
 * Runs the detail-drawing commands and holds helpers that the edit driver shares. RunDrawDriver
 * loads the dialog library, saves CMDECHO, OSMODE, PICKSTYLE and HIGHLIGHT, switches to the world
 * UCS, and then loops showing the sheet. Each accepted sheet is copied into a KelDrawCtrl, drawn
 * inside one undo group and stored as a fitting record on the facade. Cancel, a system error or an
 * unknown type ends the loop and writes the saved variables back; the other errors show a message
 * and show the sheet again. KelTypeLetter, KelSplitList and the copy helpers move values between
 * the sheet, the controller and the record.
 */
#include "AfxMessageBox.h"
#include "KelCommandMessages.h"
#include "KelFolders.h"
#include "KelDetailDrivers.h"
#include "KelDrawCtrl.h"
#include "gchost.h"

namespace {

typedef CKelGuiMainBase* (*CreateGuiMainFn)();

// The printed line of a dialog result: a line feed, a blank, the text and
// the tail of the driver's family.
void ShowDialogMessage(LPCWSTR pszBox, LPCWSTR pszTail) {
  AfxMessageBox(pszBox, MB_OK);
  gcutPrintf(L"\n %s%s", pszBox, pszTail);
}

CString IntText(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// Copies X and Y only and sets Z to 0, so every point stored in the record lies in the plane z =
// 0.
void CopyPoint(const double from[3], double to[3]) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = 0.0;
}

// Returns 1 on every path, even when the library cannot be loaded, so the caller learns nothing
// about what was drawn.
int RunDrawDriver(const CString& strTypeIn, bool bSection) {
  CKelARXIF arxif;
  HMODULE hGui = nullptr;
  CKelGuiMainBase* pGui = LoadGuiLibrary(hGui);
  if (!pGui) return 1;

  // Deleted only after the sheet loop ends, so one controller serves every detail of the run.
  KelDrawCtrl* pCtrl = new KelDrawCtrl;

  KelSavedVars saved;
  // CMDECHO is saved and set to 0 before the first command this driver issues, so those commands
  // are not echoed.
  saved.m_nCmdEcho = static_cast<short>(KelGetShortVar(L"CMDECHO"));
  KelSetShortVar(L"CMDECHO", 0);
  gcedCommand(RTSTR, L"_ucs", RTSTR, L"w", 0);

  // The layer list is read once per run, so layers added while drawing are not offered until the
  // next run.
  pGui->SetLayerInfo(KelJoinLayerNames(arxif));

  CString strType = strTypeIn;
  pGui->m_strCurDir = g_strPrmDir;
  pGui->m_strDataDir = g_strDataDir;

  // OSMODE is saved without being changed here; WriteBack writes it back as it was.
  saved.m_nOsmode = static_cast<short>(KelGetShortVar(L"OSMODE"));
  saved.m_nPickStyle = static_cast<short>(KelGetShortVar(L"PICKSTYLE"));
  KelSetShortVar(L"PICKSTYLE", 0);
  saved.m_nHighlight = static_cast<short>(KelGetShortVar(L"HIGHLIGHT"));
  KelSetShortVar(L"HIGHLIGHT", 0);

  LPCWSTR pszTail = bSection ? KELCMD_TAIL_VEX : KELCMD_TAIL_PLAIN;
  LPCWSTR pszTightTail = bSection ? KELCMD_TAIL_VEX_TIGHT : KELCMD_TAIL_PLAIN_TIGHT;
  for (;;) {
    int nResult = bSection ? pGui->kelGuiSMain(strType) : pGui->kelGuiMain(strType);
    if (nResult == GUIRET_CANCEL) {
      saved.WriteBack();
      break;
    }
    // The run ends on these too: the user's settings go back as on Cancel.
    if (nResult == GUIRET_SYSTEM_ERROR) {
      AfxMessageBox(KELCMD_BOX_SYSTEM_ERROR, MB_OK);
      gcutPrintf(L"\n %s%s", KELCMD_BOX_SYSTEM_ERROR, pszTightTail);
      saved.WriteBack();
      break;
    }
    if (nResult == GUIRET_NO_TYPE) {
      ShowDialogMessage(KELCMD_BOX_NO_TYPE, pszTail);
      saved.WriteBack();
      break;
    }
    if (nResult == GUIRET_BAD_VALUE) {
      ShowDialogMessage(KELCMD_BOX_BAD_VALUE, pszTail);
      continue;
    }
    if (nResult == GUIRET_N_RULE) {
      ShowDialogMessage(KELCMD_BOX_N_RULE, pszTail);
      continue;
    }
    // Any result not handled above shows the sheet again with no message.
    if (nResult != GUIRET_OK) continue;

    KelCopySheetToController(*pGui, *pCtrl, bSection);
    pCtrl->m_strPrmDir = g_strPrmDir;

    // Marks, then begins an undo group that _undo e closes after the record and layers are
    // handled, so each detail can be undone as one step.
    gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
    gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);

    CString strWallGroup;
    // The -GROUP call with option E runs only when Draw succeeded and left a non-empty name in
    // strWallGroup.
    bool bDrawn = pCtrl->Draw(strWallGroup);

    if (bDrawn && !strWallGroup.IsEmpty())
      gcedCommand(RTSTR, L"-GROUP", RTSTR, L"E", RTSTR, static_cast<LPCWSTR>(strWallGroup), 0);

    if (bDrawn) {
      KelFillRecord(*pGui, *pCtrl, arxif, bSection);
      arxif.WriteFittingRecord();
    }

    // Layers are restored and the manager released whether or not Draw succeeded.
    pCtrl->RestoreLayers();

    pCtrl->ReleaseManager();

    gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
  }

  // The sheet object is deleted while its library is still loaded, and the library is freed only
  // after that.
  delete pGui;
  FreeLibrary(hGui);
  delete pCtrl;
  return 1;
}

}  // namespace

// CMDECHO and HIGHLIGHT are written as 0 or 1 whatever nonzero value was saved, so a saved 2 comes
// back as 1.
void KelSavedVars::WriteBack() const {
  KelSetShortVar(L"CMDECHO", m_nCmdEcho ? 1 : 0);
  KelSetShortVar(L"OSMODE", m_nOsmode);
  WriteBackPickStyle();
  KelSetShortVar(L"HIGHLIGHT", m_nHighlight ? 1 : 0);
}

void KelSavedVars::WriteBackPickStyle() const {
  // A saved value outside 0 to 3 is not written, so PICKSTYLE keeps its current value, which after
  // RunDrawDriver is 0.
  if (m_nPickStyle >= 0 && m_nPickStyle <= 3) KelSetShortVar(L"PICKSTYLE", m_nPickStyle);
}

CKelGuiMainBase* LoadGuiLibrary(HMODULE& hModule) {
  CString strPath = g_strModuleDir + KELCMD_GUI_LIBRARY;
  // The path is built from g_strModuleDir, which ends with its separator, so the full path names
  // the file in the plug-in's folder.
  hModule = LoadLibraryExW(strPath, nullptr, 0);
  if (!hModule) {
    MessageBoxW(nullptr, KELCMD_BOX_DLL_ERROR1, KELCMD_GUI_CAPTION, MB_OK);
    return nullptr;
  }

  // FARPROC stands for any export; going through void* says the cast to the factory is meant.
  auto pCreate =
      reinterpret_cast<CreateGuiMainFn>(reinterpret_cast<void*>(GetProcAddress(hModule, KELCMD_GUI_FACTORY)));
  // When the factory export is missing, the library is freed and hModule cleared, so the caller
  // holds no handle to free.
  if (!pCreate) {
    FreeLibrary(hModule);
    hModule = nullptr;
    MessageBoxW(nullptr, KELCMD_BOX_DLL_ERROR2, KELCMD_GUI_CAPTION, MB_OK);
    return nullptr;
  }

  return pCreate();
}

int DrawDetail(CString strType) { return RunDrawDriver(strType, false); }

int DrawDetailS(CString strType) { return RunDrawDriver(strType, true); }

// The index is the FittingType code: 1 gives "A", 3 gives "E" and 6 gives "H". Zero, negative
// codes and codes above 6 give an empty string.
LPCWSTR KelTypeLetter(int nType) {
  static const wchar_t* const letters[] = {L"", L"A", L"C", L"E", L"F", L"G", L"H"};
  return nType >= 1 && nType <= 6 ? letters[nType] : L"";
}

CString KelJoinLayerNames(CKelARXIF& arxif) {
  // The facade's list is cleared first, so collecting again does not repeat names.
  arxif.CKelARXLayer::m_arrLayerNames.RemoveAll();
  arxif.CollectLayerNames();
  CString strJoined;
  for (int i = 0; i < arxif.CKelARXLayer::m_arrLayerNames.GetSize(); ++i)
    strJoined += arxif.CKelARXLayer::m_arrLayerNames.GetAt(i) + L",";
  // Drops the trailing comma the loop leaves, so the layers "0" and "WALL" join to "0,WALL".
  if (!strJoined.IsEmpty()) strJoined.Delete(strJoined.GetLength() - 1);
  return strJoined;
}

// Every comma ends an entry and the remainder is always added. So "A,,B" gives A, an empty entry
// and B; "A," ends with an empty entry; and an empty list gives one empty entry.
void KelSplitList(const CString& strList, CStringArray& arrOut) {
  int nStart = 0;
  for (;;) {
    int nComma = strList.Find(L',', nStart);
    if (nComma < 0) break;
    arrOut.Add(strList.Mid(nStart, nComma - nStart));
    nStart = nComma + 1;
  }
  arrOut.Add(strList.Mid(nStart));
}

void KelCopySheetToController(const CKelGuiMainBase& gui, KelDrawCtrl& ctrl, bool bSection) {
  ctrl.m_nType = gui.m_nType;
  ctrl.m_nNumber = gui.m_nNumber;
  ctrl.m_nFinish = gui.m_nFinish;
  ctrl.m_nMirror = gui.m_nMirror;
  ctrl.m_nScreen = gui.m_nScreen;
  ctrl.m_nLWin = gui.m_nLWin;

  // Slot 0 is always layer "0", followed by the fitting layer and the two frame layers in that
  // order.
  ctrl.m_arrLayers.RemoveAll();
  ctrl.m_arrLayers.Add(L"0");
  ctrl.m_arrLayers.Add(gui.m_strFitting);
  ctrl.m_arrLayers.Add(gui.m_strFrame1);
  ctrl.m_arrLayers.Add(gui.m_strFrame2);
  ctrl.m_arrWallLayers.RemoveAll();
  KelSplitList(gui.m_strListDst, ctrl.m_arrWallLayers);

  ctrl.m_strW1 = gui.m_strW1;
  ctrl.m_strW2 = gui.m_strW2;
  ctrl.m_strH = gui.m_strH;
  ctrl.m_strH1 = gui.m_strH1;
  ctrl.m_strL = gui.m_strL;
  ctrl.m_strL1 = gui.m_strL1;
  ctrl.m_strL2 = gui.m_strL2;
  ctrl.m_strD = gui.m_strD;
  ctrl.m_strT3 = gui.m_strT3;
  ctrl.m_strT4 = gui.m_strT4;
  ctrl.m_strT5 = gui.m_strT5;

  // Section sheets copy their own fields and return before W, H2, C and the plain family's E27
  // choice of N, G, T1 and T2.
  if (bSection) {
    ctrl.m_strG = gui.m_strG;
    ctrl.m_strT1 = gui.m_strT1;
    ctrl.m_strT2 = gui.m_strT2;
    ctrl.m_strD1 = gui.m_strD1;
    ctrl.m_strD2 = gui.m_strD2;
    ctrl.m_strL3 = gui.m_strL3;
    ctrl.m_strL4 = gui.m_strL4;
    ctrl.m_strL5 = gui.m_strL5;
    ctrl.m_strL6 = gui.m_strL6;
    ctrl.m_strT6 = gui.m_strT6;
    ctrl.m_strN1 = gui.m_strN1;
    ctrl.m_strN2 = gui.m_strN2;
    return;
  }

  ctrl.m_strW = gui.m_strW;
  ctrl.m_strH2 = gui.m_strH2;
  ctrl.m_strC = gui.m_strC;
  // E27 keeps its own N, G, t1 and t2 on its sheet.
  if (gui.m_nType == FTYPE_E && gui.m_nNumber == 27) {
    ctrl.m_strN = gui.m_str27N;
    ctrl.m_strG = gui.m_str27G;
    ctrl.m_strT1 = gui.m_str27T1;
    ctrl.m_strT2 = gui.m_str27T2;
  } else {
    ctrl.m_strN = gui.m_strN;
    ctrl.m_strG = gui.m_strG;
    ctrl.m_strT1 = gui.m_strT1;
    ctrl.m_strT2 = gui.m_strT2;
  }
}

void KelFillRecord(const CKelGuiMainBase& gui, const KelDrawCtrl& ctrl, CKelARXDialogue& record, bool bSection) {
  // The dialog type joins letter and number: type code 3 with number 27 gives "E27".
  record.m_strDialogType.Format(L"%s%d", KelTypeLetter(gui.m_nType), gui.m_nNumber);
  record.m_strFinish = IntText(gui.m_nFinish);
  record.m_strLWin = IntText(gui.m_nLWin);
  record.m_strDiffer = IntText(gui.m_nDiffer);
  record.m_strMirror = IntText(gui.m_nMirror);
  record.m_strScreen = IntText(gui.m_nScreen);

  // Plain sheets also store W, H2, the E27 values, N and C; section sheets store D1, D2, L3 to L6,
  // T6, N1 and N2 instead.
  if (!bSection) record.m_strW0 = gui.m_strW;
  record.m_strH0 = gui.m_strH;
  record.m_strL0 = gui.m_strL;
  record.m_strW1 = gui.m_strW1;
  record.m_strW2 = gui.m_strW2;
  record.m_strH1 = gui.m_strH1;
  record.m_strL1 = gui.m_strL1;
  record.m_strL2 = gui.m_strL2;
  if (!bSection) {
    record.m_strH2 = gui.m_strH2;
    record.m_str27N = gui.m_str27N;
    record.m_str27G = gui.m_str27G;
    record.m_str27T1 = gui.m_str27T1;
    record.m_str27T2 = gui.m_str27T2;
    record.m_strPrmN = gui.m_strN;
    record.m_strPrmC = gui.m_strC;
  }
  record.m_strPrmD = gui.m_strD;
  record.m_strPrmG = gui.m_strG;
  record.m_strPrmT1 = gui.m_strT1;
  record.m_strPrmT2 = gui.m_strT2;
  record.m_strPrmT3 = gui.m_strT3;
  record.m_strPrmT4 = gui.m_strT4;
  record.m_strPrmT5 = gui.m_strT5;
  if (bSection) {
    record.m_strD1 = gui.m_strD1;
    record.m_strD2 = gui.m_strD2;
    record.m_strPrmL3 = gui.m_strL3;
    record.m_strPrmL4 = gui.m_strL4;
    record.m_strPrmL5 = gui.m_strL5;
    record.m_strPrmL6 = gui.m_strL6;
    record.m_strPrmT6 = gui.m_strT6;
    record.m_strPrmN1 = gui.m_strN1;
    record.m_strPrmN2 = gui.m_strN2;
  }
  record.m_strFitting = gui.m_strFitting;
  record.m_strFrame1 = gui.m_strFrame1;
  record.m_strFrame2 = gui.m_strFrame2;
  record.m_strListDst = gui.m_strListDst;
  record.m_strAppName = ctrl.m_strGroupName;

  // Every placement point goes through CopyPoint, so the record keeps its X and Y with Z set to 0.
  const DetailPlacement& placement = ctrl.m_placement;
  CopyPoint(placement.m_ptBase, record.m_ptPreBase);
  CopyPoint(placement.m_ptWindow1, record.m_ptBoundsMin);
  CopyPoint(placement.m_ptWindow2, record.m_ptBoundsMax);
  record.m_dPreMove = placement.m_dMove;
  CopyPoint(placement.m_ptDirection, record.m_ptPreInd);
  CopyPoint(placement.m_ptInsert, record.m_ptPreIns);
  record.m_nPreSide = placement.m_nSide;
  record.m_dPreObjAng = placement.m_dWallAngle;
  record.m_nPreOpSt = placement.m_nOpState;
  CopyPoint(placement.m_ptBreakStart, record.m_ptPreBreakS);
  CopyPoint(placement.m_ptBreakEnd, record.m_ptPreBreakE);
}
