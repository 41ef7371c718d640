/*
 * Supplies ODDB_DEFINE_MEMBERS for DbRawObject and DbRawEntity, each with an empty name string.
 */
#include "DbRawObject.h"

ODDB_DEFINE_MEMBERS(DbRawObject, L"", OdDbObject)
ODDB_DEFINE_MEMBERS(DbRawEntity, L"", OdDbEntity)
