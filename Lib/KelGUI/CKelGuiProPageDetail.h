// Detail page "詳細" of the sheet of types A, C and E (not E27). It keeps N
// (for C also D) per finish in DUZUZADER.DAT of the data folder, written as
// the user types and shown whenever the page becomes active.
#pragma once

#include "CKelGUIBitmapStaic.h"
#include "KelGUIBitmap.h"
#include "afxwin.h"

class CKelGuiProPageDetail : public CPropertyPage {
  DECLARE_DYNCREATE(CKelGuiProPageDetail)

 public:
  CKelGuiProPageDetail();
  ~CKelGuiProPageDetail() override;

  KelGUIBitmap m_bmpType;
  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strN;
  CString m_strD;
  CString m_strG;
  CString m_strC;
  CString m_strT1;
  CString m_strT2;
  CString m_strT3;
  CString m_strT4;
  CString m_strT5;
  CString m_strDataDir;
  CKelGUIBitmapStaic m_stcPicture;
  CEdit m_editT5;
  CEdit m_editT4;
  CEdit m_editT3;
  CEdit m_editT2;
  CEdit m_editT1;
  CEdit m_editN;
  CEdit m_editG;
  CEdit m_editD;
  CEdit m_editC;
  CStatic m_stcT5;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnSetActive() override;

  void OnEnUpdateN();
  void OnEnUpdateD();
  void OnEnChangeN();
  void OnEnChangeG();
  void OnEnChangeD();
  void OnEnChangeC();
  void OnEnChangeT1();
  void OnEnChangeT2();
  void OnEnChangeT3();
  void OnEnChangeT4();
  void OnEnChangeT5();

  DECLARE_MESSAGE_MAP()

 private:
  // E3, E4 and E5: G shown locked, t4 fixed, N remembered.
  bool IsE3ToE5() const;
  CString DatPath() const;
  // The remembered-value section of the page's type, or null when it has none.
  const wchar_t* FinishSection() const;
};
