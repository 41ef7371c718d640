// The fitting record's key table: formatting the fifty strings and reading
// one KEY=VALUE line back into its member.
#include "CKelARXDialogue.h"

#include <charconv>
#include <cmath>
#include <string>

#include "KelValueBound.h"
#include "wcrt.h"

namespace {

enum RecordKind { kText, kPoint, kReal, kInt, kPointWriteOnly };

struct RecordKey {
  const wchar_t* key;
  RecordKind kind;
  CString CKelARXDialogue::*text;
  double (CKelARXDialogue::*point)[3];
  double CKelARXDialogue::*real;
  int CKelARXDialogue::*number;
};

#define KEL_TEXT(k, m) \
  { k, kText, &CKelARXDialogue::m, nullptr, nullptr, nullptr }
#define KEL_POINT(k, m) \
  { k, kPoint, nullptr, &CKelARXDialogue::m, nullptr, nullptr }
#define KEL_REAL(k, m) \
  { k, kReal, nullptr, nullptr, &CKelARXDialogue::m, nullptr }
#define KEL_INT(k, m) \
  { k, kInt, nullptr, nullptr, nullptr, &CKelARXDialogue::m }

// Stored order; D1 and D2 follow PRMT5, PRMT6 to PRMN2 follow PRML6.
const RecordKey kRecordKeys[KEL_RECORD_STRING_COUNT] = {
    KEL_TEXT(L"DIALOGTYPE", m_strDialogType),
    KEL_TEXT(L"FINISH", m_strFinish),
    KEL_TEXT(L"LWIN", m_strLWin),
    KEL_TEXT(L"DIFFER", m_strDiffer),
    KEL_TEXT(L"MIRROR", m_strMirror),
    KEL_TEXT(L"SCREEN", m_strScreen),
    KEL_TEXT(L"W0", m_strW0),
    KEL_TEXT(L"W1", m_strW1),
    KEL_TEXT(L"W2", m_strW2),
    KEL_TEXT(L"H0", m_strH0),
    KEL_TEXT(L"H1", m_strH1),
    KEL_TEXT(L"H2", m_strH2),
    KEL_TEXT(L"L0", m_strL0),
    KEL_TEXT(L"L1", m_strL1),
    KEL_TEXT(L"L2", m_strL2),
    KEL_TEXT(L"27N", m_str27N),
    KEL_TEXT(L"27G", m_str27G),
    KEL_TEXT(L"27T1", m_str27T1),
    KEL_TEXT(L"27T2", m_str27T2),
    KEL_TEXT(L"PRMN", m_strPrmN),
    KEL_TEXT(L"PRMD", m_strPrmD),
    KEL_TEXT(L"PRMG", m_strPrmG),
    KEL_TEXT(L"PRMC", m_strPrmC),
    KEL_TEXT(L"PRMT1", m_strPrmT1),
    KEL_TEXT(L"PRMT2", m_strPrmT2),
    KEL_TEXT(L"PRMT3", m_strPrmT3),
    KEL_TEXT(L"PRMT4", m_strPrmT4),
    KEL_TEXT(L"PRMT5", m_strPrmT5),
    KEL_TEXT(L"D1", m_strD1),
    KEL_TEXT(L"D2", m_strD2),
    KEL_TEXT(L"PRML3", m_strPrmL3),
    KEL_TEXT(L"PRML4", m_strPrmL4),
    KEL_TEXT(L"PRML5", m_strPrmL5),
    KEL_TEXT(L"PRML6", m_strPrmL6),
    KEL_TEXT(L"PRMT6", m_strPrmT6),
    KEL_TEXT(L"PRMN1", m_strPrmN1),
    KEL_TEXT(L"PRMN2", m_strPrmN2),
    KEL_TEXT(L"FITTING", m_strFitting),
    KEL_TEXT(L"FRAME1", m_strFrame1),
    KEL_TEXT(L"FRAME2", m_strFrame2),
    KEL_TEXT(L"LIST_DST", m_strListDst),
    KEL_POINT(L"PREBASE", m_ptPreBase),
    KEL_REAL(L"PREMOVE", m_dPreMove),
    KEL_POINT(L"PREIND", m_ptPreInd),
    // The insertion point is written for the record's reader in the drawing, not read back.
    {L"PREINS", kPointWriteOnly, nullptr, &CKelARXDialogue::m_ptPreIns, nullptr, nullptr},
    KEL_INT(L"PRESIDE", m_nPreSide),
    KEL_REAL(L"PREOBJANG", m_dPreObjAng),
    KEL_INT(L"PREOPST", m_nPreOpSt),
    KEL_POINT(L"PREBREAKS", m_ptPreBreakS),
    KEL_POINT(L"PREBREAKE", m_ptPreBreakE),
};

#undef KEL_TEXT
#undef KEL_POINT
#undef KEL_REAL
#undef KEL_INT

// "x,y": each part sets its coordinate; a missing part leaves it; z becomes 0.
void ParsePlanPoint(const CString& strValue, double pt[3]) {
  int nStart = 0;
  for (int i = 0; i < 2; ++i) {
    if (nStart > strValue.GetLength()) break;
    int nComma = strValue.Find(L',', nStart);
    CString strPart = nComma < 0 ? strValue.Mid(nStart) : strValue.Mid(nStart, nComma - nStart);
    strPart.Trim(L' ');
    pt[i] = _wtof(strPart);
    if (nComma < 0) break;
    nStart = nComma + 1;
  }
  pt[2] = 0.0;
}

// The text (blanks at both ends dropped) as one number and nothing else.
bool ReadNumber(CString strText, double& dOut) {
  strText.Trim(L' ');
  const std::string text = strText.ToUtf8();
  const char* pEnd = text.data() + text.size();
  auto r = std::from_chars(text.data(), pEnd, dOut);
  return !text.empty() && r.ec == std::errc() && r.ptr == pEnd;
}

// A placement value beyond the bound would move the detail away.
bool ReadBounded(const CString& strText, double& dOut) { return ReadNumber(strText, dOut) && KelIsDrawableValue(dOut); }

bool ReadWhole(const CString& strText, int& nOut) {
  double d = 0.0;
  if (!ReadNumber(strText, d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
  nOut = static_cast<int>(d);
  return true;
}

// "x,y" with both parts bounded numbers; parts after the second are ignored
// as the reader ignores them.
bool ReadPlanPoint(const CString& strValue, double pt[2]) {
  const int nComma = strValue.Find(L',');
  if (nComma < 0) return false;
  int nEnd = strValue.Find(L',', nComma + 1);
  if (nEnd < 0) nEnd = strValue.GetLength();
  return ReadBounded(strValue.Left(nComma), pt[0]) && ReadBounded(strValue.Mid(nComma + 1, nEnd - nComma - 1), pt[1]);
}

}  // namespace

BOOL CKelARXDialogue::HasRecordItemCodes(const resbuf* pList) {
  for (const resbuf* rb = pList; rb; rb = rb->rbnext) {
    const int nWritten = rb == pList ? 1001 : 1000;
    if (rb->restype != nWritten) return FALSE;
  }
  return TRUE;
}

BOOL CKelARXDialogue::IsSoundPlacement(const CStringArray& arrStrings) {
  // The last line of a key counts, as when the lines are applied.
  bool bSeen[KEL_RECORD_STRING_COUNT] = {};
  CString strValues[KEL_RECORD_STRING_COUNT];
  for (INT_PTR i = 0; i < arrStrings.GetSize(); ++i) {
    const CString& strLine = arrStrings[i];
    const int nEq = strLine.Find(L'=');
    if (nEq < 0) continue;
    const CString strKey = strLine.Left(nEq);
    for (int k = 0; k < KEL_RECORD_STRING_COUNT; ++k) {
      if (strKey != kRecordKeys[k].key) continue;
      bSeen[k] = true;
      strValues[k] = strLine.Mid(nEq + 1);
      break;
    }
  }

  for (int k = 0; k < KEL_RECORD_STRING_COUNT; ++k) {
    const RecordKey& key = kRecordKeys[k];
    if (key.kind == kText || key.kind == kPointWriteOnly) continue;
    if (!bSeen[k]) return FALSE;
    double pt[2] = {0.0, 0.0};
    double d = 0.0;
    int n = 0;
    switch (key.kind) {
      case kPoint:
        if (!ReadPlanPoint(strValues[k], pt)) return FALSE;
        break;
      case kReal:
        if (!ReadBounded(strValues[k], d)) return FALSE;
        break;
      case kInt:
        if (!ReadWhole(strValues[k], n)) return FALSE;
        if (key.number == &CKelARXDialogue::m_nPreSide && n != 1 && n != -1) return FALSE;
        break;
      default:
        break;
    }
  }
  return TRUE;
}

void CKelARXDialogue::FormatRecordStrings(CStringArray& arrOut) const {
  for (const RecordKey& k : kRecordKeys) {
    CString str;
    switch (k.kind) {
      case kText:
        str.Format(L"%s=%s", k.key, this->*k.text);
        break;
      case kPoint:
      case kPointWriteOnly:
        str.Format(L"%s=%f,%f", k.key, (this->*k.point)[0], (this->*k.point)[1]);
        break;
      case kReal:
        str.Format(L"%s=%f", k.key, this->*k.real);
        break;
      case kInt:
        str.Format(L"%s=%d", k.key, this->*k.number);
        break;
    }
    arrOut.Add(str);
  }
}

BOOL CKelARXDialogue::IsRecordLine(const CString& strLine) {
  int nEq = strLine.Find(L'=');
  if (nEq < 0) return FALSE;
  CString strKey = strLine.Left(nEq);
  for (const RecordKey& k : kRecordKeys) {
    if (strKey == k.key) return TRUE;
  }
  return FALSE;
}

BOOL CKelARXDialogue::ApplyRecordLine(const CString& strLine) {
  int nEq = strLine.Find(L'=');
  if (nEq < 0) return FALSE;
  CString strKey = strLine.Left(nEq);
  CString strValue = strLine.Mid(nEq + 1);

  for (const RecordKey& k : kRecordKeys) {
    if (strKey != k.key) continue;
    switch (k.kind) {
      case kText:
        this->*k.text = strValue;
        break;
      case kPoint:
        ParsePlanPoint(strValue, this->*k.point);
        break;
      case kReal:
        this->*k.real = _wtof(strValue);
        break;
      case kInt:
        this->*k.number = _wtoi(strValue);
        break;
      case kPointWriteOnly:
        break;
    }
    return TRUE;
  }
  return FALSE;
}
