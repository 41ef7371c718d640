// Damaged records, files that cannot be read or written (read-only, a
// folder, a FIFO, a template without figures), a wall-layer list that is
// empty, missing or long, and the user's settings after a command that ended
// early.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "BadInputFixture.h"
#include "KelFifo.h"

namespace {

using kelrun::Drawing;
using kelrun::Entity;

const std::string kEdit = "WDTLEDIT\n2000,30\n";
const std::string kNoRecord = "指定された建具にはオブジェクト情報が存在しません";
const std::string kEditFileRefused = "DUZUZADER.MODに書き込めないため、建具は変更されませんでした";
const std::string kNoWallLayer = "躯体作図対象レイヤーが設定されていないため、建具は削除されませんでした";
const std::string kBadTemplate = "入力された数値では作図できません";
const std::string kNoSettings = "指定された建具のタイプは存在しないタイプか又は初期設定が存在しません";
// The detail's window, wholly round it and round no whole wall line.
const std::string kDeleteWindow = "1300,-300\n3400,300\n";

// A copy of the example templates in the row's folder, named in the script
// after the first folder line.
const std::string kOwnTemplates = "(wdtlpath \"@DATA@/../templates\" \"@DATA@\")\n";
void CopyTemplates(const std::string& dir) {
  std::filesystem::create_directories(dir + "/templates");
  for (const auto& f : std::filesystem::directory_iterator(KEL_BADINPUT_TEMPLATES))
    std::filesystem::copy_file(f.path(), dir + "/templates/" + f.path().filename().string());
}

void Fifo(const std::string& path) {
  std::filesystem::remove(path);
  ASSERT_TRUE(KelMakeFifo(path)) << path;
}

// A stale edit section and the file made read-only.
void ReadOnlyEditFile(const std::string& dir) {
  const std::string mod = dir + "/data/DUZUZADER.MOD";
  KelTempDir::WriteBytes(mod, "[MOD]\nFINISH=1\nW=999\n");
  ::chmod(mod.c_str(), 0444);
}

void DatWithoutListDst(const std::string& dir) {
  const std::string dat = dir + "/data/DUZUZADER.DAT";
  std::string text = KelTempDir::ReadBytes(dat);
  const size_t at = text.find("\nLIST_DST=");
  ASSERT_NE(at, std::string::npos);
  text.erase(at, text.find('\n', at + 1) - at);
  KelTempDir::WriteBytes(dat, text);
}

// Sixty layers before the wall's: far more than 255 characters.
std::string LongLayerList() {
  std::string list;
  for (int i = 0; i < 60; ++i) list += "UNUSED-LAYER-" + std::to_string(i) + ",";
  return list + "WALL";
}

// Everything of the detail's group went with one pick, and nothing else.
void DetailErasedWhole(const BadInputRun& r) {
  ASSERT_EQ(r.start.Details().size(), 1u);
  const kelrun::Group& detail = *r.start.Details()[0];
  std::vector<std::string> expected, saved;
  for (const Entity& e : r.start.entities)
    if (std::find(detail.members.begin(), detail.members.end(), e.handle) == detail.members.end())
      expected.push_back(e.Describe());
  for (const Entity& e : r.run.drawing.entities) saved.push_back(e.Describe());
  EXPECT_EQ(saved, expected) << r.run.out;
}

std::vector<BadInputRow> FileAndRecordRows() {
  return {
      // Records damaged in the drawing are no records: nothing is erased or redrawn.
      BadInputRow("RecordWithSideZero", kEdit)
          .Says(kNoRecord)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"PRESIDE=1", "PRESIDE=0"}}),
      BadInputRow("RecordWithHugeSide", kEdit)
          .Says(kNoRecord)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"PRESIDE=1", "PRESIDE=99999"}}),
      BadInputRow("RecordWithEmptyBase", kEdit)
          .Says(kNoRecord)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"PREBASE=1000.000000,0.000000", "PREBASE="}}),
      BadInputRow("RecordWithBaseFarAway", kEdit)
          .Says(kNoRecord)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"PREBASE=1000.000000,0.000000", "PREBASE=1e300,1e300"}}),
      BadInputRow("RecordWithMoveFarAway", kEdit)
          .Says(kNoRecord)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"PREMOVE=", "PREMOVE=-1e300"}}),
      BadInputRow("RecordItemUnderAnotherCode", kEdit)
          .Says(kNoRecord)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"1000\nW0=1690", "1003\nW0=1690"}}),

      // The edit file cannot take the detail's values: the edit ends there.
      BadInputRow("ReadOnlyEditFile", kEdit)
          .Says(kEditFileRefused)
          .From(BadInputStart::kA11Detail)
          .Before(ReadOnlyEditFile),
      BadInputRow("EditFileIsAFolder", kEdit)
          .Says(kEditFileRefused)
          .From(BadInputStart::kA11Detail)
          .Before([](const std::string& dir) { std::filesystem::create_directory(dir + "/data/DUZUZADER.MOD"); }),
      BadInputRow("EditFileIsAFifo", kEdit)
          .Says(kEditFileRefused)
          .From(BadInputStart::kA11Detail)
          .Before([](const std::string& dir) { Fifo(dir + "/data/DUZUZADER.MOD"); }),

      // Without a wall layer nothing is erased; a long list is read whole.
      BadInputRow("DeleteWithEmptyWallLayers", "WDTLDEL\n")
          .Says(kNoWallLayer)
          .From(BadInputStart::kA11Detail)
          .WithDat({{"DEF_LAYER", "LIST_DST", ""}}),
      BadInputRow("DeleteWithBlankWallLayers", "WDTLDEL\n")
          .Says(kNoWallLayer)
          .From(BadInputStart::kA11Detail)
          .WithDat({{"DEF_LAYER", "LIST_DST", ", ,"}}),
      BadInputRow("DeleteWithoutWallLayers", "WDTLDEL\n")
          .Says(kNoWallLayer)
          .From(BadInputStart::kA11Detail)
          .Before(DatWithoutListDst),
      BadInputRow("DeleteWithTheDataFileAFifo", "WDTLDEL\n")
          .Says(kNoWallLayer)
          .From(BadInputStart::kA11Detail)
          .Before([](const std::string& dir) { Fifo(dir + "/data/DUZUZADER.DAT"); }),
      BadInputRow("DeleteWithALongWallLayerList", "WDTLDEL\n" + kDeleteWindow)
          .From(BadInputStart::kA11Detail)
          .WithDat({{"DEF_LAYER", "LIST_DST", LongLayerList()}})
          .Leaves(DetailGoneWallJoined),

      // Files that are FIFOs read as missing, without waiting.
      BadInputRow("DataFileIsAFifo", kBadInputStartA11)
          .Says(kNoSettings)
          .Before([](const std::string& dir) { Fifo(dir + "/data/DUZUZADER.DAT"); }),
      BadInputRow("DefaultsFileIsAFifo", kOwnTemplates + "DUZUZADER\nF14\ntab 詳細\ncancel\n")
          .Before([](const std::string& dir) {
            CopyTemplates(dir);
            Fifo(dir + "/templates/DUZUZADER.DEF");
          }),
      BadInputRow("TemplateIsAFifo", kOwnTemplates + kBadInputStartA11 + "ok\ncancel\n")
          .Says(kBadTemplate)
          .Before([](const std::string& dir) {
            CopyTemplates(dir);
            Fifo(dir + "/templates/a11-1.prm");
          }),
      BadInputRow("TemplateWithoutFigures", kOwnTemplates + kBadInputStartA11 + "ok\ncancel\n")
          .Says(kBadTemplate)
          .Before([](const std::string& dir) {
            CopyTemplates(dir);
            KelTempDir::WriteBytes(dir + "/empty.txt", "");
            const std::string cmd = kelrun::Bin("kel_templatebuilder") + " " + dir + "/empty.txt " + dir +
                                    "/templates/a11-1.prm";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
          }),

      // A command that ended early leaves PICKSTYLE as the user had it: one
      // pick then erases the detail's whole group.
      BadInputRow("DeleteCancelledAtTheSecondCorner", "WDTLDEL\n1300,-300\n*cancel*\n_erase\n2000,30\n\n")
          .From(BadInputStart::kA11Detail)
          .Leaves(DetailErasedWhole),
      BadInputRow("DrawOfATypeWithoutSettings", "DUZUZADER\nA99\n_erase\n2000,30\n\n")
          .Says(kNoSettings)
          .From(BadInputStart::kA11Detail)
          .Leaves(DetailErasedWhole),
      BadInputRow("EditEndedByTheEditFile", kEdit + "_erase\n2000,30\n\n")
          .Says(kEditFileRefused)
          .From(BadInputStart::kA11Detail)
          .Before(ReadOnlyEditFile)
          .Leaves(DetailErasedWhole),
  };
}

INSTANTIATE_TEST_SUITE_P(FilesAndRecords, BadInputTest, ::testing::ValuesIn(FileAndRecordRows()), BadInputRowName);

}  // namespace
