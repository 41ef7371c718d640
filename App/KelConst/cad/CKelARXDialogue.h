// Command-line prompts and printing, and the fitting record: the values a
// detail was drawn from, kept as fifty KEY=VALUE strings in the extended
// data of one of its entities.
#pragma once

#include "CKelARX.h"
#include "afx.h"
#include "dbhost.h"

// Results of ReadFittingRecord besides the host's.
const int RECORD_ERR_OBJECT_ID = -9000;
const int RECORD_ERR_OPEN = -9001;
const int RECORD_ERR_NO_DATA = -9002;

// Number of KEY=VALUE strings of a record.
const int KEL_RECORD_STRING_COUNT = 50;

class CKelARXDialogue : public CKelARX {
 public:
  CKelARXDialogue();
  virtual ~CKelARXDialogue();

  // Prints two line feeds and the text, taken literally; 5100.
  int Print(LPCWSTR pszText);
  int GetString(LPCWSTR pszPrompt, CString& strOut);
  // An empty prompt asks for a point with the default prompt; out changes only on 5100.
  int GetPoint(double ptOut[3], LPCWSTR pszPrompt);
  // The prompt shown is written to strPrompt.
  int GetPointFromBase(const double ptBase[3], CString& strPrompt, double ptOut[3]);
  int GetDist(const double ptBase[3], CString& strPrompt, double& dOut);
  int GetAngle(const double ptBase[3], CString& strPrompt, double& dOut);
  int GetOrient(const double ptBase[3], CString& strPrompt, double& dOut);
  // 5100 whatever the host answered.
  int GetCorner(const double ptBase[3], double ptOut[3]);

  // 1 when stored on the carrier entity, 0 after a printed message.
  int WriteFittingRecord();
  // Picks a detail (or takes the given entity) and fills the record values
  // back: 1, -5001, -5002 or one of RECORD_ERR_*. On any result but 1 the
  // record values are left as they were.
  int ReadFittingRecord(gds_const_namep entity = nullptr);

  // The fifty record strings in their stored order.
  void FormatRecordStrings(CStringArray& arrOut) const;
  // Sets the member of one KEY=VALUE line; FALSE when its key is no record
  // key, or when it is a placement value that does not read as
  // IsSoundPlacement reads it (the member is then left as it was).
  BOOL ApplyRecordLine(const CString& strLine);
  // TRUE when the line is KEY=VALUE with a record key.
  static BOOL IsRecordLine(const CString& strLine);
  // TRUE when the extended-data list has the codes the writer gives it: the
  // application item 1001 first, then strings 1000 only (an empty list too).
  static BOOL HasRecordItemCodes(const resbuf* pList);
  // TRUE when every placement value the reader takes is there and reads
  // right, each text whole: points as two numbers, reals as a number, all
  // finite and at most 1e9 in magnitude, PREOPST an int as written and
  // PRESIDE "1" or "-1". The values are read as ApplyRecordLine reads them.
  // The last line of a key counts.
  static BOOL IsSoundPlacement(const CStringArray& arrStrings);
  // TRUE when every dimension value (W0 to PRMN2) is empty or a whole number
  // as written ("12", "-9"; not "12-00" or "1e3"), read as the sheets and
  // the engines read it; the value given on screen (W0, or H0 for types F, G
  // and H) only while SCREEN is "0". The last line of a key counts.
  static BOOL HasSoundDimensions(const CStringArray& arrStrings);

  CString m_strDialogType;
  CString m_strFinish;
  CString m_strLWin;
  CString m_strDiffer;
  CString m_strMirror;
  CString m_strScreen;
  CString m_strW0, m_strW1, m_strW2;
  CString m_strH0, m_strH1, m_strH2;
  CString m_strL0, m_strL1, m_strL2;
  CString m_strD1, m_strD2;
  CString m_str27N, m_str27G, m_str27T1, m_str27T2;
  CString m_strPrmN, m_strPrmD, m_strPrmG, m_strPrmC;
  CString m_strPrmT1, m_strPrmT2, m_strPrmT3, m_strPrmT4, m_strPrmT5;
  CString m_strPrmL3, m_strPrmL4, m_strPrmL5, m_strPrmL6;
  CString m_strPrmT6;
  CString m_strPrmN1, m_strPrmN2;
  CString m_strFitting;
  CString m_strFrame1, m_strFrame2;
  CString m_strListDst;
  CString m_strAppName;
  double m_ptPreBase[3];
  double m_ptBoundsMin[3];
  double m_ptBoundsMax[3];
  double m_dPreMove;
  double m_ptPreInd[3];
  double m_ptPreIns[3];
  int m_nPreSide;
  double m_ptPick[3];
  double m_dPreObjAng;
  int m_nPreOpSt;
  double m_ptPreBreakS[3];
  double m_ptPreBreakE[3];
};
