/*
 * Commands to edit or delete fittings already placed in a drawing. EditDetail reads the fitting
 * record of a picked entity and passes it to RunEditor, through ModifyDetail for types A, C and E
 * or ModifyDetailS for the others. RunEditor writes the stored values into the edit file and opens
 * the sheet from the GUI library. It repeats the sheet until the sheet is cancelled, fails or ends
 * with OK. On OK it erases the old detail, joins the walls again, redraws through KelDrawCtrl and
 * writes a new record. Each step is bracketed by undo groups so that a failure can be taken back.
 * DeleteDetails and DeletePickedDetail erase details by window or by pick and then join the wall
 * lines again. Every path that called SaveAndSet restores the saved system variables before it
 * returns.
 */
#include "AfxMessageBox.h"
#include "KelCommandMessages.h"
#include "KelFolders.h"
#include "KelDetailDrivers.h"
#include "KelDrawCtrl.h"
#include "gchost.h"

#include <vector>

namespace {

// Joins the data folder and the name with one backslash; the name is not checked for a leading
// separator.
CString DataFilePath(LPCWSTR pszName) {
  CString strPath;
  strPath.Format(L"%s\\%s", static_cast<LPCWSTR>(g_strDataDir), pszName);
  return strPath;
}

// Only X and Y are copied, and Z is forced to 0, so every point handed to the host lies in the XY
// plane.
void SetPoint(double pt[3], const double from[3]) {
  pt[0] = from[0];
  pt[1] = from[1];
  pt[2] = 0.0;
}

// Each variable is read before it is changed, so the returned object holds the values from before
// the command and WriteBack must be called on it. CMDECHO is turned off before the _ucs call so
// that call is not echoed. OSMODE is saved even when bOsmodeOff is false, in which case writing it
// back leaves it unchanged.
KelSavedVars SaveAndSet(short nPickStyle, bool bOsmodeOff) {
  KelSavedVars saved;
  saved.m_nCmdEcho = static_cast<short>(KelGetShortVar(L"CMDECHO"));
  KelSetShortVar(L"CMDECHO", 0);
  gcedCommand(RTSTR, L"_ucs", RTSTR, L"w", 0);
  saved.m_nOsmode = static_cast<short>(KelGetShortVar(L"OSMODE"));
  if (bOsmodeOff) KelSetShortVar(L"OSMODE", 0);
  saved.m_nPickStyle = static_cast<short>(KelGetShortVar(L"PICKSTYLE"));
  KelSetShortVar(L"PICKSTYLE", nPickStyle);
  saved.m_nHighlight = static_cast<short>(KelGetShortVar(L"HIGHLIGHT"));
  KelSetShortVar(L"HIGHLIGHT", 0);
  return saved;
}

// The value whole, however long: the buffer grows until it holds it.
CString ReadWholeProfileString(LPCWSTR pszSection, LPCWSTR pszKey, const CString& strFile) {
  // GetPrivateProfileStringW returns nSize - 1 when the value was cut, so n + 1 < nSize means the
  // value fit. For a 300-character value: at 256 the call returns 255, 256 is not less than 256,
  // so the buffer grows to 1024; the call then returns 300, 301 < 1024, and the value is returned.
  // The sizes run 256, 1024, 4096 and so on up to 16777216, where the value is returned even if it
  // was cut.
  for (DWORD nSize = 256;; nSize *= 4) {
    std::vector<wchar_t> buf(nSize, L'\0');
    DWORD n = GetPrivateProfileStringW(pszSection, pszKey, L"", buf.data(), nSize, strFile);
    if (n + 1 < nSize || nSize >= (1u << 24)) return CString(buf.data(), static_cast<int>(n));
  }
}

// Each UndoBegin is paired with an UndoEnd; the commands between them form one group that UndoOne
// takes back as a single step.
void UndoBegin() {
  gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
  gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
}

void UndoEnd() { gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0); }

void UndoOne() { gcedCommand(RTSTR, L"_u", 0); }

// The same text appears in a box and then on the command line, followed by the given tail.
void ShowEditMessage(LPCWSTR pszBox, LPCWSTR pszTail) {
  AfxMessageBox(pszBox, MB_OK);
  gcutPrintf(L"\n %s%s", pszBox, pszTail);
}

// The stored values of the detail go to the edit sections of DUZUZADER.MOD,
// where the sheet opened in edit mode finds them. False when any value could
// not be written: the sheet would then show what an earlier edit left there.
bool WriteEditSection(const CKelARXDialogue& rec, bool bSection) {
  CString strFile = DataFilePath(KELCMD_FILE_EDIT);
  bool bWritten = true;
  struct Key {
    LPCWSTR pszKey;
    const CString* pValue;
  };
  // Fittings use section MOD and sections use MODS. MODS has no W, H2, N or C, and adds D1, D2, L3
  // to L6, T6, N1 and N2.
  if (!bSection) {
    const Key keys[] = {
        {L"FINISH", &rec.m_strFinish}, {L"LWIN", &rec.m_strLWin},   {L"MIRROR", &rec.m_strMirror},
        {L"SCREEN", &rec.m_strScreen}, {L"W", &rec.m_strW0},        {L"W1", &rec.m_strW1},
        {L"W2", &rec.m_strW2},         {L"H", &rec.m_strH0},        {L"H1", &rec.m_strH1},
        {L"H2", &rec.m_strH2},         {L"L", &rec.m_strL0},        {L"L1", &rec.m_strL1},
        {L"L2", &rec.m_strL2},         {L"N", &rec.m_strPrmN},      {L"D", &rec.m_strPrmD},
        {L"G", &rec.m_strPrmG},        {L"C", &rec.m_strPrmC},      {L"T1", &rec.m_strPrmT1},
        {L"T2", &rec.m_strPrmT2},      {L"T3", &rec.m_strPrmT3},    {L"T4", &rec.m_strPrmT4},
        {L"T5", &rec.m_strPrmT5},
    };
    // The write comes before && so that every key is still tried after one fails; bWritten only
    // records whether any write failed.
    for (const Key& k : keys) bWritten = WritePrivateProfileStringW(L"MOD", k.pszKey, *k.pValue, strFile) && bWritten;
  } else {
    const Key keys[] = {
        {L"FINISH", &rec.m_strFinish}, {L"LWIN", &rec.m_strLWin},   {L"MIRROR", &rec.m_strMirror},
        {L"SCREEN", &rec.m_strScreen}, {L"W1", &rec.m_strW1},       {L"W2", &rec.m_strW2},
        {L"H", &rec.m_strH0},          {L"H1", &rec.m_strH1},       {L"L", &rec.m_strL0},
        {L"L1", &rec.m_strL1},         {L"L2", &rec.m_strL2},       {L"D", &rec.m_strPrmD},
        {L"G", &rec.m_strPrmG},        {L"T1", &rec.m_strPrmT1},    {L"T2", &rec.m_strPrmT2},
        {L"T3", &rec.m_strPrmT3},      {L"T4", &rec.m_strPrmT4},    {L"T5", &rec.m_strPrmT5},
        {L"D1", &rec.m_strD1},         {L"D2", &rec.m_strD2},       {L"L3", &rec.m_strPrmL3},
        {L"L4", &rec.m_strPrmL4},      {L"L5", &rec.m_strPrmL5},    {L"L6", &rec.m_strPrmL6},
        {L"T6", &rec.m_strPrmT6},      {L"N1", &rec.m_strPrmN1},    {L"N2", &rec.m_strPrmN2},
    };
    for (const Key& k : keys) bWritten = WritePrivateProfileStringW(L"MODS", k.pszKey, *k.pValue, strFile) && bWritten;
  }
  // The four layer names go to DEF_LAYER for both kinds of detail.
  const Key layers[] = {
      {L"FITTING", &rec.m_strFitting},
      {L"FRAME1", &rec.m_strFrame1},
      {L"FRAME2", &rec.m_strFrame2},
      {L"LIST_DST", &rec.m_strListDst},
  };
  for (const Key& k : layers) bWritten = WritePrivateProfileStringW(L"DEF_LAYER", k.pszKey, *k.pValue, strFile) && bWritten;
  return bWritten;
}

// Returns 1 when the library cannot load, when the sheet is cancelled or fails, or when the edit
// file cannot be written. After OK it returns the value from WriteFittingRecord, which is 0 when
// the join, the redraw or the record failed.
int RunEditor(CKelARXIF& arxif, bool bShow, const KelSavedVars& saved, bool bSection) {
  HMODULE hGui = nullptr;
  // LoadGuiLibrary fills hGui. On failure nothing else has been allocated, so only the variables
  // are restored.
  CKelGuiMainBase* pGui = LoadGuiLibrary(hGui);
  if (!pGui) {
    saved.WriteBack();
    return 1;
  }

  KelDrawCtrl* pCtrl = new KelDrawCtrl;
  // These settings are not recorded in saved, which still holds the values from before the
  // command, so WriteBack undoes them as well.
  KelSetShortVar(L"CMDECHO", 0);
  KelSetShortVar(L"PICKSTYLE", 1);
  KelSetShortVar(L"HIGHLIGHT", 0);
  // This group is open during the sheet session and is closed at 125 only on the early failure
  // path.
  UndoBegin();
  pGui->m_strCurDir = g_strPrmDir;

  if (!WriteEditSection(arxif, bSection)) {
    ShowEditMessage(KELCMD_BOX_EDIT_FILE, KELCMD_TAIL_VEX);
    UndoEnd();
    saved.WriteBack();
    // Frees the same three objects, in the same order, as the normal exit at 219.
    delete pGui;
    FreeLibrary(hGui);
    delete pCtrl;
    return 1;
  }

  pGui->SetLayerInfo(KelJoinLayerNames(arxif));

  // The sheet receives the stored dialog type with an "@" in front.
  CString strType = L"@" + arxif.m_strDialogType;
  pGui->m_strCurDir = g_strPrmDir;
  pGui->m_strDataDir = g_strDataDir;

  int nResult = 1;
  // Only cancel, system error, no type and OK leave the loop. A bad value, a broken N rule or any
  // other code opens the sheet again.
  for (;;) {
    int nSheet = bSection ? pGui->kelGuiSMain1(strType, bShow) : pGui->kelGuiMain1(strType, bShow);
    if (nSheet == GUIRET_CANCEL) {
      saved.WriteBack();
      break;
    }
    if (nSheet == GUIRET_SYSTEM_ERROR || nSheet == GUIRET_NO_TYPE) {
      UndoOne();
      if (nSheet == GUIRET_SYSTEM_ERROR)
        ShowEditMessage(KELCMD_BOX_SYSTEM_ERROR, KELCMD_TAIL_VEX_TIGHT);
      else
        ShowEditMessage(KELCMD_BOX_NO_TYPE, KELCMD_TAIL_VEX);
      saved.WriteBack();
      break;
    }
    if (nSheet == GUIRET_BAD_VALUE || nSheet == GUIRET_N_RULE) {
      UndoOne();
      ShowEditMessage(nSheet == GUIRET_BAD_VALUE ? KELCMD_BOX_BAD_VALUE : KELCMD_BOX_N_RULE, KELCMD_TAIL_VEX);
      continue;
    }
    if (nSheet != GUIRET_OK) continue;

    // The sheet's values move into the controller before the redraw. The wall layer list is
    // rebuilt from the sheet's LIST_DST.
    KelCopySheetToController(*pGui, *pCtrl, bSection);
    pCtrl->m_strPrmDir = g_strPrmDir;

    // CKelARXIF carries m_arrLayerNames from both CKelARXObject and CKelARXLayer, so the base must
    // be named. The object list holds the wall layers that DeleteDetails checks before a join.
    arxif.CKelARXObject::m_arrLayerNames.RemoveAll();
    KelSplitList(pGui->m_strListDst, arxif.CKelARXObject::m_arrLayerNames);

    // The erase, the join, the redraw and the record form their own undo group, which is closed at
    // 203.
    UndoBegin();

    // One pick where the user picked the detail for this edit; PICKSTYLE 1
    // widens it to the detail's whole group.
    double ptPick[3];
    SetPoint(ptPick, arxif.m_ptPick);
    gcedCommand(RTSTR, L"_erase", RT3DPOINT, ptPick, RTSTR, L"", 0);

    // The old detail's bounds limit the wall join to the area it covered.
    double ptMin[3], ptMax[3];
    SetPoint(ptMin, arxif.m_ptBoundsMin);
    SetPoint(ptMax, arxif.m_ptBoundsMax);
    // Walls that could not be joined again are not redrawn over: the edit is
    // taken back as after a failed redraw.
    const bool bJoined = arxif.MergeCollinearLines(ptMin, ptMax) == 1;

    // The placement is restored from the record, so Redraw reaches DrawFitting with no wall group
    // and places the detail through PlaceStored instead of asking the user.
    DetailPlacement& placement = pCtrl->m_placement;
    SetPoint(placement.m_ptBase, arxif.m_ptPreBase);
    SetPoint(placement.m_ptWindow1, arxif.m_ptBoundsMin);
    SetPoint(placement.m_ptWindow2, arxif.m_ptBoundsMax);
    placement.m_dMove = arxif.m_dPreMove;
    SetPoint(placement.m_ptDirection, arxif.m_ptPreInd);
    placement.m_nSide = arxif.m_nPreSide;
    placement.m_dWallAngle = arxif.m_dPreObjAng;
    placement.m_nOpState = arxif.m_nPreOpSt;
    SetPoint(placement.m_ptBreakStart, arxif.m_ptPreBreakS);
    SetPoint(placement.m_ptBreakEnd, arxif.m_ptPreBreakE);
    // Because of short-circuit evaluation, Redraw is not called at all when the join failed.
    bool bDrawn = bJoined && pCtrl->Redraw();

    int nRecord = 0;
    if (bDrawn) {
      KelFillRecord(*pGui, *pCtrl, arxif, bSection);
      // The type becomes the type letter followed by the number without padding; for example,
      // number 7 gives the letter and then "7".
      arxif.m_strDialogType.Format(L"%s%d", KelTypeLetter(pCtrl->m_nType), pCtrl->m_nNumber);
      nRecord = arxif.WriteFittingRecord();
    }

    UndoEnd();
    // With nRecord at 0, the group just closed (erase, join and any redraw) is taken back.
    if (nRecord == 0) UndoOne();

    // Layers that the frame or the figures unlocked or thawed are locked or frozen again. The
    // template manager is freed because each draw loads its own.
    pCtrl->RestoreLayers();
    pCtrl->ReleaseManager();

    // On failure two more undo steps follow the restoring of layers, and the function returns 0.
    if (nRecord == 0) {
      UndoOne();
      UndoOne();
    }

    saved.WriteBack();
    nResult = nRecord;
    break;
  }

  delete pGui;
  FreeLibrary(hGui);
  delete pCtrl;
  return nResult;
}

}  // namespace

// The record is read inside its own undo group. Only 1 counts as success.
int EditDetail(bool bShow, gds_const_namep entity) {
  CKelARXIF arxif;
  KelSavedVars saved = SaveAndSet(1, false);

  UndoBegin();
  int nRead = arxif.ReadFittingRecord(entity);
  UndoEnd();

  if (nRead == 1) {
    wchar_t cType = arxif.m_strDialogType.GetAt(0);
    // The first letter of the dialog type chooses the editor; A, C and E in either case use the
    // MOD section, and any other letter uses MODS.
    bool bAce = cType == L'A' || cType == L'C' || cType == L'E' || cType == L'a' || cType == L'c' || cType == L'e';
    return bAce ? ModifyDetail(arxif, bShow, saved) : ModifyDetailS(arxif, bShow, saved);
  }

  // On a failed read the variables are restored first. A known error code then gets a box and a
  // printed line, any other code passes silently, and 0 is returned.
  saved.WriteBack();
  switch (nRead) {
    case RECORD_ERR_NO_DATA:
      AfxMessageBox(KELCMD_BOX_RECORD_NO_DATA, MB_OK);
      gcutPrintText(KELCMD_PRINT_RECORD_NO_DATA);
      break;
    case RECORD_ERR_OPEN:
      AfxMessageBox(KELCMD_BOX_RECORD_OPEN, MB_OK);
      gcutPrintText(KELCMD_PRINT_RECORD_OPEN);
      break;
    case RECORD_ERR_OBJECT_ID:
      AfxMessageBox(KELCMD_BOX_RECORD_OBJECT_ID, MB_OK);
      gcutPrintText(KELCMD_PRINT_RECORD_OBJECT_ID);
      break;
    case RTERROR:
      AfxMessageBox(KELCMD_BOX_NOTHING_PICKED, MB_OK);
      gcutPrintText(KELCMD_PRINT_NOTHING_PICKED);
      break;
    default:
      break;
  }
  return 0;
}

int ModifyDetail(CKelARXIF& arxif, bool bShow, const KelSavedVars& saved) {
  return RunEditor(arxif, bShow, saved, false);
}

int ModifyDetailS(CKelARXIF& arxif, bool bShow, const KelSavedVars& saved) {
  return RunEditor(arxif, bShow, saved, true);
}

int DeleteDetails() {
  CKelARXIF arxif;
  // The wall layers are read from DEF_LAYER LIST_DST in the data file, and the whole value is kept
  // however long it is.
  const CString strList = ReadWholeProfileString(L"DEF_LAYER", L"LIST_DST", DataFilePath(KELCMD_FILE_DATA));
  arxif.CKelARXObject::m_arrLayerNames.RemoveAll();
  KelSplitList(strList, arxif.CKelARXObject::m_arrLayerNames);

  // Without a wall layer no wall line could be joined again: the openings
  // would stay in the walls once the details are gone. A name counts only as
  // the join compares it, exactly, with a layer of the drawing.
  arxif.CKelARXLayer::m_arrLayerNames.RemoveAll();
  // The drawing's layer names fill the CKelARXLayer list for the comparison below.
  arxif.CollectLayerNames();
  bool bAnyLayer = false;
  for (INT_PTR i = 0; i < arxif.CKelARXObject::m_arrLayerNames.GetSize() && !bAnyLayer; ++i) {
    const CString& strName = arxif.CKelARXObject::m_arrLayerNames[i];
    CString strTrimmed = strName;
    // A blank entry is skipped, but the comparison uses the untrimmed name, so " WALL" does not
    // match a layer named "WALL".
    if (strTrimmed.Trim().IsEmpty()) continue;
    for (INT_PTR j = 0; j < arxif.CKelARXLayer::m_arrLayerNames.GetSize() && !bAnyLayer; ++j)
      bAnyLayer = arxif.CKelARXLayer::m_arrLayerNames[j] == strName;
  }
  // Returns before SaveAndSet, so there are no variables to restore.
  if (!bAnyLayer) {
    gcutPrintText(KELCMD_PRINT_NO_WALL_LAYER);
    return 1;
  }

  // PICKSTYLE 0 and no object snap apply while the window corners are picked.
  KelSavedVars saved = SaveAndSet(0, true);

  double pt1[3] = {0, 0, 0};
  // A cancelled or failed pick returns the host's code after the variables are restored.
  int nResult = gcedGetPoint(nullptr, KELCMD_PROMPT_DELETE_CORNER1, pt1);
  if (nResult != RTNORM) {
    saved.WriteBack();
    return nResult;
  }

  double pt2[3] = {0, 0, 0};
  nResult = gcedGetCorner(pt1, KELCMD_PROMPT_CORNER2, pt2);
  if (nResult != RTNORM) {
    saved.WriteBack();
    return nResult;
  }

  gds_name ss = {0, 0};
  LONG nCount = 0;
  // The selection is used only for counting and is freed at once; the erase selects by window
  // again.
  if (gcedSSGet(L"w", pt1, pt2, nullptr, ss) == RTNORM) {
    gcedSSLength(ss, &nCount);
    gcedSSFree(ss);
  }
  // A failed selection counts as empty. The join below still runs over the window, because nErased
  // stays RTNORM.
  if (nCount <= 0) {
    nCount = 0;
    arxif.Print(KELCMD_PRINT_NOTHING_IN_WINDOW);
  }

  UndoBegin();
  int nErased = RTNORM;
  if (nCount > 0) nErased = gcedCommand(RTSTR, L"_erase", RTSTR, L"w", RT3DPOINT, pt1, RT3DPOINT, pt2, RTSTR, L"", 0);

  // Walls are joined only where the details were erased: a refused erase
  // leaves the details standing in their openings.
  int nMerge = nErased == RTNORM ? arxif.MergeCollinearLines(pt1, pt2) : RTERROR;

  UndoEnd();
  // A join that was not made takes the erase back with it.
  if (nMerge != 1) UndoOne();
  // The message is printed only when the erase went through and the join failed.
  if (nErased == RTNORM && nMerge != 1) gcutPrintText(KELCMD_PRINT_JOIN_FAILED);

  saved.WriteBack();
  // Returns 1 whether or not anything was erased or joined.
  return 1;
}

int DeletePickedDetail() {
  CKelARXIF arxif;
  KelDrawCtrl ctrl;
  KelSavedVars saved = SaveAndSet(1, true);
  UndoBegin();

  gds_name entity = {0, 0};
  double ptPick[3] = {0, 0, 0};
  // When the pick fails nothing is erased, but the window for the join is still asked for.
  if (gcedEntSel(KELCMD_PROMPT_DELETE_PICK, entity, ptPick) == RTNORM)
    gcedCommand(RTSTR, L"_erase", RT3DPOINT, ptPick, RTSTR, L"", 0);

  arxif.Print(KELCMD_PRINT_RESTORE_LINES);
  // nMerge starts at 1, so if either corner is not given, no undo follows and the erase stands
  // without a join.
  int nMerge = 1;
  double pt1[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELCMD_PROMPT_CORNER1, pt1) == RTNORM) {
    double pt2[3] = {0, 0, 0};
    if (gcedGetPoint(pt1, KELCMD_PROMPT_CORNER2, pt2) == RTNORM) {
      // The wall layer list is emptied before the join, unlike in DeleteDetails, which fills it
      // from the data file.
      arxif.CKelARXObject::m_arrLayerNames.RemoveAll();
      nMerge = arxif.MergeCollinearLines(pt1, pt2);
    }
  }

  UndoEnd();
  // A join that was not made takes the erase back with it.
  if (nMerge != 1) UndoOne();
  saved.WriteBack();
  return 1;
}
