// The drawing's layers: existence, creation, the current layer, freezing,
// locking, their states and the list of all names.
#pragma once

#include "CKelARX.h"
#include "afx.h"

class CKelARXLayer : public CKelARX {
 public:
  CKelARXLayer() = default;
  // Not virtual: the facade, whose destructor is, is what gets destroyed.
  ~CKelARXLayer() = default;

  // Makes the layer current with "-layer" "s"; a missing layer makes layer
  // "0" current and gives -1.
  virtual int SetCurrentLayer(LPCWSTR pszName);
  // 0 when the layer exists, -1 otherwise.
  int LayerExists(LPCWSTR pszName);
  // 1 when it existed, 0 when it was added.
  int CreateLayer(LPCWSTR pszName);
  // 5100, or -5001 when the host refused.
  int FreezeLayer(LPCWSTR pszName, int bFreeze);
  int LockLayer(LPCWSTR pszName, int bLock);
  // 1 for an existing frozen (locked) layer, 0 otherwise; names compare case-sensitively.
  int IsLayerFrozen(LPCWSTR pszName);
  int IsLayerLocked(LPCWSTR pszName);
  // Appends every layer name in table order; the array is not emptied first.
  void CollectLayerNames();
  int LayerNameCount();
  // An empty string for an index outside the list.
  CString LayerNameAt(int nIndex);

  CStringArray m_arrLayerNames;

 private:
  enum LayerFlag { kFrozen, kLocked };
  int LayerFlagOf(LPCWSTR pszName, LayerFlag flag);
};
