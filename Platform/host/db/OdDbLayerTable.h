// The layer table: records with on, frozen and locked flags, colour and
// linetype. Layer "0" is in every drawing.
#pragma once

#include "OdDbSymbolTable.h"

// A layer's own settings. Entities refer to a layer by id, and opening an entity for writing or
// upgrading it is refused while its layer is locked.
class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
  ODDB_DECLARE_MEMBERS(OdDbLayerTableRecord)
  ODDB_DECLARE_STATE(OdDbLayerTableRecord)

 public:
  OdDbLayerTableRecord() = default;
  bool isFrozen() const { return m_frozen; }
  OdResult setIsFrozen(bool frozen);
  bool isLocked() const { return m_locked; }
  OdResult setIsLocked(bool locked);
  bool isOff() const { return m_off; }
  OdResult setIsOff(bool off);
  // Colour index 1..255 (7 by default).
  int colorIndex() const { return m_color; }
  OdResult setColorIndex(int index);
  OdDbObjectId linetypeObjectId() const { return m_linetype; }
  OdResult setLinetypeObjectId(OdDbObjectId id);
  bool isPlottable() const { return m_plot; }
  OdResult setIsPlottable(bool plot);
  int lineWeight() const { return m_lineWeight; }
  OdResult setLineWeight(int lw);

 protected:
  OdDbLayerTableRecord(const OdDbLayerTableRecord&) = default;
  OdDbLayerTableRecord& operator=(const OdDbLayerTableRecord&) = default;

 private:
  // A new layer is on, thawed, unlocked and plottable.
  bool m_frozen = false, m_locked = false, m_off = false, m_plot = true;
  int m_color = 7;
  int m_lineWeight = -3;
  OdDbObjectId m_linetype;  // null = Continuous
};

// Only OdDbLayerTable can create this iterator, through newIterator. The using-declaration keeps
// the inherited getRecord visible next to the typed one.
class OdDbLayerTableIterator : public OdDbSymbolTableIterator {
 public:
  using OdDbSymbolTableIterator::getRecord;
  OdResult getRecord(OdDbLayerTableRecord*& rec, OdDb::OpenMode mode = OdDb::kForRead,
                     bool openErasedRec = false) const;

 private:
  friend class OdDbLayerTable;
  explicit OdDbLayerTableIterator(const OdDbSymbolTable* t) : OdDbSymbolTableIterator(t) {}
};

class OdDbLayerTable : public OdDbSymbolTable {
  ODDB_DECLARE_MEMBERS(OdDbLayerTable)
  ODDB_DECLARE_STATE(OdDbLayerTable)

 public:
  OdDbLayerTable() = default;
  using OdDbSymbolTable::getAt;
  using OdDbSymbolTable::newIterator;
  // The typed lookup returns the record opened in the given mode, rather than just its id.
  OdResult getAt(const wchar_t* name, OdDbLayerTableRecord*& rec, OdDb::OpenMode mode, bool openErased = false) const;
  OdResult newIterator(OdDbLayerTableIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;

 protected:
  OdDbLayerTable(const OdDbLayerTable&) = default;
  OdDbLayerTable& operator=(const OdDbLayerTable&) = default;
  // Restricts the records this table accepts to layer records.
  bool acceptsRecord(const OdDbSymbolTableRecord* rec) const override;
};
