/*
 * Owns a drawing's objects as stubs kept in a deque and found through a handle map. It creates and
 * finds the standard tables, dictionaries and records, and journals changes for undo. New objects
 * enter through dbAddObject, which picks a handle, makes a stub and journals the creation;
 * dbBeforeChange snapshots an object before it is changed. Defaults are built with the journal
 * off, so a new drawing has nothing to undo. Process-wide statics hold the test fault switches and
 * the host's working database.
 */
#include "OdDbDatabase.h"

#include <memory>

#include "DbTestHooks.h"
#include "OdDbGroup.h"

// One fault set for the whole process, created on first use.
DbFaults& DbTestFaults() {
  static DbFaults s_faults;
  return s_faults;
}

HostCallFaults& HostCallFaults::Instance() {
  static HostCallFaults s_faults;
  return s_faults;
}

// From now on, only the failAt-th counted call to Fails reports a failure; the count starts at 1,
// so failAt 0 never fails anything.
void HostCallFaults::Start(long failAt) {
  m_counting = true;
  m_count = 0;
  m_failAt = failAt;
  m_failed = false;
  m_failedCall = HostCall::kOpen;
}

void HostCallFaults::Stop() {
  m_counting = false;
  m_failAt = 0;
}

bool HostCallFaults::Fails(HostCall call) {
  // Calls made while m_inHost is above zero are neither counted nor failed.
  if (!m_counting || m_inHost > 0) return false;
  // With Start(3), the third counted call returns true; every later call counts on but cannot
  // match again.
  if (++m_count != m_failAt) return false;
  m_failed = true;
  m_failedCall = call;
  return true;
}

OdDbHostApplicationServices* oddbHostApplicationServices() {
  static OdDbHostApplicationServices s_services;
  return &s_services;
}

OdDbDatabase::OdDbDatabase() {
  // The journal is off while the defaults are made, so undo can never take back the standard
  // tables.
  m_journal.setEnabled(false);
  createDefaults();
  m_journal.setEnabled(true);
  // After each undo, this makes sure the undo has not left a frozen layer current.
  m_journal.setAfterUndo([this]() { dbKeepCurrentLayerThawed(); });
}

// Holds no objects: the file reader fills it and then calls dbCompleteDefaults.
OdDbDatabase::OdDbDatabase(Empty) {
  m_journal.setAfterUndo([this]() { dbKeepCurrentLayerThawed(); });
}

OdDbDatabase::~OdDbDatabase() {
  // Clears the host's pointer so that it never refers to a destroyed database.
  if (oddbHostApplicationServices()->workingDatabase() == this)
    oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  // Each object is owned through its stub; the stubs themselves go with the deque.
  for (DbStub& s : m_stubs) {
    delete s.m_object;
    s.m_object = nullptr;
  }
}

void OdDbDatabase::createDefaults() {
  // The tables and the named dictionary have no owner. The group dictionary is owned by the named
  // dictionary and listed there as ACAD_GROUP.
  m_blockTable = dbAddObject(new OdDbBlockTable(), OdDbObjectId());
  m_layerTable = dbAddObject(new OdDbLayerTable(), OdDbObjectId());
  m_linetypeTable = dbAddObject(new OdDbLinetypeTable(), OdDbObjectId());
  m_regAppTable = dbAddObject(new OdDbRegAppTable(), OdDbObjectId());
  m_namedDict = dbAddObject(new OdDbDictionary(), OdDbObjectId());
  m_groupDict = dbAddObject(new OdDbDictionary(), m_namedDict);
  OdDbDictionary::cast(m_namedDict.stub()->m_object)->dbAddEntry(L"ACAD_GROUP", m_groupDict);
  // The tables now exist, so this only adds the standard records and reserves the writer's
  // handles.
  dbCompleteDefaults();
}

// Adds a record to a table, the table opened for writing by us.
static OdDbObjectId addDefaultRecord(OdDbObjectId tableId, OdDbSymbolTableRecord* rec, const wchar_t* name) {
  rec->setName(name);
  OdDbSymbolTable* table = OdDbSymbolTable::cast(tableId.stub()->m_object);
  DbStub* s = tableId.stub();
  // The table is marked open for writing directly in its stub and counted as open, so that
  // table->close() below balances the count.
  s->m_writer = true;
  s->m_db->dbCountOpen(1);
  OdDbObjectId id;
  // If add fails, the record is deleted here and the returned id stays null.
  if (table->add(id, rec) == eOk)
    rec->close();
  else
    delete rec;
  table->close();
  return id;
}

void OdDbDatabase::dbCompleteDefaults(bool reserveHandles) {
  // The recording state is saved and restored at the end, so the constructor (journal off) and a
  // reader (journal on) each keep theirs.
  const bool wasRecording = m_journal.isRecording();
  m_journal.setEnabled(false);
  if (m_blockTable.isNull()) m_blockTable = dbAddObject(new OdDbBlockTable(), OdDbObjectId());
  if (m_layerTable.isNull()) m_layerTable = dbAddObject(new OdDbLayerTable(), OdDbObjectId());
  if (m_linetypeTable.isNull()) m_linetypeTable = dbAddObject(new OdDbLinetypeTable(), OdDbObjectId());
  if (m_regAppTable.isNull()) m_regAppTable = dbAddObject(new OdDbRegAppTable(), OdDbObjectId());
  if (m_namedDict.isNull()) m_namedDict = dbAddObject(new OdDbDictionary(), OdDbObjectId());
  OdDbDictionary* named = OdDbDictionary::cast(m_namedDict.stub()->m_object);
  if (m_groupDict.isNull()) {
    OdDbObjectId g;
    // An existing ACAD_GROUP entry is used only when it is a dictionary; otherwise a new
    // dictionary is created and appended under that name.
    if (named->getAt(L"ACAD_GROUP", g) == eOk && OdDbDictionary::cast(g.stub()->m_object)) {
      m_groupDict = g;
    } else {
      m_groupDict = dbAddObject(new OdDbDictionary(), m_namedDict);
      named->dbAddEntry(L"ACAD_GROUP", m_groupDict);
    }
  }
  OdDbSymbolTable* bt = OdDbSymbolTable::cast(m_blockTable.stub()->m_object);
  // Model space is looked up by name first, so a drawing that was read keeps its own record.
  if (m_modelSpace.isNull() && bt->getAt(ODDB_MODEL_SPACE, m_modelSpace) != eOk)
    m_modelSpace = addDefaultRecord(m_blockTable, new OdDbBlockTableRecord(), ODDB_MODEL_SPACE);
  if (m_paperSpace.isNull() && bt->getAt(L"*Paper_Space", m_paperSpace) != eOk)
    m_paperSpace = addDefaultRecord(m_blockTable, new OdDbBlockTableRecord(), L"*Paper_Space");
  OdDbSymbolTable* lt = OdDbSymbolTable::cast(m_linetypeTable.stub()->m_object);
  // The linetype and layer ids are looked up again on every call, so they follow whatever records
  // the table holds.
  if (lt->getAt(L"ByBlock", m_ltByBlock) != eOk)
    m_ltByBlock = addDefaultRecord(m_linetypeTable, new OdDbLinetypeTableRecord(), L"ByBlock");
  if (lt->getAt(L"ByLayer", m_ltByLayer) != eOk)
    m_ltByLayer = addDefaultRecord(m_linetypeTable, new OdDbLinetypeTableRecord(), L"ByLayer");
  if (lt->getAt(L"Continuous", m_ltContinuous) != eOk) {
    auto* rec = new OdDbLinetypeTableRecord();
    rec->setComments(L"Solid line");
    m_ltContinuous = addDefaultRecord(m_linetypeTable, rec, L"Continuous");
  }
  OdDbSymbolTable* layers = OdDbSymbolTable::cast(m_layerTable.stub()->m_object);
  if (layers->getAt(L"0", m_layerZero) != eOk)
    m_layerZero = addDefaultRecord(m_layerTable, new OdDbLayerTableRecord(), L"0");
  OdDbSymbolTable* apps = OdDbSymbolTable::cast(m_regAppTable.stub()->m_object);
  if (!apps->has(L"ACAD")) addDefaultRecord(m_regAppTable, new OdDbRegAppTableRecord(), L"ACAD");
  // This runs once, while m_reserved is 0: with m_nextHandle 40, m_reserved becomes 40 and
  // m_nextHandle becomes 56, leaving handles 40 to 55 to the file writer.
  if (!m_reserved && reserveHandles) {
    m_reserved = m_nextHandle;
    m_nextHandle += kReservedHandles;
  }
  m_journal.setEnabled(wasRecording);
}

template <class T>
OdResult OdDbDatabase::openFixed(OdDbObjectId id, T*& p, OdDb::OpenMode mode) {
  return oddbOpenObject(p, id, mode);
}

OdResult OdDbDatabase::getSymbolTable(OdDbBlockTable*& table, OdDb::OpenMode mode) {
  table = nullptr;
  // The test fault makes this fail with the table still null.
  if (DbTestFaults().blockTableFails) return eForcedFailure;
  return openFixed(m_blockTable, table, mode);
}
OdResult OdDbDatabase::getSymbolTable(OdDbLayerTable*& table, OdDb::OpenMode mode) {
  return openFixed(m_layerTable, table, mode);
}
OdResult OdDbDatabase::getSymbolTable(OdDbRegAppTable*& table, OdDb::OpenMode mode) {
  return openFixed(m_regAppTable, table, mode);
}
OdResult OdDbDatabase::getSymbolTable(OdDbLinetypeTable*& table, OdDb::OpenMode mode) {
  return openFixed(m_linetypeTable, table, mode);
}
OdResult OdDbDatabase::getNamedObjectsDictionary(OdDbDictionary*& dict, OdDb::OpenMode mode) {
  return openFixed(m_namedDict, dict, mode);
}
OdResult OdDbDatabase::getGroupDictionary(OdDbDictionary*& dict, OdDb::OpenMode mode) {
  return openFixed(m_groupDict, dict, mode);
}

static OdDbSymbolTable* tableOf(OdDbObjectId id) {
  // Null when the id has no stub, or when its object is gone because its creation was undone.
  return id.stub() && id.stub()->m_object ? OdDbSymbolTable::cast(id.stub()->m_object) : nullptr;
}

OdDbObjectId OdDbDatabase::clayer() const {
  // Falls back to layer zero when the set layer is null, invalid or erased, or is no longer in the
  // layer table.
  if (!m_clayer.isNull() && m_clayer.isValid() && !m_clayer.isErased()) {
    OdDbSymbolTable* t = tableOf(m_layerTable);
    if (t && t->has(m_clayer)) return m_clayer;
  }
  return m_layerZero;
}

static OdDbLayerTableRecord* layerOf(OdDbObjectId id) {
  return id.stub() && id.stub()->m_object ? OdDbLayerTableRecord::cast(id.stub()->m_object) : nullptr;
}

OdResult OdDbDatabase::setClayer(OdDbObjectId layerId) {
  OdDbSymbolTable* t = tableOf(m_layerTable);
  // The layer must belong to this database's layer table, and a frozen layer is refused.
  if (!t || !t->has(layerId)) return eInvalidInput;
  const OdDbLayerTableRecord* rec = layerOf(layerId);
  if (rec && rec->isFrozen()) return eInvalidInput;
  m_clayer = layerId;
  return eOk;
}

void OdDbDatabase::dbKeepCurrentLayerThawed() {
  const OdDbLayerTableRecord* current = layerOf(clayer());
  if (!current || !current->isFrozen()) return;
  // The current layer is switched before layer 0 is opened, so layer 0 is current even if opening
  // it fails.
  m_clayer = m_layerZero;
  OdDbLayerTableRecord* zero = nullptr;
  if (oddbOpenObject(zero, m_layerZero, OdDb::kForWrite) != eOk || !zero) return;
  zero->setIsFrozen(false);
  zero->close();
}

OdDbObjectId OdDbDatabase::layerId(const wchar_t* name) const {
  OdDbObjectId id;
  OdDbSymbolTable* t = tableOf(m_layerTable);
  if (t) t->getAt(name, id);
  return id;
}

OdDbObjectId OdDbDatabase::linetypeId(const wchar_t* name) const {
  OdDbObjectId id;
  OdDbSymbolTable* t = tableOf(m_linetypeTable);
  if (t) t->getAt(name, id);
  return id;
}

bool OdDbDatabase::isAppRegistered(const wchar_t* name) const {
  OdDbSymbolTable* t = tableOf(m_regAppTable);
  // A null or empty name never counts as registered.
  return t && name && *name && t->has(name);
}

OdResult OdDbDatabase::registerApp(const wchar_t* name) {
  if (!name || !*name) return eInvalidInput;
  // An application that is already registered returns eOk without the table ever being opened.
  if (isAppRegistered(name)) return eOk;
  OdDbRegAppTable* table = nullptr;
  OdResult r = getRegAppTable(table, OdDb::kForWrite);
  if (r != eOk) return r;
  OdDbRegAppTableRecord* rec = new OdDbRegAppTableRecord();
  rec->setName(name);
  r = table->add(rec);
  // Only a record the table accepted is closed; a refused one is deleted, and the table is closed
  // on both paths.
  if (r == eOk)
    rec->close();
  else
    delete rec;
  table->close();
  return r;
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(OdDbHandle h) const {
  auto it = m_byHandle.find(h.value());
  // A handle whose creation was undone still maps to its stub, so its id comes back even though
  // the object is gone.
  return it == m_byHandle.end() ? OdDbObjectId() : OdDbObjectId(it->second);
}

OdDbObjectId OdDbDatabase::lastEntity() const {
  OdDbBlockTableRecord* ms = m_modelSpace.stub() ? OdDbBlockTableRecord::cast(m_modelSpace.stub()->m_object) : nullptr;
  if (!ms) return OdDbObjectId();
  const std::vector<OdDbObjectId>& ids = ms->entityIds();
  // Walks backward from the end, because entityIds also holds erased entities.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it)
    if (it->isValid() && !it->isErased()) return *it;
  return OdDbObjectId();
}

void OdDbDatabase::setUcs(const DbUcs& ucs) {
  // An unchanged UCS records nothing in the journal.
  if (ucs == m_ucs) return;
  if (m_journal.isRecording()) {
    DbUcs before = m_ucs;
    // The previous UCS is captured by value so that undo can put it back.
    m_journal.record([this, before]() { m_ucs = before; });
  }
  m_ucs = ucs;
}

// Reserves room for objects beyond those already held, not in place of them.
void OdDbDatabase::dbReserve(size_t objects) { m_byHandle.reserve(m_byHandle.size() + objects); }

OdDbObjectId OdDbDatabase::dbAddObject(OdDbObject* obj, OdDbObjectId owner, OdDbHandle h) {
  // A requested handle is used only when it is free; a null or taken one gets m_nextHandle
  // instead. Requesting a free 5 uses 5, while a taken 5 with m_nextHandle 9 gets 9.
  auto slot = h.isNull() ? m_byHandle.end() : m_byHandle.try_emplace(h.value(), nullptr).first;
  if (slot == m_byHandle.end() || slot->second) {
    h = OdDbHandle(m_nextHandle);
    slot = m_byHandle.try_emplace(h.value(), nullptr).first;
  }
  // m_nextHandle is kept above every handle in use, so a fallback handle is never already taken.
  if (h.value() >= m_nextHandle) m_nextHandle = h.value() + 1;
  // emplace_back on a deque never moves existing stubs, so the pointers held by ids stay valid.
  m_stubs.emplace_back(this, h);
  DbStub* s = &m_stubs.back();
  slot->second = s;
  s->m_object = obj;
  obj->dbSetStub(s);
  obj->dbSetOwner(owner);
  if (m_journal.isRecording()) {
    // Taking back a creation removes the object; its handle stays used.
    m_journal.record([s]() {
      // The spatial index is told before the object is deleted; the open counts are then cleared
      // and the handle stays mapped.
      s->m_db->dbSpatialIndex().touched(s);
      delete s->m_object;
      s->m_object = nullptr;
      s->m_readers = 0;
      s->m_writer = false;
    });
  }
  return OdDbObjectId(s);
}

void OdDbDatabase::dbBeforeChange(DbStub* stub) {
  if (!m_journal.isRecording() || !stub || !stub->m_object) return;
  // Skipped when the journal's last record is already this stub's snapshot, so a run of changes
  // costs one clone.
  if (m_journal.lastIsSnapshotOf(stub)) return;
  std::shared_ptr<OdDbObject> snap(stub->m_object->cloneState());
  m_journal.record(
      [stub, snap]() {
        // Restores only while the object still exists, since its creation may have been undone.
        if (stub->m_object) stub->m_object->restoreState(*snap);
        stub->m_db->dbSpatialIndex().touched(stub);
      },
      stub);
}

void OdDbDatabase::dbSetHandseed(uint64_t next) {
  // The handseed only rises, so handles already in use are never handed out again.
  if (next > m_nextHandle) m_nextHandle = next;
}

void OdDbDatabase::dbSetFixedIds(OdDbObjectId blockTable, OdDbObjectId layerTable, OdDbObjectId regAppTable,
                                 OdDbObjectId linetypeTable, OdDbObjectId namedDict, OdDbObjectId groupDict,
                                 OdDbObjectId modelSpace, OdDbObjectId paperSpace) {
  // The ids are stored unchecked, as the reader passes them.
  m_blockTable = blockTable;
  m_layerTable = layerTable;
  m_regAppTable = regAppTable;
  m_linetypeTable = linetypeTable;
  m_namedDict = namedDict;
  m_groupDict = groupDict;
  m_modelSpace = modelSpace;
  m_paperSpace = paperSpace;
}

void OdDbDatabase::dbSwap(OdDbDatabase& other) {
  // Both spatial indexes are dropped first, because they refer to stubs that change owner.
  m_spatialIndex.drop();
  other.m_spatialIndex.drop();
  std::swap(m_stubs, other.m_stubs);
  std::swap(m_byHandle, other.m_byHandle);
  std::swap(m_nextHandle, other.m_nextHandle);
  std::swap(m_reserved, other.m_reserved);
  std::swap(m_blockTable, other.m_blockTable);
  std::swap(m_layerTable, other.m_layerTable);
  std::swap(m_regAppTable, other.m_regAppTable);
  std::swap(m_linetypeTable, other.m_linetypeTable);
  std::swap(m_namedDict, other.m_namedDict);
  std::swap(m_groupDict, other.m_groupDict);
  std::swap(m_modelSpace, other.m_modelSpace);
  std::swap(m_paperSpace, other.m_paperSpace);
  std::swap(m_layerZero, other.m_layerZero);
  std::swap(m_ltByLayer, other.m_ltByLayer);
  std::swap(m_ltByBlock, other.m_ltByBlock);
  std::swap(m_ltContinuous, other.m_ltContinuous);
  std::swap(m_clayer, other.m_clayer);
  std::swap(m_ucs, other.m_ucs);
  std::swap(m_openCount, other.m_openCount);
  std::swap(m_fileHeader, other.m_fileHeader);
  std::swap(m_fileSections, other.m_fileSections);
  // Each stub records its database, so after the swap each one is pointed back at the database
  // that now holds it.
  for (DbStub& s : m_stubs) s.m_db = this;
  for (DbStub& s : other.m_stubs) s.m_db = &other;
  // The journal refers to the old content: a new drawing starts with none.
  m_journal.clear();
  other.m_journal.clear();
}
