// The host's command line: what a person (or a script line) types at the
// "Command:" prompt. A line is a LISP call "(name args...)", a command of a
// plug-in (by global or local name) or a built-in command, or Enter. Each is
// one top-level command run: one undo unit, groups left open closed after it.
#pragma once

#include "CString.h"

namespace CommandLine {

// RTNORM when the line ran; RTERROR with a one-line message otherwise
// (unknown command or function, malformed call, a built-in that failed).
int RunLine(const CString& line);
// A plug-in command or a built-in one, by name.
int RunCommand(const CString& name);
int RunLisp(const CString& call);

// Back to a fresh host for the next test: record, answers, hooks, system
// variables, LISP functions, selection sets, command stack, loaded modules
// (sent their unload message) and the view. The drawing is the database's.
void ResetHost();

}  // namespace CommandLine
