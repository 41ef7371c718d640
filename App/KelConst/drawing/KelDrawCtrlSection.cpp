// Types F, G and H are drawn by a drawer of the type; until that engine is
// in place such a detail draws nothing and fails.
#include "KelDrawCtrl.h"

bool KelDrawCtrl::DrawSection(CString& /*wallGroup*/) { return false; }

bool KelDrawCtrl::RedrawSection() { return false; }

void KelDrawCtrl::CopyToSectionDrawer(CKelCSDrawCtrl* /*pDrawer*/) {}

void KelDrawCtrl::CopyFromSectionDrawer(CKelCSDrawCtrl* /*pDrawer*/) {}

void KelDrawCtrl::CopyPlacementToSectionDrawer(CKelCSDrawCtrl* /*pDrawer*/) {}
