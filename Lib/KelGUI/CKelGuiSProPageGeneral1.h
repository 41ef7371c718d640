// General page "一般" of the sheet of types F, G and H.
#pragma once

#include "CKelGuiSBitmap.h"
#include "CKelGuiSBitmapStaic.h"
#include "afxwin.h"

// Keeps every value as a public string: it must be set before the page's window is created, since
// OnInitDialog shows it, and is read after OnOK, which replaces it.
class CKelGuiSProPageGeneral1 : public CPropertyPage {
  DECLARE_DYNCREATE(CKelGuiSProPageGeneral1)

 public:
  CKelGuiSProPageGeneral1();
  ~CKelGuiSProPageGeneral1() override;

  // Loaded in OnInitDialog by KelShowTypePicture together with m_stcPicture.
  CKelGuiSBitmap m_bmpType;
  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  // The text read back by KelTakeFinish; the chosen index itself lives in g_nCurSFinish.
  CString m_strFinish;
  CString m_strLWin;
  // With m_strScreen, holds KelCheckText of its checkbox after OK.
  CString m_strMirror;
  CString m_strScreen;
  CString m_strH;
  CString m_strH1;
  CString m_strD;
  CString m_strD1;
  CString m_strD2;
  CString m_strW1;
  CString m_strW2;
  CString m_strL;
  CString m_strEntFilePath;
  CKelGuiSBitmapStaic m_stcPicture;
  CComboBox m_cmbLWin;
  CButton m_chkMirror;
  CButton m_chkScreen;
  CComboBox m_cmbFinish;
  CEdit m_editH;
  CEdit m_editH1;
  CEdit m_editD;
  CEdit m_editD1;
  CEdit m_editD2;
  CEdit m_editW1;
  CEdit m_editW2;
  CEdit m_editL;

  // 1 for the types whose 連窓 list offers 1 to 10.
  int IsCoupledWindowType();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnKillActive() override;

  void OnCbnEditchangeFinish();
  void OnCbnSelchangeFinish();
  void OnBnClickedScreen();
  void OnEnChangeH();
  void OnEnChangeH1();
  void OnEnChangeD();
  void OnEnChangeD1();
  void OnEnChangeD2();
  void OnEnChangeW1();
  void OnEnChangeW2();
  void OnEnChangeL();

  DECLARE_MESSAGE_MAP()
};
