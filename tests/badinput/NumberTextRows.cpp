// Texts that read as one number where they are checked and as another where
// they are used: a minus inside a dimension ("12-00" reads as 12), and
// record values in exponent or long decimal form ("10e-1" is 1 as a number,
// 10 as an int read up to its first other character).
#include <algorithm>
#include <cstdio>

#include "BadInputFixture.h"

namespace {

using kelrun::Entity;

const std::string kEdit = "WDTLEDIT\n2000,30\n";
const std::string kNoRecord = "指定された建具にはオブジェクト情報が存在しません";
const std::string kBadValue = "\n 不正な値が入力されました : \n";
// The edit command's, and the F/G/H draw command's.
const std::string kBadValueInEdit = "\n 不正な値が入力されました : Kelvra-VEX\n";

// What DUZUZADER.DAT holds under a key of the A11 section.
std::string A11Value(const std::string& dat, const std::string& key) {
  const size_t section = dat.find("[A11]");
  if (section == std::string::npos) return "<no section>";
  size_t at = dat.find("\n" + key + "=", section);
  const size_t end = dat.find("\n[", section);
  if (at == std::string::npos || (end != std::string::npos && at > end)) return "<no key>";
  at += key.size() + 2;
  return dat.substr(at, dat.find('\n', at) - at);
}

std::function<void(const BadInputRun&)> DatKeeps(const std::string& key, const std::string& value) {
  return [key, value](const BadInputRun& r) { EXPECT_EQ(A11Value(r.dat, key), value); };
}

// The record of the starting A11 with one of its lines replaced.
BadInputRow RecordRow(const std::string& name, const std::string& line, const std::string& replaced) {
  return BadInputRow(name, kEdit).Says(kNoRecord).From(BadInputStart::kA11Detail).WithDrawing({{line, replaced}});
}

// The lines of the fitting, frames and walls to a thousandth: a redrawn
// detail has new handles and differs in the last digits.
std::vector<std::string> Shapes(const kelrun::Drawing& d) {
  std::vector<std::string> out;
  for (const Entity& e : d.entities) {
    char line[160];
    std::snprintf(line, sizeof line, " %.3f,%.3f %.3f,%.3f", e.start.x, e.start.y, e.end.x, e.end.y);
    out.push_back(e.type + " " + e.layer + (e.type == "LINE" ? std::string(line) : " " + e.geometry));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<BadInputRow> RecordNumberRows() {
  return {
      // The side is used as an int: only 1 and -1 as written are a side.
      RecordRow("SideInExponentForm", "PRESIDE=1", "PRESIDE=10e-1"),
      RecordRow("NegativeSideInExponentForm", "PRESIDE=1", "PRESIDE=-10e-1"),
      RecordRow("SideRoundedUpToOne", "PRESIDE=1", "PRESIDE=0.99999999999999999999"),
      RecordRow("NegativeSideAsAFraction", "PRESIDE=1", "PRESIDE=-0.1e1"),
      RecordRow("SideWithAPlus", "PRESIDE=1", "PRESIDE=+1"),
      RecordRow("OpeningStateInExponentForm", "PREOPST=0", "PREOPST=10e-1"),
      RecordRow("OpeningStateAsAFraction", "PREOPST=0", "PREOPST=0.1e1"),
      RecordRow("MoveInHexadecimal", "PREMOVE=500.000000", "PREMOVE=0x1f4"),
      RecordRow("BaseInHexadecimal", "PREBASE=1000.000000,0.000000", "PREBASE=0x3e8,0"),
      // A dimension is empty or a whole number as written; the sheet then
      // refuses one it may not take.
      RecordRow("WidthWithAMinusInside", "W0=1690", "W0=12-00"),
      RecordRow("WidthWithAFraction", "W0=1690", "W0=1690.5"),
      RecordRow("WidthInExponentForm", "W0=1690", "W0=1.69e3"),
      RecordRow("WidthWithABlank", "W0=1690", "W0= 1690"),
      RecordRow("DetailValueWithAMinusInside", "PRMT1=5", "PRMT1=5-0"),

      // Numbers as the writer gives them in another form still read as the
      // same values: the detail is redrawn where it was.
      BadInputRow("MoveInExponentFormIsRedrawnInPlace", kEdit + "ok\n")
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"PREMOVE=500.000000", "PREMOVE=5e2"}, {"PRESIDE=1", "PRESIDE=01"}})
          .Leaves([](const BadInputRun& r) {
            ASSERT_EQ(r.run.drawing.Details().size(), 1u) << r.run.out;
            EXPECT_EQ(Shapes(r.run.drawing), Shapes(r.start)) << r.run.out;
            const std::vector<std::string> record = r.run.drawing.RecordOf(*r.run.drawing.Details()[0]);
            EXPECT_TRUE(kelrun::Has(record, "PREMOVE=500.000000"));
            EXPECT_TRUE(kelrun::Has(record, "PRESIDE=1"));
          }),
  };
}

std::vector<BadInputRow> TypedNumberRows() {
  return {
      // Refused at OK; nothing written, the sheet opens again.
      BadInputRow("WidthWithAMinusInsideTyped", kBadInputStartA11 + "set Ｗ 12-00\nok\ncancel\n")
          .Says(kBadValue)
          .Checking(DatKeeps("W", "1690")),
      BadInputRow("DetailValueWithAMinusInsideTyped", kBadInputStartA11 + "tab 詳細\nset Ｎ 7-0\nok\ncancel\n")
          .Says(kBadValue)
          .Checking(DatKeeps("N", "70")),
      BadInputRow("WidthWithAMinusInsideStored", kBadInputStartA11 + "ok\ncancel\n")
          .Says(kBadValue)
          .WithDat({{"A11", "W", "12-00"}})
          .Checking(DatKeeps("W", "12-00")),
      BadInputRow("DetailValueWithAMinusAtItsEndStored", kBadInputStartA11 + "ok\ncancel\n")
          .Says(kBadValue)
          .WithDat({{"A11", "T1", "5-"}})
          .Checking(DatKeeps("T1", "5-")),
      BadInputRow("F14HeightWithAMinusInsideTyped", "DUZUZADER\nF14\nset Ｈ 12-00\nok\ncancel\n")
          .Says(kBadValueInEdit),
      BadInputRow("WidthWithAMinusInsideInTheEditSheet", kEdit + "set Ｗ 9-00\nok\ncancel\n")
          .Says(kBadValueInEdit)
          .From(BadInputStart::kA11Detail),
      BadInputRow("WidthWithLeadingZerosIsDrawn",
                  kBadInputStartA11 + "set Ｗ 01200\n" + kBadInputBottomA11 + "cancel\n")
          .Draws("A11")
          .Checking(DatKeeps("W", "01200")),
  };
}

INSTANTIATE_TEST_SUITE_P(RecordNumbers, BadInputTest, ::testing::ValuesIn(RecordNumberRows()), BadInputRowName);

INSTANTIATE_TEST_SUITE_P(TypedNumbers, BadInputTest, ::testing::ValuesIn(TypedNumberRows()), BadInputRowName);

}  // namespace
