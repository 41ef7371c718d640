// The facade's log file: appended to, never truncated, stamped at start and
// end; a log that cannot be opened or written says why and loses nothing.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <fstream>
#include <regex>
#include <sstream>

#include "CKelARXIF.h"
#include "CadFixture.h"
#include "KelTempDir.h"

namespace {

class LogTest : public CadFixture {
 protected:
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  KelTempDir m_dir;
};

TEST_F(LogTest, AppendsBetweenStampedLines) {
  std::string path = m_dir / "sub";
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  path += "/kel.log";
  KelTempDir::WriteBytes(path, "earlier run\n");

  CKelARXIF f;
  EXPECT_EQ(f.WriteLog(L"before\n"), 0);  // not open yet
  ASSERT_EQ(f.OpenLog(CString::FromUtf8(path)), 1);
  EXPECT_EQ(f.WriteLog(L"壁 100%s %d\n"), 1);  // taken as it is, not as a format
  f.CloseLog();
  f.CloseLog();  // a second close writes nothing
  EXPECT_EQ(f.WriteLog(L"after\n"), 0);
  ASSERT_EQ(f.OpenLog(CString::FromUtf8(m_dir / "sub\\kel.log")), 1);  // Windows-style path
  f.CloseLog();

  const std::regex stamp(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2})");
  std::string text = Read(path);
  std::string expected =
      "earlier run\n"
      "-- Start :: S -- \n"
      "壁 100%s %d\n"
      "-- End :: S -- \n"
      "-- Start :: S -- \n"
      "-- End :: S -- \n";
  EXPECT_EQ(std::regex_replace(text, stamp, "S"), expected);
  EXPECT_EQ(Printed(), L"");
}

TEST_F(LogTest, ALogThatCannotBeUsedSaysWhy) {
  KelTempDir::WriteBytes(m_dir / "kept.log", "kept\n");
  struct Case {
    const char* name;
    std::string path;
    const wchar_t* reason;
  } cases[] = {
      {"a folder", m_dir.Path().string(), L"Is a directory"},
      {"a missing folder", m_dir / "none/kel.log", L"No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rec().Clear();
    CKelARXIF f;
    ASSERT_EQ(f.OpenLog(L"") + f.OpenLog(CString::FromUtf8(c.path)), 0);
    EXPECT_NE(Printed().Find(CString(L"cannot be opened: ") + c.reason), -1) << Printed().ToUtf8();
    EXPECT_EQ(f.WriteLog(L"x"), 0);
    f.CloseLog();
  }

  // A log that was open stays whole when the next one cannot be opened.
  CKelARXIF f;
  ASSERT_EQ(f.OpenLog(CString::FromUtf8(m_dir / "kept.log")), 1);
  f.WriteLog(L"line\n");
  EXPECT_EQ(f.OpenLog(CString::FromUtf8(m_dir / "none/kel.log")), 0);
  std::string kept = Read(m_dir / "kept.log");
  EXPECT_EQ(kept.rfind("kept\n-- Start :: ", 0), 0u);
  EXPECT_NE(kept.find("line\n-- End :: "), std::string::npos);
}

TEST_F(LogTest, AWriteThatFailsIsReportedOnceAndKeepsTheRest) {
  // A file size limit makes the writes past it fail, as a full disk would.
  std::string path = m_dir / "kel.log";
  KelTempDir::WriteBytes(path, "earlier\n");
  CKelARXIF f;
  ASSERT_EQ(f.OpenLog(CString::FromUtf8(path)), 1);
  struct rlimit old = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_EQ(f.WriteLog(L"fits\n"), 1);
  EXPECT_EQ(f.WriteLog(CString(L'x', 100)), 0);
  EXPECT_EQ(f.WriteLog(L"more\n"), 0);
  f.CloseLog();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(Printed(), CString(L"\nThe log file ") + CString::FromUtf8(path) + L" cannot be written: File too large\n");
  std::string text = Read(path);
  EXPECT_EQ(text.rfind("earlier\n-- Start :: ", 0), 0u);
  EXPECT_NE(text.find("fits\n"), std::string::npos);
}

TEST_F(LogTest, ADeviceIsNoLog) {
  CKelARXIF f;
  EXPECT_EQ(f.OpenLog(L"/dev/null"), 0);
  EXPECT_EQ(Printed(), L"\nThe log file /dev/null cannot be opened: not a regular file\n");
}

}  // namespace
