// Single-line edit. Setting its text from the program sends EN_UPDATE then
// EN_CHANGE every time, identical text included.
#pragma once

#include "CWnd.h"

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  void SetSel(int nStartChar, int nEndChar) { (void)nStartChar, (void)nEndChar; }
  void LimitText(int nChars = 0) { (void)nChars; }
};
