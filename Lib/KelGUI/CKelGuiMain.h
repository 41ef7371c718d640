// The entry object of the dialog library and its exported factory.
#pragma once

#include "CKelGuiMainBase.h"

class CKelGuiMain : public CKelGuiMainBase {
 public:
  CKelGuiMain();
  ~CKelGuiMain() override;

  int kelGuiMain(CString strType) override;
  int kelGuiMain1(CString strType, bool bShow) override;
  int kelGuiSMain(CString strType) override;
  int kelGuiSMain1(CString strType, bool bShow) override;
  int SetLayerInfo(CString strLayers) override;
  // Answers 0, and leaves strDir empty, while no template folder is set.
  int kelGetCurDir(CString& strDir) override;
  int kelGnrlNumChkInclude(CString strValue) override;
  int kelDtlNumChkInclude(CString strValue) override;

 protected:
  CString kelGetTitle(CString strType);
  CString& kelGetEntFilePath();
  void kelSetEntFilePath(CString strEntFilePath);

 private:
  CString m_strEntFilePath;
};

// The plug-in looks this up by name; null when the object cannot be allocated.
extern "C" CKelGuiMain* CreateCKelGuiMain();
