/*
 * Implements the layer record setters and the typed lookup and iteration of the layer table. Each
 * setter needs the record open for writing and journals it through assertWriteEnabled. Typed
 * lookups first resolve a name or position to an id through the generic symbol table, then open
 * that id as a layer record.
 */
#include "OdDbLayerTable.h"

ODDB_DEFINE_MEMBERS(OdDbLayerTableRecord, L"LAYER", OdDbSymbolTableRecord)
ODDB_DEFINE_MEMBERS(OdDbLayerTable, L"TABLE", OdDbSymbolTable)

OdResult OdDbLayerTableRecord::setIsFrozen(bool frozen) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_frozen = frozen;
  return eOk;
}
OdResult OdDbLayerTableRecord::setIsLocked(bool locked) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_locked = locked;
  return eOk;
}
OdResult OdDbLayerTableRecord::setIsOff(bool off) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_off = off;
  return eOk;
}
OdResult OdDbLayerTableRecord::setColorIndex(int index) {
  // Only 1..255 are accepted. The range check runs before the write check, so 0 or 256 gives
  // eInvalidInput even on a record open only for reading.
  if (index < 1 || index > 255) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_color = index;
  return eOk;
}
OdResult OdDbLayerTableRecord::setLinetypeObjectId(OdDbObjectId id) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // The id is stored as given; a null id reads as Continuous.
  m_linetype = id;
  return eOk;
}
OdResult OdDbLayerTableRecord::setIsPlottable(bool plot) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_plot = plot;
  return eOk;
}
OdResult OdDbLayerTableRecord::setLineWeight(int lw) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_lineWeight = lw;
  return eOk;
}

OdResult OdDbLayerTableIterator::getRecord(OdDbLayerTableRecord*& rec, OdDb::OpenMode mode, bool openErasedRec) const {
  rec = nullptr;
  OdDbObjectId id;
  OdResult r = getRecordId(id);
  if (r != eOk) return r;
  // A failing getRecordId result is passed on unchanged, with rec left null.
  return oddbOpenObject(rec, id, mode, openErasedRec);
}

OdResult OdDbLayerTable::getAt(const wchar_t* name, OdDbLayerTableRecord*& rec, OdDb::OpenMode mode,
                               bool openErased) const {
  rec = nullptr;
  OdDbObjectId id;
  // openErased is passed to both the lookup and the open, so an erased record can be found and
  // opened in one call.
  OdResult r = OdDbSymbolTable::getAt(name, id, openErased);
  if (r != eOk) return r;
  return oddbOpenObject(rec, id, mode, openErased);
}

OdResult OdDbLayerTable::newIterator(OdDbLayerTableIterator*& it, bool atBeginning, bool skipDeleted) const {
  // Only the table can build its iterator, through friendship. start() then places it at the
  // beginning or the end and sets whether erased records are skipped.
  it = new OdDbLayerTableIterator(this);
  it->start(atBeginning, skipDeleted);
  return eOk;
}

bool OdDbLayerTable::acceptsRecord(const OdDbSymbolTableRecord* rec) const {
  // The table refuses any record that is not a layer record.
  return OdDbLayerTableRecord::cast(const_cast<OdDbSymbolTableRecord*>(rec)) != nullptr;
}
