// Dialogs made from a registered template, and control binding. The base
// OnInitDialog puts the template's initial items into its combo boxes and
// binds the member controls (UpdateData(FALSE) -> DoDataExchange).
#pragma once

#include "CWnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Binds a member control to the dialog's control of this id (once; later
// calls leave it bound). A missing id is traced as an error.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Runs the dialog through the UI driver: IDOK, IDCANCEL, or -1 when it
  // cannot be created. With no driver installed it answers IDCANCEL.
  virtual INT_PTR DoModal();
  // Creates the window and its controls under a parent, then runs OnInitDialog.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // A click of the OK or Cancel button that the message map leaves alone
  // runs OnOK or OnCancel, as a dialog box does.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  UINT KelTemplateId() const { return m_nIDTemplate; }
  // The template's caption, or "" when the template does not exist.
  CString KelCaption() const;

 protected:
  // Creates the window and controls only (no OnInitDialog).
  BOOL KelCreateWindow(UINT nIDTemplate, CWnd* pParentWnd);
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
};
