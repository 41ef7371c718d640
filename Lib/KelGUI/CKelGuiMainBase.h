// The dialog library's outside face as the plug-in sees it. Both deliverables
// are built from this one declaration, so the order of the virtual operations
// and of the data members is binding: change neither.
#pragma once

#include "KelGuiResult.h"
#include "afx.h"

class CKelGuiMainBase : public CObject {
 public:
  CKelGuiMainBase();
  ~CKelGuiMainBase() override;

  virtual int kelGuiMain(CString strType) = 0;
  virtual int kelGuiMain1(CString strType, bool bShow) = 0;
  virtual int kelGuiSMain(CString strType) = 0;
  virtual int kelGuiSMain1(CString strType, bool bShow) = 0;
  virtual int SetLayerInfo(CString strLayers) = 0;
  virtual int kelGetCurDir(CString& strDir) = 0;
  virtual int kelGnrlNumChkInclude(CString strValue) = 0;
  virtual int kelDtlNumChkInclude(CString strValue) = 0;

  // Filled by an accepted dialog operation; a member the operation does not
  // fill keeps its value. Dimensions are decimal text, "-1" fixed by the type,
  // "-9" not used by it.
  int m_nType = FTYPE_NONE;
  int m_nNumber = 0;
  int m_nFinish = 0;
  int m_nLWin = 0;
  int m_nDiffer = 0;
  int m_nMirror = 0;
  int m_nScreen = 0;
  CString m_strW;
  CString m_strW1;
  CString m_strW2;
  CString m_strH;
  CString m_strH1;
  CString m_strH2;
  CString m_strL;
  CString m_strL1;
  CString m_strL2;
  CString m_strD1;
  CString m_strD2;
  CString m_str27N;
  CString m_str27G;
  CString m_str27T1;
  CString m_str27T2;
  CString m_strN;
  CString m_strD;
  CString m_strG;
  CString m_strC;
  CString m_strT1;
  CString m_strT2;
  CString m_strT3;
  CString m_strT4;
  CString m_strT5;
  CString m_strL3;
  CString m_strL4;
  CString m_strL5;
  CString m_strL6;
  CString m_strT6;
  CString m_strN1;
  CString m_strN2;
  CString m_strFitting;
  CString m_strFrame1;
  CString m_strFrame2;
  CString m_strListDst;
  // Candidates of the layer page, set by SetLayerInfo.
  CString m_strLayerInfo;
  CString m_strFittingLayerInfo;
  CString m_strFrame1LayerInfo;
  CString m_strFrame2LayerInfo;
  // Written by the plug-in: the template folder and the data folder.
  CString m_strCurDir;
  CString m_strDataDir;
};
