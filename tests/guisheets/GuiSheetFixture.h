// A data folder, a template folder below the common application-data folder
// and a user folder on a temporary folder, with small DUZUZADER files, for
// driving the dialog library's sheets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CKelGuiMain.h"
#include "KelDialogText.h"
#include "KelTempDir.h"
#include "KelTestUiDriver.h"
#include "afxwin.h"
#include "windows.h"

// The entry object with its protected parts reachable.
class TestGuiMain : public CKelGuiMain {
 public:
  using CKelGuiMain::kelGetEntFilePath;
  using CKelGuiMain::kelGetTitle;
  using CKelGuiMain::kelSetEntFilePath;
};

// Every action of the driver was done and every check held.
inline void ExpectNoErrors(const KelTestUiDriver& ui) {
  for (const CString& e : ui.ErrorLines()) ADD_FAILURE() << e.ToUtf8();
}

// A step that checks the text rendering of the open page holds a line part,
// such as the picture a control shows ("#1026 picture A11").
inline KelTestUiDriver::Step ExpectRendered(const CString& strPart) {
  return [strPart](CWnd& dialog) {
    const CString strPage = KelRenderDialog(dialog);
    EXPECT_GE(strPage.Find(strPart), 0) << strPart.ToUtf8() << " not in\n" << strPage.ToUtf8();
  };
}

class GuiSheetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The shared data file and the user's own remembered-value file.
  std::string DatPath() const { return m_tmp / "data/DUZUZADER.DAT"; }
  std::string ModPath() const { return m_tmp / "data/DUZUZADER.MOD"; }
  std::string UserDatPath() const { return m_tmp / "user/Kelvra/templates/DUZUZADER.DAT"; }
  std::string TemplateDir() const { return m_tmp / "common/Kelvra/templates"; }

  // One ini value; "" when missing.
  static CString Ini(const std::string& path, LPCWSTR section, LPCWSTR key);
  static void SetIni(const std::string& path, LPCWSTR section, LPCWSTR key, LPCWSTR value);
  static std::string Bytes(const std::string& path) { return KelTempDir::ReadBytes(path); }

  // A fresh entry object as the plug-in prepares it.
  void Prepare(CKelGuiMain& main) const;

  // The entry object of the test, made once the folders are set.
  TestGuiMain& Main() { return *m_pMain; }

  KelTempDir m_tmp;
  std::unique_ptr<TestGuiMain> m_pMain;
};
