// gcad run end to end with the test plug-in: the command line it prints,
// its exit code, and the drawing it saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "KelTempDir.h"

namespace {

std::string Bin(const std::string& name) {
  const char* dir = std::getenv("KEL_BINARY_DIR");
  return std::string(dir ? dir : "../../build") + "/bin/" + name;
}

struct GcadRun {
  int code = -1;
  std::string out;
};

// Runs gcad with the arguments and a script of these lines; stdout and stderr together.
GcadRun Gcad(const KelTempDir& dir, const std::string& args, const std::string& script) {
  const std::string scriptPath = dir / "run.scr";
  KelTempDir::WriteBytes(scriptPath, script);
  std::string cmd = Bin("gcad") + " " + args + " " + scriptPath + " 2>&1";
  GcadRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string Plugin() { return "--load " + Bin("KelTestPlugin.grx"); }

TEST(GcadTest, RunsAPluginCommandAndALispCallFromAScript) {
  KelTempDir dir;
  GcadRun r = Gcad(dir, Plugin(),
               "; a comment line\n"
               "TESTLINE\n0,0\n@100,0\n"
               "(tprint \"こんにちは\")\n"
               "(tprint 1)\n");
  EXPECT_EQ(r.code, 0) << r.out;
  // The command line as a CAD host prints it: prompts with what was typed.
  EXPECT_NE(r.out.find("Command: TESTLINE\nFirst point: 0,0\nSecond point: @100,0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Line drawn."), std::string::npos);
  EXPECT_NE(r.out.find("こんにちは\n\nT"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nnil"), std::string::npos);
  // Message 2 at the end.
  EXPECT_NE(r.out.find("KELTEST unloaded."), std::string::npos);
}

TEST(GcadTest, DialogsAndMessageBoxesReadTheSameLines) {
  KelTempDir dir;
  GcadRun r = Gcad(dir, Plugin(), "TESTDIALOG\nset 名前 建具A\nok\nTESTDIALOG\ncancel\n");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Name: 建具A"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("No name."), std::string::npos) << r.out;
  // Each message box is one line of the command line, shown once.
  const std::string box = "[KELTEST] 名前を入力してください";
  size_t first = r.out.find(box);
  ASSERT_NE(first, std::string::npos) << r.out;
  size_t second = r.out.find(box, first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(r.out.find(box, second + 1), std::string::npos);

  // An action that cannot be done, or a dialog left without input, fails the run.
  GcadRun bad = Gcad(dir, Plugin(), "TESTDIALOG\nset NOSUCH x\nok\n");
  EXPECT_EQ(bad.code, 1) << bad.out;
  GcadRun early = Gcad(dir, Plugin(), "TESTDIALOG\n");
  EXPECT_EQ(early.code, 1) << early.out;
  EXPECT_NE(early.out.find("no input left for the open dialog"), std::string::npos) << early.out;
}

TEST(GcadTest, BadInputStopsTheRunWithOneLine) {
  struct Case {
    const char* name;
    std::string args;
    std::string script;
    int code;
    const char* says;
  } cases[] = {
      {"unknown command", Plugin(), "NOSUCH\nTESTLINE\n0,0\n1,1\n", 1, "Unknown command \"NOSUCH\"."},
      {"unknown LISP function", Plugin(), "(nosuch 1)\n", 1, "Unknown LISP function: nosuch"},
      {"malformed LISP call", Plugin(), "(tprint \"open\n", 1, "Malformed LISP call"},
      {"script ends at a prompt", Plugin(), "TESTLINE\n0,0\n", 1, "No input left for the prompt \"\nSecond point: \"."},
      {"malformed point, then the script ends", Plugin(), "TESTLINE\n0;0\n", 1, "Invalid point: 0;0"},
      {"not a plug-in", "--load " + Bin("libkelplatform.so"), "", 1, "is not a plug-in (no gcrxEntryPoint)."},
      {"missing plug-in", "--load nowhere/KelConst.grx", "", 1, "Cannot load nowhere/KelConst.grx: no such file"},
      {"unknown option", "--frob", "", 2, "unknown option --frob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KelTempDir dir;
    GcadRun r = Gcad(dir, c.args + " --save " + (dir / "out.dxf"), c.script);
    EXPECT_EQ(r.code, c.code) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    // Nothing is saved from a run that did not reach its end.
    EXPECT_FALSE(std::ifstream(dir / "out.dxf").good());
  }
}

}  // namespace
