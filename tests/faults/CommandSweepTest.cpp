// Every host call of the three commands failed in turn, with the plug-in
// loaded once and the dialog library bound as in the host: a detail drawn
// with DUZUZADER, edited with WDTLEDIT and deleted with WDTLDEL, each from a
// drawing held in memory. The sheets are answered by a scripted driver.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "CKelConstApp.h"
#include "CadFixture.h"
#include "CommandLine.h"
#include "FaultSweep.h"
#include "KelFolders.h"
#include "KelShell.h"
#include "KelTempDir.h"
#include "KelTestUiDriver.h"
#include "ModuleHost.h"

namespace {

struct CommandCase {
  const char* name;
  const wchar_t* type;  // what is typed at the type prompt
  bool editable;        // the clean run stores a fitting record to edit by
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandSweepTest : public CadFixture, public ::testing::WithParamInterface<CommandCase> {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    for (const wchar_t* name : {L"WALL", L"KEL_FITTING", L"KEL_FRAME1", L"KEL_FRAME2"}) AddLayer(name);
    AddLine(0, 0, 5000, 0, L"WALL");
    AddLine(0, 150, 5000, 150, L"WALL");

    std::filesystem::create_directories(m_dir / "data");
    std::filesystem::copy_file(std::string(KEL_TEST_SOURCE_DIR) + "/examples/data/DUZUZADER.DAT",
                               m_dir / "data/DUZUZADER.DAT");
    // The example template folder, with the installed values of types F
    // and H.
    std::filesystem::create_directories(m_dir / "templates");
    for (const auto& f : std::filesystem::directory_iterator(KEL_FAULTS_TEMPLATES))
      std::filesystem::copy_file(f.path(), std::filesystem::path(m_dir / "templates") / f.path().filename());
    std::filesystem::create_directories(m_dir / "common");
    std::filesystem::create_directories(m_dir / "user");
    KelSetSpecialFolder(CSIDL_COMMON_APPDATA, CString::FromUtf8(m_dir / "common"));
    KelSetSpecialFolder(CSIDL_APPDATA, CString::FromUtf8(m_dir / "user"));

    // The dialog library is bound from the plug-in's folder, as in the host.
    g_strModuleDir = CString::FromUtf8(std::string(KEL_TEST_BINARY_DIR) + "/bin/");
    ASSERT_EQ(ModuleHost::Instance().AddInProcess(L"KelConst", KelConstEntryPoint), RTNORM);
    const std::string path = "(wdtlpath \"" + (m_dir / "templates") + "\" \"" + (m_dir / "data") + "\")";
    ASSERT_EQ(CommandLine::RunLine(CString::FromUtf8(path)), RTNORM);
    SetShortVar(L"PICKSTYLE", 1);
  }
  void TearDown() override {
    m_ui.reset();
    ModuleHost::Instance().UnloadAll();
    g_strModuleDir.Empty();
    g_strPrmDir.Empty();
    g_strDataDir.Empty();
    CadFixture::TearDown();
  }

  // The sheet accepted once, then closed.
  void Sheets(std::vector<CString> steps) { m_ui.reset(new KelTestUiDriver(std::move(steps))); }

  void DrawAnswers(const CommandCase& c) {
    Rec().PushAnswer(EditorAnswer::Text(c.type));
    Sheets({L"ok", L"cancel"});
    for (const EditorAnswer& a : {EditorAnswer::Point(1000, 0), EditorAnswer::Point(2000, -50),
                                  EditorAnswer::Point(2500, 200), EditorAnswer::Enter(), EditorAnswer::Point(3000, 300)})
      Rec().PushAnswer(a);
  }

  // A point on a line of the detail's fitting: where the user picks it.
  bool FittingPoint(double pt[2]) {
    for (const OdDbObjectId& id : Live()) {
      OdDbLine* l = nullptr;
      if (oddbOpenObject(l, id, OdDb::kForRead) != eOk || !l) continue;
      const bool fit = l->layer() == L"KEL_FITTING";
      if (fit) {
        pt[0] = (l->startPoint().x + l->endPoint().x) / 2;
        pt[1] = (l->startPoint().y + l->endPoint().y) / 2;
      }
      l->close();
      if (fit) return true;
    }
    return false;
  }

  void Report(const FaultSweep::Report& r) {
    std::cout << r.Summary() << std::endl << r.PartialKinds();
    for (const FaultSweep::Point& p : r.faults)
      ADD_FAILURE() << r.name << ": call " << p.call << " (" << FaultSweep::KindName(p.kind) << "):" << p.what;
  }

  KelTempDir m_dir;
  std::unique_ptr<KelTestUiDriver> m_ui;
};

// Every call fails in turn with KEL_SWEEP_STRIDE=1; by default every eighth,
// which keeps each command to a few seconds in the sanitizer build.
long Stride() {
  const char* s = std::getenv("KEL_SWEEP_STRIDE");
  const long n = s ? std::atol(s) : 8;
  return n > 0 ? n : 1;
}

TEST_P(CommandSweepTest, DrawEditAndDelete) {
  const CommandCase& c = GetParam();
  FaultSweep sweep;
  sweep.m_stride = Stride();
  sweep.m_wallLayers = {L"WALL"};
  sweep.m_run = [&] { CommandLine::RunLine(L"DUZUZADER"); };

  // Draw.
  sweep.m_prepare = [&] { DrawAnswers(c); };
  Report(sweep.Run(std::string(c.name) + " draw"));

  // The detail drawn once, to edit and delete.
  DrawAnswers(c);
  ASSERT_EQ(CommandLine::RunLine(L"DUZUZADER"), RTNORM);
  m_ui.reset();
  double pick[2] = {0, 0};
  if (c.editable) {
    ASSERT_TRUE(FittingPoint(pick)) << Rec().Transcript().ToUtf8();
  }
  Rec().Clear();

  // Edit, the sheet accepted as stored.
  if (c.editable) {
    sweep.m_prepare = [&] {
      Rec().PushAnswer(EditorAnswer::Point(pick[0], pick[1]));
      Sheets({L"ok"});
    };
    sweep.m_run = [&] { CommandLine::RunLine(L"WDTLEDIT"); };
    Report(sweep.Run(std::string(c.name) + " edit"));
  }

  // Delete with a window round the detail.
  sweep.m_prepare = [&] {
    Rec().PushAnswer(EditorAnswer::Point(500, -500));
    Rec().PushAnswer(EditorAnswer::Point(4000, 600));
    Sheets({});
  };
  sweep.m_run = [&] { CommandLine::RunLine(L"WDTLDEL"); };
  Report(sweep.Run(std::string(c.name) + " delete"));
}

const CommandCase kCommandCases[] = {
    {"A11", L"A11", true}, {"C11", L"C11", true}, {"E4", L"E4", true}, {"E25", L"E25", false},
    {"F14", L"F14", true}, {"G3", L"G3", true},   {"H1", L"H1", true},
};
INSTANTIATE_TEST_SUITE_P(Commands, CommandSweepTest, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase>& i) { return std::string(i.param.name); });

}  // namespace
