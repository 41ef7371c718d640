// The LISP functions that modules define in the open document, and calls of
// them: the host sets the function code and the argument list, sends the
// defining module message 5 and records which result it set.
#pragma once

#include <vector>

#include "CString.h"
#include "DbResbuf.h"
#include "ModuleHost.h"

class Lisp {
 public:
  struct Function {
    CString name;
    int code = 0;
    ModuleHost::Module* module = nullptr;
  };

  static Lisp& Instance();

  // The document's functions (a new document starts with none).
  void Clear();
  const std::vector<Function>& Functions() const { return m_functions; }
  const Function* Find(const CString& name) const;
  // A definition by the current module; false when the host refuses it.
  bool Define(const CString& name, int code);
  // Forgets the functions a module defined (when it is unloaded).
  void Forget(const ModuleHost::Module* module);

  // Calls a function with an argument list (the caller keeps the list).
  // RTNORM, or RTERROR for an unknown function (reported on one line).
  int Call(const CString& name, const resbuf* args);
  // A call as typed on the command line: (name "text" 12 3.5 T nil).
  // RTERROR for a malformed call or an unknown function.
  int CallText(const CString& text);

  // The state of the running call, for the gced functions.
  int FunCode() const { return m_code; }
  resbuf* Args() const { return m_args; }
  void SetResult(const wchar_t* result) { m_result = result; }
  bool InCall() const { return m_inCall; }

 private:
  Lisp() = default;
  std::vector<Function> m_functions;
  int m_code = -1;
  resbuf* m_args = nullptr;
  CString m_result;
  bool m_inCall = false;
};

// Parses a call "(name args...)" into its name and a new argument list (the
// caller releases it). False with a reason for a malformed call.
bool LispParseCall(const CString& text, CString& name, resbuf*& args, CString& error);
