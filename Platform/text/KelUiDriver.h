// The UI driver answers what a person would answer on screen: message boxes
// and modal dialogs. Tests install a scripted driver; gcad installs one that
// reads the script or the terminal, each through a KelUiDriverScope. With none
// installed a message box answers IDOK and a modal dialog IDCANCEL (it is not
// even created).
#pragma once

#include <functional>

#include "CString.h"
#include "KelUiDriverScope.h"

#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#endif

class CWnd;

class KelUiDriver {
 public:
  virtual ~KelUiDriver() = default;
  // A message box with this text, caption and MB_ style; returns the button's id.
  virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
  // A modal dialog or property sheet (a CDialog or a CPropertySheet) has
  // opened; act on it until it has ended (CWnd::KelModalEnded) and return
  // what DoModal returns.
  virtual INT_PTR RunModal(CWnd& dialog) = 0;
  // Every notification, page event and message box, in order, as one line
  // such as "EN_CHANGE 1003", "OnSetActive 1002", "MessageBox 負の値は入力できません".
  virtual void OnUiEvent(const CString& event) { (void)event; }
};

// The installed driver, or none.
KelUiDriver* KelGetUiDriver();

// Every message box is also written as a line to this sink (the host sets it).
// Returns the sink it replaces, for one who sets a sink for a while to put back.
std::function<void(const CString& text, const CString& caption)> KelSetMessageBoxSink(
    std::function<void(const CString& text, const CString& caption)> sink);
// Shows a message box through the driver and the sink; IDOK when no driver.
int KelShowMessageBox(const CString& text, const CString& caption, UINT type);
// Passes an event line to the installed driver.
void KelUiTrace(const CString& event);
