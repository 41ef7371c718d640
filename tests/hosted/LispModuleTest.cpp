// Modules, the command stack and the LISP interface, with an application
// object built into the test the way a plug-in builds its own.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EditorTestFixture.h"
#include "KelModule.h"
#include "KelTempDir.h"
#include "Lisp.h"
#include "ModuleHost.h"
#include "edCommandStack.h"
#include "gcrxApp.h"

namespace {

// Every callback in this file appends to this shared list, and the tests compare its order and
// counts. SetUp clears it, so each test starts from an empty list.
std::vector<std::string> g_log;

void CmdDraw() { g_log.push_back("DRAW"); }
void CmdEdit() { g_log.push_back("EDIT"); }

// Each row holds a group, a global name, a local name, flags and a handler. The start-up test
// checks these fields on the registered commands, and the unload handler removes rows by their
// global name.
const GcRxCommandRow kCommands[] = {
    {L"TST", L"_TDRAW", L"TDRAW", 1, CmdDraw},
    {L"TST", L"_TEDIT", L"TEDITLOCAL", 1, CmdEdit},
};

// The argument list of a call, as "type:value" words.
std::string Describe(const resbuf* rb) {
  // Each argument becomes "restype:value". Only string, short, long and real carry a value, so
  // another type prints its number and a bare colon, as the nil and T arguments do in
  // ArgumentChainsAndResults.
  std::string s;
  for (; rb; rb = rb->rbnext) {
    if (!s.empty()) s += " ";
    s += std::to_string(rb->restype) + ":";
    if (rb->restype == RTSTR) s += CString(rb->resval.rstring).ToUtf8();
    if (rb->restype == RTSHORT) s += std::to_string(rb->resval.rint);
    if (rb->restype == RTLONG) s += std::to_string(rb->resval.rlong);
    if (rb->restype == RTREAL) s += std::to_string(rb->resval.rreal);
  }
  return s;
}

class TestApp : public GcRxArxApp {
 public:
  TestApp() : GcRxArxApp(kCommands, 2) {}
  int On_kInitAppMsg(void* pkt) override {
    g_log.push_back("init");
    // Logging comes before the base handler. The start-up test expects both rows to be registered
    // once loading returns.
    return GcRxArxApp::On_kInitAppMsg(pkt);
  }
  int On_kUnloadAppMsg(void*) override {
    g_log.push_back("unload");
    for (const GcRxCommandRow& row : kCommands) odedRegCmds()->removeCmd(L"TST", row.globalName);
    return 0;
  }
  int On_kLoadDwgMsg(void*) override {
    g_log.push_back("loaddwg");
    // The post-increment hands out codes 0, 1, 2 and 3 in name order. The loop stops at the first
    // defun that returns 0, and the counter has already moved past the refused code.
    for (const wchar_t* name : {L"lfirst", L"lsecond", L"lthird", L"lfourth"})
      if (gcedDefun(name, m_defined++) == 0) break;
    return 0;
  }
  int On_kInvkSubrMsg(void*) override {
    // Code 0 returns T, 1 returns nil and 2 returns void. Any other code, such as lfourth's 3,
    // fails the call and sets no result.
    int code = gcedGetFunCode();
    g_log.push_back("call " + std::to_string(code) + " [" + Describe(gcedGetArgs()) + "]");
    if (code == 0) gcedRetT();
    if (code == 1) gcedRetNil();
    if (code == 2) gcedRetVoid();
    if (code < 0 || code > 2) gcdbFail(L"Received nonexistent function code.");
    return 0;
  }
  // This is the next function code to hand out. It lives on the app object, so a fresh TestApp in
  // SetUp restarts the numbering at 0.
  int m_defined = 0;
};

TestApp* g_app = nullptr;
// The host calls this plain function, which forwards to g_app. g_app must therefore be set before
// AddInProcess and must stay set until the module is unloaded.
int Entry(int msg, void* pkt) { return g_app->OnMessage(msg, pkt); }

class LispModuleTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    g_log.clear();
    m_app.reset(new TestApp());
    g_app = m_app.get();
  }
  void TearDown() override {
    // Per the comment, the unload happens here, and it still reaches On_kUnloadAppMsg through
    // g_app. For that reason g_app is cleared only afterwards.
    EditorTest::TearDown();  // unloads the module
    g_app = nullptr;
  }
  std::unique_ptr<TestApp> m_app;
};

TEST_F(LispModuleTest, StartUpRegistersCommandsAndFunctionsAndUnloadRemovesThem) {
  // Loading delivers the init message first and then the drawing-load message, as the log check on
  // the next line shows.
  ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"test", Entry), RTNORM);
  EXPECT_EQ(g_log, (std::vector<std::string>{"init", "loaddwg"}));
  const auto& cmds = odedRegCmds()->commands();
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].globalName, L"_TDRAW");
  EXPECT_EQ(cmds[1].localName, L"TEDITLOCAL");
  EXPECT_EQ(cmds[0].group, L"TST");
  EXPECT_EQ(cmds[0].flags, 1);
  EXPECT_EQ(cmds[0].module, ModuleHost::Instance().Modules()[0]->handle);
  EXPECT_TRUE(ModuleHost::Instance().Modules()[0]->unlocked);
  EXPECT_TRUE(ModuleHost::Instance().Modules()[0]->mdiAware);
  EXPECT_EQ(Lisp::Instance().Functions().size(), 4u);

  // Commands run by global or local name, in any case, with or without "_".
  for (const wchar_t* name : {L"TDRAW", L"_tdraw", L"teditlocal", L"_TEDIT"})
    EXPECT_EQ(CommandLine::RunLine(name), RTNORM);
  EXPECT_EQ(CommandLine::RunLine(L"_TEDITLOCAL"), RTERROR);  // "_" asks for a global name
  ModuleHost::Instance().UnloadAll();
  EXPECT_EQ(g_log.back(), "unload");
  EXPECT_TRUE(odedRegCmds()->commands().empty());
  EXPECT_TRUE(Lisp::Instance().Functions().empty());
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "DRAW"), 2);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "EDIT"), 2);
}

TEST_F(LispModuleTest, CommandsAModuleLeavesBehindGoWithIt) {
  ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"test", Entry), RTNORM);
  HINSTANCE h = ModuleHost::Instance().Modules()[0]->handle;
  // A command the module adds later and never removes.
  odedRegCmds()->addCommand(L"TST", L"_TLATE", L"TLATE", 1, CmdDraw, h);
  ModuleHost::Instance().UnloadAll();
  EXPECT_EQ(odedRegCmds()->lookup(L"TLATE"), nullptr);
}

TEST_F(LispModuleTest, MessagesBeyondFifteenAnswerZeroAndCallNothing) {
  // Neither 16 nor -1 is a message the app handles. Both answer 0, and the empty log shows that no
  // handler ran.
  EXPECT_EQ(m_app->OnMessage(16, nullptr), 0);
  EXPECT_EQ(m_app->OnMessage(-1, nullptr), 0);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(LispModuleTest, RefusingTheSecondDefunLeavesOnlyTheFirst) {
  // Once the second defun is refused, the loop in On_kLoadDwgMsg breaks, so only lfirst is
  // defined.
  Rec().RefuseDefun(2);
  ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"test", Entry), RTNORM);
  ASSERT_EQ(Lisp::Instance().Functions().size(), 1u);
  EXPECT_EQ(Lisp::Instance().Functions()[0].name, L"lfirst");
}

TEST_F(LispModuleTest, ArgumentChainsAndResults) {
  ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"test", Entry), RTNORM);
  struct Case {
    const wchar_t* call;
    std::string logged;
    const wchar_t* result;
  } cases[] = {
      {L"(lfirst)", "call 0 []", L"T"},
      {L"(lfirst 12)", "call 0 [5003:12]", L"T"},
      {L"(LSECOND \"\")", "call 1 [5005:]", L"nil"},
      {L"(lthird \"examples/templates\" \"examples/data\" 3.5 70000)",
       "call 2 [5005:examples/templates 5005:examples/data 5001:3.500000 5010:70000]", L"void"},
      {L"( lfirst \"a \\\"b\\\"\" nil T )", "call 0 [5005:a \"b\" 5019: 5021:]", L"T"},
      {L"(lsecond \"建具\")", "call 1 [5005:建具]", L"nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.call).ToUtf8());
    g_log.clear();
    EXPECT_EQ(CommandLine::RunLine(c.call), RTNORM);
    // Each call must reach the module exactly once and log exactly one line.
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0], c.logged);
    EXPECT_EQ(Rec().LastLispResult(), c.result);
  }
  // Once the calls are done, no argument chain stays reachable and no result buffer is left
  // allocated.
  EXPECT_EQ(gcedGetArgs(), nullptr);  // no call running
  EXPECT_EQ(DbLiveRbCount(), 0);
}

TEST_F(LispModuleTest, BadCallsGiveOneLineAndRunNothing) {
  ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"test", Entry), RTNORM);
  g_log.clear();
  // The bad inputs are an unknown function, an unclosed string, a nested list, an empty call and a
  // bare symbol. Each must give one error and never reach the module.
  for (const wchar_t* bad : {L"(nosuch 1)", L"(lfirst \"open", L"(lfirst (list 1))", L"()", L"(lfirst x)"}) {
    Rec().Clear();
    EXPECT_EQ(CommandLine::RunLine(bad), RTERROR) << CString(bad).ToUtf8();
    EXPECT_EQ(Rec().ErrorCount(), 1);
  }
  EXPECT_TRUE(g_log.empty());
}

TEST_F(LispModuleTest, AFunctionThatSetsNoResultAndAFailure) {
  ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"test", Entry), RTNORM);
  // Code 3 is not handled: the module fails the call and sets no result.
  EXPECT_EQ(CommandLine::RunLine(L"(lfourth)"), RTNORM);
  EXPECT_EQ(Rec().LastLispResult(), L"none");
  auto fails = Rec().EventsOf(EditorEvent::kLispFail);
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].text, L"Received nonexistent function code.");
  EXPECT_NE(Rec().Transcript().Find(L"; error: Received nonexistent function code."), -1);
  // A defun made outside any module call succeeds, but calling the function then gives RTERROR.
  ASSERT_EQ(gcedDefun(L"lstray", 7), RTNORM);  // outside a module: no module to call
  EXPECT_EQ(CommandLine::RunLine(L"(lstray)"), RTERROR);
}

TEST_F(LispModuleTest, NotAPluginIsRefusedWithOneLine) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "junk.grx", "not a library");
  EXPECT_EQ(ModuleHost::Instance().Load(CString::FromUtf8(dir / "junk.grx")), RTERROR);
  EXPECT_EQ(ModuleHost::Instance().Load(CString::FromUtf8(dir / "missing.grx")), RTERROR);
  // A real shared library without the plug-in's exports.
  HMODULE platform = nullptr;
  // This finds the library that contains gcedDefun, which is a real shared library without the
  // plug-in's exports.
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCWSTR>(&gcedDefun), &platform));
  wchar_t path[1024];
  ASSERT_GT(GetModuleFileNameW(platform, path, 1024), 0u);
  EXPECT_EQ(ModuleHost::Instance().Load(path), RTERROR);
  // Each of the three refused loads adds exactly one error.
  EXPECT_EQ(Rec().ErrorCount(), 3);
  EXPECT_NE(Rec().Transcript().Find(L"is not a plug-in (no gcrxEntryPoint)"), -1);
  EXPECT_TRUE(ModuleHost::Instance().Modules().empty());
}

TEST_F(LispModuleTest, FindFileAndUiLibrary) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "Kelrod.ini", "[a]\n");
  wchar_t buf[512];
  // The file is not found until its folder is added to the search folders.
  EXPECT_EQ(gcedFindFile(L"Kelrod.ini", buf, 512), RTERROR);
  Rec().SetSearchFolders({CString::FromUtf8(dir.Path().string())});
  ASSERT_EQ(gcedFindFile(L"Kelrod.ini", buf, 512), RTNORM);
  EXPECT_EQ(CString(buf), CString::FromUtf8(std::filesystem::canonical(dir / "Kelrod.ini").string()));
  // A buffer of 4 is too small for the full canonical path, so the lookup fails.
  EXPECT_EQ(gcedFindFile(L"Kelrod.ini", buf, 4), RTERROR);
  int before = InitGcUiDLLCount();
  InitGcUiDLL();
  EXPECT_EQ(InitGcUiDLLCount(), before + 1);
  EXPECT_EQ(gcedGetGcadFrame(), nullptr);
}

}  // namespace
