/*
 * Dispatches one line typed at the command prompt: blank lines do nothing, a leading parenthesis
 * sends the line to LISP, and anything else runs as a registered plug-in command or a built-in
 * one. Plug-in handlers and LISP calls run inside CommandProcessor::RunAsUnit, so any nested work
 * shares one unit. ResetHost clears every host-side registry between runs.
 */
#include "CommandLine.h"
#include "DbTestHooks.h"

#include "CommandProcessor.h"
#include "EditorRecorder.h"
#include "Lisp.h"
#include "ModuleHost.h"
#include "Selection.h"
#include "Sysvar.h"
#include "edCommandStack.h"
#include "gced.h"

namespace CommandLine {

int RunLine(const CString& line) {
  CString t(line);
  // Blanks are trimmed before the first character decides the route; for example, "  (foo)" goes
  // to LISP.
  t.Trim();
  if (t.IsEmpty()) return RTNORM;
  if (t[0] == L'(') return RunLisp(t);
  return RunCommand(t);
}

int RunCommand(const CString& name) {
  if (const OdEdCommandEntry* c = odedRegCmds()->lookup(name)) {
    GcRxFunctionPtr handler = c->handler;
    // Once a plug-in command is found, the result is RTNORM whatever its handler does.
    CommandProcessor::RunAsUnit([&] { handler(); });
    return RTNORM;
  }
  return CommandProcessor::RunTyped(name);
}

int RunLisp(const CString& call) {
  int rc = RTERROR;
  CommandProcessor::RunAsUnit([&] { rc = Lisp::Instance().CallText(call); });
  return rc;
}

void ResetHost() {
  ModuleHost::Instance().UnloadAll();
  EditorRecorder::Instance().Clear();
  Sysvar::Instance().Reset();
  Lisp::Instance().Clear();
  SelectionClearSets();
  odedRegCmds()->clear();
  CommandProcessor::Reset();
  gcedInitGet(0, nullptr);
  HostCallFaults::Instance().Stop();
}

}  // namespace CommandLine
