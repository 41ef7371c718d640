// The width (types A, C, E) or height (types F, G, H) given by two points on
// screen, checked as a typed one is: a size of no whole unit, or no size at
// all, is refused before anything is drawn and the sheet opens again.
#include "BadInputFixture.h"

namespace {

const std::string kCantDraw = "\n入力された数値では作図できません\n";

// The sheet of the type opened and accepted with the size given on screen,
// the two points answered, and the sheet closed when it opens again.
BadInputRow Measured(const std::string& name, const std::string& type, const std::string& points) {
  return BadInputRow(name, "DUZUZADER\n" + type + "\nok\n" + points + "cancel\n")
      .Says(kCantDraw)
      .WithDat({{type, "SCREEN", "1"}});
}

std::vector<BadInputRow> MeasuredRows() {
  const std::string same = "1000,0\n1000,0\n";
  return {
      // Two equal points, in every family and in the types drawn by code.
      Measured("A11WidthOfTwoEqualPoints", "A11", same),
      Measured("C11WidthOfTwoEqualPoints", "C11", same),
      Measured("E1WidthOfTwoEqualPoints", "E1", same),
      Measured("E25WidthOfTwoEqualPoints", "E25", same),
      Measured("F14HeightOfTwoEqualPoints", "F14", same),
      Measured("G1HeightOfTwoEqualPoints", "G1", same),
      Measured("H1HeightOfTwoEqualPoints", "H1", same),
      Measured("H11HeightOfTwoEqualPoints", "H11", same),
      // Less than a whole unit apart: a typed value of the same size reads 0.
      Measured("A11WidthBelowOneUnit", "A11", "1000,0\n1000.6,0.6\n"),
      Measured("F14HeightBelowOneUnit", "F14", "1000,0\n1000,0.9\n"),
      // No second point: no width, not a width of -1.
      Measured("A11WidthNotGiven", "A11", "1000,0\n*cancel*\n"),
      Measured("E25WidthNotGiven", "E25", "*cancel*\n"),
      // One unit is the smallest size a sheet takes.
      BadInputRow("A11WidthOfOneUnitIsDrawn",
                  "DUZUZADER\nA11\nok\n1000,0\n1001,0\n1000,0\n1500,-200\n1600,200\n\n1500,300\ncancel\n")
          .Draws("A11")
          .WithDat({{"A11", "SCREEN", "1"}}),
      // The edit asks for the width again; the edit ends with the detail as it was.
      BadInputRow("EditedWidthOfTwoEqualPoints", "WDTLEDIT\n2000,30\nclick 画面指示\nok\n" + same)
          .Says(kCantDraw)
          .From(BadInputStart::kA11Detail),
  };
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Measured, BadInputTest, ::testing::ValuesIn(MeasuredRows()), BadInputRowName);
