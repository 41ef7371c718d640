/*
 * Checks exact-name file search on a temporary folder with backslash paths, with a folder as the
 * target, and with a leading-backslash name or null, which are refused. Also checks that
 * AfxMessageBox goes through a replaceable sink, uses the program name as caption and returns
 * IDOK.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "KelTempDir.h"
#include "afx.h"

namespace {

TEST(CFileFind, ExactNamesAndTheEmptyFolderRule) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "a11-1.prm", "x");
  CString path = CString::FromUtf8(dir / "a11-1.prm");
  path.Replace(L'/', L'\\');
  CFileFind find;
  ASSERT_TRUE(find.FindFile(path));
  // With a single match, FindNextFile returns false but leaves that match loaded, so the queries
  // after it still describe the file.
  EXPECT_FALSE(find.FindNextFile());  // the only match is the last one
  EXPECT_TRUE(find.GetFilePath() == path);
  EXPECT_TRUE(find.GetFileName() == L"a11-1.prm");
  EXPECT_FALSE(find.IsDirectory());
  find.Close();
  EXPECT_TRUE(find.GetFilePath().IsEmpty());
  EXPECT_FALSE(find.FindFile(CString::FromUtf8(dir / "a11-0.prm")));
  EXPECT_TRUE(find.FindFile(CString::FromUtf8(dir.Path().string())));
  find.FindNextFile();
  EXPECT_TRUE(find.IsDirectory());
  // "\\tmp" is a file name under an empty folder: never looked up.
  EXPECT_TRUE(std::filesystem::exists("/tmp"));
  EXPECT_FALSE(find.FindFile(L"\\tmp"));
  EXPECT_FALSE(find.FindFile(nullptr));
}

TEST(AfxMessageBox, ProgramNameAsCaptionThroughTheSink) {
  std::vector<std::string> lines;
  auto host = KelSetMessageBoxSink([&lines](const CString& text, const CString& caption) {
    lines.push_back(caption.ToUtf8() + ": " + text.ToUtf8());
  });
  EXPECT_EQ(AfxMessageBox(L"負の値は入力できません"), IDOK);
  EXPECT_EQ(AfxMessageBox(L"不正な値が入力されました", MB_OK | MB_ICONEXCLAMATION), IDOK);
  // Passing back the sink returned by the first call puts the previous one back.
  KelSetMessageBoxSink(std::move(host));
  EXPECT_EQ(lines, (std::vector<std::string>{"test_mfc: 負の値は入力できません", "test_mfc: 不正な値が入力されました"}));
}

}  // namespace
