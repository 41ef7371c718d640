// The parameters of one type F, G or H as strings, read from and written to
// DUZUZADER.DAT (or, in edit mode, read from DUZUZADER.MOD) of the data folder.
#pragma once

#include "afx.h"

class CKelGuiSParamFile : public CObject {
 public:
  CKelGuiSParamFile() = default;
  ~CKelGuiSParamFile() override = default;

  void SetCurDir(CString strDir) { m_strCurDir = strDir; }
  void SetDataDir(CString strDir) { m_strDataDir = strDir; }
  CString& GetDataDir() { return m_strDataDir; }

  // 1 when the section has a FINISH value (members replaced), else 0 (nothing changed).
  int ReadDat(CString strSection);
  // Reads [MODS] of DUZUZADER.MOD; the argument is not looked at.
  int ReadMod(CString strSection);
  // Writes the key set and [DEF_LAYER]; always 1.
  int WriteDat(CString strSection);

  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strFinish, m_strLWin, m_strDiffer, m_strMirror, m_strScreen;
  CString m_strH, m_strH1, m_strD, m_strD1, m_strD2, m_strW1, m_strW2, m_strL;
  CString m_strL1, m_strL2, m_strL3, m_strL4, m_strL5, m_strL6;
  CString m_strT1, m_strT2, m_strT3, m_strT4, m_strT5, m_strT6, m_strN1, m_strN2, m_strG;
  CString m_strFitting, m_strFrame1, m_strFrame2, m_strListDst;
  CString m_strDefL1, m_strDefL2, m_strDefL3, m_strDefL5, m_strDefT1, m_strDefT6;
  CString m_strCurDir;
  CString m_strDataDir;

 private:
  int Read(const CString& strFile, const CString& strSection);
};
