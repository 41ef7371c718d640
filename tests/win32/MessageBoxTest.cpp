/*
 * Checks that MessageBoxW always writes 'caption: text' to the output sink and asks the installed
 * UI driver, if there is one, for the answer. Without a driver the answer is IDOK, and a null
 * caption becomes 'Error'. The test swaps in its own sink and then restores the host's sink, which
 * later tests share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorRecorder.h"
#include "KelMessageBox.h"

namespace {

class AnsweringDriver : public KelUiDriver {
 public:
  // Records each question as text|caption|type and always answers No. For example, 36 is MB_YESNO
  // (4) plus MB_ICONQUESTION (32).
  int MessageBox(const CString& text, const CString& caption, UINT type) override {
    asked.push_back(text.ToUtf8() + "|" + caption.ToUtf8() + "|" + std::to_string(type));
    return IDNO;
  }
  INT_PTR RunModal(CWnd&) override { return IDCANCEL; }
  std::vector<std::string> asked;
};

TEST(MessageBox, GoesToTheDriverAndTheOutputLine) {
  std::vector<std::string> lines;
  auto host = KelSetMessageBoxSink([&lines](const CString& text, const CString& caption) {
    lines.push_back(caption.ToUtf8() + ": " + text.ToUtf8());
  });
  // No driver: recorded and answered OK.
  EXPECT_EQ(MessageBoxW(nullptr, L"DLL Read Error 1", L"KelGUI", MB_OK), IDOK);
  AnsweringDriver driver;
  {
    KelUiDriverScope installed(&driver);
    EXPECT_EQ(MessageBox(nullptr, L"DLL Read Error 2", L"KelGUI", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"x", nullptr, MB_OK), IDNO);
  }
  // The host's sink is back for the tests that follow.
  EditorRecorder::Instance().Clear();
  KelSetMessageBoxSink(std::move(host));
  MessageBoxW(nullptr, L"after", L"KelGUI", MB_OK);
  ASSERT_EQ(EditorRecorder::Instance().EventsOf(EditorEvent::kMessageBox).size(), 1u);
  EXPECT_EQ(EditorRecorder::Instance().EventsOf(EditorEvent::kMessageBox)[0].text, L"after");
  EXPECT_EQ(lines, (std::vector<std::string>{"KelGUI: DLL Read Error 1", "KelGUI: DLL Read Error 2", "Error: x"}));
  EXPECT_EQ(driver.asked, (std::vector<std::string>{"DLL Read Error 2|KelGUI|36", "x|Error|0"}));
}

}  // namespace
