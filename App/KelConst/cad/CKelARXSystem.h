// Command environment: undo marks and groups, redraw, snap and blips, the
// system variables the commands save and restore, and file search.
#pragma once

#include "CKelARX.h"
#include "afx.h"

class CKelARXSystem : public CKelARX {
 public:
  CKelARXSystem() = default;
  virtual ~CKelARXSystem() = default;

  int UndoMark();
  int UndoBegin();
  int UndoEnd();
  int Undo();
  int Redraw();
  int SnapOff();
  int BlipmodeOff();
  int GetOsmode();
  void SetOsmode(short nValue);
  int GetCmdEcho();
  void SetCmdEcho(int bFlag);
  int GetHighlight();
  void SetHighlight(int bFlag);
  int GetPickStyle();
  // A negative value changes nothing.
  void SetPickStyle(int nValue);
  // 5100 with the full path; otherwise -5001 and an empty path.
  int FindFile(LPCWSTR pszName, CString& strPath);
  // The host's result; pszBuffer holds 512 characters.
  int FindFileRaw(LPCWSTR pszName, wchar_t* pszBuffer);
};

// A system variable read as a 16-bit integer; 0 when the host has none.
int KelGetShortVar(LPCWSTR pszName);
// The host's result of setting a 16-bit system variable.
int KelSetShortVar(LPCWSTR pszName, short nValue);
