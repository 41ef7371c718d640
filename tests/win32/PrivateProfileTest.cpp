/*
 * Checks the private profile (ini file) calls against the Windows rules. A parameterized table
 * covers reading: case folding, blanks, quotes, comments, duplicates, line ends, byte-order marks
 * and UTF-16LE files. Further tests cover buffer truncation, defaults, and writes. A write must
 * keep every untouched byte, the file's encoding and its line ends, and it must replace the file
 * through a temporary one. Failed writes must leave files unchanged, backslash paths must reach
 * real folders, edits by other programs must be seen, and a FIFO must never block.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "CString.h"
#include "KelFifo.h"
#include "KelTempDir.h"
#include "PrivateProfile.h"

namespace {

CString W(const std::string& utf8) { return CString::FromUtf8(utf8); }

// The UTF-16LE bytes of UTF-8 text (BMP only), with the byte-order mark.
std::string Utf16Le(const std::string& utf8) {
  // Each character is written as its low byte and then its high byte, after the FF FE mark. Only
  // the low 16 bits are kept, so the text must stay in the Basic Multilingual Plane.
  std::string out = "\xFF\xFE";
  const CString text = W(utf8);
  for (wchar_t c : text.str()) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>((c >> 8) & 0xFF);
  }
  return out;
}

std::string Read(const std::string& path, const wchar_t* section, const wchar_t* key, DWORD size = 1024,
                 DWORD* count = nullptr) {
  // The buffer gets at least one slot even for size 0, so &buf[0] is valid. The '#' fill shows any
  // slot the call leaves alone.
  std::wstring buf(size ? size : 1, L'#');
  // The default is empty, so a missing key reads back as ''.
  DWORD n = GetPrivateProfileStringW(section, key, L"", &buf[0], size, W(path));
  if (count) *count = n;
  return CString(buf.c_str()).ToUtf8();
}

struct ReadCase {
  const char* what;
  std::string file;
  const wchar_t* section;
  const wchar_t* key;
  const char* expected;  // nullptr: not found (the default, "", comes back)
};

// Makes gtest print the case's description instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class PrivateProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PrivateProfileRead, FollowsTheWindowsRules) {
  const ReadCase& c = GetParam();
  KelTempDir dir;
  const std::string path = dir / "t.ini";
  KelTempDir::WriteBytes(path, c.file);
  // The count is preset to 99 so that a call which never sets it is caught.
  DWORD count = 99;
  const std::string got = Read(path, c.section, c.key, 1024, &count);
  const std::string expected = c.expected ? c.expected : "";
  EXPECT_EQ(got, expected) << c.what;
  // The count is in wide characters, not UTF-8 bytes: '壁,WALL2' counts 7, though it is 9 bytes in
  // UTF-8.
  EXPECT_EQ(count, W(expected).GetLength()) << c.what;
}

// The table shows several rules. Only one outer pair of matching quotes is removed, and a lone or
// mismatched quote is kept. A ';' starts a comment only at the start of a line, even an indented
// one. The first of duplicate keys or sections wins, and a later section of the same name is not
// merged. A line without '=' is skipped, and full-width letters fold case like ASCII.
const ReadCase kReadCases[] = {
    {"names ignore case", "[Sec]\nKey=1\n", L"SEC", L"KEY", "1"},
    {"lower-case query", "[DEF_LAYER]\nFITTING=A\n", L"def_layer", L"fitting", "A"},
    {"full-width letters fold too", "[Ｓｅｃ]\nK=1\n", L"ＳＥＣ", L"K", "1"},
    {"blanks around names and value", "  [ SEC ]  \n  KEY  =  a b  \n", L"SEC", L"KEY", "a b"},
    {"tabs are blanks", "[S]\n\tK\t=\tv\t\n", L"S", L"K", "v"},
    {"blanks around the query", "[S]\nK=v\n", L" S ", L" K ", "v"},
    {"double quotes dropped", "[S]\nK=\"  a b  \"\n", L"S", L"K", "  a b  "},
    {"single quotes dropped", "[S]\nK='x'\n", L"S", L"K", "x"},
    {"only one pair of quotes", "[S]\nK=\"\"x\"\"\n", L"S", L"K", "\"x\""},
    {"unmatched quote kept", "[S]\nK=\"x\n", L"S", L"K", "\"x"},
    {"mixed quotes kept", "[S]\nK=\"x'\n", L"S", L"K", "\"x'"},
    {"a lone quote kept", "[S]\nK=\"\n", L"S", L"K", "\""},
    {"first duplicate key wins", "[S]\nK=1\nk=2\n", L"S", L"K", "1"},
    {"first duplicate section wins", "[S]\nA=1\n[T]\nA=9\n[s]\nA=2\n", L"S", L"A", "1"},
    {"later duplicate section is not read", "[S]\nA=1\n[S]\nB=3\n", L"S", L"B", nullptr},
    {"comment line is not a key", "[S]\n;K=1\nK=2\n", L"S", L"K", "2"},
    {"indented comment", "[S]\n  ;K=1\n", L"S", L"K", nullptr},
    {"semicolon inside a value", "[S]\nK=a;b\n", L"S", L"K", "a;b"},
    {"empty value", "[S]\nK=\n", L"S", L"K", ""},
    {"blank value", "[S]\nK=   \n", L"S", L"K", ""},
    {"key before any section", "K=1\n[S]\n", L"S", L"K", nullptr},
    {"key of another section", "[S]\n[T]\nK=1\n", L"S", L"K", nullptr},
    {"line without '=' is no key", "[S]\nK\nK=2\n", L"S", L"K", "2"},
    {"value keeps inner '='", "[S]\nK=a=b\n", L"S", L"K", "a=b"},
    {"CRLF line ends", "[S]\r\nK=v\r\n", L"S", L"K", "v"},
    {"no line end at the end", "[S]\nK=v", L"S", L"K", "v"},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBF[S]\nK=v\n", L"S", L"K", "v"},
    {"Japanese text", "[DEF_LAYER]\nLIST_DST=壁,WALL2\n", L"DEF_LAYER", L"LIST_DST", "壁,WALL2"},
    {"UTF-16LE file", Utf16Le("[S]\r\nK=詳細\r\n"), L"S", L"K", "詳細"},
    {"UTF-16LE names ignore case", Utf16Le("[mod]\r\nfinish = 1 \r\n"), L"MOD", L"FINISH", "1"},
    {"missing section", "[S]\nK=v\n", L"X", L"K", nullptr},
    {"missing key", "[S]\nK=v\n", L"S", L"X", nullptr},
    {"empty file", "", L"S", L"K", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrivateProfileRead, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                           // gtest names may hold only letters, digits and '_', so 'names ignore
                           // case' becomes 'names_ignore_case'.
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(PrivateProfile, LongValuesAreNotCutButBuffersAre) {
  KelTempDir dir;
  const std::string path = dir / "t.ini";
  // At 300 characters the value is longer than a 256-slot buffer, yet it is read whole into a
  // larger one.
  const std::string value(300, 'w');
  KelTempDir::WriteBytes(path, "[DEF_LAYER]\nLIST_DST=" + value + "\n");
  DWORD count = 0;
  EXPECT_EQ(Read(path, L"DEF_LAYER", L"LIST_DST", 1024, &count), value);
  EXPECT_EQ(count, 300u);
  // A 256-character buffer gets 255 characters and the terminator.
  EXPECT_EQ(Read(path, L"DEF_LAYER", L"LIST_DST", 256, &count), value.substr(0, 255));
  EXPECT_EQ(count, 255u);
  wchar_t tiny[1] = {L'#'};
  // A single slot takes only the terminator, and the count is 0.
  EXPECT_EQ(GetPrivateProfileStringW(L"DEF_LAYER", L"LIST_DST", L"", tiny, 1, W(path)), 0u);
  EXPECT_EQ(tiny[0], L'\0');
  EXPECT_EQ(GetPrivateProfileStringW(L"DEF_LAYER", L"LIST_DST", L"", tiny, 0, W(path)), 0u);
}

TEST(PrivateProfile, DefaultLosesTrailingBlanks) {
  KelTempDir dir;
  wchar_t buf[16];
  // A default is trimmed like a value: 'ab  ' gives 'ab' and a count of 2.
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"K", L"ab  ", buf, 16, W(dir / "missing.ini")), 2u);
  EXPECT_STREQ(buf, L"ab");
  // A null default counts as empty.
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"K", nullptr, buf, 16, W(dir / "missing.ini")), 0u);
  EXPECT_STREQ(buf, L"");
}

TEST(PrivateProfile, WriteCreatesFileSectionAndKey) {
  KelTempDir dir;
  const std::string path = dir / "DUZUZADER.DAT";
  ASSERT_TRUE(WritePrivateProfileStringW(L"A11", L"FINISH", L"1", W(path)));
  EXPECT_EQ(KelTempDir::ReadBytes(path), "[A11]\nFINISH=1\n");
  ASSERT_TRUE(WritePrivateProfileStringW(L"A11", L"W", L"1200", W(path)));
  ASSERT_TRUE(WritePrivateProfileStringW(L"DEF_LAYER", L"LIST_DST", L"壁,WALL", W(path)));
  // 'a11' and 'finish' match the existing [A11] and FINISH regardless of case, so the value is
  // replaced in place instead of a new section being added.
  ASSERT_TRUE(WritePrivateProfileStringW(L"a11", L"finish", L"0", W(path)));
  // UTF-8 without a byte-order mark; an existing name keeps its spelling.
  EXPECT_EQ(KelTempDir::ReadBytes(path), "[A11]\nFINISH=0\nW=1200\n[DEF_LAYER]\nLIST_DST=壁,WALL\n");
  EXPECT_EQ(Read(path, L"DEF_LAYER", L"LIST_DST"), "壁,WALL");
}

TEST(PrivateProfile, WriteKeepsTheRestOfTheFileByteForByte) {
  // Each case starts from its own file. A replaced value keeps the blanks before it but loses its
  // trailing blanks. A new key goes after the section's last key, or right after the header when
  // the section has none, ahead of blank and comment lines. A missing section is appended at the
  // end. The file's own line ends are used, and a missing final line end is added. Marks, foreign
  // bytes and UTF-16LE all stay as they were.
  struct Case {
    const char* what;
    std::string before;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
    std::string after;
  } cases[] = {
      {"value replaced in place", "; installed\r\n[S]\r\n  K  =  old  \r\nX=1\r\n\r\n[T]\r\nK=2\r\n", L"s", L"k", L"new",
       "; installed\r\n[S]\r\n  K  =  new\r\nX=1\r\n\r\n[T]\r\nK=2\r\n"},
      {"key added after the section's last key", "[S]\r\nA=1\r\n\r\n; next\r\n[T]\r\nB=2\r\n", L"S", L"C", L"3",
       "[S]\r\nA=1\r\nC=3\r\n\r\n; next\r\n[T]\r\nB=2\r\n"},
      {"key added to an empty section", "[S]\n[T]\n", L"S", L"C", L"3", "[S]\nC=3\n[T]\n"},
      {"section added at the end", "[S]\r\nA=1", L"T", L"B", L"2", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n"},
      {"duplicate key: the first one changes", "[S]\nK=1\nK=2\n", L"S", L"K", L"9", "[S]\nK=9\nK=2\n"},
      {"comment left alone", "[S]\n;K=1\n", L"S", L"K", L"2", "[S]\nK=2\n;K=1\n"},
      {"UTF-8 mark kept", "\xEF\xBB\xBF[S]\nK=1\n", L"S", L"K", L"2", "\xEF\xBB\xBF[S]\nK=2\n"},
      {"bytes that are not UTF-8 kept", "[S]\n\x82\xA0=\x93\xFA\nK=1\n", L"S", L"K", L"2", "[S]\n\x82\xA0=\x93\xFA\nK=2\n"},
      {"UTF-16LE stays UTF-16LE", Utf16Le("[S]\r\nK=1\r\n"), L"S", L"L", L"詳細", Utf16Le("[S]\r\nK=1\r\nL=詳細\r\n")},
      {"UTF-16LE in place", Utf16Le("[S]\r\nK = 1\r\n[T]\r\n"), L"S", L"K", L"22", Utf16Le("[S]\r\nK = 22\r\n[T]\r\n")},
  };
  for (const auto& c : cases) {
    KelTempDir dir;
    const std::string path = dir / "t.ini";
    KelTempDir::WriteBytes(path, c.before);
    EXPECT_TRUE(WritePrivateProfileStringW(c.section, c.key, c.value, W(path))) << c.what;
    EXPECT_EQ(KelTempDir::ReadBytes(path), c.after) << c.what;
  }
}

TEST(PrivateProfile, WriteGoesThroughATemporaryFile) {
  KelTempDir dir;
  const std::string path = dir / "t.ini";
  KelTempDir::WriteBytes(path, "[S]\nK=old\n");
  ::chmod(path.c_str(), 0640);
  struct stat before;
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  // The reader is opened before the write, so it keeps seeing the old file if the file is
  // replaced.
  std::ifstream reader(path, std::ios::binary);  // opened before the write
  ASSERT_TRUE(WritePrivateProfileStringW(L"S", L"K", L"new", W(path)));
  // The old file was replaced, not rewritten: a reader holding it still sees it whole.
  std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "[S]\nK=old\n");
  struct stat after;
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // A new inode shows the file was replaced, and the mode 0640 set above carries over to the new
  // file.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0640u);
  // Nothing is left behind in the folder.
  int files = 0;
  // Exactly one entry, the ini file itself, means no temporary file remains.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(PrivateProfile, FailedWritesChangeNothing) {
  KelTempDir dir;
  // Missing folder: no file, no folder.
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"v", W(dir / "none/t.ini")));
  EXPECT_FALSE(std::filesystem::exists(dir / "none"));
  // Read-only file.
  const std::string path = dir / "ro.ini";
  KelTempDir::WriteBytes(path, "[S]\nK=1\n");
  ::chmod(path.c_str(), 0444);
  // The read-only mode refuses the write, and the contents stay as they were.
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"2", W(path)));
  EXPECT_EQ(KelTempDir::ReadBytes(path), "[S]\nK=1\n");
  // A line break would smuggle in lines of its own.
  const std::string rw = dir / "rw.ini";
  KelTempDir::WriteBytes(rw, "[S]\nK=1\n");
  // A line break in the value, a carriage return in the key, or a null value is refused, and none
  // of them touches the file.
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"2\n[T]", W(rw)));
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K\r", L"2", W(rw)));
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", nullptr, W(rw)));
  EXPECT_EQ(KelTempDir::ReadBytes(rw), "[S]\nK=1\n");
  // A folder in place of the file.
  std::filesystem::create_directory(dir / "d.ini");
  // A folder standing where the file should be makes the write fail.
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"2", W(dir / "d.ini")));
}

TEST(PrivateProfile, BackslashPathsAndTheEmptyFolderRule) {
  KelTempDir dir;
  CString winPath = W(dir.Path().string());
  // The path is written the Windows way and must reach the same file as the POSIX path read below.
  winPath.Replace(L'/', L'\\');
  winPath += L"\\DUZUZADER.MOD";
  ASSERT_TRUE(WritePrivateProfileStringW(L"MOD", L"FINISH", L"1", winPath));
  EXPECT_EQ(Read(dir / "DUZUZADER.MOD", L"MOD", L"FINISH"), "1");
  // A file name under an empty folder is never touched.
  const std::filesystem::path root = "/KelEmptyFolderProbe.DAT";
  std::error_code ec;
  // Any leftover from an earlier run is removed so that the exists check below proves nothing was
  // created. Passing the error code keeps a missing file from throwing.
  std::filesystem::remove(root, ec);
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"v", L"\\KelEmptyFolderProbe.DAT"));
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"v", L"/KelEmptyFolderProbe.DAT"));
  EXPECT_FALSE(std::filesystem::exists(root));
  wchar_t buf[8];
  // Reading through an empty folder finds nothing and returns the empty default.
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"K", L"", buf, 8, L"\\KelEmptyFolderProbe.DAT"), 0u);
}

}  // namespace

// Each read sees the file's current bytes. A same-size rewrite by another program is picked up,
// and a write by the engine followed by an outside rewrite leaves only the outside contents.
TEST(PrivateProfile, ReadsFollowChangesMadeOutsideTheEngine) {
  KelTempDir dir;
  const std::string path = dir / "DUZUZADER.DAT";
  const CString file = W(path);
  wchar_t buf[256];
  KelTempDir::WriteBytes(path, "[A11]\nW=1200\n");
  // '1200' is 4 characters.
  ASSERT_EQ(GetPrivateProfileStringW(L"A11", L"W", L"", buf, 256, file), 4u);
  EXPECT_STREQ(buf, L"1200");
  // Same size, other bytes: another program rewrote the file.
  KelTempDir::WriteBytes(path, "[A11]\nW=1500\n");
  GetPrivateProfileStringW(L"A11", L"W", L"", buf, 256, file);
  EXPECT_STREQ(buf, L"1500");
  ASSERT_TRUE(WritePrivateProfileStringW(L"A11", L"H", L"900", file));
  KelTempDir::WriteBytes(path, "[A11]\nW=1800\n");
  // H, written just above, is gone because the outside rewrite dropped it.
  GetPrivateProfileStringW(L"A11", L"H", L"", buf, 256, file);
  EXPECT_STREQ(buf, L"");
  GetPrivateProfileStringW(L"A11", L"W", L"", buf, 256, file);
  EXPECT_STREQ(buf, L"1800");
}

namespace {

// An ini file that is a FIFO reads as a missing file and takes no write,
// without waiting for the FIFO's other end.
TEST(PrivateProfile, AFifoReadsAsMissingAndTakesNoWrite) {
  KelTempDir dir;
  const std::string fifo = dir / "DUZUZADER.DAT";
  ASSERT_TRUE(KelMakeFifo(fifo));
  wchar_t buf[16] = {0};
  DWORD n = 99;
  EXPECT_TRUE(KelReturnsWithoutWaiting(
      fifo, [&] { n = GetPrivateProfileStringW(L"DEF_LAYER", L"LIST_DST", L"none", buf, 16, W(fifo)); }));
  // The default 'none' comes back with its 4 characters, as it would for a missing file.
  EXPECT_EQ(n, 4u);
  EXPECT_STREQ(buf, L"none");
  BOOL written = TRUE;
  EXPECT_TRUE(KelReturnsWithoutWaiting(fifo, [&] { written = WritePrivateProfileStringW(L"S", L"K", L"v", W(fifo)); }));
  // The write fails rather than blocking on the FIFO.
  EXPECT_FALSE(written);
}

}  // namespace
