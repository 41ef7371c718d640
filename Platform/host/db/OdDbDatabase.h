// A drawing: its objects by handle, the symbol tables, model space, the
// named-object and group dictionaries, the current layer and UCS, and the
// undo journal. A new database holds layer "0", linetypes ByLayer, ByBlock
// and Continuous, application "ACAD", model and paper space and an empty
// group dictionary.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "DbObjectHeap.h"
#include "DbSpatialIndex.h"
#include "DbStub.h"
#include "DbUcs.h"
#include "Journal.h"
#include "OdDbBlockTable.h"
#include "OdDbDictionary.h"
#include "OdDbLayerTable.h"
#include "OdDbRegAppTable.h"

class OdDbDatabase {
 public:
  OdDbDatabase();
  ~OdDbDatabase();
  OdDbDatabase(const OdDbDatabase&) = delete;
  OdDbDatabase& operator=(const OdDbDatabase&) = delete;

  // Open the tables and dictionaries (close them when done).
  OdResult getSymbolTable(OdDbBlockTable*& table, OdDb::OpenMode mode);
  OdResult getSymbolTable(OdDbLayerTable*& table, OdDb::OpenMode mode);
  OdResult getSymbolTable(OdDbRegAppTable*& table, OdDb::OpenMode mode);
  OdResult getSymbolTable(OdDbLinetypeTable*& table, OdDb::OpenMode mode);
  OdResult getBlockTable(OdDbBlockTable*& table, OdDb::OpenMode mode) { return getSymbolTable(table, mode); }
  OdResult getLayerTable(OdDbLayerTable*& table, OdDb::OpenMode mode) { return getSymbolTable(table, mode); }
  OdResult getRegAppTable(OdDbRegAppTable*& table, OdDb::OpenMode mode) { return getSymbolTable(table, mode); }
  OdResult getLinetypeTable(OdDbLinetypeTable*& table, OdDb::OpenMode mode) { return getSymbolTable(table, mode); }
  OdResult getNamedObjectsDictionary(OdDbDictionary*& dict, OdDb::OpenMode mode);
  OdResult getGroupDictionary(OdDbDictionary*& dict, OdDb::OpenMode mode);

  OdDbObjectId blockTableId() const { return m_blockTable; }
  OdDbObjectId layerTableId() const { return m_layerTable; }
  OdDbObjectId regAppTableId() const { return m_regAppTable; }
  OdDbObjectId linetypeTableId() const { return m_linetypeTable; }
  OdDbObjectId namedObjectsDictionaryId() const { return m_namedDict; }
  OdDbObjectId groupDictionaryId() const { return m_groupDict; }
  OdDbObjectId modelSpaceId() const { return m_modelSpace; }
  OdDbObjectId paperSpaceId() const { return m_paperSpace; }
  OdDbObjectId layerZero() const { return m_layerZero; }
  OdDbObjectId byLayerLinetype() const { return m_ltByLayer; }
  OdDbObjectId byBlockLinetype() const { return m_ltByBlock; }
  OdDbObjectId continuousLinetype() const { return m_ltContinuous; }

  // Current layer (not journalled, like the other system variables); layer
  // "0" when the one set is gone. A frozen layer cannot be made current.
  OdDbObjectId clayer() const;
  OdResult setClayer(OdDbObjectId layerId);
  // No state leaves a frozen layer current: where an undo (run after each)
  // or a drawing file (the reader calls it) would, layer "0" becomes
  // current, thawed if it was frozen. Not journalled.
  void dbKeepCurrentLayerThawed();

  // Lookups by name (case-insensitive); null when missing or erased.
  OdDbObjectId layerId(const wchar_t* name) const;
  OdDbObjectId linetypeId(const wchar_t* name) const;
  bool isAppRegistered(const wchar_t* name) const;
  // Registers an application (already registered: no change, eOk).
  OdResult registerApp(const wchar_t* name);

  // The object of a handle; null id when none.
  OdDbObjectId getOdDbObjectId(OdDbHandle h) const;
  // The last entity appended to model space and not erased.
  OdDbObjectId lastEntity() const;

  const DbUcs& ucs() const { return m_ucs; }
  void setUcs(const DbUcs& ucs);  // journalled

  DbJournal& journal() { return m_journal; }
  // Where model space's entities lie (see OdDbBlockTableRecord::entityIdsMeeting).
  DbSpatialIndex& dbSpatialIndex() { return m_spatialIndex; }
  // Objects open right now (tests check that everything opened is closed).
  int openObjectCount() const { return m_openCount; }
  uint64_t handseed() const { return m_nextHandle; }

  // Internals: used by the objects, the drawing files and the journal.
  OdDbObjectId dbAddObject(OdDbObject* obj, OdDbObjectId owner, OdDbHandle h = OdDbHandle());
  // Journals obj's state before a change (when recording).
  void dbBeforeChange(DbStub* stub);
  void dbCountOpen(int delta) { m_openCount += delta; }
  void dbSetHandseed(uint64_t next);
  // Handles kept for what the file writer adds (standard tables, block
  // entities), so that writing one drawing twice gives the same file.
  uint64_t dbReservedHandles() const { return m_reserved; }
  static const int kReservedHandles = 16;
  // Every object in creation order (objects whose creation was undone are null).
  const std::deque<DbStub, DbHeapAllocator<DbStub>>& dbStubs() const { return m_stubs; }
  // Room for this many more objects (a drawing being read).
  void dbReserve(size_t objects);
  // Takes over another database's whole content (reading a file into the
  // open drawing); the other one gets this one's.
  void dbSwap(OdDbDatabase& other);
  // Header variables and file sections kept from a drawing file.
  // Sections are named "CLASSES", "BLOCKS", "TABLE:<name>" (tables that are
  // not modelled) and "SECTION:<name>" (unknown sections).
  DbRawItems& dbFileHeader() { return m_fileHeader; }
  const DbRawItems& dbFileHeader() const { return m_fileHeader; }
  std::vector<std::pair<std::string, DbRawItems>>& dbFileSections() { return m_fileSections; }
  const std::vector<std::pair<std::string, DbRawItems>>& dbFileSections() const { return m_fileSections; }
  void dbSetFixedIds(OdDbObjectId blockTable, OdDbObjectId layerTable, OdDbObjectId regAppTable,
                     OdDbObjectId linetypeTable, OdDbObjectId namedDict, OdDbObjectId groupDict,
                     OdDbObjectId modelSpace, OdDbObjectId paperSpace);
  // An empty database (no objects at all) for the file reader to fill.
  struct Empty {};
  explicit OdDbDatabase(Empty);
  // After filling: finds layer "0", ByLayer... and creates what is missing;
  // keeps handles for the file writer when asked.
  void dbCompleteDefaults(bool reserveHandles = true);

 private:
  void createDefaults();
  template <class T>
  OdResult openFixed(OdDbObjectId id, T*& p, OdDb::OpenMode mode);

  std::deque<DbStub, DbHeapAllocator<DbStub>> m_stubs;  // stubs never move: ids point at them
  std::unordered_map<uint64_t, DbStub*, std::hash<uint64_t>, std::equal_to<uint64_t>,
                     DbHeapAllocator<std::pair<const uint64_t, DbStub*>>>
      m_byHandle;
  uint64_t m_nextHandle = 1;
  uint64_t m_reserved = 0;
  OdDbObjectId m_blockTable, m_layerTable, m_regAppTable, m_linetypeTable, m_namedDict, m_groupDict;
  OdDbObjectId m_modelSpace, m_paperSpace, m_layerZero, m_ltByLayer, m_ltByBlock, m_ltContinuous;
  OdDbObjectId m_clayer;
  DbUcs m_ucs;
  DbJournal m_journal;
  DbSpatialIndex m_spatialIndex;  // refers to stubs: declared after them, so gone first
  int m_openCount = 0;
  DbRawItems m_fileHeader;
  std::vector<std::pair<std::string, DbRawItems>> m_fileSections;
};

// The host's services: the working database (none is a possible state).
class OdDbHostApplicationServices {
 public:
  OdDbDatabase* workingDatabase() const { return m_db; }
  void setWorkingDatabase(OdDbDatabase* db) { m_db = db; }

 private:
  OdDbDatabase* m_db = nullptr;
};

OdDbHostApplicationServices* oddbHostApplicationServices();
