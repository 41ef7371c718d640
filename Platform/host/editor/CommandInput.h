// Where a built-in command takes its arguments: from the typed list of one
// gcedCommand call, or from prompts answered by the script or terminal. Both
// give arguments one by one; values typed as text are read as points or
// numbers by the command.
#pragma once

#include <vector>

#include "EditorRecorder.h"

class CommandInput {
 public:
  virtual ~CommandInput() = default;
  // The next argument; false when there is none (or the prompt was cancelled).
  virtual bool Next(const wchar_t* prompt, EditorCommandArg& arg) = 0;
  // True when what is left may be dropped (nothing, or only Enters).
  virtual bool OnlyEntersLeft() const = 0;
  // True for the typed list of gcedCommand (no prompts shown).
  virtual bool IsList() const = 0;

  // Helpers: a point (5009, or text "x,y[,z]"), a real (5001, 5004, 5003 or
  // a number as text), a string (5005). False when the next argument is
  // missing or of another kind.
  bool NextPoint(const wchar_t* prompt, double out[3]);
  bool NextReal(const wchar_t* prompt, double& out);
  bool NextString(const wchar_t* prompt, CString& out);

  // Why the input or the command failed, for its message; "" when not known.
  const CString& Why() const { return m_why; }
  void SetWhy(const CString& why) { m_why = why; }

 protected:
  CString m_why;
};

class CommandArgList : public CommandInput {
 public:
  explicit CommandArgList(const std::vector<EditorCommandArg>& args, size_t first = 1) : m_args(args), m_pos(first) {}
  bool Next(const wchar_t* prompt, EditorCommandArg& arg) override;
  bool OnlyEntersLeft() const override;
  bool IsList() const override { return true; }

 private:
  const std::vector<EditorCommandArg>& m_args;
  size_t m_pos;
};

// Asks each argument at a prompt; an answer is a string argument.
class CommandPromptInput : public CommandInput {
 public:
  bool Next(const wchar_t* prompt, EditorCommandArg& arg) override;
  bool OnlyEntersLeft() const override { return true; }
  bool IsList() const override { return false; }
};

// Reads a point argument: 5009, or a string holding a point.
bool CommandArgPoint(const EditorCommandArg& arg, double out[3]);
// True for the empty string (Enter).
bool CommandArgIsEnter(const EditorCommandArg& arg);
