/*
 * Turns raw command arguments into points, numbers and strings for built-in commands, taking them
 * either from a fixed list or from interactive prompts. The Next* helpers call the subclass's Next
 * and, on a kind mismatch, store a quoted reason in m_why for the failure message.
 */
#include "CommandInput.h"

#include <cmath>

#include "DbResbuf.h"
#include "gced.h"

bool CommandArgPoint(const EditorCommandArg& arg, double out[3]) {
  // Values that are not finite do not fit, as typed ones do not parse.
  if (arg.type == RT3DPOINT) {
    // A point argument counts only if all three coordinates are finite; out is written even when
    // the check fails.
    for (int i = 0; i < 3; ++i) out[i] = arg.point[i];
    return std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]);
  }
  // Text is handed to the editor's point parser.
  return arg.type == RTSTR && EditorParsePoint(arg.text, nullptr, out);
}

bool CommandArgIsEnter(const EditorCommandArg& arg) { return arg.type == RTSTR && arg.text.IsEmpty(); }

namespace {
// Strings are quoted as typed; other kinds use their description.
CString Quoted(const EditorCommandArg& arg) { return L"\"" + (arg.type == RTSTR ? arg.text : arg.Describe()) + L"\""; }
}  // namespace

bool CommandInput::NextPoint(const wchar_t* prompt, double out[3]) {
  EditorCommandArg a;
  if (!Next(prompt, a)) return false;
  if (CommandArgPoint(a, out)) return true;
  m_why = Quoted(a) + L" is not a point";
  return false;
}

bool CommandInput::NextReal(const wchar_t* prompt, double& out) {
  EditorCommandArg a;
  if (!Next(prompt, a)) return false;
  switch (a.type) {
    case RTREAL:
    case RTANG:
      out = a.real;
      return std::isfinite(out);
    // An int converts to double exactly, so no finiteness test is needed here.
    case RTSHORT:
      out = a.integer;
      return true;
    case RTSTR:
      if (EditorParseReal(a.text, out)) return true;
      break;
    default:
      break;
  }
  m_why = Quoted(a) + L" is not a number";
  return false;
}

bool CommandInput::NextString(const wchar_t* prompt, CString& out) {
  EditorCommandArg a;
  if (!Next(prompt, a)) return false;
  if (a.type != RTSTR) {
    m_why = Quoted(a) + L" is not a text";
    return false;
  }
  out = a.text;
  return true;
}

// m_pos starts at first (1 by default, skipping the command name) and only moves forward; the
// prompt is ignored.
bool CommandArgList::Next(const wchar_t*, EditorCommandArg& arg) {
  if (m_pos >= m_args.size()) {
    m_why = L"an argument is missing";
    return false;
  }
  arg = m_args[m_pos++];
  return true;
}

bool CommandArgList::OnlyEntersLeft() const {
  for (size_t i = m_pos; i < m_args.size(); ++i)
    if (!CommandArgIsEnter(m_args[i])) return false;
  return true;
}

bool CommandPromptInput::Next(const wchar_t* prompt, EditorCommandArg& arg) {
  CString buf;
  if (EditorGetWholeString(prompt, buf) != RTNORM) {
    m_why = L"the prompt was cancelled";
    return false;
  }
  // Every answer arrives as a string, so the helpers parse points and numbers from its text.
  arg = EditorCommandArg::String(buf);
  return true;
}
