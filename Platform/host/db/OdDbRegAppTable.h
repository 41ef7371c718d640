// Registered applications (names under which extended data may be stored)
// and linetypes.
#pragma once

#include "OdDbSymbolTable.h"

// A registered-application record carries only its name. setXData refuses any application name
// that has no such record in the database.
class OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
  ODDB_DECLARE_MEMBERS(OdDbRegAppTableRecord)
  ODDB_DECLARE_STATE(OdDbRegAppTableRecord)

 public:
  OdDbRegAppTableRecord() = default;

 protected:
  OdDbRegAppTableRecord(const OdDbRegAppTableRecord&) = default;
  OdDbRegAppTableRecord& operator=(const OdDbRegAppTableRecord&) = default;
};

// Holds only registered-application records: through acceptsRecord, add refuses any other kind
// with eInvalidInput.
class OdDbRegAppTable : public OdDbSymbolTable {
  ODDB_DECLARE_MEMBERS(OdDbRegAppTable)
  ODDB_DECLARE_STATE(OdDbRegAppTable)

 public:
  OdDbRegAppTable() = default;

 protected:
  OdDbRegAppTable(const OdDbRegAppTable&) = default;
  OdDbRegAppTable& operator=(const OdDbRegAppTable&) = default;
  // OdDbSymbolTable::add calls this before it checks the name.
  bool acceptsRecord(const OdDbSymbolTableRecord* rec) const override;
};

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
  ODDB_DECLARE_MEMBERS(OdDbLinetypeTableRecord)
  ODDB_DECLARE_STATE(OdDbLinetypeTableRecord)

 public:
  OdDbLinetypeTableRecord() = default;
  // Returns a copy. The stored text is empty rather than null, because setComments turns null into
  // empty.
  CString comments() const { return CString(m_comments); }
  OdResult setComments(const wchar_t* text);

 protected:
  OdDbLinetypeTableRecord(const OdDbLinetypeTableRecord&) = default;
  OdDbLinetypeTableRecord& operator=(const OdDbLinetypeTableRecord&) = default;

 private:
  std::wstring m_comments;
};

// Follows the same rule as the registered-application table and accepts linetype records only.
class OdDbLinetypeTable : public OdDbSymbolTable {
  ODDB_DECLARE_MEMBERS(OdDbLinetypeTable)
  ODDB_DECLARE_STATE(OdDbLinetypeTable)

 public:
  OdDbLinetypeTable() = default;

 protected:
  OdDbLinetypeTable(const OdDbLinetypeTable&) = default;
  OdDbLinetypeTable& operator=(const OdDbLinetypeTable&) = default;
  bool acceptsRecord(const OdDbSymbolTableRecord* rec) const override;
};
