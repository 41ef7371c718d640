/*
 * Keeps a dictionary's entries as an ordered vector of name/id pairs, plus a case-insensitive
 * index from upper-cased name to position. find rebuilds the index whenever m_indexed is false.
 * insertAt and eraseAt shift the index in place while names are unique and mark it stale
 * otherwise. setAt and remove journal each change as a small undo step for that single entry.
 */
#include "OdDbDictionary.h"
#include "DbTestHooks.h"

#include "DbNames.h"
#include "OdDbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbDictionary, L"DICTIONARY", OdDbObject)

namespace {

std::wstring NameKey(const wchar_t* name) {
  std::wstring key(name);
  // Case is folded with towupper one character at a time, so "Acad_Group" and "ACAD_GROUP" give
  // the same key.
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(c));
  return key;
}

}  // namespace

void OdDbDictionary::restoreState(const OdDbObject& s) {
  *this = static_cast<const OdDbDictionary&>(s);
  // The copied state carries the other object's index, so the index is marked stale and rebuilt on
  // the next find.
  m_indexed = false;
}

long OdDbDictionary::find(const wchar_t* name) const {
  if (!name) return -1;
  if (!m_indexed) {
    m_byName.clear();
    m_dupes = false;
    for (size_t i = 0; i < m_entries.size(); ++i)
      m_dupes = !m_byName.emplace(NameKey(m_entries[i].first.c_str()), i).second || m_dupes;
    m_indexed = true;
  }
  auto it = m_byName.find(NameKey(name));
  return it == m_byName.end() ? -1 : static_cast<long>(it->second);
}

void OdDbDictionary::dbAddEntry(const std::wstring& name, OdDbObjectId id) {
  // The name is appended without a check for an existing entry, so it may repeat one.
  m_entries.emplace_back(name, id);
  m_indexed = false;
}

// The index follows an insertion or removal by moving the places after it,
// rather than being made again.
void OdDbDictionary::insertAt(size_t i, const std::wstring& name, OdDbObjectId id) {
  m_entries.insert(m_entries.begin() + static_cast<long>(i), std::make_pair(name, id));
  if (!m_indexed) return;
  // With repeated names, the index cannot track where the hidden duplicates sit, so it is rebuilt
  // instead.
  if (m_dupes) {
    m_indexed = false;
    return;
  }
  for (auto& kv : m_byName)
    if (kv.second >= i) ++kv.second;
  // If the key already exists, the new entry is not indexed, so the index is marked stale.
  if (!m_byName.emplace(NameKey(name.c_str()), i).second) m_indexed = false;
}

void OdDbDictionary::eraseAt(size_t i) {
  if (m_indexed && m_dupes) m_indexed = false;
  if (m_indexed) {
    // With unique names, the key maps to exactly position i.
    m_byName.erase(NameKey(m_entries[i].first.c_str()));
    for (auto& kv : m_byName)
      if (kv.second > i) --kv.second;
  }
  m_entries.erase(m_entries.begin() + static_cast<long>(i));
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
  // The fault hook is checked before any input is.
  if (HostCallFaults::Instance().Fails(HostCall::kDictionary)) return eOutOfMemory;
  if (!name || !*name || !value) return eInvalidInput;
  OdDbDatabase* db = database();
  if (!db) return eNotInDatabase;
  // An object already in a database must be in this one; it is then only referenced, not added
  // again.
  if (value->isDBRO() && value->database() != db) return eInvalidInput;
  if (!isWriteEnabled()) return eNotOpenForWrite;
  if (value->isDBRO()) {
    id = value->objectId();
  } else {
    // A new object is added, owned by this dictionary, open for writing and counted as open; the
    // caller closes it.
    id = db->dbAddObject(value, objectId());
    id.stub()->m_writer = true;
    db->dbCountOpen(1);
  }
  // Journalled entry by entry: a snapshot of a dictionary of many groups
  // would cost as much as the dictionary at every change.
  const long i = find(name);
  // Journalling happens only when the dictionary itself belongs to a database that is recording.
  const bool journal = isDBRO() && db->journal().isRecording();
  DbStub* self = stub();
  if (i >= 0) {
    const OdDbObjectId old = m_entries[i].second;
    m_entries[i].second = id;
    if (journal)
      db->journal().record([self, i, old]() {
        if (OdDbDictionary* d = OdDbDictionary::cast(self->m_object)) d->m_entries[i].second = old;
      });
  } else {
    const size_t at = m_entries.size();
    m_entries.emplace_back(name, id);
    if (m_indexed) m_byName.emplace(NameKey(name), at);
    if (journal)
      db->journal().record([self, at]() {
        // Undo of an append erases the position it was added at.
        if (OdDbDictionary* d = OdDbDictionary::cast(self->m_object)) d->eraseAt(at);
      });
  }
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
  if (!isWriteEnabled()) return eNotOpenForWrite;
  removedId = m_entries[i].second;
  const std::wstring name0 = m_entries[i].first;
  eraseAt(static_cast<size_t>(i));
  OdDbDatabase* db = database();
  if (isDBRO() && db && db->journal().isRecording()) {
    DbStub* self = stub();
    const OdDbObjectId id = removedId;
    db->journal().record([self, i, name0, id]() {
      // Undo reinserts the entry with its old name, at its old position.
      if (OdDbDictionary* d = OdDbDictionary::cast(self->m_object)) d->insertAt(static_cast<size_t>(i), name0, id);
    });
  }
  return eOk;
}
