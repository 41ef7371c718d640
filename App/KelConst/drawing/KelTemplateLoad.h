// Loading a detail's template before anything of the detail is drawn, shared
// by both drawing engines: a template that cannot be read, or that holds no
// line or arc, would leave a frame and a cut wall without a fitting.
#pragma once

#include "KelManager.h"
#include "afx.h"

// The loaded template, or null when the file cannot be read as a template
// or holds no line or arc figure. bOldVersion is set for a template of an
// older version.
KelManager* KelLoadTemplate(const CString& strPath, BYTE& bOldVersion);
