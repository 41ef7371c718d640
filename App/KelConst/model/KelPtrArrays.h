// Typed pointer arrays of the model. None deletes its elements: the owner of
// the elements (the manager, or an expression's owner list) does.
#pragma once

#include "afx.h"

class KelFigure;
class KelParam;
class KelSlaveLinkManagerBase;
class KelExpressionNode;

template <class T>
class KelTypedObArray : public CTypedPtrArray<CObArray, T*> {
 public:
  // Empties this array, then appends every pointer of the other in order.
  void Copy(const KelTypedObArray& other) { CObArray::Copy(other); }
  void Serialize(CArchive& ar) { KelSerializeArray(ar, *this); }
};

class KelFigurePtrArray : public KelTypedObArray<KelFigure> {};
class KelParamPtrArray : public KelTypedObArray<KelParam> {};
class KelSlaveLinkPtrArray : public KelTypedObArray<KelSlaveLinkManagerBase> {};

class KelExpressionNodePtrArray : public CTypedPtrArray<CObArray, KelExpressionNode*> {
 public:
  virtual ~KelExpressionNodePtrArray() = default;
  // Deletes every node, then empties the array.
  virtual void DeleteAll();
};
