// WDTLDEL over a crowded window and with a wall-layer list that names no
// layer of the drawing: the wall is joined again whatever the window crosses,
// and a list the join could not use erases nothing.
#include <functional>
#include <string>

#include "BadInputFixture.h"

namespace {

using kelrun::Drawing;

const std::string kNoWallLayer =
    "\n 躯体作図対象レイヤーが設定されていないため、建具は削除されませんでした : Kelvra-VEX\n";
// The detail's window, wholly round it and round no whole wall line.
const std::string kDeleteWindow = "1300,-300\n3400,300\n";

// Unrelated lines on layer 0 across the window's top edge, spread along it
// at whole units.
int CrossingX(int i, int count) { return 1310 + 2080 * i / count; }

std::string CrossingLines(int count) {
  std::string script = "LAYER\ns\n0\n\n";
  for (int i = 0; i < count; ++i) {
    const std::string x = std::to_string(CrossingX(i, count));
    script += "LINE\n" + x + ",250\n" + x + ",400\n\n";
  }
  return script;
}

// The detail was erased whole, the bottom wall joined again, and the lines
// across the window left as they were drawn.
std::function<void(const BadInputRun&)> JoinedAmong(int count) {
  return [count](const BadInputRun& r) {
    DetailGoneWallJoined(r);
    const Drawing& d = r.run.drawing;
    EXPECT_EQ(d.OnLayer("0").size(), r.start.OnLayer("0").size() + count);
    for (int i = 0; i < count; ++i) {
      const int x = CrossingX(i, count);
      EXPECT_TRUE(kelrun::HasLine(d, "0", x, 250, x, 400)) << "line " << i;
    }
  };
}

BadInputRow DeleteAmong(int count) {
  return BadInputRow("DeleteAcross" + std::to_string(count) + "Lines",
                     CrossingLines(count) + "WDTLDEL\n" + kDeleteWindow)
      .From(BadInputStart::kA11Detail)
      .Leaves(JoinedAmong(count));
}

std::vector<BadInputRow> DeleteRows() {
  return {
      // The join reads all the window crosses: no count of objects leaves the wall open.
      DeleteAmong(200),
      DeleteAmong(256),
      DeleteAmong(300),

      // A list that names no layer of the drawing, exactly as its names are
      // written, joins nothing: nothing is erased. Typed, so that the window
      // that is no longer asked for meets the command prompt harmlessly.
      BadInputRow("DeleteWithAnUnknownWallLayer", "WDTLDEL\n" + kDeleteWindow)
          .Says(kNoWallLayer)
          .From(BadInputStart::kA11Detail)
          .WithDat({{"DEF_LAYER", "LIST_DST", "NOSUCH"}})
          .Typed(),
      BadInputRow("DeleteWithTheWallLayerInLowerCase", "WDTLDEL\n" + kDeleteWindow)
          .Says(kNoWallLayer)
          .From(BadInputStart::kA11Detail)
          .WithDat({{"DEF_LAYER", "LIST_DST", "wall"}})
          .Typed(),
      BadInputRow("DeleteWithTheWallLayerAmongUnknownOnes", "WDTLDEL\n" + kDeleteWindow)
          .From(BadInputStart::kA11Detail)
          .WithDat({{"DEF_LAYER", "LIST_DST", "NOSUCH,wall,WALL"}})
          .Leaves(JoinedAmong(0)),
  };
}

INSTANTIATE_TEST_SUITE_P(Deletes, BadInputTest, ::testing::ValuesIn(DeleteRows()), BadInputRowName);

}  // namespace
