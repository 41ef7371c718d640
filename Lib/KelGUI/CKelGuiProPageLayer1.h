// Layer page "レイヤー設定" of both sheets: the fitting layer, the two frame
// layers and the wall layers (LIST_DST, names joined by ",").
#pragma once

#include "afxwin.h"

class CKelGuiProPageLayer1 : public CPropertyPage {
  DECLARE_DYNCREATE(CKelGuiProPageLayer1)

 public:
  CKelGuiProPageLayer1();
  ~CKelGuiProPageLayer1() override;

  CString m_strTypeLetter;
  int m_nTypeNumber = 0;
  CString m_strFitting;
  CString m_strFrame1;
  CString m_strFrame2;
  CString m_strListDst;
  CString m_strLayerInfo;
  CString m_strFittingLayerInfo;
  CString m_strFrame1LayerInfo;
  CString m_strFrame2LayerInfo;
  CString m_strEntFilePath;
  CListBox m_lstSelect;
  CListBox m_lstTarget;
  CComboBox m_cmbFrame2;
  CComboBox m_cmbFrame1;
  CComboBox m_cmbFitting;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnBnClickedAdd();
  void OnBnClickedDelete();

  DECLARE_MESSAGE_MAP()

 private:
  void RebuildListDst();
};
