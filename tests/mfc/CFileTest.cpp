/*
 * Exercises CFile, CMemFile and CArchive. The FileTest fixture makes a fresh folder with mkdtemp
 * before each test and removes it afterwards, and Path builds names inside it. Covers writing,
 * reading and status with either separator, missing files, folders, names under an empty folder,
 * memory files that grow or wrap a fixed buffer, an archive round trip through a tiny buffer, and
 * a FIFO that must be refused without blocking.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "KelFifo.h"
#include "afx.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kelfileXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dir = tmpl;
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
  CString Path(const char* name) const { return CString::FromUtf8(m_dir + "/" + name); }
  std::string m_dir;
};

TEST_F(FileTest, WriteReadAndStatus) {
  CString path = Path("a.prm");
  CFileStatus st;
  EXPECT_FALSE(CFile::GetStatus(path, st));
  {
    // The inner block lets f's destructor close the file before GetStatus reads its size.
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    f.Write("abcdef", 6);
    EXPECT_FALSE(f.HasFailed());
  }
  ASSERT_TRUE(CFile::GetStatus(path, st));
  EXPECT_EQ(st.m_size, 6u);
  EXPECT_EQ(st.m_attribute & CFile::directory, 0);

  // Windows separators reach the same file.
  CString winPath = path;
  winPath.Replace(L'/', L'\\');
  CFile f;
  ASSERT_TRUE(f.Open(winPath, CFile::modeRead | CFile::shareDenyWrite));
  EXPECT_EQ(f.GetLength(), 6u);
  char buf[8] = {0};
  EXPECT_EQ(f.Read(buf, 4), 4u);
  // Read returns the count it actually read: of 6 bytes, 4 come first, then 2 of the 4 asked; a
  // third read at the end returns 0 without setting the failed flag.
  EXPECT_EQ(f.Read(buf + 4, 4), 2u);
  EXPECT_STREQ(buf, "abcdef");
  EXPECT_EQ(f.Read(buf, 4), 0u);
  EXPECT_FALSE(f.HasFailed());
}

TEST_F(FileTest, MissingFoldersAndEmptyFolderNames) {
  CFileStatus st;
  CFile f;
  // Opening a name that does not exist for reading must fail rather than create it.
  EXPECT_FALSE(f.Open(Path("none.prm"), CFile::modeRead));
  // A folder exists but is not a file to read.
  EXPECT_TRUE(CFile::GetStatus(CString::FromUtf8(m_dir), st));
  EXPECT_NE(st.m_attribute & CFile::directory, 0);
  EXPECT_FALSE(f.Open(CString::FromUtf8(m_dir), CFile::modeRead));
  // A name under an empty folder is never touched, even where "/name" exists.
  EXPECT_FALSE(CFile::GetStatus(L"\\tmp", st));
  EXPECT_FALSE(CFile::GetStatus(L"/tmp", st));
  EXPECT_FALSE(f.Open(L"\\kel-never-written.prm", CFile::modeCreate | CFile::modeWrite));
  EXPECT_FALSE(CFile::GetStatus(L"", st));
}

TEST(MemFileTest, GrowsAndReadsBack) {
  CMemFile f;
  f.Write("hello", 5);
  f.Write(" world", 6);
  EXPECT_EQ(f.GetLength(), 11u);
  f.Seek(0, CFile::begin);
  char buf[12] = {0};
  // Asking 20 bytes of an 11-byte file returns 11, and buf's twelfth zero byte ends the string.
  EXPECT_EQ(f.Read(buf, 20), 11u);
  EXPECT_STREQ(buf, "hello world");

  const BYTE data[] = {1, 2, 3};
  // The view wraps the caller's const bytes: reading works, and the write is expected to set the
  // failed flag instead.
  CMemFile view(data, 3);
  BYTE out[3] = {0};
  EXPECT_EQ(view.Read(out, 3), 3u);
  EXPECT_EQ(out[2], 3);
  view.Write("x", 1);
  EXPECT_TRUE(view.HasFailed());
}

TEST_F(FileTest, ArchiveOverAFile) {
  CString path = Path("t.bin");
  {
    CFile f(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    ar << CString(L"詳細") << 42;
    // Close flushes the archive's buffer to the file before its error state is checked.
    ar.Close();
    EXPECT_EQ(ar.GetError(), CArchive::errNone);
  }
  CFile f(path, CFile::modeRead);
  // With only 3 bytes of buffer, both the string and the int straddle refills; both values must
  // still load and leave nothing remaining.
  CArchive ar(&f, CArchive::load, 3);  // a tiny buffer crosses its edge
  CString s;
  int i = 0;
  ar >> s >> i;
  EXPECT_EQ(ar.GetError(), CArchive::errNone);
  EXPECT_TRUE(s == L"詳細");
  EXPECT_EQ(i, 42);
  EXPECT_EQ(ar.GetRemaining(), 0u);
}

}  // namespace

namespace {

// A FIFO is no file: opening it neither waits for a writer nor succeeds.
TEST_F(FileTest, AFifoIsRefusedWithoutWaiting) {
  const std::string fifo = m_dir + "/a11-1.prm";
  ASSERT_TRUE(KelMakeFifo(fifo));
  // Tried for a shared binary read and for a plain write; each Open must return promptly and fail,
  // and the mode is printed when it does not.
  for (UINT mode : {UINT(CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary), UINT(CFile::modeWrite)}) {
    BOOL opened = TRUE;
    EXPECT_TRUE(KelReturnsWithoutWaiting(fifo, [&] {
      CFile f;
      opened = f.Open(CString::FromUtf8(fifo), mode);
    })) << mode;
    EXPECT_FALSE(opened) << mode;
  }
}

}  // namespace
