// A UI driver that acts on dialogs from text lines, one action a line:
//
//   tab <caption | number from 1>      choose a page of the sheet
//   set <control> [text]               replace an edit's text as one change
//                                      (or a drop-down combo's edit field)
//   type <control> <text>              type character by character
//   pick <control> <item | #index>     pick an item of a combo box
//   click <control>                    click a button or check box
//   select <control> [item | #index]...  select exactly these list items
//   ok | cancel                        press the sheet's or dialog's button
//   show                               print the open page
//   help                               list the actions, one example each
//   expect <what> ...                  check: title <text>, tab <caption>,
//       text <control> [text], enabled|disabled|visible|hidden|checked|
//       unchecked <control>, selected <control> [items...], items <control>
//       [items...], message <text> (the oldest message box not yet
//       expected), nomessage (every message box was expected)
//   # comment, or an empty line        ignored
//
// Controls are named as KelDialogText.h says. A name or item with blanks is
// written in double quotes ("追加 >>" may also be written bare after click).
// A message box with only OK is answered at once; any other box takes the
// next line as its answer (ok, cancel, yes, no, abort, retry, ignore).
// An action that cannot be done (no such control, a disabled or hidden
// control, a failed check) is reported as an error line and counted; the
// dialog stays open. When the lines run out while a dialog is open, that is
// reported and the dialog is cancelled, so a run never hangs.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "KelUiDriver.h"

// The list that "help" prints.
CString KelActionHelp();

class KelActionUiDriver : public KelUiDriver {
 public:
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  INT_PTR RunModal(CWnd& dialog) override;

  // Performs one action line on an open dialog; false with a reason on failure.
  bool Perform(CWnd& dialog, const CString& line, CString& error);
  int Errors() const { return m_nErrors; }

 protected:
  // The next line of input; false when there is none.
  virtual bool NextLine(CString& line) = 0;
  // Where shown pages, message boxes and errors are written.
  virtual void Print(const CString& text) = 0;
  virtual void ReportError(const CString& error);
  bool Expect(CWnd& dialog, CString rest, CString& error);

  bool m_bEchoPages = false;

 private:
  std::deque<CString> m_messages;  // message boxes not yet expected
  int m_nErrors = 0;
};

// The driver of gcad's script and terminal: lines from a callback, output to
// another. With echoPages the open page is printed when a dialog opens and
// after every action (for a person at the terminal).
class KelLineUiDriver : public KelActionUiDriver {
 public:
  KelLineUiDriver(std::function<bool(CString& line)> nextLine, std::function<void(const CString& text)> print,
                  bool echoPages = false);

 protected:
  bool NextLine(CString& line) override;
  void Print(const CString& text) override;

 private:
  std::function<bool(CString&)> m_nextLine;
  std::function<void(const CString&)> m_print;
};
