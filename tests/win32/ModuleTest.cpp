/*
 * Checks the module calls that map Windows DLL names onto shared objects: loading by a '.dll'
 * name, finding exported functions, reporting a module's file name with Windows-style truncation,
 * and finding the module that holds an address. KEL_TEST_MODULE names the test library. Its path
 * is resolved first, so the comparisons see the same spelling the loader reports.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "CString.h"
#include "KelModule.h"
#include "PrivateProfile.h"

namespace {

// The test module's real path and the same path written the Windows way.
std::string ModulePath() {
  // realpath allocates the resolved path. When it fails, the configured path is used as given, and
  // free accepts the null pointer.
  char* real = ::realpath(KEL_TEST_MODULE, nullptr);
  std::string r = real ? real : KEL_TEST_MODULE;
  ::free(real);
  return r;
}

CString WindowsName(const std::string& soPath) {
  // Swaps the trailing '.so' (3 characters) for '.dll' and writes the separators as backslashes,
  // so /x/lib.so becomes \x\lib.dll.
  CString name = CString::FromUtf8(soPath.substr(0, soPath.size() - 3) + ".dll");
  name.Replace(L'/', L'\\');
  return name;
}

std::string FileName(HMODULE h, DWORD size = 1024) {
  // The buffer is prefilled with '#' so that unwritten slots are not mistaken for part of a name.
  // A return equal to size means the name was cut, and then size - 1 characters are kept.
  std::wstring buf(size, L'#');
  DWORD n = GetModuleFileNameW(h, &buf[0], size);
  buf.resize(n < size ? n : size - 1);
  return CString(buf.c_str()).ToUtf8();
}

TEST(Module, LoadsTheSharedObjectForADllNameAndFindsItsFunctions) {
  HMODULE h = LoadLibraryExW(WindowsName(ModulePath()), nullptr, 0);
  ASSERT_NE(h, nullptr);
  typedef int (*AnswerFn)(int);
  AnswerFn answer = reinterpret_cast<AnswerFn>(reinterpret_cast<void*>(GetProcAddress(h, "KelTestModuleAnswer")));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(3), 7);
  EXPECT_EQ(GetProcAddress(h, "NoSuchFunction"), nullptr);
  EXPECT_EQ(FileName(h), ModulePath());
  EXPECT_TRUE(FreeLibrary(h));
}

TEST(Module, MissingLibrariesAndEmptyFoldersFail) {
  const std::string path = ModulePath();
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  EXPECT_EQ(LoadLibraryExW(CString::FromUtf8(folder + "NoSuchModule.dll"), nullptr, 0), nullptr);
  EXPECT_EQ(LoadLibraryExW(L"\\KelTestModule.dll", nullptr, 0), nullptr);
  EXPECT_EQ(LoadLibraryExW(L"", nullptr, 0), nullptr);
  EXPECT_EQ(LoadLibraryExW(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "KelTestModuleAnswer"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(Module, FileNameIsCutToTheBufferAsWindowsDoes) {
  HMODULE h = LoadLibraryExW(CString::FromUtf8(ModulePath()), nullptr, 0);
  ASSERT_NE(h, nullptr);
  const std::string full = ModulePath();
  // Eight slots get 7 characters and the terminator, and the call returns 8, as Windows does on
  // truncation.
  wchar_t small[8];
  EXPECT_EQ(GetModuleFileNameW(h, small, 8), 8u);
  EXPECT_EQ(CString(small).ToUtf8(), full.substr(0, 7));
  EXPECT_EQ(GetModuleFileNameW(h, small, 0), 0u);
  FreeLibrary(h);
}

TEST(Module, TheModuleHoldingAnAddress) {
  HMODULE h = nullptr;
  // The unchanged-refcount flag means no FreeLibrary is owed for these handles.
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCWSTR>(&GetPrivateProfileStringW), &h));
  const std::string platform = FileName(h);
  EXPECT_EQ(platform.substr(platform.rfind('/') + 1), "libkelplatform.so");
  // The program itself, by address and by a null handle.
  static int inProgram = 0;
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCWSTR>(&inProgram), &h));
  // A null handle stands for the running program itself.
  const std::string program = FileName(nullptr);
  EXPECT_EQ(program.substr(program.rfind('/') + 1), "test_win32");
  EXPECT_EQ(FileName(h), program);
  EXPECT_FALSE(GetModuleHandleExW(0, L"x", &h));
}

}  // namespace
