// The second general page of the F/G/H sheet: the E general page on the ids
// 2010 to 2034 with the F/G/H pictures and finish. The sheet builds it but
// never adds it, and no template 2003 exists.
#pragma once

#include "CKelGuiEGeneralPage.h"
#include "CKelGuiSBitmap.h"
#include "CKelGuiSBitmapStaic.h"

class CKelGuiSProPageGeneral2 : public CKelGuiEGeneralPage {
  DECLARE_DYNCREATE(CKelGuiSProPageGeneral2)

 public:
  CKelGuiSProPageGeneral2();
  ~CKelGuiSProPageGeneral2() override;

  CKelGuiSBitmap m_bmpType;
  CKelGuiSBitmapStaic m_stcPicture;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void ShowTypePicture() override;

  DECLARE_MESSAGE_MAP()
};
