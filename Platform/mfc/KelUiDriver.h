// The UI driver answers what a person would answer on screen: message boxes
// and modal dialogs. Tests install a scripted driver; gcad installs one that
// reads the script or the terminal. With none installed a message box answers
// IDOK and a modal dialog IDCANCEL.
#pragma once

#include <functional>

#include "CString.h"

#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#endif

class CDialog;

class KelUiDriver {
 public:
  virtual ~KelUiDriver() = default;
  // A message box with this text, caption and MB_ style; returns the button's id.
  virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
  // A modal dialog or property sheet has opened; returns what DoModal returns.
  virtual INT_PTR RunModal(CDialog& dialog) = 0;
};

// The installed driver, or none.
KelUiDriver* KelGetUiDriver();
void KelSetUiDriver(KelUiDriver* driver);

// Every message box is also written as a line to this sink (the host sets it).
void KelSetMessageBoxSink(std::function<void(const CString& text, const CString& caption)> sink);
// Shows a message box through the driver and the sink; IDOK when no driver.
int KelShowMessageBox(const CString& text, const CString& caption, UINT type);
