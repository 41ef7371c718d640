// The owner-drawn picture control of the pages: shows the picture it owns
// stretched over its client area (the picture's last column and row left
// out), or the button face colour without one.
#pragma once

#include "afxwin.h"

class CKelGUIBitmapStaic : public CStatic {
 public:
  CKelGUIBitmapStaic();
  ~CKelGUIBitmapStaic() override;

  // Takes ownership of the handle; the previous one is deleted.
  BOOL SetBitmap(HBITMAP hBitmap);
  // Loads a resource by id or name; on failure the picture stays and 0 is answered.
  BOOL SetBitmap(UINT nResId);
  BOOL SetBitmap(LPCWSTR lpszResName);
  BOOL ReloadBitmap();

  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSysColorChange();

  HBITMAP m_hBitmap = nullptr;
  BITMAP m_bmInfo{};
  int m_nResId = -1;
  CString m_strResName;

 protected:
  BOOL LoadAndReplace(LPCWSTR lpszResource);

  DECLARE_MESSAGE_MAP()
};
