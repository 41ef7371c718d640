// The host's integer system variables with their ranges. CLAYER (the current
// layer) lives in the drawing and is reached through gcedGetVar/gcedSetVar.
// System variables are not part of the undo journal.
#pragma once

#include <map>
#include <string>

#include "CString.h"

class Sysvar {
 public:
  static Sysvar& Instance();

  // Back to the start values: OSMODE 0, CMDECHO 1, PICKSTYLE 1, HIGHLIGHT 1,
  // SNAPMODE 0, BLIPMODE 0.
  void Reset();
  bool Has(const CString& name) const;
  // The value, 0 for an unknown name.
  int Get(const CString& name) const;
  // False, with no change, for an unknown name or a value out of range.
  bool Set(const CString& name, int value);

 private:
  Sysvar() { Reset(); }
  struct Var {
    int value, min, max;
  };
  std::map<std::wstring, Var> m_vars;
};
