// Objects and entities of a drawing file that the database does not model:
// kept as read (every group code and its text) and written back unchanged.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "OdDbEntity.h"

typedef std::vector<std::pair<int, std::string>> DbRawItems;

class DbRawObject : public OdDbObject {
  ODDB_DECLARE_MEMBERS(DbRawObject)
  ODDB_DECLARE_STATE(DbRawObject)

 public:
  DbRawObject(std::string type, DbRawItems items) : m_type(std::move(type)), m_items(std::move(items)) {}
  const std::string& dxfType() const { return m_type; }
  const DbRawItems& items() const { return m_items; }

 protected:
  DbRawObject(const DbRawObject&) = default;
  DbRawObject& operator=(const DbRawObject&) = default;

 private:
  std::string m_type;
  DbRawItems m_items;  // everything after the (0 type) item
};

class DbRawEntity : public OdDbEntity {
  ODDB_DECLARE_MEMBERS(DbRawEntity)
  ODDB_DECLARE_STATE(DbRawEntity)

 public:
  DbRawEntity(std::string type, DbRawItems items) : m_type(std::move(type)), m_items(std::move(items)) {}
  const std::string& dxfType() const { return m_type; }
  const DbRawItems& items() const { return m_items; }

 protected:
  DbRawEntity(const DbRawEntity&) = default;
  DbRawEntity& operator=(const DbRawEntity&) = default;

 private:
  std::string m_type;
  DbRawItems m_items;
};
