// General page "一般" of the sheet of types E. For E27 four of its edits
// carry that type's G, N, t1 and t2.
#pragma once

#include "CKelGUIBitmapStaic.h"
#include "CKelGuiEGeneralPage.h"
#include "KelGUIBitmap.h"

class CKelGuiProPageGeneral2 : public CKelGuiEGeneralPage {
  DECLARE_DYNCREATE(CKelGuiProPageGeneral2)

 public:
  CKelGuiProPageGeneral2();
  ~CKelGuiProPageGeneral2() override;

  KelGUIBitmap m_bmpType;
  // After OK, for every E type, copies of W1, H, H2 and L1.
  CString m_str27N;
  CString m_str27G;
  CString m_str27T1;
  CString m_str27T2;
  CKelGUIBitmapStaic m_stcPicture;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void ShowTypePicture() override;
  CString* E27Twin(int nIndex) override;

  DECLARE_MESSAGE_MAP()
};
