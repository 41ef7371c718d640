/*
 * Shared steps of the figure drawers. The base Draw draws nothing and returns FIGRET_OK. The
 * helpers turn a figure's layer attribute into an upper-cased key, map a numeric key to one of the
 * detail's layers, and make that layer current, unlocked and thawed on the facade. They also grow
 * the bounding box of the drawn points. KelDrawLine::Draw calls them in that order before it
 * appends its entity.
 */
#include "KelDrawFigure.h"

#include "KelARXHost.h"
#include "KelDrawMessages.h"
#include "gchost.h"

int KelDrawFigure::Draw(KelFigure* /*pFigure*/) { return FIGRET_OK; }

CString KelDrawFigure::UpperKey(const KelFigureAttribute& attribute) {
  CString key = attribute.GetLayer();
  if (!key.IsEmpty()) key.MakeUpper();
  return key;
}

// A key made only of digits picks the layer at its value when that value is below 4, else index 0.
// For example, "2" picks layers[2], and for "17" the parse stops at 17, giving index 0. A
// non-digit key is rewritten to "0" through the reference and picks index 0. An empty layer list
// gives the name "0".
CString KelDrawFigure::LayerOfKey(CString& key, const CStringArray& layers) {
  int code = 0;
  if (!key.IsEmpty()) {
    bool digits = true;
    for (int i = 0; i < key.GetLength(); ++i) {
      if (key[i] < L'0' || key[i] > L'9') digits = false;
    }
    if (!digits) {
      key = L"0";
    } else {
      // Long keys are out of range anyway; they must not overflow the parse.
      long value = 0;
      for (int i = 0; i < key.GetLength() && value < 4; ++i) value = value * 10 + (key[i] - L'0');
      code = value >= 4 ? 0 : static_cast<int>(value);
    }
  }
  // A detail always has four layers; a shorter list falls back to its first.
  if (code < layers.GetSize()) return layers[code];
  return layers.GetSize() > 0 ? layers[0] : CString(L"0");
}

// The layer is made current first, so a failure there leaves the linetype and the layer states
// unchanged. Lock and freeze are only cleared when they are set, so the unlocked and thawed names
// stay empty for a layer that was already usable.
int KelDrawFigure::PrepareLayer(CKelARXIF* pFacade, const CString& layer, const CString& lineType,
                                CString& unlocked, CString& thawed) {
  if (pFacade->SetCurrentLayer(layer) != 0) return FIGRET_LAYER_FAILED;

  KelCopyText(pFacade->m_szLinetype, 256, lineType.IsEmpty() ? CString(KELDRAW_LINETYPE_BYLAYER) : lineType);

  unlocked = layer;
  if (pFacade->IsLayerLocked(layer) == 1) {
    if (pFacade->LockLayer(layer, 0) != RTNORM) return FIGRET_UNLOCK_FAILED;
  } else {
    unlocked.Empty();
  }

  thawed = layer;
  if (pFacade->IsLayerFrozen(layer) == 1) {
    if (pFacade->FreezeLayer(layer, 0) != RTNORM) return FIGRET_THAW_FAILED;
  } else {
    thawed.Empty();
  }
  return FIGRET_OK;
}

// Compare treats values within a whole unit as equal, and any value not clearly inside a bound
// replaces it. For example, with minX 10.0 and x 10.6, Compare gives 0, so minX becomes 10.6.
void KelDrawFigure::GrowExtents(double x, double y, double& minX, double& minY, double& maxX, double& maxY) {
  if (Compare(x, minX) != 1) minX = x;
  if (Compare(x, maxX) != -1) maxX = x;
  if (Compare(y, minY) != 1) minY = y;
  if (Compare(y, maxY) != -1) maxY = y;
}
