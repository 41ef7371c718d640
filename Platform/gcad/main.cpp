// gcad: our CAD host program. It loads plug-ins, sends them their start-up
// messages, opens a drawing, runs a script (or the terminal) line by line as a
// CAD host's command line does, answers prompts from the same input, saves the
// drawing and a picture of it, and sends the unload message at the end.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DbResbuf.h"
#include "EditorRecorder.h"
#include "GcadDrawingFiles.h"
#include "KelActionUiDriver.h"
#include "KelShell.h"
#include "ModuleHost.h"

namespace {

void Usage(FILE* to) {
  std::fprintf(to,
               "usage: gcad [--load MODULE]... [--open DRAWING.dxf] [--save OUT.dxf] [--svg OUT.svg]\n"
               "            [--common-data DIR] [--user-data DIR] [SCRIPT]\n"
               "Runs SCRIPT (or the terminal when none), one line at a time:\n"
               "  at \"Command:\"   a command name (a plug-in's or a built-in one such as _line, _erase,\n"
               "                  _u), or a LISP call (NAME ARGUMENT...) of a function a loaded\n"
               "                  plug-in defines\n"
               "  at a prompt     the answer: a point in absolute coordinates such as 100,200, a number,\n"
               "                  a text, an empty line for Enter, or *cancel*\n"
               "  at \"Dialog>\"    an action on the open dialog: tab, set, type, pick, click, select,\n"
               "                  ok, cancel, show, expect (controls by id or label); help lists them\n"
               "                  with one example each\n"
               "Lines starting with ; are comments. A script that cannot run to its end (unknown\n"
               "command or function, no input left, a failed dialog action) exits with 1 and saves nothing.\n"
               "At the terminal, the end of input (Ctrl-D) ends the session as the end of a script does.\n"
               "A line holding a NUL byte is not text. In a script it stops the run as a line that\n"
               "cannot answer does (exit 1, nothing saved); at the terminal it is refused with a\n"
               "message and the next line answers the same prompt, and input that goes on without a\n"
               "line end after one ends there.\n"
               "Example: draw a line from 0,0 to 100,200 and save the drawing:\n"
               "  printf '_line\\n0,0\\n100,200\\n\\n' | gcad --save out.dxf\n");
}

struct Options {
  std::vector<std::string> modules;
  std::string open, save, svg, commonData, userData, script;
};

// Returns 0 when the options are good, else the exit code.
int ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (a == "--help" || a == "-h") {
      Usage(stdout);
      return -1;
    } else if (a == "--load") {
      std::string m;
      ok = value(m);
      o.modules.push_back(m);
    } else if (a == "--open") {
      ok = value(o.open);
    } else if (a == "--save") {
      ok = value(o.save);
    } else if (a == "--svg") {
      ok = value(o.svg);
    } else if (a == "--common-data") {
      ok = value(o.commonData);
    } else if (a == "--user-data") {
      ok = value(o.userData);
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      std::fprintf(stderr, "gcad: unknown option %s\n", a.c_str());
      ok = false;
    } else if (o.script.empty()) {
      o.script = a;
    } else {
      std::fprintf(stderr, "gcad: only one script can be run\n");
      ok = false;
    }
    if (!ok) {
      Usage(stderr);
      return 2;
    }
  }
  return 0;
}

// The lines of the script or the terminal. Answers to prompts and command
// lines come from the same input, in order. Lines starting with ";" are
// comments. In a script every line taken is echoed after its prompt, as a
// CAD host shows what was typed. A line holding a NUL byte is no text. A
// script was not written for the prompt that meets it: it is an error that
// stops the script there, as a line that cannot answer does. At the terminal
// it is refused with a message and the prompt waits for the next line;
// nothing of the session is lost.
class LineSource : public EditorInputSource {
 public:
  LineSource(std::istream& in, bool script) : m_in(in), m_script(script) {}

  // The next line for the prompt shown last; again: the prompt to show once
  // more after a line that was refused (the prompt routines show their own).
  bool NextLine(std::string& line, const CString& again = CString()) {
    for (;;) {
      const Read read = ReadLine(line);
      if (read == Read::kEnd) return false;
      ++m_lineNo;
      if (read == Read::kNotText && m_script) {
        CString text;
        text.Format(L"Line %d is not text (it holds a NUL byte); the script stops here.", m_lineNo);
        EditorRecorder::Instance().Error(text);
        m_stopped = true;
        return false;
      }
      if (read == Read::kNotText) {
        CString text;
        text.Format(L"Line %d is not text (it holds a NUL byte); it was ignored.", m_lineNo);
        EditorRecorder::Instance().Show(L"\n" + text + (again.Left(1) == L"\n" ? L"" : L"\n") + again);
        continue;
      }
      if (!line.empty() && line.back() == '\r') line.pop_back();
      size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos && line[first] == ';') continue;
      if (m_script) EditorRecorder::Instance().Show(CString::FromUtf8(line));
      return true;
    }
  }
  bool Next(const CString& prompt, EditorAnswer& answer) override {
    // Once a script has gone wrong, the prompts still waiting are cancelled:
    // later lines were not written for them.
    if (m_script && EditorRecorder::Instance().ErrorCount() > 0) {
      answer = EditorAnswer::Cancel();
      return true;
    }
    std::string line;
    if (!NextLine(line, prompt)) {
      // The line that stopped the script said why; the prompt is cancelled.
      if (!m_stopped) return false;
      answer = EditorAnswer::Cancel();
      return true;
    }
    answer = EditorAnswer::Text(CString::FromUtf8(line));
    return true;
  }
  int LineNo() const { return m_lineNo; }
  // A script met a line that is not text.
  bool Stopped() const { return m_stopped; }

 private:
  enum class Read { kLine, kNotText, kEnd };
  // No line a user types is this long; a run of bytes with a NUL byte and no
  // line end beyond it is the end of the text.
  static const size_t kLongestRefusedLine = 1 << 16;

  // One line without its line feed. A line holding a NUL byte is given as
  // kNotText, without its bytes; at the terminal it is read to its end, in a
  // script nothing after it is read.
  Read ReadLine(std::string& line) {
    line.clear();
    if (m_notText || m_stopped) return Read::kEnd;
    std::streambuf* buf = m_in.rdbuf();
    bool any = false;
    bool nul = false;
    size_t skipped = 0;
    for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
      any = true;
      if (c == '\n') return nul ? Read::kNotText : Read::kLine;
      if (c == '\0' && m_script) return Read::kNotText;
      if (c == '\0' && !nul) {
        nul = true;
        skipped = line.size();
        line.clear();
      }
      if (nul) {
        if (++skipped > kLongestRefusedLine) {
          m_notText = true;
          CString text;
          text.Format(L"The input from line %d on is not text (a NUL byte and no line end); the rest was ignored.",
                      m_lineNo + 1);
          EditorRecorder::Instance().Show(L"\n" + text + L"\n");
          return Read::kEnd;
        }
        continue;
      }
      line.push_back(static_cast<char>(c));
    }
    if (!any) return Read::kEnd;
    return nul ? Read::kNotText : Read::kLine;
  }

  // A NUL byte and no line end went on past the longest line: the input has ended.
  bool m_notText = false;
  // A script stopped at a line that is not text.
  bool m_stopped = false;
  std::istream& m_in;
  bool m_script;
  int m_lineNo = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int rc = ParseOptions(argc, argv, o);
  if (rc != 0) return rc < 0 ? 0 : rc;

  EditorRecorder& rec = EditorRecorder::Instance();
  // The console is the record: nothing is kept per command.
  rec.SetKeeping(false);
  rec.SetOutputSink([](const CString& text) {
    std::string s = text.ToUtf8();
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
  });
  if (!o.commonData.empty()) KelSetSpecialFolder(CSIDL_COMMON_APPDATA, CString::FromUtf8(o.commonData));
  if (!o.userData.empty()) KelSetSpecialFolder(CSIDL_APPDATA, CString::FromUtf8(o.userData));

  std::string error;
  if (!GcadOpenDrawing(o.open, error)) {
    std::fprintf(stderr, "gcad: %s\n", error.c_str());
    return 1;
  }

  std::ifstream file;
  if (!o.script.empty()) {
    file.open(o.script);
    if (!file) {
      std::fprintf(stderr, "gcad: cannot read the script %s\n", o.script.c_str());
      return 1;
    }
  }
  const bool scripted = !o.script.empty();
  LineSource input(scripted ? static_cast<std::istream&>(file) : std::cin, scripted);
  bool failed = false;
  bool ended = false;
  rec.SetInputSource(&input);
  // A script that ends inside a command fails the run; at the terminal the
  // end of input (Ctrl-D) cancels the prompt and ends the session normally.
  rec.SetNoInputHandler([&](const CString&) {
    if (scripted)
      failed = true;
    else
      ended = true;
  });
  // Dialogs and message boxes read the same lines. Boxes are printed by the
  // host already, so the driver's own copy of them is dropped.
  KelLineUiDriver* driver = nullptr;
  KelLineUiDriver ui(
      [&](CString& line) {
        // A script stops feeding a dialog at its first error.
        if (scripted && (rec.ErrorCount() > 0 || (driver && driver->Errors() > 0))) return false;
        rec.Show(L"\nDialog> ");
        std::string s;
        if (!input.NextLine(s, L"Dialog> ")) return false;
        line = CString::FromUtf8(s);
        return true;
      },
      [&](const CString& text) {
        if (text.Find(L"[メッセージ] ") != 0) rec.Show(L"\n" + text);
      },
      !scripted);
  driver = &ui;
  KelUiDriverScope installed(&ui);

  for (const std::string& m : o.modules) {
    CString why;
    if (ModuleHost::Instance().Load(CString::FromUtf8(m), &why) != RTNORM) {
      std::fprintf(stderr, "gcad: %s\n", why.ToUtf8().c_str());
      ModuleHost::Instance().UnloadAll();
      rec.SetInputSource(nullptr);
      return 1;
    }
  }

  while (!failed && !ended) {
    rec.Show(L"\nCommand: ");
    std::string line;
    if (!input.NextLine(line, L"Command: ")) break;
    int result = CommandLine::RunLine(CString::FromUtf8(line));
    if (scripted && (result != RTNORM || rec.ErrorCount() > 0 || ui.Errors() > 0)) failed = true;
  }
  if (input.Stopped()) failed = true;
  rec.Show(L"\n");

  if (failed) {
    std::fprintf(stderr, "gcad: the script stopped at line %d; nothing was saved\n", input.LineNo());
  } else if (!GcadSaveDrawing(o.save, o.svg, error)) {
    std::fprintf(stderr, "gcad: %s\n", error.c_str());
    failed = true;
  }
  ModuleHost::Instance().UnloadAll();
  rec.SetInputSource(nullptr);
  rec.SetNoInputHandler(nullptr);
  GcadCloseDrawing();
  return failed ? 1 : 0;
}
