/*
 * Tests the special-folder settings of KelShell. KelSetSpecialFolder fixes a path for a CSIDL,
 * SHGetSpecialFolderPathW reports that path and creates the folder only when asked, and
 * KelGetSpecialFolder falls back to the XDG variables. SHCreateDirectoryExW makes nested folders
 * and answers with Win32 error codes. Each test gets a fresh KelTempDir, and TearDown clears both
 * settings so none leaks into the next test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "CString.h"
#include "KelShell.h"
#include "KelTempDir.h"

namespace {

CString W(const std::string& utf8) { return CString::FromUtf8(utf8); }

class ShellFolders : public ::testing::Test {
 protected:
  // Passing nullptr clears a test's folder setting; without this the setting would stay in effect
  // for every later test in the process.
  void TearDown() override {
    KelSetSpecialFolder(CSIDL_COMMON_APPDATA, nullptr);
    KelSetSpecialFolder(CSIDL_APPDATA, nullptr);
  }
  KelTempDir dir;
};

TEST_F(ShellFolders, SetFoldersAreCreatedOnRequest) {
  // The user folder sits three levels under folders that do not exist yet, so the create request
  // below must also make the folders in between.
  const std::string common = dir / "common", user = dir / "home/user/data";
  KelSetSpecialFolder(CSIDL_COMMON_APPDATA, W(common));
  KelSetSpecialFolder(CSIDL_APPDATA, W(user));
  wchar_t buf[MAX_PATH];
  // With create FALSE, a folder that is not on disk yet gives FALSE and leaves the buffer empty.
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_APPDATA, FALSE));
  EXPECT_STREQ(buf, L"");
  EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_APPDATA, TRUE));
  EXPECT_EQ(CString(buf).ToUtf8(), user);
  EXPECT_TRUE(std::filesystem::is_directory(user));
  EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_COMMON_APPDATA, TRUE));
  EXPECT_EQ(CString(buf).ToUtf8(), common);
  // The common folder exists from the call just above, so it is found without asking to create it.
  EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_COMMON_APPDATA, FALSE));
  // A CSIDL value with no setting fails even when creation is asked.
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, 5, TRUE));
  // An empty setting is a folder that cannot be obtained.
  KelSetSpecialFolder(CSIDL_APPDATA, L"");
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_APPDATA, TRUE));
  EXPECT_STREQ(buf, L"");
}

TEST_F(ShellFolders, DefaultsFollowTheXdgVariables) {
  // setenv may invalidate pointers returned by getenv, so the values are copied into strings
  // first; the pointers are used afterwards only to tell "unset" from "set".
  const char* oldDirs = ::getenv("XDG_DATA_DIRS");
  const char* oldHome = ::getenv("XDG_DATA_HOME");
  const char* oldUserHome = ::getenv("HOME");
  const std::string saveDirs = oldDirs ? oldDirs : "", saveHome = oldHome ? oldHome : "";
  const std::string saveUserHome = oldUserHome ? oldUserHome : "";
  ::setenv("XDG_DATA_DIRS", "relative:/srv/share:/usr/share", 1);
  ::setenv("XDG_DATA_HOME", "/home/u/.data", 1);
  // The relative entry is skipped, and the first absolute entry of XDG_DATA_DIRS becomes the
  // common folder.
  EXPECT_EQ(KelGetSpecialFolder(CSIDL_COMMON_APPDATA).ToUtf8(), "/srv/share");
  EXPECT_EQ(KelGetSpecialFolder(CSIDL_APPDATA).ToUtf8(), "/home/u/.data");
  ::setenv("XDG_DATA_DIRS", "", 1);
  ::setenv("HOME", "/home/u", 1);
  ::unsetenv("XDG_DATA_HOME");
  // With XDG_DATA_DIRS empty and XDG_DATA_HOME unset, the defaults are /usr/local/share and HOME
  // followed by /.local/share.
  EXPECT_EQ(KelGetSpecialFolder(CSIDL_COMMON_APPDATA).ToUtf8(), "/usr/local/share");
  EXPECT_EQ(KelGetSpecialFolder(CSIDL_APPDATA).ToUtf8(), "/home/u/.local/share");
  // Each variable is restored to its saved value, or removed if it was unset before the test.
  oldDirs ? ::setenv("XDG_DATA_DIRS", saveDirs.c_str(), 1) : ::unsetenv("XDG_DATA_DIRS");
  oldHome ? ::setenv("XDG_DATA_HOME", saveHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  oldUserHome ? ::setenv("HOME", saveUserHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(ShellFolders, CreateDirectoryAnswers) {
  // The path is first normalised to slashes; winDeep is its backslash form, so the first call
  // checks that backslash separators are accepted.
  CString deep = W(dir / "a\\b\\c");
  deep.Replace(L'\\', L'/');
  CString winDeep = deep;
  winDeep.Replace(L'/', L'\\');
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, winDeep, nullptr), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
  // Asking again for the same folder, now with slashes, reports ERROR_ALREADY_EXISTS rather than
  // success.
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, deep, nullptr), ERROR_ALREADY_EXISTS);
  KelTempDir::WriteBytes(dir / "file", "x");
  // A regular file at the path gives ERROR_FILE_EXISTS, while a file in the middle of the path
  // gives ERROR_PATH_NOT_FOUND.
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W(dir / "file"), nullptr), ERROR_FILE_EXISTS);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W(dir / "file/sub"), nullptr), ERROR_PATH_NOT_FOUND);
  // Relative, empty and null paths are all rejected with ERROR_BAD_PATHNAME.
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, L"relative/dir", nullptr), ERROR_BAD_PATHNAME);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, L"", nullptr), ERROR_BAD_PATHNAME);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, nullptr, nullptr), ERROR_BAD_PATHNAME);
}

}  // namespace
