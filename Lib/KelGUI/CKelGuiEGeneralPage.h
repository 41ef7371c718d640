// What the general page of types E and its unshown twin of the F/G/H sheet
// share: the same controls (the twin's ids are 1000 higher), the same value
// rules and the relabelling of number 27. Each page adds its picture and
// its own message map.
#pragma once

#include "afxwin.h"

class CKelGuiEGeneralPage : public CPropertyPage {
 public:
  ~CKelGuiEGeneralPage() override;

  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strFinish;
  CString m_strLWin;  // carried, not shown
  CString m_strDiffer;
  CString m_strMirror;
  CString m_strScreen;
  CString m_strW;
  CString m_strW1;
  CString m_strW2;  // carried, not shown
  CString m_strH;
  CString m_strH1;
  CString m_strH2;
  CString m_strL;  // carried, not shown
  CString m_strL1;
  CString m_strL2;
  CString m_strEntFilePath;
  CEdit m_editW1;
  CEdit m_editW;
  CEdit m_editL2;
  CEdit m_editL1;
  CEdit m_editH2;
  CEdit m_editH1;
  CEdit m_editH;
  CComboBox m_cmbFinish;
  CButton m_chkScreen;
  CButton m_chkMirror;
  CButton m_chkDiffer;
  CStatic m_stcW1;
  CStatic m_stcH;
  CStatic m_stcH1;
  CStatic m_stcH2;
  CStatic m_stcL1;
  CStatic m_stcL2;

 protected:
  // nIdOffset is added to every control id of the E page; nCurFinish is the
  // sheet's current finish that the 躯体図 box publishes.
  CKelGuiEGeneralPage(UINT nIDTemplate, int nIdOffset, int& nCurFinish);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  virtual void ShowTypePicture() = 0;
  // Where OK copies W1, H, H2 and L1 for type E27 (G, N, t1, t2); null for none.
  virtual CString* E27Twin(int nIndex);

  void OnCbnSelchangeFinish();
  void OnBnClickedScreen();
  void OnEnChangeW();
  void OnEnChangeW1();
  void OnEnChangeH();
  void OnEnChangeH1();
  void OnEnChangeH2();
  void OnEnChangeL1();
  void OnEnChangeL2();

 private:
  int m_nIdOffset;
  int& m_nCurFinish;
};
