// Every way a detail can fail: its message, and a drawing left exactly as it
// was before the detail (handles included).
#include <filesystem>
#include <functional>

#include "DrawFixture.h"
#include "KelFifo.h"

namespace {

// Runs the controller's draw over two wall lines, at y 0 and 150, once for each failure case, with
// that case's answers queued. Each run must return false and leave the drawing's file text
// unchanged apart from the handle seed. It must use up every queued answer, show only the expected
// message box and print the expected text. "_u" must be sent exactly when the case says so, and
// the UCS must end as the world system.
struct FailureCase {
  const char* name;
  // Changes the drawing, the controller or the host before the detail.
  std::function<void(DrawFixture&)> setUp;
  // Answers of the prompts; empty answers leave them to setUp.
  std::vector<EditorAnswer> answers;
  const wchar_t* box;      // the message box
  const wchar_t* printed;  // printed text, empty when nothing is printed
  bool takenBack;          // "_u" was sent
};

// Gives each parameter a readable name in test output.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailureTest : public DrawFixture, public ::testing::WithParamInterface<FailureCase> {};

// The five prompts of a complete detail: base point, two window corners, Enter for the move
// distance, then the direction point.
std::vector<EditorAnswer> Full() {
  return {EditorAnswer::Point(1000, 0), EditorAnswer::Point(2000, -50), EditorAnswer::Point(2500, 200),
          EditorAnswer::Enter(), EditorAnswer::Point(3000, -100)};
}

// Keeps the first n answers and ends with the given one; Until(3, Cancel) answers the base and
// both corners, then cancels the distance prompt.
std::vector<EditorAnswer> Until(int n, EditorAnswer last) {
  std::vector<EditorAnswer> a = Full();
  a.resize(n);
  a.push_back(last);
  return a;
}

const FailureCase kCases[] = {
    {"NoBase", nullptr, {EditorAnswer::Cancel()}, L"基準点を取得できません",
     L"\n 基準点を取得できません : Kelvra-VEX\n", false},
    {"WindowCancelled", nullptr, Until(1, EditorAnswer::Cancel()), L"躯体作図対象オブジェクトが取得できません",
     L"\n 躯体作図対象オブジェクトが取得できません : Kelvra-VEX\n", false},
    {"OneWallLine", nullptr,
     {EditorAnswer::Point(1000, 0), EditorAnswer::Point(2000, -50), EditorAnswer::Point(2500, 100)},
     L"躯体作図対象オブジェクトが取得できません", L"\n 躯体作図対象オブジェクトが取得できません : Kelvra-VEX\n",
     false},
    {"NotParallel", [](DrawFixture& f) { f.AddWallLine(0, 300, 5000, 300 + 5000 * std::tan(1.5 * M_PI / 180)); },
     {EditorAnswer::Point(1000, 0), EditorAnswer::Point(2000, -50), EditorAnswer::Point(2500, 400)},
     L"躯体作図対象オブジェクトに平行でない線分が含まれています",
     L"\n 躯体作図対象オブジェクトに平行でない線分が含まれています : Kelvra-VEX\n", false},
    {"NoDistance", nullptr, Until(3, EditorAnswer::Cancel()), L"移動距離を取得できません",
     L"\n 移動距離を取得できません : Kelvra-VEX\n", false},
    {"NoDirection", nullptr, Until(4, EditorAnswer::Cancel()), L"作図方向指示座標を取得できません",
     L"\n 作図方向指示座標を取得できません : Kelvra-VEX\n", false},
    {"NoTemplate", [](DrawFixture& f) { f.m_ctrl->m_nNumber = 12; }, {}, nullptr, L"", false},
    {"MirroredCoupled",
     [](DrawFixture& f) {
       // Mirroring together with LWin 2 is refused with a box alone and prints nothing.
       f.m_ctrl->m_nMirror = 1;
       f.m_ctrl->m_nLWin = 2;
     },
     {}, L"反転チェックONの時は、連窓を選択できません", L"", false},
    // A template is read before anything is drawn: no prompt, nothing to take back.
    {"UnreadableTemplate", [](DrawFixture& f) { KelTempDir::WriteBytes(f.m_dir / "a11-1.prm", "not a template"); },
     {}, L"入力された数値では作図できません", L"入力された数値では作図できません", false},
    {"TemplateWithoutFigures", [](DrawFixture& f) { f.WriteTemplate("a11-1.prm", ""); }, {},
     L"入力された数値では作図できません", L"入力された数値では作図できません", false},
    {"FifoAsTemplate",
     [](DrawFixture& f) {
       // A FIFO takes the template file's place and must lead to the same message as an unreadable
       // template.
       std::filesystem::remove(f.m_dir / "a11-1.prm");
       ASSERT_TRUE(KelMakeFifo(f.m_dir / "a11-1.prm"));
       KelFreeFifoLater(f.m_dir / "a11-1.prm");
     },
     {}, L"入力された数値では作図できません", L"入力された数値では作図できません", false},
    // A width on screen is refused before the placement is asked for.
    {"WidthNotGiven", [](DrawFixture& f) { f.m_ctrl->m_nScreen = 1; }, {EditorAnswer::Cancel()},
     L"入力された数値では作図できません", L"入力された数値では作図できません", false},
    {"WidthOfTwoEqualPoints", [](DrawFixture& f) { f.m_ctrl->m_nScreen = 1; },
     {EditorAnswer::Point(500, 20), EditorAnswer::Point(500, 20)}, L"入力された数値では作図できません",
     L"入力された数値では作図できません", false},
    {"MissingFittingLayer", [](DrawFixture& f) { f.m_ctrl->m_arrLayers[1] = L"NOSUCH"; }, Full(),
     L"LINE作図に失敗しました", L"LINE作図に失敗しました", true},
    {"ArcNotAppended",
     [](DrawFixture& f) {
       // The arc on key 1 comes first, so its failed append stops the detail after drawing has
       // begun; this is why "_u" is expected.
       f.WriteTemplate("a11-1.prm", "arc 100 0 100 0 90 1\nline 100 0 100 100 2\n");
       DbTestFaults().appendFails = true;
     },
     Full(),
     L"ARC作図に失敗しました", L"ARC作図に失敗しました", true},
    {"UnlockRefused",
     [](DrawFixture& f) {
       // FIT is locked and the layer command is forced to fail, so the unlock is refused.
       f.SetLayerFlags(L"FIT", false, true);
       EditorRecorder::Instance().ForceCommandResult(L"-layer", RTERROR);
     },
     Full(), L"建具レイヤーのLOCK解除に失敗しました", L"建具レイヤーのLOCK解除に失敗しました", true},
    {"ThawRefused",
     [](DrawFixture& f) {
       // FIT is frozen this time, so the refused layer command gives the thaw message.
       f.SetLayerFlags(L"FIT", true, false);
       EditorRecorder::Instance().ForceCommandResult(L"-layer", RTERROR);
     },
     Full(), L"建具レイヤーのFROZEN解除に失敗しました", L"建具レイヤーのFROZEN解除に失敗しました", true},
    {"RotateRefused", [](DrawFixture&) { EditorRecorder::Instance().ForceCommandResult(L"_rotate", RTERROR); }, Full(),
     nullptr, L"", true},
};

TEST_P(FailureTest, MessageAndDrawingAsBefore) {
  const FailureCase& c = GetParam();
  // These lines lie on WALL, the controller's wall layer. They are added before the snapshot, so
  // they count as part of the drawing that must come back.
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  if (c.setUp) c.setUp(*this);
  for (const EditorAnswer& a : c.answers) Rec().PushAnswer(a);
  // The snapshot is taken after setUp, so the case's own changes are not blamed on the detail.
  const std::string before = Dxf();
  const size_t printedBefore = Printed().GetLength();

  EXPECT_FALSE(DrawScripted());

  // Faults and forced results are cleared before the drawing is read back and compared.
  DbTestFaults() = DbFaults();
  Rec().ClearForcedResults();
  EXPECT_EQ(FirstDifference(Dxf(), before), "");
  EXPECT_EQ(Rec().PendingAnswers(), 0u);
  std::vector<CString> boxes = Boxes();
  // This box holds the template folder, known only at run time, so it is built here: number 12
  // with finish 1 names a12-1.prm.
  if (std::string(c.name) == "NoTemplate") {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"パラメトリックファイルが存在しません (" + m_ctrl->m_strPrmDir + L"\\a12-1.prm)");
  } else if (c.box) {
    EXPECT_EQ(boxes, Strings({c.box}));
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  // Only text printed during the detail counts, and the expected text need only appear somewhere
  // within it.
  const CString printed = Printed().Mid(static_cast<int>(printedBefore));
  // An empty expectation skips the check rather than requiring silence.
  if (*c.printed) {
    EXPECT_NE(printed.Find(c.printed), -1) << printed.ToUtf8();
  }
  bool undone = false;
  // Recorded commands keep their quotes, so the undo is matched as "_u" with quotes.
  for (const CString& line : Commands()) undone = undone || line == L"\"_u\"";
  EXPECT_EQ(undone, c.takenBack);
  EXPECT_TRUE(UcsIsWorld());
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, FailureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
