// The picture of a type F, G or H (or of their detail drawing), looked up by
// its key ("F14", "DD", "HDE", "GS") and loaded from the library's resources.
#pragma once

#include "KelGUIBitmap.h"

class CKelGuiSBitmap : public CBitmap {
 public:
  CKelGuiSBitmap();
  int LoadTypeBitmap();

  BitmapEntry m_entries[41];
  CString m_strName;
  int m_nNumber = 0;
};
