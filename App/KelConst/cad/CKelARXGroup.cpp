/*
 * Keeps named groups in the working drawing's group dictionary. StoreGroup is the one path by
 * which a new group is added. It takes over the group and deletes it when the dictionary cannot be
 * opened or the name cannot be set, so callers close the group only after a successful store.
 * CreateGroup keeps the new group in m_idGroup, which AppendToGroup fills later;
 * CreateGroupFromGroups uses the host's "-group" command instead.
 */
#include "CKelARXGroup.h"

#include <vector>

#include "KelARXHost.h"
#include "KelARXMessages.h"
#include "gchost.h"

namespace {

// Stores a new group under the name; the group is deleted when it cannot be stored.
OdDbObjectId StoreGroup(LPCWSTR pszName, OdDbGroup* pGroup) {
  OdDbObjectId id;
  OdDbDatabase* pDb = KelWorkingDatabase();
  OdDbDictionary* pDict = nullptr;
  if (!pDb || pDb->getGroupDictionary(pDict, OdDb::kForWrite) != eOk || !pDict) {
    delete pGroup;
    return id;
  }
  // On a failed setAt the group is deleted and the returned id is made null.
  if (pDict->setAt(pszName, pGroup, id) != eOk) {
    delete pGroup;
    id.setNull();
  }
  pDict->close();
  return id;
}

}  // namespace

void CKelARXGroup::CreateGroup(LPCWSTR pszName) {
  CString strPrevious = KelHandleText(m_idGroup);

  CString strDescription;
  // Handle text starting with "0" takes the frame description. Any other text becomes the new
  // group's description and is kept in m_strHandle, even if the store then fails.
  if (strPrevious.Left(1) == L"0") {
    strDescription = KELARX_FRAME_DESCRIPTION;
  } else {
    strDescription = strPrevious;
    m_strHandle = strPrevious;
  }

  OdDbGroup* pGroup = new OdDbGroup(strDescription, true);
  OdDbObjectId id = StoreGroup(pszName, pGroup);
  if (id.isNull()) return;
  m_idGroup = id;
  pGroup->close();
}

bool CKelARXGroup::RemoveGroupName(LPCWSTR pszName) {
  OdDbDatabase* pDb = KelWorkingDatabase();
  OdDbDictionary* pDict = nullptr;
  if (!pDb || pDb->getGroupDictionary(pDict, OdDb::kForWrite) != eOk || !pDict) return false;
  const OdResult es = pDict->remove(pszName);
  pDict->close();
  // A name that was not there counts as removed.
  return es == eOk || es == eKeyNotFound;
}

void CKelARXGroup::AppendToGroup(OdDbObjectId idEntity) {
  OdDbGroup* pGroup = nullptr;
  if (oddbOpenObject(pGroup, m_idGroup, OdDb::kForWrite) != eOk || !pGroup) return;
  pGroup->append(idEntity);
  pGroup->close();
}

void CKelARXGroup::KeepLinesOnly(OdDbObjectId idGroup) {
  OdDbGroup* pGroup = nullptr;
  if (oddbOpenObject(pGroup, idGroup, OdDb::kForWrite) != eOk || !pGroup) return;
  std::vector<OdDbObjectId> ids;
  // The ids are collected first, so removing members does not disturb the walk.
  pGroup->allEntityIds(ids);
  for (const OdDbObjectId& id : ids) {
    OdDbObject* pMember = nullptr;
    bool bLine = false;
    if (oddbOpenOdDbObject(pMember, id, OdDb::kForRead) == eOk && pMember) {
      bLine = pMember->isA() == OdDbLine::desc();
      pMember->close();
    }
    // A member that cannot be opened is removed as well, since bLine stays false for it.
    if (!bLine) pGroup->remove(id);
  }
  pGroup->close();
}

void CKelARXGroup::CreateGroupOfTwo(LPCWSTR pszName, OdDbObjectId idA, OdDbObjectId idB) {
  CString strDescription;
  strDescription.Format(KELARX_PAIR_DESCRIPTION, pszName);
  OdDbGroup* pGroup = new OdDbGroup(strDescription, true);
  // The members are appended only after the group is in the dictionary.
  if (StoreGroup(pszName, pGroup).isNull()) return;
  pGroup->append(idA);
  pGroup->append(idB);
  pGroup->close();
}

int CKelARXGroup::CreateGroupFromGroups(LPCWSTR pszName, LPCWSTR pszGroupA, LPCWSTR pszGroupB) {
  return gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, pszName, RTSTR, pszName, RTSTR, L"g", RTSTR, pszGroupA,
                     RTSTR, L"g", RTSTR, pszGroupB, RTSTR, L"", 0);
}
