// Static text or picture. An owner-drawn static is painted by its own
// OnEraseBkgnd and DrawItem.
#pragma once

#include "CWnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  // Shows a picture; the caller keeps owning it. Answers the previous one.
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
