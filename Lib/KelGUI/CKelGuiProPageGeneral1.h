// General page "一般" of the sheet of types A and C.
#pragma once

#include "CKelGUIBitmapStaic.h"
#include "KelGUIBitmap.h"
#include "afxwin.h"

class CKelGuiProPageGeneral1 : public CPropertyPage {
  DECLARE_DYNCREATE(CKelGuiProPageGeneral1)

 public:
  CKelGuiProPageGeneral1();
  ~CKelGuiProPageGeneral1() override;

  KelGUIBitmap m_bmpType;
  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strFinish;
  CString m_strLWin;
  CString m_strDiffer;
  CString m_strMirror;
  CString m_strScreen;
  CString m_strW;
  CString m_strW1;
  CString m_strW2;
  CString m_strH;
  CString m_strH1;  // carried for the sheet, not shown
  CString m_strH2;  // carried, not shown
  CString m_strL;
  CString m_strL1;
  CString m_strL2;  // carried, not shown
  CString m_strEntFilePath;
  CKelGUIBitmapStaic m_stcPicture;
  CEdit m_editW;
  CComboBox m_cmbLWin;
  CButton m_chkDiffer;
  CButton m_chkMirror;
  CButton m_chkScreen;
  CComboBox m_cmbFinish;
  CEdit m_editH;
  CEdit m_editL;
  CEdit m_editL1;
  CEdit m_editW1;
  CEdit m_editW2;

  // 1 for the types whose 連窓 list offers 1 to 10.
  int IsCoupledWindowType();
  // 1 for the types whose 左右反転 box is offered.
  int IsMirrorType();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnKillActive() override;

  void OnCbnEditchangeFinish();
  void OnCbnSelchangeFinish();
  void OnBnClickedScreen();
  void OnEnUpdateW();
  void OnEnChangeW();
  void OnEnChangeW1();
  void OnEnChangeW2();
  void OnEnChangeH();
  void OnEnChangeL();
  void OnEnChangeL1();

  DECLARE_MESSAGE_MAP()
};
