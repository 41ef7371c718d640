// What each command leaves in the host's system variables when it ends
// early: the user's values, however the command ended. The dialog library is
// the real one, loaded from the build's folder.
#include <filesystem>
#include <functional>
#include <string>

#include "CKelConstApp.h"
#include "EditorTestFixture.h"
#include "KelFolders.h"
#include "KelTempDir.h"
#include "KelTestUiDriver.h"
#include "OdDbLine.h"
#include "KelShell.h"
#include "ModuleHost.h"
#include "Sysvar.h"

namespace {

// One value per checked system variable, in the order Set and Expect use, so a brace list such as
// {1, 7, 3, 1} means CMDECHO 1, OSMODE 7, PICKSTYLE 3 and HIGHLIGHT 1.
struct Vars {
  int cmdecho, osmode, pickstyle, highlight;
};

class SystemVariableTest : public EditorTest {
 protected:
  // Each test gets a data folder holding a copy of the example DUZUZADER.DAT. The special folders
  // and the module, template and data folders point into the temporary folder or the build tree.
  // KelConst is registered in-process, and the four variables are set to kBefore, so every
  // Expect(kBefore) compares against values the test itself wrote.
  void SetUp() override {
    EditorTest::SetUp();
    std::filesystem::create_directories(m_dir / "data");
    std::filesystem::copy_file(std::string(KEL_TEST_SOURCE_DIR) + "/examples/data/DUZUZADER.DAT",
                               m_dir / "data/DUZUZADER.DAT");
    KelSetSpecialFolder(CSIDL_COMMON_APPDATA, CString::FromUtf8(m_dir / "common"));
    KelSetSpecialFolder(CSIDL_APPDATA, CString::FromUtf8(m_dir / "user"));
    // The folder text ends in a slash; tests that swap this folder keep the slash too.
    g_strModuleDir = CString::FromUtf8(std::string(KEL_TEST_BINARY_DIR) + "/bin/");
    g_strPrmDir = CString::FromUtf8(std::string(KEL_TEST_BINARY_DIR) + "/examples/templates");
    g_strDataDir = CString::FromUtf8(m_dir / "data");
    // ASSERT stops the test here if the plug-in cannot be registered, since no command below could
    // run without it.
    ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"KelConst", KelConstEntryPoint), RTNORM);
    Set({1, 7, 3, 1});
  }
  // Empties the folders SetUp set, including any module folder a test swapped for a missing one,
  // before the base fixture resets the host.
  void TearDown() override {
    g_strModuleDir.Empty();
    g_strPrmDir.Empty();
    g_strDataDir.Empty();
    EditorTest::TearDown();
  }
  // Tests call this again between cases so each case starts from the same four values, whatever an
  // earlier case left.
  static void Set(const Vars& v) {
    Sysvar::Instance().Set(L"CMDECHO", v.cmdecho);
    Sysvar::Instance().Set(L"OSMODE", v.osmode);
    Sysvar::Instance().Set(L"PICKSTYLE", v.pickstyle);
    Sysvar::Instance().Set(L"HIGHLIGHT", v.highlight);
  }
  // EXPECT, not ASSERT, so a wrong value in one variable still lets the other three be checked and
  // reported.
  static void Expect(const Vars& v) {
    EXPECT_EQ(Sysvar::Instance().Get(L"CMDECHO"), v.cmdecho);
    EXPECT_EQ(Sysvar::Instance().Get(L"OSMODE"), v.osmode);
    EXPECT_EQ(Sysvar::Instance().Get(L"PICKSTYLE"), v.pickstyle);
    EXPECT_EQ(Sysvar::Instance().Get(L"HIGHLIGHT"), v.highlight);
  }
  // The text of every message box recorded since the last Rec().Clear(), in record order;
  // comparing it with a one-element vector checks that exactly one box was shown.
  std::vector<CString> Boxes() const {
    std::vector<CString> out;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kMessageBox)) out.push_back(e.text);
    return out;
  }

  // Removed with everything in it when the fixture is destroyed, after TearDown: the copied data
  // file and any DUZUZADER.MOD an edit wrote.
  KelTempDir m_dir;
};

// The same values SetUp writes.
const Vars kBefore = {1, 7, 3, 1};

// Each type's sheet is closed by the single scripted "cancel"; Remaining() at 0 shows the dialog
// really was shown and took that answer.
TEST_F(SystemVariableTest, ClosingTheSheetAtOnceWritesAllFourBack) {
  for (const wchar_t* type : {L"A11", L"f14"}) {
    SCOPED_TRACE(CString(type).ToUtf8());
    KelTestUiDriver ui(std::vector<CString>{L"cancel"});
    Rec().PushAnswer(EditorAnswer::Text(type));
    // The command line answers RTNORM even for a command that ended early, so only the variables,
    // boxes and commands show how it ended.
    EXPECT_EQ(CommandLine::RunLine(L"DUZUZADER"), RTNORM);
    EXPECT_EQ(ui.Remaining(), 0);
    Expect(kBefore);
    // No undo group was opened for a sheet that drew nothing.
    for (const CString& line : Rec().CommandLines()) EXPECT_EQ(line.Find(L"_undo"), -1) << line.ToUtf8();
  }
}

// A99 is expected to end the run with exactly one box, whose text also appears in the transcript
// between a newline and " : ".
TEST_F(SystemVariableTest, ATypeWithoutSettingsEndsTheRunAndWritesAllFourBack) {
  KelTestUiDriver ui;
  Rec().PushAnswer(EditorAnswer::Text(L"A99"));
  EXPECT_EQ(CommandLine::RunLine(L"DUZUZADER"), RTNORM);
  EXPECT_EQ(Boxes(), (std::vector<CString>{L"指定された建具のタイプは存在しないタイプか又は初期設定が存在しません"}));
  EXPECT_NE(Rec().Transcript().Find(L"\n 指定された建具のタイプは存在しないタイプか又は初期設定が存在しません : \n"), -1);
  Expect(kBefore);
}

TEST_F(SystemVariableTest, AMissingDialogLibraryEndsTheRunBeforeAnythingChanges) {
  // The nolib folder is never created, so the dialog library cannot be loaded from it; TearDown
  // empties this override.
  g_strModuleDir = CString::FromUtf8(m_dir / "nolib") + L"/";
  KelTestUiDriver ui;
  Rec().PushAnswer(EditorAnswer::Text(L"E25"));
  EXPECT_EQ(CommandLine::RunLine(L"DUZUZADER"), RTNORM);
  EXPECT_EQ(Boxes(), (std::vector<CString>{L"DLL Read Error 1"}));
  // The first box's detail names the library that failed to load.
  EXPECT_EQ(Rec().EventsOf(EditorEvent::kMessageBox)[0].detail, L"KelGUI");
  Expect(kBefore);
  // No host command was issued, so the run ended before it touched anything.
  EXPECT_TRUE(Rec().CommandLines().empty());

  // The LISP call answers T for a run that ended at once all the same.
  EXPECT_EQ(CommandLine::RunLine(L"(windtl \"A11\")"), RTNORM);
  EXPECT_EQ(Rec().LastLispResult(), L"T");
}

// The pick at (500, 500) lies far from the only line, (0,0)-(100,0), so nothing is selected. One
// Live() entity afterwards shows nothing was erased. The command form has no LISP result to check,
// and the LISP form must answer nil.
TEST_F(SystemVariableTest, AnEditThatPicksNothingWritesBackAndTheLispCallUndoesNothingElse) {
  AddLine(0, 0, 100, 0);
  struct Case {
    const wchar_t* line;
    const wchar_t* result;
  } cases[] = {{L"WDTLEDIT", nullptr}, {L"(wdtledit)", L"nil"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.line).ToUtf8());
    // Cleared per case so Boxes() holds only this case's box.
    Rec().Clear();
    Rec().PushAnswer(EditorAnswer::Point(500, 500));
    EXPECT_EQ(CommandLine::RunLine(c.line), RTNORM);
    EXPECT_EQ(Boxes(), (std::vector<CString>{L"建具が選択されませんでした"}));
    Expect(kBefore);
    if (c.result) {
      EXPECT_EQ(Rec().LastLispResult(), c.result);
    }
    EXPECT_EQ(Live().size(), 1u);
  }
}

// The delete is cancelled at its first corner prompt, or at its second after one corner at (0,0).
// The LISP form must still answer T and write the four values back.
TEST_F(SystemVariableTest, ADeleteCancelledAtACornerWritesAllFourBackAndAnswersT) {
  struct Case {
    const char* name;
    std::vector<EditorAnswer> answers;
  } cases[] = {
      {"first corner", {EditorAnswer::Cancel()}},
      {"second corner", {EditorAnswer::Point(0, 0), EditorAnswer::Cancel()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rec().Clear();
    Set(kBefore);
    for (const EditorAnswer& a : c.answers) Rec().PushAnswer(a);
    EXPECT_EQ(CommandLine::RunLine(L"(wdtldel)"), RTNORM);
    EXPECT_EQ(Rec().LastLispResult(), L"T");
    Expect(kBefore);
  }
}

// An A11 detail drawn on a wall from x 1000, and an edit of it that ends
// before the sheet is accepted, in each way it can.
TEST_F(SystemVariableTest, AnEditThatEndsEarlyWritesAllFourBack) {
  // The layers exist before the draw run, so the detail can be placed on them.
  for (const wchar_t* name : {L"WALL", L"KEL_FITTING", L"KEL_FRAME1", L"KEL_FRAME2"}) AddLayer(name);
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  {
    // Two scripted dialog answers, taken in order by the draw run.
    KelTestUiDriver ui(std::vector<CString>{L"ok", L"cancel"});
    Rec().PushAnswer(EditorAnswer::Text(L"A11"));
    // Answers to the draw run's prompts in order; Enter answers one prompt with no point.
    Rec().PushAnswers({EditorAnswer::Point(1000, 0), EditorAnswer::Point(2000, -50), EditorAnswer::Point(2500, 200),
                       EditorAnswer::Enter(), EditorAnswer::Point(3000, 300)});
    ASSERT_EQ(CommandLine::RunLine(L"DUZUZADER"), RTNORM);
  }
  // Set to the midpoint of a line on KEL_FITTING, the last such line found. A pick still at x 0 is
  // taken to mean no detail was drawn.
  double pick[2] = {0, 0};
  for (const OdDbObjectId& id : Live()) {
    OdDbLine* l = nullptr;
    // Entities that do not open as a line are skipped.
    if (oddbOpenObject(l, id, OdDb::kForRead) != eOk) continue;
    if (l->layer() == L"KEL_FITTING") {
      pick[0] = (l->startPoint().x + l->endPoint().x) / 2;
      pick[1] = (l->startPoint().y + l->endPoint().y) / 2;
    }
    l->close();
  }
  ASSERT_NE(pick[0], 0.0) << "no detail was drawn";

  const std::filesystem::path mod = m_dir.Path() / "data/DUZUZADER.MOD";
  // prepare runs before the edit and undo right after it. sheet lists the dialog answers, empty
  // when no sheet is expected. With box null, the boxes are not checked.
  struct Case {
    const char* name;
    std::function<void()> prepare, undo;
    std::vector<CString> sheet;
    const wchar_t* box;
  } cases[] = {
      {"sheet closed", [] {}, [] {}, {L"cancel"}, nullptr},
      {"no dialog library", [&] { g_strModuleDir = CString::FromUtf8(m_dir / "nolib") + L"/"; },
       [] { g_strModuleDir = CString::FromUtf8(std::string(KEL_TEST_BINARY_DIR) + "/bin/"); }, {}, L"DLL Read Error 1"},
      {"edit file not writable", [&] {
         // Replacing the edit file with a folder of the same name makes it impossible to write;
         // undo removes that empty folder.
         std::filesystem::remove(mod);
         std::filesystem::create_directory(mod);
       },
       [&] { std::filesystem::remove(mod); }, {}, L"DUZUZADER.MODに書き込めないため、建具は変更されませんでした"},
  };
  // The cases run in order on one drawing, so each undo must restore what the next case needs. For
  // example, the module folder goes back to SetUp's value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    Set(kBefore);
    Rec().Clear();
    {
      // The UI driver is scoped so it is destroyed before undo runs and the results are checked.
      KelTestUiDriver ui(c.sheet);
      Rec().PushAnswer(EditorAnswer::Point(pick[0], pick[1]));
      EXPECT_EQ(CommandLine::RunLine(L"WDTLEDIT"), RTNORM);
    }
    c.undo();
    if (c.box) {
      EXPECT_EQ(Boxes(), (std::vector<CString>{c.box}));
    }
    Expect(kBefore);
  }
}

// The window from (-10,-10) to (200,10) wholly encloses the line (0,0)-(100,0), drawn on the
// current layer, not WALL.
TEST_F(SystemVariableTest, ADeleteWritesAllFourBack) {
  AddLayer(L"WALL");
  AddLine(0, 0, 100, 0, nullptr);
  Rec().PushAnswers({EditorAnswer::Point(-10, -10), EditorAnswer::Point(200, 10)});
  EXPECT_EQ(CommandLine::RunLine(L"WDTLDEL"), RTNORM);
  Expect(kBefore);
  // Whatever lies wholly inside the window goes.
  EXPECT_TRUE(Live().empty());
}

// A wall that cannot be joined again keeps its detail: the erase is taken
// back, the user is told why, and the variables are the user's again.
TEST_F(SystemVariableTest, ADeleteWhoseJoinFailsErasesNothing) {
  // Wall lines from 0 to 40 and from 60 to 100 leave a gap that the detail line, from (45,-5) to
  // (55,5), crosses. The window from (30,-10) to (70,10) takes in the detail and the walls' inner
  // ends.
  AddLayer(L"WALL");
  AddLine(0, 0, 40, 0, L"WALL");
  AddLine(60, 0, 100, 0, L"WALL");
  AddLine(45, -5, 55, 5, nullptr);  // the detail
  const size_t before = Live().size();
  // Every _zoom the command issues answers RTERROR until ClearForcedResults. The test expects this
  // to make the join fail and the erase to be taken back.
  Rec().ForceCommandResult(L"_zoom", RTERROR);
  Rec().PushAnswers({EditorAnswer::Point(30, -10), EditorAnswer::Point(70, 10)});
  EXPECT_EQ(CommandLine::RunLine(L"WDTLDEL"), RTNORM);
  // Cleared right after the run so later host calls are not forced.
  Rec().ClearForcedResults();
  Expect(kBefore);
  EXPECT_EQ(Live().size(), before);
  CString printed;
  // All printed text is joined, so the message is found even if it was printed in parts.
  for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kPrint)) printed += e.text;
  EXPECT_NE(printed.Find(L"壁線を結合できなかったため、建具は削除されませんでした : Kelvra-VEX"), -1)
      << printed.ToUtf8();
}

}  // namespace
