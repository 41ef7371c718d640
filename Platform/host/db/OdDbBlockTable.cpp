/*
 * Keeps a block's list of entity ids and appends entities through the database, recording an undo
 * step that pops the last id. It tells the spatial index of model space's appends. It answers
 * which entities may meet a window, by the spatial index for model space and by the whole list for
 * other blocks. The iterator walks the list by position, passing over ids that are not valid and,
 * when asked, erased ones.
 */
#include "OdDbBlockTable.h"

#include "DbTestHooks.h"
#include "OdDbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbBlockTableRecord, L"BLOCK_RECORD", OdDbSymbolTableRecord)
ODDB_DEFINE_MEMBERS(OdDbBlockTable, L"TABLE", OdDbSymbolTable)

void OdDbBlockTableRecord::restoreState(const OdDbObject& s) {
  // The entity list is journalled by its own entries, never by snapshot.
  std::vector<OdDbObjectId> keep;
  // The assignment would copy the snapshot's entity list as well; swapping the current list out
  // and back in keeps it as it is.
  keep.swap(m_entities);
  *this = static_cast<const OdDbBlockTableRecord&>(s);
  m_entities.swap(keep);
}

OdResult OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* ent) {
  OdDbObjectId id;
  return appendOdDbEntity(id, ent);
}

OdResult OdDbBlockTableRecord::appendOdDbEntity(OdDbObjectId& id, OdDbEntity* ent) {
  // The id is cleared first so that every failure leaves it null.
  id.setNull();
  if (!ent) return eNullObjectPointer;
  // The counted host call comes after the null check only, so a null entity is never counted but
  // every other attempt is.
  if (HostCallFaults::Instance().Fails(HostCall::kAppend)) return eOutOfMemory;
  if (ent->isDBRO()) return eAlreadyInDb;
  OdDbDatabase* db = database();
  if (!db) return eNotInDatabase;
  if (!isWriteEnabled()) return eNotOpenForWrite;
  if (DbTestFaults().appendFails) return eForcedFailure;
  // A drawing must always be writable: no coordinate or length that is not finite gets in.
  if (!ent->dbIsFinite()) return eInvalidInput;
  // An entity without a layer takes the database's current layer.
  if (ent->layerId().isNull()) ent->setLayer(db->clayer());
  id = db->dbAddObject(ent, objectId());
  m_entities.push_back(id);
  // Its position is the last index of the list, the one the spatial index keeps for model-space
  // order.
  if (objectId() == db->modelSpaceId()) db->dbSpatialIndex().appended(id.stub(), m_entities.size() - 1);
  if (db->journal().isRecording()) {
    OdDbObjectId self = objectId();
    // Undo pops the last id, which is this one as long as later appends are taken back first.
    db->journal().record([self]() {
      OdDbBlockTableRecord* b = OdDbBlockTableRecord::cast(self.stub()->m_object);
      if (b) b->dbPopId();
    });
  }
  // The new entity is marked open for writing and counted among the database's open objects.
  id.stub()->m_writer = true;
  db->dbCountOpen(1);
  return eOk;
}

// Adds an id with no checks and no journal entry, but still keeps the spatial index in step for
// model space.
void OdDbBlockTableRecord::dbAppendId(OdDbObjectId id) {
  m_entities.push_back(id);
  OdDbDatabase* db = database();
  if (db && objectId() == db->modelSpaceId()) db->dbSpatialIndex().appended(id.stub(), m_entities.size() - 1);
}

OdResult OdDbBlockTableRecord::entityIdsMeeting(const OdGePoint3d& lo, const OdGePoint3d& hi,
                                                std::vector<OdDbObjectId>& ids) const {
  // The list is cleared before the forced failure, so a failure returns an empty list.
  ids.clear();
  if (DbTestFaults().iteratorFails) return eForcedFailure;
  OdDbDatabase* db = database();
  if (db && objectId() == db->modelSpaceId()) {
    db->dbSpatialIndex().search(*db, lo.x, lo.y, hi.x, hi.y, ids);
    return eOk;
  }
  // Other blocks are small: every entity is a candidate.
  for (const OdDbObjectId& id : m_entities)
    if (id.isValid() && !id.isErased()) ids.push_back(id);
  return eOk;
}

OdResult OdDbBlockTableRecord::newIterator(OdDbBlockTableRecordIterator*& it, bool atBeginning,
                                           bool skipDeleted) const {
  it = nullptr;
  if (DbTestFaults().iteratorFails) return eForcedFailure;
  it = new OdDbBlockTableRecordIterator(this);
  it->start(atBeginning, skipDeleted);
  return eOk;
}

void OdDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  const long n = static_cast<long>(m_block->entityIds().size());
  // Stepping stops at the first acceptable id, or once m_pos leaves the list, which makes done()
  // true.
  while (m_pos >= 0 && m_pos < n) {
    const OdDbObjectId id = m_block->entityIds()[m_pos];
    if (id.isValid() && (!skipDeleted || !id.isErased())) return;
    m_pos += forward ? 1 : -1;
  }
}

void OdDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  // An empty list gives 0 going forward or -1 going backward, and both positions are already done.
  m_pos = atBeginning ? 0 : static_cast<long>(m_block->entityIds().size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool OdDbBlockTableRecordIterator::done() const {
  return m_pos < 0 || m_pos >= static_cast<long>(m_block->entityIds().size());
}

void OdDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  m_pos += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

OdResult OdDbBlockTableRecordIterator::getEntityId(OdDbObjectId& id) const {
  if (done()) return eInvalidIndex;
  id = m_block->entityIds()[m_pos];
  return eOk;
}

OdResult OdDbBlockTableRecordIterator::getEntity(OdDbEntity*& ent, OdDb::OpenMode mode, bool openErased) const {
  ent = nullptr;
  if (done()) return eInvalidIndex;
  return oddbOpenObject(ent, m_block->entityIds()[m_pos], mode, openErased);
}

OdResult OdDbBlockTable::getAt(const wchar_t* name, OdDbBlockTableRecord*& rec, OdDb::OpenMode mode,
                               bool openErased) const {
  rec = nullptr;
  if (DbTestFaults().modelSpaceFails) return eForcedFailure;
  OdDbObjectId id;
  OdResult r = OdDbSymbolTable::getAt(name, id, openErased);
  if (r != eOk) return r;
  return oddbOpenObject(rec, id, mode, openErased);
}

bool OdDbBlockTable::acceptsRecord(const OdDbSymbolTableRecord* rec) const {
  return OdDbBlockTableRecord::cast(const_cast<OdDbSymbolTableRecord*>(rec)) != nullptr;
}
