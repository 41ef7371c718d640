// Small templates and pages that record what the framework calls.
#pragma once

#include <ostream>
#include <vector>

#include "afxwin.h"

// Readable CStrings in test failures.
inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }

// Registers test templates 9100 (edits, combos, check box), 9101 (list
// boxes and buttons) and 9102 (a second plain page).
void RegisterTestTemplates();

class TestPage : public CPropertyPage {
 public:
  explicit TestPage(UINT id) : CPropertyPage(id) {}
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // Handlers record "<event> <text of the control>" in calls.
  void OnChangeA();
  void OnUpdateA();
  void OnSelFinish();
  void OnEditFinish();
  void OnClickedCheck();
  void OnClickedAdd();

  std::vector<CString> calls;
  bool refuseKill = false;
  bool setTextOnInit = false;
  bool boxOnChange = false;
  CEdit m_editA;
  CComboBox m_cmbFinish;
  CButton m_chk;

  DECLARE_MESSAGE_MAP()
};
