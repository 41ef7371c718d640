// A developer's modeless dialog whose check boxes pick wrapper operations to
// try against the open drawing; OK runs the checked ones in a fixed order.
// Bound to no command: a developer creates it from a debugger or a test.
#pragma once

#include "afxwin.h"

class CKelARXConst;

class CKelDlgCommand : public CDialog {
 public:
  explicit CKelDlgCommand(CWnd* pParent = nullptr);
  ~CKelDlgCommand() override;

  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  // Runs every waiting window message through the dialog; TRUE once after
  // the dialog was closed by OK or Close.
  BOOL PumpMessages();

  CEdit m_editText;
  CEdit m_editObject;
  CEdit m_editLayer;
  CEdit m_editArc;
  CEdit m_editScanf;
  CEdit m_editPrintf;
  CEdit m_editLine;
  CButton m_checkLine;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnScanfClicked();
  afx_msg void OnPrintfClicked();
  afx_msg void OnLineClicked();
  afx_msg void OnLayerClicked();
  afx_msg void OnTextClicked();
  afx_msg void OnInstructionsClicked();

  DECLARE_MESSAGE_MAP()

 private:
  bool IsChecked(int nID) const;
  CString TextOf(int nID) const;
  void EnableFor(int nCheckID, CWnd& edit);
  // Ends the dialog once, before the first test that prompts in the drawing.
  void EndBeforePrompt();

  void TestScanf();
  void TestPrintf(CKelARXConst& arx);
  void TestInstructions();
  void TestTwoPoint();
  void TestGetDist();
  void TestGetAngle(bool bOrient);
  void TestLine(CKelARXConst& arx);
  void TestArc(CKelARXConst& arx);
  void TestLayer(CKelARXConst& arx);
  void TestObject(CKelARXConst& arx);
  // A marked line from a prompted point to (300, 100); false when cancelled.
  bool PromptedLine(CKelARXConst& arx, double pt[3]);
  void TestMove(CKelARXConst& arx);
  void TestRotate(CKelARXConst& arx);
  void TestSelect(CKelARXConst& arx);
  void TestText(CKelARXConst& arx);
  void TestGroup(CKelARXConst& arx);
  void TestBlock();

  BOOL m_bDone = FALSE;
  bool m_bEnded = false;
};
