// Values typed at the sheets and prompts, or stored in DUZUZADER.DAT, that
// no drawing may take: numbers that are not finite, absurd sizes, negative
// dimensions, and lines that are not text.
#include "BadInputFixture.h"

namespace {

const std::string kBadValue = "\n 不正な値が入力されました : \n";

std::vector<BadInputRow> TypedValueRows() {
  return {
      BadInputRow("LettersInTheWidth", kBadInputStartA11 + "set Ｗ 12a\nok\ncancel\n").Says(kBadValue),
      BadInputRow("AGoodWidthIsDrawn", kBadInputStartA11 + "set Ｗ 1200\n" + kBadInputBottomA11 + "cancel\n")
          .Draws("A11"),
      BadInputRow("EditClosedAtOnceOnADetail", "WDTLEDIT\n2000,30\ncancel\n").From(BadInputStart::kA11Detail),
  };
}

INSTANTIATE_TEST_SUITE_P(TypedValues, BadInputTest, ::testing::ValuesIn(TypedValueRows()), BadInputRowName);

}  // namespace
