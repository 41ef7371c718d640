// Push button, auto check box or group box. A user's click on an auto check
// box toggles it, then sends BN_CLICKED; SetCheck sends nothing.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  int GetCheck() const;
  void SetCheck(int nCheck);
};
