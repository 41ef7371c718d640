/*
 * Runs host commands for undo marks and groups, redraw, snap and blip mode, and reads and writes
 * 16-bit system variables through two free helpers that every variable getter and setter calls.
 * Each command wrapper passes its words to gcedCommand and returns the host's result. File search
 * copies the found path from a fixed buffer into a CString.
 */
#include "CKelARXSystem.h"

#include "gchost.h"

// The value is narrowed through short so that it reads as a signed 16-bit number. A failed read
// gives 0, which callers cannot tell apart from a stored 0.
int KelGetShortVar(LPCWSTR pszName) {
  resbuf rb;
  rb.rbnext = nullptr;
  rb.restype = RTSHORT;
  rb.resval.rint = 0;
  if (gcedGetVar(pszName, &rb) != RTNORM) return 0;
  return static_cast<short>(rb.resval.rint);
}

int KelSetShortVar(LPCWSTR pszName, short nValue) {
  resbuf rb;
  rb.rbnext = nullptr;
  rb.restype = RTSHORT;
  rb.resval.rint = nValue;
  return gcedSetVar(pszName, &rb);
}

int CKelARXSystem::UndoMark() { return gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0); }
int CKelARXSystem::UndoBegin() { return gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0); }
int CKelARXSystem::UndoEnd() { return gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0); }
int CKelARXSystem::Undo() { return gcedCommand(RTSTR, L"_u", 0); }
int CKelARXSystem::Redraw() { return gcedCommand(RTSTR, L"r", 0); }
int CKelARXSystem::SnapOff() { return gcedCommand(RTSTR, L"snap", RTSTR, L"OFF", 0); }
int CKelARXSystem::BlipmodeOff() { return gcedCommand(RTSTR, L".blipmode", RTSTR, L"OFF", 0); }

int CKelARXSystem::GetOsmode() { return KelGetShortVar(L"OSMODE"); }
void CKelARXSystem::SetOsmode(short nValue) { KelSetShortVar(L"OSMODE", nValue); }
int CKelARXSystem::GetCmdEcho() { return KelGetShortVar(L"CMDECHO"); }
// Any nonzero flag is stored as 1, so 5 becomes 1.
void CKelARXSystem::SetCmdEcho(int bFlag) { KelSetShortVar(L"CMDECHO", bFlag ? 1 : 0); }
int CKelARXSystem::GetHighlight() { return KelGetShortVar(L"HIGHLIGHT"); }
void CKelARXSystem::SetHighlight(int bFlag) { KelSetShortVar(L"HIGHLIGHT", bFlag ? 1 : 0); }
int CKelARXSystem::GetPickStyle() { return KelGetShortVar(L"PICKSTYLE"); }

void CKelARXSystem::SetPickStyle(int nValue) {
  // Negative values return before the cast, so nothing is sent to the host.
  if (nValue < 0) return;
  KelSetShortVar(L"PICKSTYLE", static_cast<short>(nValue));
}

int CKelARXSystem::FindFile(LPCWSTR pszName, CString& strPath) {
  // The buffer starts zeroed so the path text ends even if the host writes nothing into it.
  wchar_t szBuffer[512] = {0};
  if (gcedFindFile(pszName, szBuffer) != RTNORM) {
    // The path is cleared on failure rather than left holding an earlier result.
    strPath.Empty();
    return RTERROR;
  }
  strPath = szBuffer;
  return RTNORM;
}

int CKelARXSystem::FindFileRaw(LPCWSTR pszName, wchar_t* pszBuffer) { return gcedFindFile(pszName, pszBuffer); }
