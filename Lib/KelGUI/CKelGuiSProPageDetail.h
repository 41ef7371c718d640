// Detail page "詳細" of the sheet of types F, G and H. Types F and H keep
// some values per finish in the user's own DUZUZADER.DAT, which starts as a
// copy of the template folder's DUZUZADER.DEF.
#pragma once

#include "CKelGuiSBitmap.h"
#include "CKelGuiSBitmapStaic.h"
#include "afxwin.h"

class CKelGuiSProPageDetail : public CPropertyPage {
  DECLARE_DYNCREATE(CKelGuiSProPageDetail)

 public:
  CKelGuiSProPageDetail();
  ~CKelGuiSProPageDetail() override;

  CKelGuiSBitmap m_bmpType;
  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strN1;
  CString m_strN2;
  CString m_strG;
  CString m_strT1;
  CString m_strT2;
  CString m_strT3;
  CString m_strT4;
  CString m_strT5;
  CString m_strT6;
  CString m_strL1;
  CString m_strL2;
  CString m_strL3;
  CString m_strL4;
  CString m_strL5;
  CString m_strL6;
  CString m_strEntFilePath;
  CKelGuiSBitmapStaic m_stcPicture;
  CEdit m_editL6;
  CEdit m_editL5;
  CEdit m_editL4;
  CEdit m_editL3;
  CEdit m_editL2;
  CEdit m_editL1;
  CEdit m_editT6;
  CEdit m_editT5;
  CEdit m_editT4;
  CEdit m_editT3;
  CEdit m_editT2;
  CEdit m_editT1;
  CEdit m_editN1;
  CEdit m_editN2;
  CEdit m_editG;
  CStatic m_stcT5;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnSetActive() override;

  void OnEnUpdateL1();
  void OnEnUpdateL2();
  void OnEnUpdateL3();
  void OnEnUpdateL5();
  void OnEnUpdateT1();
  void OnEnUpdateT6();
  void OnEnChangeN1();
  void OnEnChangeN2();
  void OnEnChangeG();
  void OnEnChangeT1();
  void OnEnChangeT2();
  void OnEnChangeT3();
  void OnEnChangeT4();
  void OnEnChangeT5();
  void OnEnChangeT6();
  void OnEnChangeL1();
  void OnEnChangeL2();
  void OnEnChangeL3();
  void OnEnChangeL4();
  void OnEnChangeL5();
  void OnEnChangeL6();

  DECLARE_MESSAGE_MAP()

 private:
  // The user's DUZUZADER.DAT; building it creates the user's folder.
  CString UserDatPath(CString* pstrFolder = nullptr) const;
  // Loads one remembered value of the current finish.
  CString LoadRemembered(LPCWSTR pszSection, LPCWSTR pszStem, const CString& strPath) const;
  // Takes the edit's text (unless the value is "-1") and stores it for the
  // current finish when the page's letter keeps this dimension.
  void StoreRemembered(CEdit& edit, CString& strValue, LPCWSTR pszStem, bool bForF, bool bForH, const CString& strPath);
};
