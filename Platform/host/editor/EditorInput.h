// Answers to the editor's prompts, as a user would type them, and the parsing
// of typed points and numbers (locale-independent, "." always).
#pragma once

#include <deque>

#include "CString.h"

struct EditorAnswer {
  enum Kind { kText, kCancel, kResult };
  Kind kind = kText;
  CString text;    // kText: the typed line; "" is Enter
  int result = 0;  // kResult: the prompt returns this code and writes nothing

  static EditorAnswer Text(const CString& text) { return {kText, text, 0}; }
  static EditorAnswer Enter() { return {kText, CString(), 0}; }
  static EditorAnswer Cancel() { return {kCancel, CString(), 0}; }
  static EditorAnswer Result(int code) { return {kResult, CString(), code}; }
  static EditorAnswer Point(double x, double y, double z = 0.0);
  static EditorAnswer Number(double value);
};

// Where prompts take their answers: a queue (tests) or a script or terminal
// (gcad). Next returns false when no answer is left.
class EditorInputSource {
 public:
  virtual ~EditorInputSource() = default;
  virtual bool Next(const CString& prompt, EditorAnswer& answer) = 0;
};

class EditorAnswerQueue : public EditorInputSource {
 public:
  bool Next(const CString& prompt, EditorAnswer& answer) override;
  void Push(const EditorAnswer& answer) { m_answers.push_back(answer); }
  size_t Size() const { return m_answers.size(); }
  void Clear() { m_answers.clear(); }

 private:
  std::deque<EditorAnswer> m_answers;
};

// "*cancel*" in any case: the Escape key.
bool EditorIsCancelText(const CString& text);
// A whole number text (blanks around allowed); false for anything else.
bool EditorParseReal(const CString& text, double& value);
// A text prompt's whole answer, blanks kept, as gcedGetString(1, ...) asks
// it but with no buffer to cut it: the host's own commands use it.
int EditorGetWholeString(const wchar_t* prompt, CString& text);
// "x,y" or "x,y,z"; "@dx,dy[,dz]" is relative to the base when one is given.
bool EditorParsePoint(const CString& text, const double* base, double out[3]);
// Shortest text that reads back as the same number ("12.5", "-3", "1e-07").
CString EditorFormatReal(double value);
