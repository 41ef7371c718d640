/*
 * Checks the Windows file calls as they behave on this platform: splitting a path into drive,
 * folder, name and extension, searching folders for a file, and copying with or without
 * overwriting. Each test builds its files in a fresh temporary folder and passes paths written
 * with backslashes, which the calls map to the real folders. The empty-folder rule is tested as
 * well: a path that starts with a separator, such as '\\name', is refused and nothing appears at
 * the root.
 */
#include <gtest/gtest.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "CString.h"
#include "KelFileApi.h"
#include "KelSplitPath.h"
#include "KelTempDir.h"

namespace {

CString W(const std::string& utf8) { return CString::FromUtf8(utf8); }

// Only a letter and a colon count as a drive. A dot inside a folder is no extension, and the last
// dot in the name starts the extension. A trailing separator leaves both the name and the
// extension empty.
TEST(SplitPath, PartsAsTheRunTimeGivesThem) {
  struct Case {
    const wchar_t* path;
    const wchar_t *drive, *dir, *fname, *ext;
  } cases[] = {
      {L"D:\\cad\\plug\\KelConst.grx", L"D:", L"\\cad\\plug\\", L"KelConst", L".grx"},
      {L"/opt/kel/bin/KelConst.grx", L"", L"/opt/kel/bin/", L"KelConst", L".grx"},
      {L"/a.b/c", L"", L"/a.b/", L"c", L""},
      {L"name.tar.gz", L"", L"", L"name.tar", L".gz"},
      {L"dir\\", L"", L"dir\\", L"", L""},
      {L"", L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    wchar_t drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    ASSERT_EQ(_wsplitpath_s(c.path, drive, dir, fname, ext), 0) << CString(c.path).ToUtf8();
    EXPECT_STREQ(drive, c.drive);
    EXPECT_STREQ(dir, c.dir);
    EXPECT_STREQ(fname, c.fname);
    EXPECT_STREQ(ext, c.ext);
  }
}

TEST(SplitPath, UnwantedPartsAndErrors) {
  wchar_t drive[_MAX_DRIVE], dir[8];
  // Null buffers with size 0 skip the name and the extension. The 8-wide folder buffer just holds
  // '/opt/k/', which is 7 characters plus the terminator.
  EXPECT_EQ(_wsplitpath_s(L"/opt/k/x.so", drive, _MAX_DRIVE, dir, 8, nullptr, 0, nullptr, 0), 0);
  EXPECT_STREQ(dir, L"/opt/k/");
  // A part that does not fit empties every buffer.
  EXPECT_EQ(_wsplitpath_s(L"/opt/kelconst/x.so", drive, _MAX_DRIVE, dir, 8, nullptr, 0, nullptr, 0), ERANGE);
  EXPECT_STREQ(dir, L"");
  EXPECT_STREQ(drive, L"");
  // A null path, or a non-null drive buffer of size 0, is an argument error.
  EXPECT_EQ(_wsplitpath_s(nullptr, drive, _MAX_DRIVE, nullptr, 0, nullptr, 0, nullptr, 0), EINVAL);
  EXPECT_EQ(_wsplitpath_s(L"x", drive, 0, nullptr, 0, nullptr, 0, nullptr, 0), EINVAL);
}

TEST(SearchPath, FindsTheFileInTheGivenFolderOnly) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "DUZUZADER.DAT", "[S]\n");
  CString folder = W(dir.Path().string());
  folder.Replace(L'/', L'\\');
  wchar_t buf[1024];
  LPWSTR part = nullptr;
  const std::string expected = dir / "DUZUZADER.DAT";
  // On success the result is the path length without the terminator, and part points at the file
  // name inside buf.
  DWORD n = SearchPathW(folder, L"DUZUZADER.DAT", nullptr, 1024, buf, &part);
  EXPECT_EQ(n, expected.size());
  EXPECT_EQ(CString(buf).ToUtf8(), expected);
  EXPECT_STREQ(part, L"DUZUZADER.DAT");
  // A folder that ends with its separator gets no second one.
  EXPECT_EQ(SearchPathW(folder + L"\\", L"DUZUZADER.DAT", nullptr, 1024, buf, nullptr), expected.size());
  EXPECT_EQ(CString(buf).ToUtf8(), expected);
  // The extension is added to a name without one.
  EXPECT_EQ(SearchPathW(folder, L"DUZUZADER", L".DAT", 1024, buf, nullptr), expected.size());
  // Too small a buffer: the size needed, terminator included.
  EXPECT_EQ(SearchPathW(folder, L"DUZUZADER.DAT", nullptr, 4, buf, nullptr), expected.size() + 1);
  // Missing files, empty folders and folders of a list.
  EXPECT_EQ(SearchPathW(folder, L"DUZUZADER.MOD", nullptr, 1024, buf, nullptr), 0u);
  EXPECT_EQ(SearchPathW(L"", L"DUZUZADER.DAT", nullptr, 1024, buf, nullptr), 0u);
  // Folders in a list are separated by ';' and tried in order, so the missing first folder is
  // skipped.
  EXPECT_EQ(SearchPathW(CString(L"/nonexistent;") + folder, L"DUZUZADER.DAT", nullptr, 1024, buf, nullptr),
            expected.size());
  EXPECT_EQ(SearchPathW(folder, L"", nullptr, 1024, buf, nullptr), 0u);
}

TEST(SearchPath, WithoutFoldersLooksBesideTheProgramAndInTheCurrentFolder) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "KelConstOut", "[SECTION]\nOUTPUT=1\n");
  // The current folder is restored before any check, so a failing check cannot leave later tests
  // running in the temporary folder.
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  wchar_t buf[1024];
  DWORD n = SearchPathW(nullptr, L"KelConstOut", nullptr, 1024, buf, nullptr);
  std::filesystem::current_path(old);
  // Only the first n characters are compared, n being the length SearchPathW reported.
  EXPECT_EQ(CString(buf).ToUtf8().substr(0, n), dir / "KelConstOut");
}

TEST(CopyFile, FailIfExistsNeverTouchesTheTarget) {
  KelTempDir dir;
  const std::string def = dir / "DUZUZADER.DEF", dat = dir / "user/DUZUZADER.DAT";
  // The embedded NUL and the trailing 'x' make the copy check byte-exact; sizeof - 1 drops only
  // the literal's own terminator.
  static const char kDef[] = "[DEF_F_FIN]\r\nDEF_L1_0=40\r\n\0x";
  KelTempDir::WriteBytes(def, std::string(kDef, sizeof kDef - 1));
  std::filesystem::create_directory(dir / "user");
  CString from = W(def), to = W(dat);
  to.Replace(L'/', L'\\');
  ASSERT_TRUE(CopyFileW(from, to, TRUE));
  EXPECT_EQ(KelTempDir::ReadBytes(dat), KelTempDir::ReadBytes(def));
  KelTempDir::WriteBytes(dat, "mine");
  // With fail-if-exists set, an existing target stays exactly as it was.
  EXPECT_FALSE(CopyFileW(from, to, TRUE));
  EXPECT_EQ(KelTempDir::ReadBytes(dat), "mine");
  EXPECT_TRUE(CopyFileW(from, to, FALSE));
  EXPECT_EQ(KelTempDir::ReadBytes(dat), KelTempDir::ReadBytes(def));
  // A missing source or target folder copies nothing and leaves nothing.
  EXPECT_FALSE(CopyFileW(W(dir / "none.DEF"), W(dir / "x.DAT"), TRUE));
  EXPECT_FALSE(std::filesystem::exists(dir / "x.DAT"));
  EXPECT_FALSE(CopyFileW(from, W(dir / "no/such/x.DAT"), TRUE));
  EXPECT_FALSE(CopyFileW(from, L"\\KelEmptyFolderCopy.DAT", TRUE));
  EXPECT_FALSE(std::filesystem::exists("/KelEmptyFolderCopy.DAT"));
}

}  // namespace
