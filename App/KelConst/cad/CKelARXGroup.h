// Named groups in the drawing's group dictionary. Two groups made on one
// object are chained: the second is described by the first one's handle
// text, which names a detail's group and its fitting record.
#pragma once

#include "CKelARX.h"
#include "afx.h"
#include "dbhost.h"

class CKelARXGroup : public CKelARX {
 public:
  CKelARXGroup() = default;
  virtual ~CKelARXGroup() = default;

  void CreateGroup(LPCWSTR pszName);
  // Removes the dictionary entry only: the group keeps its description and
  // members. False when the name is still there.
  bool RemoveGroupName(LPCWSTR pszName);
  void AppendToGroup(OdDbObjectId idEntity);
  void KeepLinesOnly(OdDbObjectId idGroup);
  void CreateGroupOfTwo(LPCWSTR pszName, OdDbObjectId idA, OdDbObjectId idB);
  int CreateGroupFromGroups(LPCWSTR pszName, LPCWSTR pszGroupA, LPCWSTR pszGroupB);

  CString m_strHandle;
  OdDbObjectId m_idGroup;
};
