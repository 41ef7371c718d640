// The picture of a type A, C or E (or of their detail drawing), looked up by
// its key ("A11", "D", "DE") and loaded from the library's resources.
#pragma once

#include "afxwin.h"

struct BitmapEntry {
  UINT nResId;
  CString strName;
};

// Loads the bitmap of the first entry whose name equals the key ("%s%d" of
// name and number, or the name alone for number 0) into the object; no
// entry, no picture. Answers 1 in every case.
int KelLoadTypeBitmap(CBitmap& bitmap, const BitmapEntry* entries, int nEntries, const CString& strName, int nNumber);

class KelGUIBitmap : public CBitmap {
 public:
  KelGUIBitmap();
  int LoadTypeBitmap();

  BitmapEntry m_entries[69];
  CString m_strName;
  int m_nNumber = 0;
};
