// A page of a property sheet, made from its template; the template's caption
// is the tab text. Created when the sheet first shows it (OnInitDialog, then
// OnSetActive); the sheet asks OnKillActive when leaving it and OnOK (through
// OnApply) of every created page when closed with OK.
#pragma once

#include "CDialog.h"

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));

  PROPSHEETPAGE m_psp;

  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();  // UpdateData(TRUE)
  virtual BOOL OnApply();       // OnOK()
  void OnOK() override;
  void OnCancel() override;
};
