// The database's record of one object: its handle, the object itself and how
// it is open. Ids point at stubs, so an id stays valid across erase and undo.
#pragma once

#include "OdDbTypes.h"

class DbStub {
 public:
  DbStub(OdDbDatabase* db, OdDbHandle h) : m_db(db), m_handle(h) {}

  OdDbDatabase* m_db;
  OdDbHandle m_handle;
  OdDbObject* m_object = nullptr;  // owned by the database; null once its creation was undone
  int m_readers = 0;
  bool m_writer = false;
  bool m_spatialDirty = false;  // to be looked at again by the spatial index
  uint32_t m_spatial = 0;       // its entry in the spatial index + 1; 0 = none
};
