// The plug-in frame in the host: messages, the command table, the LISP
// functions and their argument rules, the module folder, and the small
// helpers the drivers share.
#include <string>
#include <vector>

#include "CKelConstApp.h"
#include "EditorTestFixture.h"
#include "KelDetailDrivers.h"
#include "KelFolders.h"
#include "KelModuleFolder.h"
#include "Lisp.h"
#include "ModuleHost.h"
#include "edCommandStack.h"

namespace {

class FrameTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The folders are globals that a `wdtlpath` call sets, so they are emptied here to keep one
    // test from seeing another's folders.
    g_strPrmDir.Empty();
    g_strDataDir.Empty();
  }
  // Registers the module in-process through the host, which sends it the load message that defines
  // its commands and LISP functions.
  void Load() { ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"KelConst", KelConstEntryPoint), RTNORM); }
  CString Printed() const {
    CString all;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kPrint)) all += e.text;
    return all;
  }
};

TEST_F(FrameTest, CommandsAreRegisteredAndRemovedInTableOrder) {
  Load();
  // Commands are listed in table order, all in group KEL with flags 1, and each global name is the
  // local name with a leading underscore.
  const auto& cmds = odedRegCmds()->commands();
  ASSERT_EQ(cmds.size(), 3u);
  const wchar_t* const global[] = {L"_WDTLDEL", L"_WDTLEDIT", L"_DUZUZADER"};
  const wchar_t* const local[] = {L"WDTLDEL", L"WDTLEDIT", L"DUZUZADER"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cmds[i].group, L"KEL");
    EXPECT_EQ(cmds[i].globalName, global[i]);
    EXPECT_EQ(cmds[i].localName, local[i]);
    EXPECT_EQ(cmds[i].flags, 1);
  }
  const auto& funcs = Lisp::Instance().Functions();
  ASSERT_EQ(funcs.size(), 4u);
  const wchar_t* const names[] = {L"windtl", L"wdtledit", L"wdtldel", L"wdtlpath"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(funcs[i].name, names[i]);
    // Function codes run 0 to 3 in definition order, and they are the codes an invocation later
    // carries.
    EXPECT_EQ(funcs[i].code, i);
  }

  // Unloading removes every command that loading registered.
  ModuleHost::Instance().UnloadAll();
  EXPECT_TRUE(odedRegCmds()->commands().empty());
}

TEST_F(FrameTest, MessagesOutsideTheTableAnswerZeroAndDoNothing) {
  EXPECT_EQ(KelConstEntryPoint(16, nullptr), 0);
  EXPECT_EQ(KelConstEntryPoint(-1, nullptr), 0);
  // Messages 16 and -1 answer 0 and register no commands.
  EXPECT_TRUE(odedRegCmds()->commands().empty());
  // An invocation with a code the module never defined.
  EXPECT_EQ(KelConstEntryPoint(5, nullptr), 0);
  // The unknown code is reported once, through the LISP failure channel, while the entry point
  // still answers 0.
  std::vector<EditorEvent> fails = Rec().EventsOf(EditorEvent::kLispFail);
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].text, L"Received nonexistent function code.");
}

TEST_F(FrameTest, ARefusedDefinitionStopsTheLaterOnes) {
  Rec().RefuseDefun(2);
  Load();
  // Only `windtl` is defined: after the second definition is refused, the third and fourth are
  // never defined.
  ASSERT_EQ(Lisp::Instance().Functions().size(), 1u);
  EXPECT_EQ(Lisp::Instance().Functions()[0].name, L"windtl");
}

// Calls that run no driver: what they print and answer.
TEST_F(FrameTest, LispArgumentRules) {
  Load();
  struct Case {
    const wchar_t* call;
    const wchar_t* printed;
    const wchar_t* result;
  } cases[] = {
      {L"(windtl)", L"\n 建具のタイプが入力されていません : Kelvra-VEX\n", L"nil"},
      {L"(windtl 11)", L"\n 入力された建具のタイプに誤りがあります : Kelvra-VEX\n", L"nil"},
      {L"(windtl \"\")", L"\n 入力された建具のタイプに誤りがあります : Kelvra-VEX\n", L"nil"},
      {L"(windtl \"a11\")", L"", L"nil"},
      {L"(windtl \"f14\")", L"", L"nil"},
      {L"(windtl \"X1\")", L"", L"nil"},
      {L"(wdtlpath \"/prm\")", L"", L"nil"},
      {L"(wdtlpath 1 \"/data\")", L"", L"nil"},
      {L"(wdtlpath \"/prm\" nil)", L"", L"nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.call).ToUtf8());
    Rec().Clear();
    // Every call returns RTNORM from the command line, whether or not the call failed. A missing
    // type and a non-string or empty type print different messages, while the types given here as
    // strings print nothing.
    EXPECT_EQ(CommandLine::RunLine(c.call), RTNORM);
    EXPECT_EQ(Printed(), c.printed);
    EXPECT_EQ(Rec().LastLispResult(), c.result);
    EXPECT_TRUE(Rec().EventsOf(EditorEvent::kMessageBox).empty());
    // A single string, a non-string first argument or nil as the second argument leaves both
    // folders unset.
    EXPECT_TRUE(g_strPrmDir.IsEmpty());
    EXPECT_TRUE(g_strDataDir.IsEmpty());
  }

  // Two strings are stored as given, further arguments ignored.
  EXPECT_EQ(CommandLine::RunLine(L"(wdtlpath \"C:\\\\prm\\\\\" \"data\" 3)"), RTNORM);
  // Storing the folders answers `void` rather than `nil`. Backslashes come through as given, the
  // trailing one included.
  EXPECT_EQ(Rec().LastLispResult(), L"void");
  EXPECT_EQ(g_strPrmDir, L"C:\\prm\\");
  EXPECT_EQ(g_strDataDir, L"data");
}

TEST_F(FrameTest, TheTypePromptOfDuzuzader) {
  Load();
  struct Case {
    EditorAnswer answer;
    const wchar_t* printed;
  } cases[] = {
      {EditorAnswer::Cancel(), L"\n Command Cancel"},
      {EditorAnswer::Enter(), L"\n 建具のタイプが入力されていません : \n"},
      {EditorAnswer::Text(L"X1"), L""},
      {EditorAnswer::Text(L"7"), L""},
  };
  for (const Case& c : cases) {
    Rec().Clear();
    Rec().PushAnswer(c.answer);
    // The command prompts once in every case. A cancel prints "Command Cancel", Enter prints the
    // missing-type message with an empty suffix, and an unknown type prints nothing.
    EXPECT_EQ(CommandLine::RunLine(L"DUZUZADER"), RTNORM);
    std::vector<EditorEvent> prompts = Rec().EventsOf(EditorEvent::kPrompt);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, L"\nﾀｲﾌﾟ: ");
    EXPECT_EQ(Printed(), c.printed);
    // No driver ran: the host was not touched.
    EXPECT_TRUE(Rec().EventsOf(EditorEvent::kCommand).empty());
    EXPECT_TRUE(Rec().EventsOf(EditorEvent::kMessageBox).empty());
  }
}

TEST(ModuleFolderTest, DriveAndDirectoryWithTheirSeparator) {
  // The folder keeps its trailing separator, whether backslash or slash.
  EXPECT_EQ(KelModuleFolderOf(L"D:\\cad\\plug\\KelConst.grx"), L"D:\\cad\\plug\\");
  EXPECT_EQ(KelModuleFolderOf(L"/opt/kel/bin/KelConst.grx"), L"/opt/kel/bin/");
  std::wstring deep = L"/" + std::wstring(400, L'd') + L"/KelConst.grx";
  // The slash, 400 `d`s and the closing slash make 402 characters, and the whole folder comes back
  // uncut.
  EXPECT_EQ(KelModuleFolderOf(deep.c_str()), CString(deep.substr(0, 402).c_str()));
}

TEST(DriverHelperTest, ListsSplitAtEveryComma) {
  struct Case {
    const wchar_t* list;
    std::vector<CString> parts;
  } cases[] = {
      {L"", {L""}},
      {L"WALL", {L"WALL"}},
      {L"WALL,壁,CORE", {L"WALL", L"壁", L"CORE"}},
      {L"WALL,", {L"WALL", L""}},
      {L",,", {L"", L"", L""}},
  };
  for (const Case& c : cases) {
    CStringArray out;
    // KelSplitList appends without clearing, so "kept" stays first. N commas give N+1 parts: empty
    // input gives one empty part, and a trailing comma gives a trailing empty part.
    out.Add(L"kept");
    KelSplitList(c.list, out);
    ASSERT_EQ(out.GetSize(), static_cast<int>(c.parts.size()) + 1) << CString(c.list).ToUtf8();
    for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(out.GetAt(static_cast<int>(i) + 1), c.parts[i]);
  }
}

TEST_F(FrameTest, LayerNamesAreJoinedWithoutATrailingComma) {
  CKelARXIF arxif;
  // With only layer 0 the result is just "0". Added layers follow it in order, joined by commas.
  EXPECT_EQ(KelJoinLayerNames(arxif), L"0");
  AddLayer(L"WALL");
  AddLayer(L"建具");
  EXPECT_EQ(KelJoinLayerNames(arxif), L"0,WALL,建具");
}

}  // namespace
