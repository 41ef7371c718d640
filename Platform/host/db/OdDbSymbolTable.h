// Symbol tables (block, layer, linetype, registered-application) and their
// records. Names match case-insensitively and keep their spelling.
// Records are listed in the order they were added.
#pragma once

#include <vector>

#include "DbRawObject.h"
#include "OdDbObject.h"

class OdDbSymbolTableRecord : public OdDbObject {
  ODDB_DECLARE_MEMBERS(OdDbSymbolTableRecord)

 public:
  // A copy the caller frees with odutDelString (or free).
  OdResult getName(wchar_t*& name) const;
  OdResult getName(CString& name) const;
  CString getName() const { return CString(m_name); }
  const std::wstring& name() const { return m_name; }
  OdResult setName(const wchar_t* name);

 protected:
  OdDbSymbolTableRecord() = default;
  OdDbSymbolTableRecord(const OdDbSymbolTableRecord&) = default;
  OdDbSymbolTableRecord& operator=(const OdDbSymbolTableRecord&) = default;

 private:
  std::wstring m_name;
};

class OdDbSymbolTable;

// Walks a table's records in order; skips erased ones unless told not to.
class OdDbSymbolTableIterator {
 public:
  virtual ~OdDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  OdResult getRecordId(OdDbObjectId& id) const;
  OdResult getRecord(OdDbSymbolTableRecord*& rec, OdDb::OpenMode mode = OdDb::kForRead,
                     bool openErasedRec = false) const;

 protected:
  friend class OdDbSymbolTable;
  explicit OdDbSymbolTableIterator(const OdDbSymbolTable* t) : m_table(t) {}
  void skip(bool forward, bool skipDeleted);
  const OdDbSymbolTable* m_table;
  long m_pos = 0;
  bool m_skip = true;
};

class OdDbSymbolTable : public OdDbObject {
  ODDB_DECLARE_MEMBERS(OdDbSymbolTable)

 public:
  bool has(const wchar_t* name) const;
  bool has(OdDbObjectId id) const;
  OdResult getAt(const wchar_t* name, OdDbObjectId& id, bool getErased = false) const;
  OdResult getAt(const wchar_t* name, OdDbSymbolTableRecord*& rec, OdDb::OpenMode mode, bool openErased = false) const;
  // Adds a new record (it becomes resident, open for writing: close it).
  // Refused for an empty or duplicate name.
  OdResult add(OdDbSymbolTableRecord* rec);
  OdResult add(OdDbObjectId& id, OdDbSymbolTableRecord* rec);
  OdResult newIterator(OdDbSymbolTableIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;
  const std::vector<OdDbObjectId>& recordIds() const { return m_records; }

 protected:
  OdDbSymbolTable() = default;
  OdDbSymbolTable(const OdDbSymbolTable&) = default;
  OdDbSymbolTable& operator=(const OdDbSymbolTable&) = default;
  virtual bool acceptsRecord(const OdDbSymbolTableRecord* rec) const = 0;

 private:
  friend class OdDbSymbolTableIterator;
  std::vector<OdDbObjectId> m_records;
};
