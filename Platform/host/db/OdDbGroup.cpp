/*
 * Implements groups as an ordered member list with back links: each resident member keeps the
 * group's id in its reactor list. append, remove, clear and erase/unerase keep both sides in step.
 * They journal the group via assertWriteEnabled and each member via memberObject before its links
 * are edited. Counting and iteration skip erased members, while has() and dbMembers() include
 * them. The name is not stored on the group; it is looked up in the database's group dictionary.
 */
#include "OdDbGroup.h"
#include "DbTestHooks.h"

#include "OdDbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbGroup, L"GROUP", OdDbObject)

OdResult OdDbGroupIterator::getObject(OdDbObject*& obj, OdDb::OpenMode mode) const {
  obj = nullptr;
  // Past the last id this returns eInvalidIndex and leaves obj null.
  if (done()) return eInvalidIndex;
  return oddbOpenOdDbObject(obj, m_ids[m_pos], mode);
}

OdResult OdDbGroup::setDescription(const wchar_t* text) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_description = text ? text : L"";
  return eOk;
}

OdResult OdDbGroup::setSelectable(bool selectable) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_selectable = selectable;
  return eOk;
}

CString OdDbGroup::name() const {
  OdDbDatabase* db = database();
  if (!db) return CString();
  OdDbObjectId dictId = db->groupDictionaryId();
  // The dictionary is read from its stub without being opened. With no database or no dictionary,
  // the name stays empty.
  OdDbDictionary* dict = dictId.stub() ? OdDbDictionary::cast(dictId.stub()->m_object) : nullptr;
  CString n;
  if (dict) dict->nameAt(objectId(), n);
  return n;
}

// A member's group links change with the group; they are journalled with it.
static OdDbObject* memberObject(OdDbDatabase* db, OdDbObjectId id) {
  // Returns null for an id whose object is not resident. Otherwise the member is journalled before
  // the caller edits its reactors, so undo restores its links along with the group.
  if (!id.stub() || !id.stub()->m_object) return nullptr;
  db->dbBeforeChange(id.stub());
  return id.stub()->m_object;
}

OdResult OdDbGroup::append(OdDbObjectId id) {
  if (HostCallFaults::Instance().Fails(HostCall::kGroup)) return eOutOfMemory;
  OdDbDatabase* db = database();
  if (!db) return eNotInDatabase;
  // The member must be live and in the same database. These checks and the duplicate check come
  // before the write check, so a group open only for reading still reports them.
  if (!id.isValid() || id.database() != db) return eInvalidInput;
  if (id.isErased()) return eWasErased;
  if (has(id)) return eDuplicateKey;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_members.push_back(id);
  // dbAddReactor ignores a group id that is already linked, so a member never holds the same group
  // twice.
  if (OdDbObject* obj = memberObject(db, id)) obj->dbAddReactor(objectId());
  return eOk;
}

OdResult OdDbGroup::remove(OdDbObjectId id) {
  if (HostCallFaults::Instance().Fails(HostCall::kGroup)) return eOutOfMemory;
  OdDbDatabase* db = database();
  size_t i = 0;
  while (i < m_members.size() && m_members[i] != id) ++i;
  // Only the first matching entry is removed; an id that is not a member changes nothing.
  if (i == m_members.size()) return eKeyNotFound;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_members.erase(m_members.begin() + static_cast<long>(i));
  // Without a database the list still shrinks, but no member links are touched.
  if (db)
    if (OdDbObject* obj = memberObject(db, id)) obj->dbRemoveReactor(objectId());
  return eOk;
}

OdResult OdDbGroup::clear() {
  if (HostCallFaults::Instance().Fails(HostCall::kGroup)) return eOutOfMemory;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  OdDbDatabase* db = database();
  // Every back link is dropped before the list is emptied, because the ids are needed to reach the
  // members.
  for (const OdDbObjectId& id : m_members)
    if (db)
      if (OdDbObject* obj = memberObject(db, id)) obj->dbRemoveReactor(objectId());
  m_members.clear();
  return eOk;
}

bool OdDbGroup::has(OdDbObjectId id) const {
  for (const OdDbObjectId& m : m_members)
    if (m == id) return true;
  return false;
}

unsigned OdDbGroup::numEntities() const {
  unsigned n = 0;
  for (const OdDbObjectId& m : m_members)
    if (!m.isErased()) ++n;
  return n;
}

unsigned OdDbGroup::allEntityIds(std::vector<OdDbObjectId>& ids) const {
  ids.clear();
  for (const OdDbObjectId& m : m_members)
    if (!m.isErased()) ids.push_back(m);
  return static_cast<unsigned>(ids.size());
}

OdDbGroupIterator* OdDbGroup::newIterator() const {
  // The iterator gets a snapshot of the live members at this moment, so later changes to the group
  // do not affect it. It is made with new, so the caller deletes it.
  std::vector<OdDbObjectId> ids;
  allEntityIds(ids);
  return new OdDbGroupIterator(std::move(ids));
}

// An erased group no longer holds its members; unerasing links them again.
void OdDbGroup::subErase(bool erasing) {
  // Erasing unlinks every resident member and unerasing links them again; the member list itself
  // is kept either way.
  OdDbDatabase* db = database();
  if (!db) return;
  for (const OdDbObjectId& id : m_members) {
    OdDbObject* obj = memberObject(db, id);
    if (!obj) continue;
    if (erasing)
      obj->dbRemoveReactor(objectId());
    else
      obj->dbAddReactor(objectId());
  }
}
