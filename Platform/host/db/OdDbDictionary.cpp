#include "OdDbDictionary.h"
#include "DbTestHooks.h"

#include "DbNames.h"
#include "OdDbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbDictionary, L"DICTIONARY", OdDbObject)

long OdDbDictionary::find(const wchar_t* name) const {
  if (!name) return -1;
  for (size_t i = 0; i < m_entries.size(); ++i)
    if (DbSameName(m_entries[i].first, name)) return static_cast<long>(i);
  return -1;
}

bool OdDbDictionary::has(const wchar_t* name) const { return find(name) >= 0; }

bool OdDbDictionary::has(OdDbObjectId id) const {
  for (const auto& e : m_entries)
    if (e.second == id) return true;
  return false;
}

OdResult OdDbDictionary::getAt(const wchar_t* name, OdDbObjectId& id) const {
  const long i = find(name);
  if (i < 0) {
    id.setNull();
    return eKeyNotFound;
  }
  id = m_entries[i].second;
  return eOk;
}

OdResult OdDbDictionary::getAt(const wchar_t* name, OdDbObject*& obj, OdDb::OpenMode mode) const {
  obj = nullptr;
  OdDbObjectId id;
  OdResult r = getAt(name, id);
  if (r != eOk) return r;
  return oddbOpenOdDbObject(obj, id, mode);
}

OdResult OdDbDictionary::nameAt(OdDbObjectId id, CString& name) const {
  for (const auto& e : m_entries)
    if (e.second == id) {
      name = CString(e.first);
      return eOk;
    }
  return eKeyNotFound;
}

OdResult OdDbDictionary::setAt(const wchar_t* name, OdDbObject* value, OdDbObjectId& id) {
  id.setNull();
  if (HostCallFaults::Instance().Fails(HostCall::kDictionary)) return eOutOfMemory;
  if (!name || !*name || !value) return eInvalidInput;
  OdDbDatabase* db = database();
  if (!db) return eNotInDatabase;
  if (value->isDBRO() && value->database() != db) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  if (value->isDBRO()) {
    id = value->objectId();
  } else {
    id = db->dbAddObject(value, objectId());
    id.stub()->m_writer = true;
    db->dbCountOpen(1);
  }
  const long i = find(name);
  if (i >= 0)
    m_entries[i].second = id;
  else
    m_entries.emplace_back(name, id);
  return eOk;
}

OdResult OdDbDictionary::remove(const wchar_t* name) {
  OdDbObjectId id;
  return remove(name, id);
}

OdResult OdDbDictionary::remove(const wchar_t* name, OdDbObjectId& removedId) {
  removedId.setNull();
  if (HostCallFaults::Instance().Fails(HostCall::kDictionary)) return eOutOfMemory;
  const long i = find(name);
  if (i < 0) return eKeyNotFound;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  removedId = m_entries[i].second;
  m_entries.erase(m_entries.begin() + i);
  return eOk;
}
