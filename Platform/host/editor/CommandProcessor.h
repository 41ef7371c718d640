// The host's built-in commands and the way commands are run: one complete
// command per gcedCommand call (RTNORM, or RTERROR with no effect when the
// arguments do not fit), or a command typed on the command line whose
// arguments are asked at prompts. Names and options compare without case and
// without the "_", "-", "." prefixes.
#pragma once

#include <functional>
#include <vector>

#include "CString.h"
#include "CommandInput.h"

namespace CommandProcessor {

// Runs a built-in command with the arguments of one gcedCommand call
// (args[0] is the name). Records the call with its result.
int RunList(const std::vector<EditorCommandArg>& args);
// Runs a built-in command typed on the command line, asking its arguments.
// RTERROR with a message for an unknown name.
int RunTyped(const CString& name);
bool IsBuiltIn(const CString& name);

// Runs work as one top-level command run (an undo unit of its own) unless a
// command run is already going on.
void RunAsUnit(const std::function<void()>& work);
bool InCommand();

// The view rectangle of the last "_zoom" "w" (view only).
void ViewRect(double lo[2], double hi[2]);
// Forgets the view.
void Reset();

}  // namespace CommandProcessor
