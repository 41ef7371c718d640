#include "KelGuiNumberCheck.h"

#include "KelGuiMessages.h"
#include "wcrt.h"

bool KelIsNumberText(const CString& strValue) {
  return strValue.SpanIncluding(KELGUI_NUMBER_CHARS).GetLength() == strValue.GetLength();
}

int IsNonNegativeNumber(const CString& strValue) { return KelIsNumberText(strValue) && _wtol(strValue) >= 0 ? 1 : 0; }
