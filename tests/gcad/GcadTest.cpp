// gcad run end to end with the test plug-in: the command line it prints,
// its exit code, and the drawing it saves.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DxfFile.h"
#include "KelTempDir.h"
#include "dbhost.h"

namespace {

std::string Bin(const std::string& name) {
  return std::string(KEL_TEST_BINARY_DIR) + "/bin/" + name;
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

// The lines of a drawing's model space, and its groups with their members.
struct Drawing {
  std::vector<std::pair<OdGePoint3d, OdGePoint3d>> lines;
  std::vector<std::wstring> layers;                     // of the lines
  std::vector<std::pair<std::wstring, size_t>> groups;  // name, member count
};

Drawing Read(const std::string& path) {
  Drawing d;
  OdDbDatabase db;
  CString error;
  EXPECT_EQ(DxfReadFile(db, CString::FromUtf8(path), error), eOk) << error.ToUtf8();
  OdDbBlockTable* bt = nullptr;
  if (db.getBlockTable(bt, OdDb::kForRead) != eOk) return d;
  OdDbBlockTableRecord* ms = nullptr;
  bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForRead);
  bt->close();
  for (OdDbObjectId id : ms->entityIds()) {
    OdDbLine* l = nullptr;
    if (id.isErased() || oddbOpenObject(l, id, OdDb::kForRead) != eOk) continue;
    d.lines.push_back({l->startPoint(), l->endPoint()});
    d.layers.push_back(l->layer().str());
    l->close();
  }
  ms->close();
  OdDbDictionary* dict = nullptr;
  db.getGroupDictionary(dict, OdDb::kForRead);
  for (const auto& e : dict->entries()) {
    OdDbGroup* g = nullptr;
    if (oddbOpenObject(g, e.second, OdDb::kForRead) != eOk) continue;
    d.groups.push_back({e.first, g->numEntities()});
    g->close();
  }
  dict->close();
  return d;
}

TEST(GcadTest, OpensRunsAndSavesTheDrawing) {
  KelTempDir dir;
  {
    // A drawing to start from: a wall line on a layer of its own.
    OdDbDatabase db;
    OdDbLayerTable* lt = nullptr;
    ASSERT_EQ(db.getLayerTable(lt, OdDb::kForWrite), eOk);
    OdDbLayerTableRecord* rec = new OdDbLayerTableRecord();
    rec->setName(L"壁");
    lt->add(rec);
    rec->close();
    lt->close();
    OdDbBlockTable* bt = nullptr;
    db.getBlockTable(bt, OdDb::kForRead);
    OdDbBlockTableRecord* ms = nullptr;
    bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite);
    bt->close();
    OdDbLine* wall = new OdDbLine(OdGePoint3d(0, 50, 0), OdGePoint3d(100, 50, 0));
    wall->setDatabaseDefaults(&db);
    wall->setLayer(db.layerId(L"壁"));
    ms->appendOdDbEntity(wall);
    wall->close();
    ms->close();
    CString error;
    ASSERT_EQ(DxfWriteFile(db, CString::FromUtf8(dir / "in.dxf"), error), eOk) << error.ToUtf8();
  }
  GcadRun r = Gcad(
      dir, Plugin() + " --open " + (dir / "in.dxf") + " --save " + (dir / "out.dxf") + " --svg " + (dir / "out.svg"),
      "TESTLINE\n0,0\n@100,0\n"
      "TESTGROUP\nG1\n-1,-1\n101,1\n90\n"
      "_line\n0,200\n10,200\n\n"
      "_u\n");
  ASSERT_EQ(r.code, 0) << r.out;
  Drawing d = Read(dir / "out.dxf");
  // The wall as opened; the test line turned by 90 degrees about (-1, -1);
  // the typed "_line" taken back by "_u".
  ASSERT_EQ(d.lines.size(), 2u);
  EXPECT_TRUE(d.lines[0].first.isEqualTo(OdGePoint3d(0, 50, 0)));
  EXPECT_EQ(d.layers[0], L"壁");
  EXPECT_TRUE(d.lines[1].first.isEqualTo(OdGePoint3d(-2, 0, 0), OdGeTol(1e-9))) << d.lines[1].first.x;
  EXPECT_TRUE(d.lines[1].second.isEqualTo(OdGePoint3d(-2, 100, 0), OdGeTol(1e-9)));
  ASSERT_EQ(d.groups.size(), 1u);
  EXPECT_EQ(d.groups[0].first, L"G1");
  EXPECT_EQ(d.groups[0].second, 1u);
  // The picture is written too, with the wall's layer in it.
  std::ifstream svg(dir / "out.svg");
  std::string picture((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(picture.find("<svg"), std::string::npos);
  EXPECT_NE(picture.find("壁"), std::string::npos);

  // A file that is not a drawing: one line naming where reading stopped.
  KelTempDir::WriteBytes(dir / "bad.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
  GcadRun bad = Gcad(dir, "--open " + (dir / "bad.dxf"), "");
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.out.find("cannot open"), std::string::npos) << bad.out;
}

TEST(GcadTest, TheTerminalReadsTheSameLinesAndGoesOnAfterAMistake) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "typed.txt", "NOSUCH\nTESTLINE\n0,0\n0,50\n");
  std::string cmd = Bin("gcad") + " " + Plugin() + " --save " + (dir / "out.dxf") + " < " + (dir / "typed.txt") +
                    " > " + (dir / "log.txt") + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream log(dir / "log.txt");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Unknown command \"NOSUCH\"."), std::string::npos) << text;
  Drawing d = Read(dir / "out.dxf");
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_TRUE(d.lines[0].second.isEqualTo(OdGePoint3d(0, 50, 0)));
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
    std::string says;
  } cases[] = {
      {"unknown command", Plugin(), "NOSUCH\nTESTLINE\n0,0\n1,1\n", 1, "Unknown command \"NOSUCH\"."},
      {"unknown LISP function", Plugin(), "(nosuch 1)\n", 1, "Unknown LISP function: nosuch"},
      {"malformed LISP call", Plugin(), "(tprint \"open\n", 1, "Malformed LISP call"},
      {"script ends at a prompt", Plugin(), "TESTLINE\n0,0\n", 1, "No input left for the prompt \"Second point: \"."},
      {"malformed point", Plugin(), "TESTLINE\n0;0\n5,5\n10,10\n", 1, "Invalid point: 0;0"},
      {"not a plug-in", "--load " + Bin("libkelplatform.so"), "", 1, "is not a plug-in (no gcrxEntryPoint)."},
      {"missing plug-in", "--load nowhere/KelConst.grx", "", 1, "gcad: Cannot load nowhere/KelConst.grx: no such file"},
      {"plug-in loaded twice", Plugin() + " --load " + Bin("../bin/KelTestPlugin.grx"), "", 1,
       "gcad: Cannot load " + Bin("../bin/KelTestPlugin.grx") + ": it is already loaded"},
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

// Runs a shell command line in the folder; its exit code and what it printed.
GcadRun Shell(const KelTempDir& dir, const std::string& line) {
  std::string cmd = "cd " + dir.Path().string() + " && { " + line + " ; } > log.txt 2>&1";
  GcadRun r;
  int status = std::system(cmd.c_str());
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream log(dir / "log.txt");
  r.out.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
  return r;
}

TEST(GcadTest, EndOfTerminalInputEndsTheSessionAsANormalEndDoes) {
  // Ctrl-D at a prompt: the prompt is cancelled, the work before it is saved.
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "typed.txt", "TESTLINE\n0,0\n0,50\nTESTLINE\n5,5\n");
  GcadRun r = Shell(dir, Bin("gcad") + " " + Plugin() + " --save out.dxf < typed.txt");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find("nothing was saved"), std::string::npos) << r.out;
  Drawing d = Read(dir / "out.dxf");
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_TRUE(d.lines[0].second.isEqualTo(OdGePoint3d(0, 50, 0)));
  // The same lines as a script still fail the run: the script ends inside a command.
  GcadRun s = Gcad(dir, Plugin() + " --save " + (dir / "script.dxf"), "TESTLINE\n0,0\n0,50\nTESTLINE\n5,5\n");
  EXPECT_EQ(s.code, 1) << s.out;
  EXPECT_FALSE(std::ifstream(dir / "script.dxf").good());
}

// In a script, a line holding a NUL byte stops the run as a line that cannot
// answer its prompt does: exit 1, the line named, nothing saved; at a
// command, at a prompt or in a dialog alike.
TEST(GcadTest, ANulLineStopsAScriptAsALineThatCannotAnswerDoes) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "zeros.scr", std::string(4096, '\0'));
  KelTempDir::WriteBytes(dir / "late.scr", std::string("TESTLINE\n0,0\n0,5\n_line\0\n", 24));
  // The point meant follows on the next line; it must not answer in its place.
  KelTempDir::WriteBytes(dir / "point.scr", std::string("_line\n0,0\n100,2\00000\n300,400\n\n", 28));
  KelTempDir::WriteBytes(dir / "letters.scr", "_line\n0,0\nabc\n300,400\n\n");
  KelTempDir::WriteBytes(dir / "dialog.scr", std::string("TESTLINE\n0,0\n0,5\nTESTDIALOG\nok\0\nTESTLINE\n", 41));
  const struct {
    const char* name;
    std::string line;
    std::string says;
  } cases[] = {
      {"a script of zeros", Bin("gcad") + " zeros.scr --save out.dxf",
       "Line 1 is not text (it holds a NUL byte); the script stops here.\n"},
      {"an endless script", "timeout 20 " + Bin("gcad") + " /dev/zero --save out.dxf",
       "Line 1 is not text (it holds a NUL byte); the script stops here.\n"},
      {"a NUL as a command", Bin("gcad") + " " + Plugin() + " late.scr --save out.dxf",
       "Line 4 is not text (it holds a NUL byte); the script stops here.\n"},
      {"a NUL at a prompt", Bin("gcad") + " point.scr --save out.dxf",
       "Line 3 is not text (it holds a NUL byte); the script stops here.\n"},
      {"letters at a prompt, for comparison", Bin("gcad") + " letters.scr --save out.dxf", "abc"},
      {"a NUL in a dialog", Bin("gcad") + " " + Plugin() + " dialog.scr --save out.dxf",
       "Line 5 is not text (it holds a NUL byte); the script stops here.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove((dir / "out.dxf").c_str());
    GcadRun r = Shell(dir, c.line);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("nothing was saved"), std::string::npos) << r.out;
    EXPECT_FALSE(std::ifstream(dir / "out.dxf").good()) << r.out;
  }
  // The line named is the one that stopped the script.
  GcadRun r = Shell(dir, Bin("gcad") + " point.scr --save out.dxf");
  EXPECT_NE(r.out.find("gcad: the script stopped at line 3; nothing was saved"), std::string::npos) << r.out;
}

// At the terminal a line holding a NUL byte is refused as no text, with a
// message, and the prompt takes the next line; input that goes on without a
// line end after a NUL byte ends there. The session is saved with everything
// drawn.
TEST(GcadTest, ANulLineAtTheTerminalIsRefusedAndTheSessionSaved) {
  KelTempDir dir;
  // A NUL typed at the second point, then the point meant.
  KelTempDir::WriteBytes(dir / "typed.txt", std::string("TESTLINE\n0,0\n0,\0\n0,7\nTESTLINE\n1,1\n1,2\n", 37));
  KelTempDir::WriteBytes(dir / "command.txt", std::string("\0TESTLINE\nTESTLINE\n2,2\n2,3\n", 28));
  const struct {
    const char* name;
    std::string line;
    std::string says;
    std::vector<double> ends;  // y of the second point of each line drawn
  } cases[] = {
      {"a NUL typed at a prompt", Bin("gcad") + " " + Plugin() + " --save out.dxf < typed.txt",
       "Line 3 is not text (it holds a NUL byte); it was ignored.\nSecond point: ", {7, 2}},
      {"a NUL typed as a command", Bin("gcad") + " " + Plugin() + " --save out.dxf < command.txt",
       "Line 1 is not text (it holds a NUL byte); it was ignored.\nCommand: ", {3}},
      {"endless terminal input", "timeout 20 " + Bin("gcad") + " --save out.dxf < /dev/zero",
       "The input from line 1 on is not text (a NUL byte and no line end); the rest was ignored.", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove((dir / "out.dxf").c_str());
    GcadRun r = Shell(dir, c.line);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    ASSERT_TRUE(std::ifstream(dir / "out.dxf").good()) << r.out;
    Drawing d = Read(dir / "out.dxf");
    ASSERT_EQ(d.lines.size(), c.ends.size()) << r.out;
    for (size_t i = 0; i < c.ends.size(); ++i) EXPECT_EQ(d.lines[i].second.y, c.ends[i]);
  }
}

TEST(GcadTest, OpenSaysWhatTheSystemSaid) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "locked.dxf", "0\nEOF\n");
  chmod((dir / "locked.dxf").c_str(), 0);
  const bool root = std::ifstream(dir / "locked.dxf").good();
  const struct {
    std::string path;
    std::string says;
  } cases[] = {
      {dir.Path().string(), "Is a directory"},
      {dir / "missing.dxf", "No such file or directory"},
      {dir / "locked.dxf", "Permission denied"},
  };
  for (const auto& c : cases) {
    if (root && c.says == "Permission denied") continue;
    SCOPED_TRACE(c.path);
    GcadRun r = Gcad(dir, "--open " + c.path, "");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("gcad: cannot open " + c.path + ": " + c.says), std::string::npos) << r.out;
  }
}

TEST(GcadTest, EveryExampleOfTheHelpWorksAsShown) {
  KelTempDir dir;
  GcadRun help = Shell(dir, Bin("gcad") + " --help");
  ASSERT_EQ(help.code, 0);
  // Relative points are not taken by the built-in commands.
  EXPECT_EQ(help.out.find('@'), std::string::npos) << help.out;

  // The example command line, run as shown with this build's gcad.
  size_t at = help.out.find("  printf ");
  ASSERT_NE(at, std::string::npos) << help.out;
  std::string example = help.out.substr(at, help.out.find('\n', at) - at);
  size_t g = example.find("| gcad ");
  ASSERT_NE(g, std::string::npos);
  example.replace(g + 2, 4, Bin("gcad"));
  GcadRun r = Shell(dir, example);
  EXPECT_EQ(r.code, 0) << r.out;
  Drawing d = Read(dir / "out.dxf");
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_TRUE(d.lines[0].first.isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(d.lines[0].second.isEqualTo(OdGePoint3d(100, 200, 0)));

  // The built-in commands it names, a point like its own, and *cancel* at the terminal.
  for (const char* name : {"_line", "_erase", "_u", "100,200", "*cancel*"})
    EXPECT_NE(help.out.find(name), std::string::npos) << name;
  KelTempDir::WriteBytes(dir / "typed.txt", "_line\n0,0\n100,200\n\n_erase\n50,100\n\n_u\n_line\n0,0\n*cancel*\n");
  GcadRun typed = Shell(dir, Bin("gcad") + " --save typed.dxf < typed.txt");
  EXPECT_EQ(typed.code, 0) << typed.out;
  EXPECT_EQ(typed.out.find("Unknown"), std::string::npos) << typed.out;
  EXPECT_NE(typed.out.find("*Cancel*"), std::string::npos) << typed.out;
  EXPECT_EQ(Read(dir / "typed.dxf").lines.size(), 1u);  // erased, then the erase undone
}

TEST(GcadTest, PlugInLoadErrorsGoToStandardErrorWithTheProgramsName) {
  KelTempDir dir;
  const std::string cases[] = {"--load nowhere/KelConst.grx", "--load " + Bin("libkelplatform.so"),
                               Plugin() + " " + Plugin()};
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    GcadRun r = Shell(dir, Bin("gcad") + " " + args + " < /dev/null 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.rfind("gcad: ", 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST(GcadTest, AFailedBuiltInCommandSaysWhy) {
  // Typed at the terminal, so that the session goes on after each failure.
  const struct {
    const char* typed;
    const char* why;
  } cases[] = {
      {"-layer\ns\nNOSUCH\n", "-layer did not complete: no layer \"NOSUCH\"; nothing changed."},
      {"-layer\nf\n0\n", "-layer did not complete: the layer \"0\" is the current layer; nothing changed."},
      {"-layer\nq\n", "-layer did not complete: unknown option \"q\"; nothing changed."},
      {"_line\n0;0\n", "_line did not complete: \"0;0\" is not a point; nothing changed."},
      {"_line\n0,0\n5;5\n", "_line did not complete: \"5;5\" is not a point; nothing changed."},
      {"_line\n0,0\n\n", "_line did not complete: a line needs a second point; nothing changed."},
      {"_line\n*cancel*\n", "_line did not complete: the prompt was cancelled; nothing changed."},
      {"_text\n0,0\n-1\n", "_text did not complete: the height must be greater than 0; nothing changed."},
      {"_ucs\nz\nabc\n", "_ucs did not complete: \"abc\" is not a number; nothing changed."},
      {"-group\ne\nNOSUCH\n", "-group did not complete: no group \"NOSUCH\"; nothing changed."},
      {"-group\nx\nG\n", "-group did not complete: unknown option \"x\"; nothing changed."},
      {"_erase\nfoo\n", "_erase did not complete: \"foo\" selects no objects; nothing changed."},
      {"_zoom\nq\n", "_zoom did not complete: unknown option \"q\"; nothing changed."},
  };
  KelTempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    KelTempDir::WriteBytes(dir / "typed.txt", c.typed);
    GcadRun r = Shell(dir, Bin("gcad") + " < typed.txt");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(std::string("\nThe command ") + c.why + "\n"), std::string::npos) << r.out;
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// The peak memory (kB) of one gcad run of this script, output dropped.
long GcadPeakKb(const std::string& script) {
  const std::string gcad = Bin("gcad");
  char* argv[] = {const_cast<char*>(gcad.c_str()), const_cast<char*>(script.c_str()), nullptr};
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, gcad.c_str(), &io, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&io);
  if (spawned != 0) return -1;
  int status = 0;
  struct rusage use {};
  if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return use.ru_maxrss;
}

// A long session keeps nothing per command: twelve times the commands, the
// same memory. (Under the address sanitizer freed memory is held back, so
// the peak says nothing there.)
TEST(GcadTest, ALongSessionDoesNotGrow) {
  KelTempDir dir;
  auto script = [&](int commands) {
    std::string s;
    for (int i = 0; i < commands; ++i) s += i % 2 ? "_zoom\ne\n" : "_undo\nm\n";
    const std::string path = dir / ("s" + std::to_string(commands) + ".scr");
    KelTempDir::WriteBytes(path, s);
    return path;
  };
  const long small = GcadPeakKb(script(5000));
  const long large = GcadPeakKb(script(60000));
  ASSERT_GT(small, 0);
  ASSERT_GT(large, 0);
  EXPECT_LT(large - small, 1024) << small << " kB for 5,000 commands, " << large << " kB for 60,000";
}
#endif

}  // namespace
