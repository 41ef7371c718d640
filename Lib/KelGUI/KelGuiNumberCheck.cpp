#include "KelGuiNumberCheck.h"

#include "KelGuiMessages.h"
#include "KelValueBound.h"
#include "wcrt.h"

bool KelIsNumberText(const CString& strValue) {
  return strValue.SpanIncluding(KELGUI_NUMBER_CHARS).GetLength() == strValue.GetLength();
}

int IsNonNegativeNumber(const CString& strValue) { return KelIsNumberText(strValue) && _wtol(strValue) >= 0 ? 1 : 0; }

bool KelIsAcceptedValue(const CString& strValue) {
  // The engines take any text that begins with a minus for a marker and
  // leave the dimension out; only the two markers mean that. Any other value
  // is drawn as the engines read it, so it is checked as they read it.
  return KelIsDimensionItem(strValue, strValue.GetLength());
}

bool KelIsRememberedValue(const CString& strValue) {
  return strValue.IsEmpty() || (strValue.GetAt(0) != L'-' && KelIsDimensionItem(strValue, strValue.GetLength()));
}
