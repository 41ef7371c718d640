// Values typed at the sheets and prompts, or stored in DUZUZADER.DAT, that
// no drawing may take: numbers that are not finite, absurd sizes, negative
// dimensions, and lines that are not text.
#include "BadInputFixture.h"

namespace {

const std::string kBadValue = "\n 不正な値が入力されました : \n";
const std::string kBadValueInEdit = "\n 不正な値が入力されました : Kelvra-VEX\n";

const std::string kNines(400, '9');
const std::string kNegative = "負の値は入力できません";

// What DUZUZADER.DAT holds under a key of a section after the run.
std::string DatValue(const std::string& dat, const std::string& section, const std::string& key) {
  size_t at = dat.find("[" + section + "]");
  if (at == std::string::npos) return "<no section>";
  const size_t end = dat.find("\n[", at);
  at = dat.find("\n" + key + "=", at);
  if (at == std::string::npos || (end != std::string::npos && at > end)) return "<no key>";
  at += key.size() + 2;
  return dat.substr(at, dat.find('\n', at) - at);
}

// The A11 width is still the example's.
void WidthKept(const BadInputRun& r) { EXPECT_EQ(DatValue(r.dat, "A11", "W"), "1690"); }

std::vector<BadInputRow> TypedValueRows() {
  const std::string edit = "WDTLEDIT\n2000,30\n";
  return {
      BadInputRow("LettersInTheWidth", kBadInputStartA11 + "set Ｗ 12a\nok\ncancel\n").Says(kBadValue),
      BadInputRow("AGoodWidthIsDrawn", kBadInputStartA11 + "set Ｗ 1200\n" + kBadInputBottomA11 + "cancel\n")
          .Draws("A11")
          .Checking([](const BadInputRun& r) { EXPECT_EQ(DatValue(r.dat, "A11", "W"), "1200"); }),
      BadInputRow("EditClosedAtOnceOnADetail", edit + "cancel\n").From(BadInputStart::kA11Detail),

      // Numbers that do not read as finite, and sizes beyond the bound.
      BadInputRow("WidthThatIsNotFinite", kBadInputStartA11 + "set Ｗ " + kNines + "\nok\ncancel\n")
          .Says(kBadValue)
          .Checking(WidthKept),
      BadInputRow("WidthBeyondTheBound", kBadInputStartA11 + "set Ｗ 100000000000000000000\nok\ncancel\n")
          .Says(kBadValue)
          .Checking(WidthKept),
      BadInputRow("CountBeyondTheBound", kBadInputStartA11 + "tab 詳細\nset Ｎ 999999999999\nok\ncancel\n")
          .Says(kBadValue),
      // Each value within the bound, the detail reaching past it.
      BadInputRow("CountReachingPastTheBound",
                  kBadInputStartA11 + "tab 詳細\nset Ｎ 999999999\nok\ncancel\n")
          .Says("\n入力された数値では作図できません\n"),
      // The sheet takes a width at the bound; the engine cannot draw a detail
      // that reaches past it.
      BadInputRow("WidthAtTheBoundIsTaken", kBadInputStartA11 + "set Ｗ 1000000000\nok\ncancel\n")
          .Says("\n入力された数値では作図できません\n")
          .Checking([](const BadInputRun& r) { EXPECT_EQ(DatValue(r.dat, "A11", "W"), "1000000000"); }),
      BadInputRow("StoredWidthThatIsNotFinite", kBadInputStartA11 + "ok\ncancel\n")
          .Says(kBadValue)
          .WithDat({{"A11", "W", kNines}}),
      BadInputRow("EditedWidthThatIsNotFinite", edit + "set Ｗ " + kNines + "\nok\ncancel\n")
          .Says(kBadValueInEdit)
          .From(BadInputStart::kA11Detail)
          .Checking(WidthKept),
      BadInputRow("RecordedWidthThatIsNotFinite", edit + "ok\ncancel\n")
          .Says(kBadValueInEdit)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"W0=1690", "W0=" + kNines}}),

      // Negative dimensions; the markers of the ini file keep their meaning.
      BadInputRow("NegativeWidthTyped", kBadInputStartA11 + "set Ｗ -5\nok\ncancel\n")
          .Says(kBadValue)
          .Checking([](const BadInputRun& r) {
            EXPECT_TRUE(kelrun::Contains(r.run.out, kNegative)) << r.run.out;
            WidthKept(r);
          }),
      BadInputRow("MarkerTypedAsWidth", kBadInputStartA11 + "set Ｗ -1\nok\ncancel\n").Says(kBadValue),
      BadInputRow("MarkerTypedAsADetailValue", kBadInputStartA11 + "tab 詳細\nset Ｎ -9\nok\ncancel\n")
          .Says(kBadValue),
      BadInputRow("StoredNegativeWidth", kBadInputStartA11 + "ok\ncancel\n")
          .Says(kBadValue)
          .WithDat({{"A11", "W", "-5"}}),
      BadInputRow("StoredMarkersAreDrawn", kBadInputStartA11 + kBadInputBottomA11 + "cancel\n")
          .Draws("A11")
          .WithDat({{"A11", "L2", "-1"}, {"A11", "T5", "-9"}}),
      BadInputRow("NegativeWidthInTheEditSheet", edit + "set Ｗ -5\nok\ncancel\n")
          .Says(kBadValueInEdit)
          .From(BadInputStart::kA11Detail),
      BadInputRow("RecordedNegativeWidth", edit + "ok\ncancel\n")
          .Says(kBadValueInEdit)
          .From(BadInputStart::kA11Detail)
          .WithDrawing({{"W0=1690", "W0=-5"}}),
  };
}

// Sizes, distances and points given on screen that no detail may be drawn
// from: refused before anything is drawn, the sheet then opens again.
std::vector<BadInputRow> ScreenValueRows() {
  const std::string cantDraw = "\n入力された数値では作図できません\n";
  // The A11 placement up to the answer refused, then the sheet again.
  auto a11 = [](const std::string& answers) { return kBadInputStartA11 + "ok\n" + answers + "\ncancel\n"; };
  const std::string f14 = "DUZUZADER\nF14\nok\n";
  return {
      BadInputRow("ScreenWidthThatIsNotFinite", kBadInputStartA11 + "ok\n0,0\n1e300,0\ncancel\n")
          .Says(cantDraw)
          .WithDat({{"A11", "SCREEN", "1"}}),
      BadInputRow("ScreenWidthBeyondTheBound", kBadInputStartA11 + "ok\n0,0\n0,2000000000\ncancel\n")
          .Says(cantDraw)
          .WithDat({{"A11", "SCREEN", "1"}}),
      BadInputRow("ScreenWidthIsDrawn", kBadInputStartA11 + "ok\n0,0\n1200,0\n1000,0\n1500,-200\n1600,200\n\n1500,300\ncancel\n")
          .Draws("A11")
          .WithDat({{"A11", "SCREEN", "1"}}),
      BadInputRow("BasePointThatIsNotFinite", a11("1e300,1e300"))
          .Says("\n 基準点を取得できません : Kelvra-VEX\n"),
      BadInputRow("WindowCornerBeyondTheBound", a11("1000,0\n1500,-200\n1e12,200"))
          .Says("\n 躯体作図対象オブジェクトが取得できません : Kelvra-VEX\n"),
      BadInputRow("MoveThatIsNotFinite", a11("1000,0\n1500,-200\n1600,200\n1e300"))
          .Says("\n 移動距離を取得できません : Kelvra-VEX\n"),
      BadInputRow("MoveBeyondTheBound", a11("1000,0\n1500,-200\n1600,200\n2000000000"))
          .Says("\n 移動距離を取得できません : Kelvra-VEX\n"),
      BadInputRow("DirectionBeyondTheBound", a11("1000,0\n1500,-200\n1600,200\n\n1500,1e12"))
          .Says("\n 作図方向指示座標を取得できません : Kelvra-VEX\n"),
      // Within the bound, but the detail would reach past it.
      // The detail fits within the bound at the base point, not where the
      // move puts it.
      BadInputRow("WidthMovedPastTheBound",
                  kBadInputStartA11 + "set Ｗ 999990000\nok\n1000,0\n1500,-200\n1600,200\n10000\n1500,300\ncancel\n")
          .Says("\n 移動距離を取得できません : Kelvra-VEX\n"),
      BadInputRow("WidthMovedNearTheBoundIsDrawn",
                  kBadInputStartA11 + "set Ｗ 999990000\nok\n1000,0\n1500,-200\n1600,200\n10\n1500,300\ncancel\n")
          .Draws("A11"),

      BadInputRow("AGoodF14IsDrawn", f14 + "1000,0\n1500,-200\n1600,200\n\n1500,300\ncancel\n").Draws("F14"),
      BadInputRow("F14BasePointThatIsNotFinite", f14 + "1e300,1e300\ncancel\n").Says(cantDraw),
      BadInputRow("F14MoveBeyondTheBound", f14 + "1000,0\n1500,-200\n1600,200\n-5e9\ncancel\n").Says(cantDraw),
      BadInputRow("F14DirectionThatIsNotFinite", f14 + "1000,0\n1500,-200\n1600,200\n\n1e300,0\ncancel\n")
          .Says(cantDraw),
      BadInputRow("F14ReachingPastTheBound", f14 + "cancel\n").Says(cantDraw).WithDat({{"F14", "L", "999999999"}}),
      BadInputRow("F14ScreenHeightThatIsNotFinite", f14 + "0,0\n1e300,0\ncancel\n")
          .Says(cantDraw)
          .WithDat({{"F14", "SCREEN", "1"}}),
  };
}

// A line holding a NUL byte, typed at the terminal, is refused as no text and
// the prompt takes the next line; nothing drawn before is lost.
std::vector<BadInputRow> NotTextRows() {
  using namespace std::string_literals;
  return {
      BadInputRow("NulLineAtTheSheet", kBadInputStartA11 + "ok\0\n"s + kBadInputBottomA11 + "cancel\n")
          .Typed()
          .Says("Line 4 is not text (it holds a NUL byte); it was ignored.\nDialog> ")
          .Draws("A11"),
      BadInputRow("NulLineAtAPointPrompt",
                  kBadInputStartA11 + "ok\n1000,\0\n"s + "1000,0\n1500,-200\n1600,200\n\n1500,300\ncancel\n")
          .Typed()
          .Says("Line 5 is not text (it holds a NUL byte); it was ignored.\n 基準点を指示：")
          .Draws("A11"),
      BadInputRow("NulLineAfterADetail",
                  kBadInputStartA11 + kBadInputBottomA11 + "cancel\n\0\n"s + "_u\0\n"s)
          .Typed()
          .Says("Line 11 is not text (it holds a NUL byte); it was ignored.\nCommand: ")
          .Draws("A11")
          .Checking([](const BadInputRun& r) {
            EXPECT_TRUE(kelrun::Contains(r.run.out, "Line 12 is not text")) << r.run.out;
          }),
  };
}

INSTANTIATE_TEST_SUITE_P(NotText, BadInputTest, ::testing::ValuesIn(NotTextRows()), BadInputRowName);

INSTANTIATE_TEST_SUITE_P(ScreenValues, BadInputTest, ::testing::ValuesIn(ScreenValueRows()), BadInputRowName);

INSTANTIATE_TEST_SUITE_P(TypedValues, BadInputTest, ::testing::ValuesIn(TypedValueRows()), BadInputRowName);

}  // namespace
