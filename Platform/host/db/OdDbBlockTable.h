// The block table and its records; model space ("*Model_Space") holds the
// drawing's entities in the order they were appended.
#pragma once

#include "OdDbEntity.h"
#include "OdDbSymbolTable.h"

class OdDbBlockTableRecord;

// Walks a block's entities in order, skipping erased ones by default.
class OdDbBlockTableRecordIterator {
 public:
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  OdResult getEntityId(OdDbObjectId& id) const;
  OdResult getEntity(OdDbEntity*& ent, OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;

 private:
  friend class OdDbBlockTableRecord;
  explicit OdDbBlockTableRecordIterator(const OdDbBlockTableRecord* b) : m_block(b) {}
  void skip(bool forward, bool skipDeleted);
  const OdDbBlockTableRecord* m_block;
  long m_pos = 0;
};

class OdDbBlockTableRecord : public OdDbSymbolTableRecord {
  ODDB_DECLARE_MEMBERS(OdDbBlockTableRecord)

 public:
  OdDbBlockTableRecord() = default;
  OdDbObject* cloneState() const override { return new OdDbBlockTableRecord(*this); }
  void restoreState(const OdDbObject& s) override;

  // Appends a new entity: it becomes resident, owned by this block, open for
  // writing (the caller closes it), and gets the next handle. A new entity
  // with no layer gets the database's current layer. The block must be open
  // for writing.
  OdResult appendOdDbEntity(OdDbObjectId& id, OdDbEntity* ent);
  OdResult appendOdDbEntity(OdDbEntity* ent);
  OdResult newIterator(OdDbBlockTableRecordIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;
  // Every entity ever appended, erased ones included, in order.
  const std::vector<OdDbObjectId>& entityIds() const { return m_entities; }
  // Entities that are not erased and whose extents may meet the rectangle
  // [lo, hi] of the plan (border included), in order: every one that meets
  // it, perhaps a few more near it, so callers test the geometry themselves.
  // Model space answers from the database's spatial index, in time that
  // depends on what is near, and leaves out entities without extents (they
  // are never inside, crossing or near anything); other blocks give all.
  OdResult entityIdsMeeting(const OdGePoint3d& lo, const OdGePoint3d& hi, std::vector<OdDbObjectId>& ids) const;
  void dbAppendId(OdDbObjectId id);
  void dbPopId() { m_entities.pop_back(); }

 protected:
  OdDbBlockTableRecord(const OdDbBlockTableRecord&) = default;
  OdDbBlockTableRecord& operator=(const OdDbBlockTableRecord&) = default;

 private:
  std::vector<OdDbObjectId> m_entities;
};

class OdDbBlockTable : public OdDbSymbolTable {
  ODDB_DECLARE_MEMBERS(OdDbBlockTable)
  ODDB_DECLARE_STATE(OdDbBlockTable)

 public:
  OdDbBlockTable() = default;
  using OdDbSymbolTable::getAt;
  OdResult getAt(const wchar_t* name, OdDbBlockTableRecord*& rec, OdDb::OpenMode mode, bool openErased = false) const;

 protected:
  OdDbBlockTable(const OdDbBlockTable&) = default;
  OdDbBlockTable& operator=(const OdDbBlockTable&) = default;
  bool acceptsRecord(const OdDbSymbolTableRecord* rec) const override;
};

#define ODDB_MODEL_SPACE L"*Model_Space"
