/*
 * Keeps each table's records as a list of ids in the order they were added. Every lookup walks
 * that list and reaches each record through its id's stub. Name lookups compare names with
 * DbSameName and skip erased records unless asked otherwise, and ids whose stub holds no object
 * are skipped. add makes a new record resident and leaves it open for writing. The iterator walks
 * the same list by position and skips records in the direction it moves.
 */
#include "OdDbSymbolTable.h"
#include "DbTestHooks.h"

#include <cstdlib>
#include <cwchar>

#include "DbNames.h"
#include "OdDbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbSymbolTableRecord, L"", OdDbObject)
ODDB_DEFINE_MEMBERS(OdDbSymbolTable, L"TABLE", OdDbObject)

OdResult OdDbSymbolTableRecord::getName(wchar_t*& name) const {
  name = odutNewString(m_name.c_str());
  return eOk;
}

OdResult OdDbSymbolTableRecord::getName(CString& name) const {
  name = CString(m_name);
  return eOk;
}

OdResult OdDbSymbolTableRecord::setName(const wchar_t* name) {
  // Null and empty names are refused first, even for a new record.
  if (!name || !*name) return eInvalidInput;
  // A resident record cannot take the name of another record of its table.
  if (database() && !ownerId().isNull() && ownerId().stub()->m_object) {
    OdDbSymbolTable* table = OdDbSymbolTable::cast(ownerId().stub()->m_object);
    OdDbObjectId other;
    if (table && table->getAt(name, other) == eOk && other != objectId()) return eDuplicateKey;
  }
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_name = name;
  return eOk;
}

static OdDbSymbolTableRecord* recordOf(OdDbObjectId id) {
  return id.stub() ? OdDbSymbolTableRecord::cast(id.stub()->m_object) : nullptr;
}

bool OdDbSymbolTable::has(const wchar_t* name) const {
  OdDbObjectId id;
  return getAt(name, id) == eOk;
}

bool OdDbSymbolTable::has(OdDbObjectId id) const {
  for (const OdDbObjectId& r : m_records)
    if (r == id) return recordOf(r) && !recordOf(r)->isErased();
  return false;
}

OdResult OdDbSymbolTable::getAt(const wchar_t* name, OdDbObjectId& id, bool getErased) const {
  // id is cleared first, so every failure leaves it null.
  id.setNull();
  if (!name) return eInvalidInput;
  for (const OdDbObjectId& r : m_records) {
    OdDbSymbolTableRecord* rec = recordOf(r);
    // Ids with no object behind them are always skipped; erased records are skipped unless
    // getErased is set.
    if (!rec || (rec->isErased() && !getErased)) continue;
    // The first match wins. With getErased, an erased record can shadow a later live record of the
    // same name.
    if (DbSameName(rec->name(), name)) {
      id = r;
      return eOk;
    }
  }
  return eKeyNotFound;
}

OdResult OdDbSymbolTable::getAt(const wchar_t* name, OdDbSymbolTableRecord*& rec, OdDb::OpenMode mode,
                                bool openErased) const {
  rec = nullptr;
  OdDbObjectId id;
  OdResult r = getAt(name, id, openErased);
  if (r != eOk) return r;
  // openErased both finds erased records and opens them. Through the test hook the result can be
  // eOk with rec null.
  return oddbOpenObject(rec, id, mode, openErased);
}

OdResult OdDbSymbolTable::add(OdDbSymbolTableRecord* rec) {
  OdDbObjectId id;
  return add(id, rec);
}

OdResult OdDbSymbolTable::add(OdDbObjectId& id, OdDbSymbolTableRecord* rec) {
  id.setNull();
  // The test hook can make add fail as out of memory before any other check.
  if (HostCallFaults::Instance().Fails(HostCall::kDictionary)) return eOutOfMemory;
  if (!rec) return eNullObjectPointer;
  if (rec->isDBRO()) return eAlreadyInDb;
  if (!database()) return eNotInDatabase;
  if (!isWriteEnabled()) return eNotOpenForWrite;
  if (!acceptsRecord(rec)) return eInvalidInput;
  // Each refusal returns before the table is journalled or its list changes.
  if (rec->name().empty()) return eInvalidInput;
  // Only non-erased records count as duplicates, so the name of an erased record can be used
  // again.
  if (has(rec->name().c_str())) return eDuplicateKey;
  // The table is journalled before its record list grows, so undo can restore the list.
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  id = database()->dbAddObject(rec, objectId());
  m_records.push_back(id);
  // The new record is open for writing, as a caller of add expects.
  id.stub()->m_writer = true;
  database()->dbCountOpen(1);
  return eOk;
}

OdResult OdDbSymbolTable::newIterator(OdDbSymbolTableIterator*& it, bool atBeginning, bool skipDeleted) const {
  // The caller owns the new iterator.
  it = new OdDbSymbolTableIterator(this);
  it->start(atBeginning, skipDeleted);
  return eOk;
}

void OdDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  const long n = static_cast<long>(m_table->m_records.size());
  // Moves until it reaches a usable record or passes either end. In the second case m_pos lies
  // outside 0..n-1 and done() reports true.
  while (m_pos >= 0 && m_pos < n) {
    OdDbSymbolTableRecord* rec = recordOf(m_table->m_records[m_pos]);
    if (rec && (!skipDeleted || !rec->isErased())) return;
    m_pos += forward ? 1 : -1;
  }
}

void OdDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  m_skip = skipDeleted;
  // For an empty table, starting at the end gives position -1, which done() reports as finished.
  m_pos = atBeginning ? 0 : static_cast<long>(m_table->m_records.size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool OdDbSymbolTableIterator::done() const {
  return m_pos < 0 || m_pos >= static_cast<long>(m_table->m_records.size());
}

void OdDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  // Takes one step, then skips according to this call's skipDeleted argument.
  m_pos += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

OdResult OdDbSymbolTableIterator::getRecordId(OdDbObjectId& id) const {
  if (done()) return eInvalidIndex;
  id = m_table->m_records[m_pos];
  return eOk;
}

OdResult OdDbSymbolTableIterator::getRecord(OdDbSymbolTableRecord*& rec, OdDb::OpenMode mode,
                                            bool openErasedRec) const {
  rec = nullptr;
  if (done()) return eInvalidIndex;
  // An erased record at this position opens only when openErasedRec is set.
  return oddbOpenObject(rec, m_table->m_records[m_pos], mode, openErasedRec);
}
