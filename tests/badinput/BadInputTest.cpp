// The runner of every bad-input row: builds the row's fixture, runs gcad and
// checks what every row must leave.
#include "BadInputFixture.h"

#include <filesystem>
#include <vector>

#include "PrivateProfile.h"

using namespace kelrun;

const std::string kBadInputStartA11 = "DUZUZADER\nA11\n";
const std::string kBadInputBottomA11 = "ok\n1000,0\n1500,-200\n1600,200\n\n1500,300\n";

// For kA11Detail, a first session draws the detail, and its out.dxf is copied to start.dxf. The
// row's own session then opens that copy as its starting drawing.
BadInputRun BadInputTest::Run(const BadInputRow& row) {
  BadInputRun r;
  const std::string dat = m_dir / "data/DUZUZADER.DAT";
  std::string open = m_dir / "in.dxf";
  if (row.start == BadInputStart::kA11Detail) {
    GcadRun first = Gcad(PathLine(KEL_BADINPUT_TEMPLATES) + kBadInputStartA11 + kBadInputBottomA11 + "cancel\n");
    EXPECT_EQ(first.code, 0) << first.out;
    EXPECT_EQ(first.drawing.Details().size(), 1u) << first.out;
    open = m_dir / "start.dxf";
    std::filesystem::copy_file(m_dir / "out.dxf", open);
  }
  // Each edit replaces only the first match of its text. A text that is not found fails its
  // expectation and is skipped, while later edits still apply. The result goes to a new file.
  if (!row.drawing.empty()) {
    std::string text = KelTempDir::ReadBytes(open);
    for (const auto& edit : row.drawing) {
      size_t at = text.find(edit.first);
      EXPECT_NE(at, std::string::npos) << "the starting drawing holds no " << edit.first;
      if (at != std::string::npos) text.replace(at, edit.first.size(), edit.second);
    }
    open = m_dir / "start-edited.dxf";
    KelTempDir::WriteBytes(open, text);
  }
  for (const BadInputKey& k : row.dat)
    EXPECT_TRUE(WritePrivateProfileStringW(CString::FromUtf8(k.section), CString::FromUtf8(k.key),
                                           CString::FromUtf8(k.value), CString::FromUtf8(dat)));
  // The hook runs after the DAT keys are written, so it can still replace DUZUZADER.DAT or
  // DUZUZADER.MOD with a folder or FIFO.
  if (row.before) row.before(m_dir.Path().string());
  // The starting drawing is read from the file actually opened, edits included, so the comparisons
  // use exactly what the session saw.
  r.start = ReadDrawing(open);
  r.run = Gcad(PathLine(KEL_BADINPUT_TEMPLATES) + row.script, open, row.terminal);
  // A FIFO in its place would hold the reading up for good.
  r.dat = std::filesystem::is_regular_file(dat) ? KelTempDir::ReadBytes(dat) : std::string();
  return r;
}

TEST_P(BadInputTest, SavedDrawing) {
  const BadInputRow& row = GetParam();
  BadInputRun r = Run(row);
  ASSERT_EQ(r.run.code, 0) << "the session was not saved:\n" << r.run.out;
  ASSERT_TRUE(r.run.drawing.read);
  if (!row.message.empty()) {
    EXPECT_TRUE(Contains(r.run.out, row.message)) << r.run.out;
  }
  // A leaves check replaces both default outcomes. The check hook still runs after whichever
  // outcome applies.
  if (row.leaves) {
    row.leaves(r);
  } else if (row.detail.empty()) {
    ExpectSameDrawing(r.start, r.run.drawing);
  } else {
    const std::vector<const Group*> was = r.start.Details();
    const std::vector<const Group*> is = r.run.drawing.Details();
    ASSERT_EQ(is.size(), was.size() + 1) << r.run.out;
    ExpectDetail(r.run.drawing, *is.back(), row.detail, "KEL_FITTING");
  }
  if (row.check) row.check(r);
}
