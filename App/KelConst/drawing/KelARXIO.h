// A pair of texts kept by the engine's root class family; it has no
// operations of its own.
#pragma once

#include "KelObject.h"
#include "afx.h"

class KelARXIO : public KelObject {
 public:
  KelARXIO();
  ~KelARXIO() override;

  CString m_strFirst;
  CString m_strSecond;
};
