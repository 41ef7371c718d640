// One row, one bad input: a whole gcad run from a small fixture (the plan of
// walls, or the plan with one A11 detail; DUZUZADER.DAT with keys changed;
// the starting drawing with text of its record changed), checked on what the
// run leaves: the session saved, the message shown, and the saved drawing
// either unchanged entity by entity or holding one more detail.
//
// To add rows, write a .cpp file of your own with a table of BadInputRow and
//   INSTANTIATE_TEST_SUITE_P(YourPrefix, BadInputTest, ::testing::ValuesIn(YourRows()), BadInputRowName);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GcadPlanRun.h"

// What a row starts from.
enum class BadInputStart {
  kPlan,       // the plan of walls
  kA11Detail,  // the plan with one A11 detail drawn on the bottom wall from x 1500 (base point 1000,0)
};

// A key of DUZUZADER.DAT set before the run (added to the section when missing).
struct BadInputKey {
  std::string section, key, value;
};

struct BadInputRun;

// A row is built by name and script, then told what it starts from and what
// it must leave:
//   BadInputRow("NegativeWidth", script).Says(msg).From(BadInputStart::kA11Detail)
struct BadInputRow {
  std::string name;      // the test's name: letters and digits only
  std::string script;    // after the folder line; @DATA@ stands for the data folder
  std::string message;   // text the run must print; empty when none is asked for
  std::string detail;    // empty: the saved drawing is the starting one; else the
                         // type of the one detail the run adds ("A11")
  BadInputStart start = BadInputStart::kPlan;
  std::vector<BadInputKey> dat;                               // DUZUZADER.DAT changed so
  std::vector<std::pair<std::string, std::string>> drawing;  // text of the starting drawing replaced
  bool terminal = false;  // the script is typed at the terminal, not run as a script file
  std::function<void(const BadInputRun&)> check;  // further checks, when any
  std::function<void(const std::string&)> before;  // prepares the row's folder (data/ below it) last
  std::function<void(const BadInputRun&)> leaves;  // checks the saved drawing in place of the two outcomes above

  BadInputRow(std::string n, std::string s) : name(std::move(n)), script(std::move(s)) {}
  BadInputRow& Says(std::string m) { message = std::move(m); return *this; }
  BadInputRow& Draws(std::string type) { detail = std::move(type); return *this; }
  BadInputRow& From(BadInputStart s) { start = s; return *this; }
  BadInputRow& WithDat(std::vector<BadInputKey> keys) { dat = std::move(keys); return *this; }
  BadInputRow& WithDrawing(std::vector<std::pair<std::string, std::string>> edits) {
    drawing = std::move(edits);
    return *this;
  }
  BadInputRow& Typed() { terminal = true; return *this; }
  BadInputRow& Checking(std::function<void(const BadInputRun&)> f) { check = std::move(f); return *this; }
  BadInputRow& Before(std::function<void(const std::string&)> f) { before = std::move(f); return *this; }
  BadInputRow& Leaves(std::function<void(const BadInputRun&)> f) { leaves = std::move(f); return *this; }
};

// What a row's run left.
struct BadInputRun {
  kelrun::GcadRun run;
  kelrun::Drawing start;  // the drawing the run opened
  std::string dat;        // DUZUZADER.DAT after the run
};

// The A11 detail was erased whole and the bottom wall joined again.
inline void DetailGoneWallJoined(const BadInputRun& r) {
  const kelrun::Drawing& d = r.run.drawing;
  EXPECT_TRUE(d.Details().empty()) << r.run.out;
  EXPECT_TRUE(d.OnLayer("KEL_FITTING").empty()) << r.run.out;
  EXPECT_TRUE(kelrun::HasLine(d, "WALL", -75, -75, 6075, -75)) << r.run.out;
  EXPECT_TRUE(kelrun::HasLine(d, "WALL", 75, 75, 5925, 75)) << r.run.out;
  EXPECT_EQ(d.OnLayer("WALL").size(), 8u);
}

// Answers that open the A11 sheet, and answers to the open sheet that draw
// the detail on the bottom wall from x 1500; the sheet then opens again.
extern const std::string kBadInputStartA11;
extern const std::string kBadInputBottomA11;

class BadInputTest : public kelrun::GcadPlanTest, public ::testing::WithParamInterface<BadInputRow> {
 protected:
  // Runs the row from its fixture.
  BadInputRun Run(const BadInputRow& row);
};

inline std::string BadInputRowName(const ::testing::TestParamInfo<BadInputRow>& info) { return info.param.name; }

// Rows print as their names in test reports.
inline void PrintTo(const BadInputRow& row, std::ostream* os) { *os << row.name; }
