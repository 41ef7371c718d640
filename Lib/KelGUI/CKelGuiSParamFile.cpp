/*
 * Loads and stores one F/G/H parameter section through KelGuiGetProfileString and
 * KelGuiWriteProfileString. ReadDat and ReadMod both go through Read, which needs a FINISH value
 * first, then loads the finish-dependent remembered values for F or H, then each key of the
 * section and the four layer keys; WriteDat writes the section keys and layer keys back to the
 * .dat file.
 */
#include "CKelGuiSParamFile.h"

#include "KelGuiFiles.h"
#include "KelGuiProfile.h"

// The path is m_strDataDir plus a backslash and the file name, so SetDataDir must come first.
int CKelGuiSParamFile::ReadDat(CString strSection) { return Read(m_strDataDir + L"\\" + KELGUI_DAT_FILE, strSection); }

int CKelGuiSParamFile::ReadMod(CString strSection) {
  (void)strSection;
  return Read(m_strDataDir + L"\\" + KELGUI_MOD_FILE, L"MODS");
}

int CKelGuiSParamFile::Read(const CString& strFile, const CString& strSection) {
  auto get = [&](LPCWSTR section, LPCWSTR key) { return KelGuiGetProfileString(section, key, strFile); };

  CString finish = get(strSection, L"FINISH");
  if (finish.IsEmpty()) return 0;

  m_strFinish = finish;
  // Remembered values are cleared first so a G type, or any letter other than F and H, falls back
  // to the section's own keys.
  m_strDefL1.Empty();
  m_strDefL2.Empty();
  m_strDefL3.Empty();
  m_strDefL5.Empty();
  m_strDefT1.Empty();
  m_strDefT6.Empty();
  // FINISH "1" selects the _1 keys; any other text, "0" or "2" alike, selects _0.
  CString digit = m_strFinish == L"1" ? L"1" : L"0";

  if (m_strTypeLetter == L"F") {
    m_strDefL1 = get(L"DEF_F_FIN", L"DEF_L1_" + digit);
    m_strDefL3 = get(L"DEF_F_FIN", L"DEF_L3_" + digit);
    m_strDefT6 = get(L"DEF_F_FIN", L"DEF_T6_" + digit);
  } else if (m_strTypeLetter == L"H") {
    m_strDefL1 = get(L"DEF_H_FIN", L"DEF_L1_" + digit);
    m_strDefL2 = get(L"DEF_H_FIN", L"DEF_L2_" + digit);
    m_strDefL5 = get(L"DEF_H_FIN", L"DEF_L5_" + digit);
    m_strDefT1 = get(L"DEF_H_FIN", L"DEF_T1_" + digit);
    m_strDefT6 = get(L"DEF_H_FIN", L"DEF_T6_" + digit);
  }

  // A remembered value wins over the section's (whose key is then not read).
  auto remembered = [&](const CString& def, LPCWSTR key) { return !def.IsEmpty() ? def : get(strSection, key); };
  m_strLWin = get(strSection, L"LWIN");
  m_strMirror = get(strSection, L"MIRROR");
  m_strScreen = get(strSection, L"SCREEN");
  m_strH = get(strSection, L"H");
  m_strH1 = get(strSection, L"H1");
  m_strD = get(strSection, L"D");
  m_strD1 = get(strSection, L"D1");
  m_strD2 = get(strSection, L"D2");
  m_strW1 = get(strSection, L"W1");
  m_strW2 = get(strSection, L"W2");
  m_strL = get(strSection, L"L");
  // For example an F type with finish 1 and DEF_L1_1=120 in DEF_F_FIN gets an L1 of 120 whatever
  // the section's L1 holds.
  m_strL1 = remembered(m_strDefL1, L"L1");
  m_strL2 = remembered(m_strDefL2, L"L2");
  m_strL3 = remembered(m_strDefL3, L"L3");
  m_strL4 = get(strSection, L"L4");
  m_strL5 = remembered(m_strDefL5, L"L5");
  m_strL6 = get(strSection, L"L6");
  m_strT1 = remembered(m_strDefT1, L"T1");
  m_strT2 = get(strSection, L"T2");
  m_strT3 = get(strSection, L"T3");
  m_strT4 = get(strSection, L"T4");
  m_strT5 = get(strSection, L"T5");
  m_strT6 = remembered(m_strDefT6, L"T6");
  m_strG = get(strSection, L"G");
  m_strN1 = get(strSection, L"N1");
  m_strN2 = get(strSection, L"N2");

  // Layer keys come from KELGUI_SECTION_LAYER of the same file, so every section shares one set.
  m_strFitting = get(KELGUI_SECTION_LAYER, L"FITTING");
  m_strFrame1 = get(KELGUI_SECTION_LAYER, L"FRAME1");
  m_strFrame2 = get(KELGUI_SECTION_LAYER, L"FRAME2");
  m_strListDst = get(KELGUI_SECTION_LAYER, L"LIST_DST");
  return 1;
}

// Writes to the .dat file only; the Def values, m_strDiffer and the type fields are not written.
int CKelGuiSParamFile::WriteDat(CString strSection) {
  CString file = m_strDataDir + L"\\" + KELGUI_DAT_FILE;
  auto put = [&](LPCWSTR section, LPCWSTR key, const CString& value) {
    KelGuiWriteProfileString(section, key, value, file);
  };

  const struct {
    LPCWSTR key;
    const CString* value;
  } keys[] = {{L"FINISH", &m_strFinish}, {L"LWIN", &m_strLWin}, {L"MIRROR", &m_strMirror},
              {L"SCREEN", &m_strScreen}, {L"H", &m_strH},       {L"H1", &m_strH1},
              {L"D", &m_strD},           {L"D1", &m_strD1},     {L"D2", &m_strD2},
              {L"W1", &m_strW1},         {L"W2", &m_strW2},     {L"L", &m_strL},
              {L"L1", &m_strL1},         {L"L2", &m_strL2},     {L"L3", &m_strL3},
              {L"L4", &m_strL4},         {L"L5", &m_strL5},     {L"L6", &m_strL6},
              {L"T1", &m_strT1},         {L"T2", &m_strT2},     {L"T3", &m_strT3},
              {L"T4", &m_strT4},         {L"T5", &m_strT5},     {L"T6", &m_strT6},
              {L"N1", &m_strN1},         {L"N2", &m_strN2},     {L"G", &m_strG}};
  for (const auto& k : keys) put(strSection, k.key, *k.value);

  // The layer section is written after the section keys, and a later Read of any section sees
  // these layer values.
  put(KELGUI_SECTION_LAYER, L"FITTING", m_strFitting);
  put(KELGUI_SECTION_LAYER, L"FRAME1", m_strFrame1);
  put(KELGUI_SECTION_LAYER, L"FRAME2", m_strFrame2);
  put(KELGUI_SECTION_LAYER, L"LIST_DST", m_strListDst);
  return 1;
}
