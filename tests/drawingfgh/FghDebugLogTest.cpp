// The engine's debug log: the level from "KelConstOut" on the search path,
// the text appended to "KelConstOut.log" in the current folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "KelCSMessages.h"
#include "KelTempDir.h"
#include "KelTestUiDriver.h"
#include "WriteDebugLog.h"

namespace {

// Runs each test in a fresh current folder, where the settings are searched
// for and the log is written, and records the message boxes.
class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_old = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
  }
  void TearDown() override { std::filesystem::current_path(m_old); }

  void Settings(const std::string& text) { KelTempDir::WriteBytes(m_dir / "KelConstOut", text); }
  std::string Log() const { return KelTempDir::ReadBytes(m_dir / "KelConstOut.log"); }
  bool LogExists() const { return std::filesystem::exists(m_dir / "KelConstOut.log"); }

  KelTempDir m_dir;
  std::filesystem::path m_old;
  KelTestUiDriver m_ui;
};

// No level to read: the message box, 0, and no log.
TEST_F(DebugLogTest, NoLevelShowsTheMessageAndWritesNothing) {
  struct Case {
    const char* name;
    const char* settings;  // nullptr: no "KelConstOut" at all
  };
  const Case cases[] = {
      {"no file", nullptr},
      {"no key", "[SECTION]\nOTHER=3\n"},
      {"other section", "[OTHER]\nOUTPUT=3\n"},
      {"empty value", "[SECTION]\nOUTPUT=\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(m_dir / "KelConstOut");
    if (c.settings) Settings(c.settings);
    m_ui.ClearTrace();
    EXPECT_EQ(WriteDebugLog(0, L"x=%d\n", 1), 0);
    EXPECT_EQ(m_ui.TraceOf(L"MessageBox"), (std::vector<CString>{L"MessageBox " KELCS_MSG_DEBUG_FILE}));
    EXPECT_FALSE(LogExists());
  }
}

TEST_F(DebugLogTest, WritesOnlyAtOrBelowTheConfiguredLevel) {
  Settings("[SECTION]\nOUTPUT=2\n");
  EXPECT_EQ(WriteDebugLog(3, L"too detailed %d\n", 3), 0);
  EXPECT_FALSE(LogExists());

  EXPECT_EQ(WriteDebugLog(2, L"壁 %d 本, 移動 %4.2f\n", 2, 12.5), 0);
  EXPECT_EQ(WriteDebugLog(1, L"%s\n", L"second"), 0);
  EXPECT_EQ(WriteDebugLog(3, L"not this\n"), 0);
  EXPECT_EQ(Log(), "壁 2 本, 移動 12.50\nsecond\n");
  EXPECT_TRUE(m_ui.TraceOf(L"MessageBox").empty());
}

// An existing log is appended to, never replaced; the level is read as the
// run-time reads an integer, from at most seven characters.
TEST_F(DebugLogTest, AppendsToAnExistingLog) {
  KelTempDir::WriteBytes(m_dir / "KelConstOut.log", "earlier\n");
  Settings("[Section]\noutput = 1234567890\n");  // read as 1234567
  EXPECT_EQ(WriteDebugLog(1234567, L"at the level\n"), 0);
  EXPECT_EQ(WriteDebugLog(1234568, L"above it\n"), 0);
  EXPECT_EQ(Log(), "earlier\nat the level\n");
}

TEST_F(DebugLogTest, ALogThatCannotBeOpenedGivesMinusOne) {
  Settings("[SECTION]\nOUTPUT=5\n");
  std::filesystem::create_directory(m_dir / "KelConstOut.log");
  EXPECT_EQ(WriteDebugLog(1, L"lost\n"), -1);
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / "KelConstOut.log"));
  // A level above the configured one never opens it.
  EXPECT_EQ(WriteDebugLog(6, L"not asked for\n"), 0);
}

}  // namespace
