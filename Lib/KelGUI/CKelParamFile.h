// The parameters of one type A, C or E as strings, read from and written to
// DUZUZADER.DAT (or, in edit mode, read from DUZUZADER.MOD) of the data folder.
#pragma once

#include "afx.h"

class CKelParamFile : public CObject {
 public:
  CKelParamFile() = default;
  ~CKelParamFile() override = default;

  void SetCurDir(CString strDir) { m_strCurDir = strDir; }
  void SetDataDir(CString strDir) { m_strDataDir = strDir; }
  CString& GetDataDir() { return m_strDataDir; }

  // 1 when the section has a FINISH value (members replaced), else 0 (nothing changed).
  int ReadDat(CString strSection);
  // Reads [MOD] of DUZUZADER.MOD; the argument is not looked at.
  int ReadMod(CString strSection);
  // Writes the key set and [DEF_LAYER]; always 1.
  int WriteDat(CString strSection);

  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strFinish, m_strLWin, m_strDiffer, m_strMirror, m_strScreen;
  CString m_strW, m_strW1, m_strW2, m_strH, m_strH1, m_strH2, m_strL, m_strL1, m_strL2;
  CString m_str27N, m_str27G, m_str27T1, m_str27T2;
  CString m_strN, m_strD, m_strG, m_strC, m_strT1, m_strT2, m_strT3, m_strT4, m_strT5;
  CString m_strFitting, m_strFrame1, m_strFrame2, m_strListDst;
  CString m_strDefN, m_strDefD;
  CString m_strCurDir;
  CString m_strDataDir;

 private:
  int Read(const CString& strFile, const CString& strSection);
};
