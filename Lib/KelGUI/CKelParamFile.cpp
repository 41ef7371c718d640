/*
 * Moves the parameters of one type between these members and the ini files of the data folder.
 * ReadDat and ReadMod each choose a file and a section, then share Read, which fills the
 * dimension, option and layer strings. WriteDat writes the same keys back to the DAT file.
 * m_strTypeLetter and m_nTypeNumber must be set before a read, because they choose the default N
 * and D and the E27 copies. The layer keys always go to the DEF_LAYER section, whatever section is
 * given.
 */
#include "CKelParamFile.h"

#include "KelGuiFiles.h"
#include "KelGuiProfile.h"

int CKelParamFile::ReadDat(CString strSection) { return Read(m_strDataDir + L"\\" + KELGUI_DAT_FILE, strSection); }

int CKelParamFile::ReadMod(CString strSection) {
  (void)strSection;
  return Read(m_strDataDir + L"\\" + KELGUI_MOD_FILE, L"MOD");
}

int CKelParamFile::Read(const CString& strFile, const CString& strSection) {
  auto get = [&](LPCWSTR section, LPCWSTR key) { return KelGuiGetProfileString(section, key, strFile); };

  CString finish = get(strSection, L"FINISH");
  // An empty FINISH, from a missing section or key, stops the read before any member changes, so
  // after a 0 the earlier values stay.
  if (finish.IsEmpty()) return 0;

  m_strFinish = finish;
  // The defaults are cleared first, so a type that has none, such as E1, falls back to its own
  // section's N and D.
  m_strDefN.Empty();
  m_strDefD.Empty();
  // Only the finish "1" picks suffix 1; any other text, such as "0", picks suffix 0. Type C with
  // finish "1" therefore reads DEF_N1 and DEF_D1 from [DEF_C_FIN].
  CString digit = m_strFinish == L"1" ? L"1" : L"0";

  if (m_strTypeLetter == L"A") {
    m_strDefN = get(L"DEF_A_FIN", L"DEF_N" + digit);
  } else if (m_strTypeLetter == L"C") {
    m_strDefN = get(L"DEF_C_FIN", L"DEF_N" + digit);
    m_strDefD = get(L"DEF_C_FIN", L"DEF_D" + digit);
  } else if (m_strTypeLetter == L"E" && m_nTypeNumber >= 3 && m_nTypeNumber <= 5) {
    m_strDefN = get(L"DEF_E_FIN", L"DEF_N" + digit);
  }

  // For E27 the W1, H, H2 and L1 values are also kept as its G, N, t1 and t2.
  bool is27 = m_strTypeLetter == L"E" && m_nTypeNumber == 27;
  m_strLWin = get(strSection, L"LWIN");
  m_strMirror = get(strSection, L"MIRROR");
  m_strScreen = get(strSection, L"SCREEN");
  m_strW = get(strSection, L"W");
  m_strW1 = get(strSection, L"W1");
  if (is27) m_str27G = m_strW1;
  m_strW2 = get(strSection, L"W2");
  m_strH = get(strSection, L"H");
  if (is27) m_str27N = m_strH;
  m_strH1 = get(strSection, L"H1");
  m_strH2 = get(strSection, L"H2");
  if (is27) m_str27T1 = m_strH2;
  m_strL = get(strSection, L"L");
  m_strL1 = get(strSection, L"L1");
  if (is27) m_str27T2 = m_strL1;
  m_strL2 = get(strSection, L"L2");

  // A non-empty default wins over the section's own N or D.
  m_strN = !m_strDefN.IsEmpty() ? m_strDefN : get(strSection, L"N");
  m_strD = !m_strDefD.IsEmpty() ? m_strDefD : get(strSection, L"D");

  m_strG = get(strSection, L"G");
  m_strC = get(strSection, L"C");
  m_strT1 = get(strSection, L"T1");
  m_strT2 = get(strSection, L"T2");
  m_strT3 = get(strSection, L"T3");
  m_strT4 = get(strSection, L"T4");
  m_strT5 = get(strSection, L"T5");

  m_strFitting = get(KELGUI_SECTION_LAYER, L"FITTING");
  m_strFrame1 = get(KELGUI_SECTION_LAYER, L"FRAME1");
  m_strFrame2 = get(KELGUI_SECTION_LAYER, L"FRAME2");
  m_strListDst = get(KELGUI_SECTION_LAYER, L"LIST_DST");
  return 1;
}

int CKelParamFile::WriteDat(CString strSection) {
  CString file = m_strDataDir + L"\\" + KELGUI_DAT_FILE;
  auto put = [&](LPCWSTR section, LPCWSTR key, const CString& value) {
    KelGuiWriteProfileString(section, key, value, file);
  };

  put(strSection, L"FINISH", m_strFinish);
  put(strSection, L"LWIN", m_strLWin);
  put(strSection, L"MIRROR", m_strMirror);
  put(strSection, L"SCREEN", m_strScreen);
  put(strSection, L"W", m_strW);
  put(strSection, L"W1", m_strW1);
  put(strSection, L"W2", m_strW2);
  put(strSection, L"H", m_strH);
  put(strSection, L"H1", m_strH1);
  put(strSection, L"H2", m_strH2);
  put(strSection, L"L", m_strL);
  put(strSection, L"L1", m_strL1);
  put(strSection, L"L2", m_strL2);

  // For E27, m_strN itself is overwritten by the N kept in m_str27N, and that value is what gets
  // written.
  if (m_strTypeLetter == L"E" && m_nTypeNumber == 27) m_strN = m_str27N;

  put(strSection, L"N", m_strN);
  put(strSection, L"D", m_strD);
  put(strSection, L"G", m_strG);
  put(strSection, L"C", m_strC);
  put(strSection, L"T1", m_strT1);
  put(strSection, L"T2", m_strT2);
  put(strSection, L"T3", m_strT3);
  put(strSection, L"T4", m_strT4);
  put(strSection, L"T5", m_strT5);

  put(KELGUI_SECTION_LAYER, L"FITTING", m_strFitting);
  put(KELGUI_SECTION_LAYER, L"FRAME1", m_strFrame1);
  put(KELGUI_SECTION_LAYER, L"FRAME2", m_strFrame2);
  put(KELGUI_SECTION_LAYER, L"LIST_DST", m_strListDst);
  return 1;
}
