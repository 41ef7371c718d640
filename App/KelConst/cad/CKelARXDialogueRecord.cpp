// The fitting record's key table: formatting the fifty strings and reading
// one KEY=VALUE line back into its member.
#include "CKelARXDialogue.h"

#include <charconv>
#include <cwchar>
#include <string>

#include "KelValueBound.h"

namespace {

// kDimension: a text member the sheets check and the engines draw from.
enum RecordKind { kText, kDimension, kPoint, kReal, kInt, kPointWriteOnly };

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
#define KEL_DIM(k, m) \
  { k, kDimension, &CKelARXDialogue::m, nullptr, nullptr, nullptr }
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
    KEL_DIM(L"W0", m_strW0),
    KEL_DIM(L"W1", m_strW1),
    KEL_DIM(L"W2", m_strW2),
    KEL_DIM(L"H0", m_strH0),
    KEL_DIM(L"H1", m_strH1),
    KEL_DIM(L"H2", m_strH2),
    KEL_DIM(L"L0", m_strL0),
    KEL_DIM(L"L1", m_strL1),
    KEL_DIM(L"L2", m_strL2),
    KEL_DIM(L"27N", m_str27N),
    KEL_DIM(L"27G", m_str27G),
    KEL_DIM(L"27T1", m_str27T1),
    KEL_DIM(L"27T2", m_str27T2),
    KEL_DIM(L"PRMN", m_strPrmN),
    KEL_DIM(L"PRMD", m_strPrmD),
    KEL_DIM(L"PRMG", m_strPrmG),
    KEL_DIM(L"PRMC", m_strPrmC),
    KEL_DIM(L"PRMT1", m_strPrmT1),
    KEL_DIM(L"PRMT2", m_strPrmT2),
    KEL_DIM(L"PRMT3", m_strPrmT3),
    KEL_DIM(L"PRMT4", m_strPrmT4),
    KEL_DIM(L"PRMT5", m_strPrmT5),
    KEL_DIM(L"D1", m_strD1),
    KEL_DIM(L"D2", m_strD2),
    KEL_DIM(L"PRML3", m_strPrmL3),
    KEL_DIM(L"PRML4", m_strPrmL4),
    KEL_DIM(L"PRML5", m_strPrmL5),
    KEL_DIM(L"PRML6", m_strPrmL6),
    KEL_DIM(L"PRMT6", m_strPrmT6),
    KEL_DIM(L"PRMN1", m_strPrmN1),
    KEL_DIM(L"PRMN2", m_strPrmN2),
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
#undef KEL_DIM
#undef KEL_POINT
#undef KEL_REAL
#undef KEL_INT

// The text (blanks at both ends dropped) as one number and nothing else; an
// int reads only as written, an optional minus and digits ("10e-1", "1.0"
// and "+1" are none).
template <typename T>
bool ReadExact(CString strText, T& out) {
  strText.Trim(L' ');
  const std::string text = strText.ToUtf8();
  const char* pEnd = text.data() + text.size();
  auto r = std::from_chars(text.data(), pEnd, out);
  return !text.empty() && r.ec == std::errc() && r.ptr == pEnd;
}

// A placement value beyond the bound would move the detail away.
bool ReadBounded(const CString& strText, double& dOut) { return ReadExact(strText, dOut) && KelIsDrawableValue(dOut); }

// "x,y" with both parts bounded numbers; parts after the second are ignored.
bool ReadPlanPoint(const CString& strValue, double pt[2]) {
  const int nComma = strValue.Find(L',');
  if (nComma < 0) return false;
  int nEnd = strValue.Find(L',', nComma + 1);
  if (nEnd < 0) nEnd = strValue.GetLength();
  return ReadBounded(strValue.Left(nComma), pt[0]) && ReadBounded(strValue.Mid(nComma + 1, nEnd - nComma - 1), pt[1]);
}

struct PlacementValue {
  double pt[2] = {0.0, 0.0};
  double d = 0.0;
  int n = 0;
};

// The one reading of a placement value, for the check of a record and for
// its member alike: what passes the check is what the detail is placed by.
// The side is 1 or -1 as written.
bool ReadPlacementValue(const RecordKey& key, const CString& strValue, PlacementValue& out) {
  switch (key.kind) {
    case kPoint:
      return ReadPlanPoint(strValue, out.pt);
    case kReal:
      return ReadBounded(strValue, out.d);
    case kInt:
      if (!ReadExact(strValue, out.n)) return false;
      return key.number != &CKelARXDialogue::m_nPreSide || out.n == 1 || out.n == -1;
    default:
      return false;
  }
}

// The value of the last line of each key (the one the reader keeps);
// bSeen tells which keys have a line.
void LastRecordValues(const CStringArray& arrStrings, CString strValues[], bool bSeen[]) {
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
}

int RecordKeyIndex(const wchar_t* pszKey) {
  for (int k = 0; k < KEL_RECORD_STRING_COUNT; ++k) {
    if (wcscmp(kRecordKeys[k].key, pszKey) == 0) return k;
  }
  return -1;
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
  bool bSeen[KEL_RECORD_STRING_COUNT] = {};
  CString strValues[KEL_RECORD_STRING_COUNT];
  LastRecordValues(arrStrings, strValues, bSeen);

  for (int k = 0; k < KEL_RECORD_STRING_COUNT; ++k) {
    const RecordKey& key = kRecordKeys[k];
    if (key.kind != kPoint && key.kind != kReal && key.kind != kInt) continue;
    PlacementValue value;
    if (!bSeen[k] || !ReadPlacementValue(key, strValues[k], value)) return FALSE;
  }
  return TRUE;
}

BOOL CKelARXDialogue::HasSoundDimensions(const CStringArray& arrStrings) {
  bool bSeen[KEL_RECORD_STRING_COUNT] = {};
  CString strValues[KEL_RECORD_STRING_COUNT];
  LastRecordValues(arrStrings, strValues, bSeen);

  // The value given on screen (W for A, C and E, H for the others) is taken
  // by the sheet unchecked, and not drawn from, unless SCREEN is "0".
  const CString& strType = strValues[RecordKeyIndex(L"DIALOGTYPE")];
  const bool bAce = !strType.IsEmpty() && wcschr(L"ACEace", strType.GetAt(0)) != nullptr;
  const int nScreenValue = RecordKeyIndex(bAce ? L"W0" : L"H0");
  const bool bScreenChecked = strValues[RecordKeyIndex(L"SCREEN")] == L"0";

  for (int k = 0; k < KEL_RECORD_STRING_COUNT; ++k) {
    if (kRecordKeys[k].kind != kDimension || (k == nScreenValue && !bScreenChecked)) continue;
    double dValue = 0.0;
    if (!strValues[k].IsEmpty() && !KelReadWholeNumber(strValues[k], strValues[k].GetLength(), dValue)) return FALSE;
  }
  return TRUE;
}

void CKelARXDialogue::FormatRecordStrings(CStringArray& arrOut) const {
  for (const RecordKey& k : kRecordKeys) {
    CString str;
    switch (k.kind) {
      case kText:
      case kDimension:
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
    PlacementValue value;
    switch (k.kind) {
      case kText:
      case kDimension:
        this->*k.text = strValue;
        return TRUE;
      case kPointWriteOnly:
        return TRUE;
      default:
        break;
    }
    if (!ReadPlacementValue(k, strValue, value)) return FALSE;
    if (k.kind == kPoint) {
      (this->*k.point)[0] = value.pt[0];
      (this->*k.point)[1] = value.pt[1];
      (this->*k.point)[2] = 0.0;
    } else if (k.kind == kReal) {
      this->*k.real = value.d;
    } else {
      this->*k.number = value.n;
    }
    return TRUE;
  }
  return FALSE;
}
