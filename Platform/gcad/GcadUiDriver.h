// gcad's UI driver: message boxes answer OK (the host prints each box as a
// line); a modal dialog or sheet is driven by the dialog framework's
// text-line driver from the same input as the prompts, or answers Cancel
// when no such driver is built in.
#pragma once

#include "EditorInput.h"
#include "KelUiDriver.h"

class GcadUiDriver : public KelUiDriver {
 public:
  explicit GcadUiDriver(EditorInputSource& input) : m_input(input) {}
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  INT_PTR RunModal(CDialog& dialog) override;
  // True when a dialog ran out of input or its input did not fit.
  bool Failed() const { return m_failed; }

 private:
  EditorInputSource& m_input;
  bool m_failed = false;
};
