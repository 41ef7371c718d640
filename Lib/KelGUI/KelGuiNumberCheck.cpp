#include "KelGuiNumberCheck.h"

#include "KelGuiMessages.h"
#include "KelGuiPageValue.h"
#include "KelValueBound.h"
#include "wcrt.h"

bool KelIsNumberText(const CString& strValue) {
  return strValue.SpanIncluding(KELGUI_NUMBER_CHARS).GetLength() == strValue.GetLength();
}

int IsNonNegativeNumber(const CString& strValue) { return KelIsNumberText(strValue) && _wtol(strValue) >= 0 ? 1 : 0; }

bool KelIsAcceptedValue(const CString& strValue) {
  // The engines take any text that begins with a minus for a marker and
  // leave the dimension out; only the two markers mean that.
  if (strValue.IsEmpty()) return true;
  if (strValue.GetAt(0) == L'-') return KelIsMarker(strValue);
  // A long run of digits reads as infinity.
  return KelIsDrawableValue(_wtof(strValue));
}

bool KelIsRememberedValue(const CString& strValue) {
  if (strValue.IsEmpty()) return true;
  if (strValue.GetAt(0) == L'-') return false;
  // A long run of digits reads as infinity.
  return KelIsDrawableValue(_wtof(strValue));
}
