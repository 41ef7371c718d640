// Result codes of the dialog operations and the type-letter codes, shared by
// the dialog library and the plug-in.
#pragma once

// What a dialog operation of CKelGuiMain answers.
enum {
  GUIRET_OK = 1,                // accepted; members filled (and DUZUZADER.DAT written outside edit mode)
  GUIRET_CANCEL = 0,            // closed other than by OK, or no template folder
  GUIRET_BAD_VALUE = -2,        // a value failed its check after OK; nothing written
  GUIRET_N_RULE = -3,           // E5/E10: L1 + L2 exceeds N; already written and filled
  GUIRET_NO_TYPE = -99,         // not a type of the operation, or no stored settings
  GUIRET_SYSTEM_ERROR = -9999,  // the plug-in's own; never answered by the library
};

// Value of CKelGuiMain::m_nType: the type letter as a code.
enum FittingType {
  FTYPE_NONE = 0,
  FTYPE_A = 1,
  FTYPE_C = 2,
  FTYPE_E = 3,
  FTYPE_F = 4,
  FTYPE_G = 5,
  FTYPE_H = 6,
};
