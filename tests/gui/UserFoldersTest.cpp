// The per-user folder mapping over settable special folders.
#include <gtest/gtest.h>

#include "KelGuiUserFolders.h"
#include "KelTempDir.h"

namespace {

// Each test starts with the common and user app-data folders overridden to two subfolders of a
// fresh temporary directory, and the globals filled from them.
class SpecialFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common = CString::FromUtf8(tmp / "common");
    user = CString::FromUtf8(tmp / "user");
    KelSetSpecialFolder(CSIDL_COMMON_APPDATA, common);
    KelSetSpecialFolder(CSIDL_APPDATA, user);
    // Runs after both overrides, so it reads the temporary paths into g_szCommonAppData and
    // g_szUserAppData.
    InitSpecialFolders();
  }
  void TearDown() override {
    KelSetSpecialFolder(CSIDL_COMMON_APPDATA, nullptr);
    KelSetSpecialFolder(CSIDL_APPDATA, nullptr);
    // The globals are cleared by hand too, so a test that emptied or changed them does not carry
    // over into the next one.
    g_szCommonAppData[0] = g_szUserAppData[0] = L'\0';
  }
  KelTempDir tmp;
  CString common, user;
};

TEST_F(SpecialFoldersTest, InitCreatesAndFillsBothFolders) {
  EXPECT_EQ(CString(g_szCommonAppData), common);
  EXPECT_EQ(CString(g_szUserAppData), user);
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "user"));
}

TEST_F(SpecialFoldersTest, MapsOnlyFoldersBelowTheCommonFolder) {
  struct Case {
    const char* name;
    CString path;
    CString result;
  };
  // A path maps only when the common folder ends there or is followed by a separator; common +
  // "X\\tmpl" shares the prefix but stays as given, as do shorter or unrelated paths.
  const Case cases[] = {
      {"below, Windows separator", common + L"\\Kel\\tmpl", user + L"\\Kel\\tmpl"},
      {"below, slash", common + L"/Kel/tmpl", user + L"/Kel/tmpl"},
      {"the common folder itself", common, user},
      {"same prefix, other folder", common + L"X\\tmpl", common + L"X\\tmpl"},
      {"unrelated long path", CString(L"/opt/somewhere/that/is/long/enough/to/pass/a/length/test/only/tmpl"),
       CString(L"/opt/somewhere/that/is/long/enough/to/pass/a/length/test/only/tmpl")},
      {"shorter than the common folder", CString(L"/t"), CString(L"/t")},
      {"empty", CString(), CString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RedirectToUserAppData(c.path), c.result);
  }
  // Mapping creates the user-side folder; the unmapped "X" case must create nothing.
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "user/Kel/tmpl"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "userX"));
}

TEST_F(SpecialFoldersTest, ExistingCounterpartIsReused) {
  std::filesystem::create_directories(tmp / "user/a/b");
  KelTempDir::WriteBytes(tmp / "user/a/b/DUZUZADER.DAT", "[X]\n");
  // The counterpart already exists, so the call must leave it and its file as they are, which the
  // next line checks.
  EXPECT_EQ(RedirectToUserAppData(common + L"\\a\\b"), user + L"\\a\\b");
  EXPECT_EQ(KelTempDir::ReadBytes(tmp / "user/a/b/DUZUZADER.DAT"), "[X]\n");
}

TEST_F(SpecialFoldersTest, EmptyFoldersMapNothing) {
  // With the user folder empty nothing maps, not even a path below the common folder.
  g_szUserAppData[0] = L'\0';
  EXPECT_EQ(RedirectToUserAppData(common + L"\\a"), common + L"\\a");
  g_szCommonAppData[0] = L'\0';
  EXPECT_EQ(RedirectToUserAppData(L"\\a"), CString(L"\\a"));
}

}  // namespace
