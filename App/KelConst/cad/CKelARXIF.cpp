/*
 * Records the layer for later entities without sending a host command.
 */
#include "CKelARXIF.h"

#include "KelARXHost.h"

int CKelARXIF::SetCurrentLayer(LPCWSTR pszName) {
  KelCopyText(m_szLayer, 512, pszName);
  return 0;
}
