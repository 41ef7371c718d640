/*
 * Registers the class names of the registered-application and linetype tables and their records.
 * Each table accepts only records of its own kind, and a linetype record's comment text can be set
 * here.
 */
#include "OdDbRegAppTable.h"

ODDB_DEFINE_MEMBERS(OdDbRegAppTableRecord, L"APPID", OdDbSymbolTableRecord)
ODDB_DEFINE_MEMBERS(OdDbRegAppTable, L"TABLE", OdDbSymbolTable)
ODDB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, L"LTYPE", OdDbSymbolTableRecord)
ODDB_DEFINE_MEMBERS(OdDbLinetypeTable, L"TABLE", OdDbSymbolTable)

bool OdDbRegAppTable::acceptsRecord(const OdDbSymbolTableRecord* rec) const {
  // const_cast is there only because cast takes a non-const pointer.
  return OdDbRegAppTableRecord::cast(const_cast<OdDbSymbolTableRecord*>(rec)) != nullptr;
}

OdResult OdDbLinetypeTableRecord::setComments(const wchar_t* text) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // A null text clears the comments.
  m_comments = text ? text : L"";
  return eOk;
}

bool OdDbLinetypeTable::acceptsRecord(const OdDbSymbolTableRecord* rec) const {
  return OdDbLinetypeTableRecord::cast(const_cast<OdDbSymbolTableRecord*>(rec)) != nullptr;
}
