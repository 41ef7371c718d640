/*
 * Keeps the document's LISP function table and runs calls of it. Define binds a case-insensitive
 * name to a code and to the module current at definition. Call hands that module the code and a
 * copy of the arguments through kInvkSubrMsg, and the gced functions below read or set the running
 * call's state while the module handles the message. CallText parses command-line text with
 * LispParseCall before calling. Each call records one kLispCall event with whichever result the
 * module set, "none" when it set none.
 */
#include "Lisp.h"

#include "EditorInput.h"
#include "EditorRecorder.h"
#include "gced.h"
#include "gcrxApp.h"

Lisp& Lisp::Instance() {
  static Lisp lisp;
  return lisp;
}

void Lisp::Clear() { m_functions.clear(); }

const Lisp::Function* Lisp::Find(const CString& name) const {
  for (const Function& f : m_functions)
    if (f.name.CompareNoCase(name) == 0) return &f;
  return nullptr;
}

// Redefining a name in any case keeps the first spelling and moves the function to the current
// module, which is null when no message is being sent.
bool Lisp::Define(const CString& name, int code) {
  if (EditorRecorder::Instance().NextDefunRefused() || name.IsEmpty()) return false;
  ModuleHost::Module* module = ModuleHost::Instance().Current();
  for (Function& f : m_functions) {
    if (f.name.CompareNoCase(name) == 0) {
      f.code = code;
      f.module = module;
      return true;
    }
  }
  m_functions.push_back({name, code, module});
  return true;
}

void Lisp::Forget(const ModuleHost::Module* module) {
  // Erase returns the next element, so the iterator advances only when nothing was removed.
  for (auto it = m_functions.begin(); it != m_functions.end();)
    it = it->module == module ? m_functions.erase(it) : it + 1;
}

int Lisp::Call(const CString& name, const resbuf* args) {
  EditorRecorder& r = EditorRecorder::Instance();
  const Function* f = Find(name);
  // A function whose module pointer is null is treated like an unknown one.
  if (!f || !f->module) {
    r.Error(L"Unknown LISP function: " + name);
    return RTERROR;
  }
  // The entry is copied because the module may Define or Forget functions while it handles the
  // message, which can move or remove the vector element f points at.
  Function fn = *f;
  // The outer call's state is saved and restored at the end, so a function that calls another LISP
  // function through Call sees its own code, arguments and result again afterwards.
  int savedCode = m_code;
  resbuf* savedArgs = m_args;
  CString savedResult = m_result;
  bool savedIn = m_inCall;
  // The module gets a copy, released after the message, so the caller's list stays unchanged and
  // stays the caller's to release.
  resbuf* copy = DbCopyRbList(args);
  m_code = fn.code;
  m_args = copy;
  // The result stays "none" if the module calls none of gcedRetT, gcedRetNil and gcedRetVoid.
  m_result = L"none";
  m_inCall = true;
  ModuleHost::Instance().Send(*fn.module, GcRx::kInvkSubrMsg, nullptr);
  EditorEvent e;
  e.kind = EditorEvent::kLispCall;
  e.text = fn.name;
  e.detail = m_result;
  r.Record(e);
  // Only T and nil are echoed on the command line; void and none print nothing.
  if (m_result == L"T" || m_result == L"nil") r.Show(L"\n" + m_result);
  if (copy) odutRelRb(copy);
  m_code = savedCode;
  m_args = savedArgs;
  m_result = savedResult;
  m_inCall = savedIn;
  // The module's reply to the message does not change the return value.
  return RTNORM;
}

int Lisp::CallText(const CString& text) {
  CString name, error;
  resbuf* args = nullptr;
  if (!LispParseCall(text, name, args, error)) {
    EditorRecorder::Instance().Error(L"Malformed LISP call (" + error + L"): " + text);
    return RTERROR;
  }
  int rc = Call(name, args);
  // CallText owns the parsed list and releases it; Call worked on its own copy.
  if (args) odutRelRb(args);
  return rc;
}

// Example: (f "a b" 12 40000 3.5 T) gives name f and the list RTSTR "a b", RTSHORT 12, RTLONG
// 40000, RTREAL 3.5, RTT. On failure the partial list is released and args is null.
bool LispParseCall(const CString& text, CString& name, resbuf*& args, CString& error) {
  args = nullptr;
  resbuf* tail = nullptr;
  auto append = [&](resbuf* rb) {
    if (tail)
      tail->rbnext = rb;
    else
      args = rb;
    tail = rb;
  };
  auto fail = [&](const wchar_t* why) {
    if (args) odutRelRb(args);
    args = nullptr;
    error = why;
    return false;
  };
  CString t(text);
  t.Trim();
  if (t.GetLength() < 2 || t[0] != L'(' || t[t.GetLength() - 1] != L')') return fail(L"not in parentheses");
  const int end = t.GetLength() - 1;
  int i = 1;
  bool haveName = false;
  while (true) {
    while (i < end && (t[i] == L' ' || t[i] == L'\t')) ++i;
    if (i >= end) break;
    if (t[i] == L'"') {
      // A string before any word cannot be the function name.
      if (!haveName) return fail(L"no function name");
      CString s;
      ++i;
      bool closed = false;
      while (i < end) {
        wchar_t c = t[i++];
        if (c == L'"') {
          closed = true;
          break;
        }
        // A backslash makes n a newline and t a tab and takes any other character literally, so \"
        // puts a quote inside the string.
        if (c == L'\\' && i < end) {
          wchar_t n = t[i++];
          c = n == L'n' ? L'\n' : n == L't' ? L'\t' : n;
        }
        s += c;
      }
      if (!closed) return fail(L"unterminated string");
      append(DbNewStringRb(RTSTR, s));
      continue;
    }
    int start = i;
    while (i < end && t[i] != L' ' && t[i] != L'\t' && t[i] != L'"') ++i;
    CString word = t.Mid(start, i - start);
    if (word.FindOneOf(L"()'") >= 0) return fail(L"nested lists are not taken");
    if (!haveName) {
      name = word;
      haveName = true;
      continue;
    }
    double v = 0.0;
    if (word.CompareNoCase(L"T") == 0) {
      append(odutNewRb(RTT));
    } else if (word.CompareNoCase(L"nil") == 0) {
      append(odutNewRb(RTNIL));
    } else if (EditorParseReal(word, v)) {
      // A word with no point or exponent marker is an integer and goes into the narrowest of short
      // or 32-bit long that holds it, else into a real.
      bool integer = word.FindOneOf(L".eE") < 0;
      if (integer && v >= -32768 && v <= 32767)
        append(DbNewShortRb(RTSHORT, static_cast<short>(v)));
      else if (integer && v >= -2147483648.0 && v <= 2147483647.0)
        append(DbNewLongRb(RTLONG, static_cast<int32_t>(v)));
      else
        append(DbNewRealRb(RTREAL, v));
    } else {
      return fail(L"only strings, numbers, T and nil are taken as arguments");
    }
  }
  if (!haveName) return fail(L"no function name");
  return true;
}

// A null name becomes empty, which Define refuses; a refusal returns 0.
int gcedDefun(const wchar_t* name, int code) { return Lisp::Instance().Define(name ? name : L"", code) ? RTNORM : 0; }

// Outside a call this gives RTERROR instead of the stored -1 that Call restores.
int gcedGetFunCode() { return Lisp::Instance().InCall() ? Lisp::Instance().FunCode() : RTERROR; }

resbuf* gcedGetArgs() { return Lisp::Instance().Args(); }

int gcedRetT() {
  Lisp::Instance().SetResult(L"T");
  return RTNORM;
}

int gcedRetNil() {
  Lisp::Instance().SetResult(L"nil");
  return RTNORM;
}

int gcedRetVoid() {
  Lisp::Instance().SetResult(L"void");
  return RTNORM;
}

int gcdbFail(const wchar_t* message) {
  CString m(message ? message : L"");
  // The failure is recorded as a kLispFail event and also shown as an error line.
  EditorRecorder::Instance().RecordShown(EditorEvent::kLispFail, m, L"\n; error: " + m + L"\n");
  return RTNORM;
}
