// Turns a template file into the fitting of an F/G/H detail: finds the file
// for the type and side, loads it, passes the dimensions, recomputes it and
// draws the result into the temporary group "KEL_CS_FIT".
#pragma once

#include "CKelARXGroup.h"
#include "CKelARXIF.h"
#include "CKelCSDrawFigure.h"
#include "KelDrawRecords.h"
#include "KelManager.h"
#include "afx.h"

class CKelCSDrawFit : public CKelCSCommon {
 public:
  CKelCSDrawFit();
  ~CKelCSDrawFit() override;
  CKelCSDrawFit(const CKelCSDrawFit&) = delete;
  CKelCSDrawFit& operator=(const CKelCSDrawFit&) = delete;

  // 1 when the template file exists; 0 after a message box with its path.
  int PrmFileName();
  // Reads the template of m_strPath before anything is drawn: 1, or 0 after
  // the message of a template that cannot be read or holds nothing to draw.
  // Needs the facade.
  int LoadTemplate();
  CString PrmPath();
  void BuildParameterList(const ParameterEntry* pTable);
  // Draws the template read by LoadTemplate (read here when it was not).
  bool DrawFit(CKelARXGroup& group);
  void SetBasePoint(const double pt[3]);
  void SetFacade(CKelARXIF* pFacade) { m_pFacade = pFacade; }

  wchar_t m_chType;
  int m_nLWin;
  int m_nNumber;
  double m_dWT;
  int m_nParams;
  int m_nMirror;
  int m_nSideFlag;
  CStringArray m_arrLayers;
  CKelCSDrawLine m_line;
  CKelCSDrawArch m_arch;
  CString m_strPath;
  CStringArray m_arrParamList;
  KelManager* m_pManager;
  double m_ptBase[3];
  CKelARXIF* m_pFacade;

 private:
  // Shows and prints the message and takes one step back.
  void Fail(LPCWSTR pszMessage);
};
