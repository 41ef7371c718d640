// A group: description, selectable flag and ordered members. Members know
// their groups (the group links of their data lists). A group whose name was
// removed from the group dictionary keeps its description and members.
#pragma once

#include <vector>

#include "OdDbObject.h"

class OdDbGroupIterator {
 public:
  explicit OdDbGroupIterator(std::vector<OdDbObjectId> ids) : m_ids(std::move(ids)) {}
  bool done() const { return m_pos >= m_ids.size(); }
  bool next() {
    ++m_pos;
    return !done();
  }
  OdDbObjectId objectId() const { return done() ? OdDbObjectId() : m_ids[m_pos]; }
  OdResult getObject(OdDbObject*& obj, OdDb::OpenMode mode) const;

 private:
  std::vector<OdDbObjectId> m_ids;
  size_t m_pos = 0;
};

class OdDbGroup : public OdDbObject {
  ODDB_DECLARE_MEMBERS(OdDbGroup)
  ODDB_DECLARE_STATE(OdDbGroup)

 public:
  explicit OdDbGroup(const wchar_t* description = nullptr, bool selectable = true)
      : m_description(description ? description : L""), m_selectable(selectable) {}

  CString description() const { return CString(m_description); }
  OdResult setDescription(const wchar_t* text);
  bool isSelectable() const { return m_selectable; }
  OdResult setSelectable(bool selectable);
  // The name in the group dictionary; empty when the entry was removed.
  CString name() const;
  bool isAnonymous() const { return m_anonymous; }
  void dbSetAnonymous(bool a) { m_anonymous = a; }

  // The group must be resident and open for writing. Appending a member
  // that is already there is refused (eDuplicateKey).
  OdResult append(OdDbObjectId id);
  OdResult remove(OdDbObjectId id);
  OdResult clear();
  bool has(OdDbObjectId id) const;
  // Members in order; erased members are not counted.
  unsigned numEntities() const;
  unsigned allEntityIds(std::vector<OdDbObjectId>& ids) const;
  OdDbGroupIterator* newIterator() const;
  // Every member, erased ones included.
  const std::vector<OdDbObjectId>& dbMembers() const { return m_members; }
  void dbAddMember(OdDbObjectId id) { m_members.push_back(id); }

  void subErase(bool erasing) override;

 protected:
  OdDbGroup(const OdDbGroup&) = default;
  OdDbGroup& operator=(const OdDbGroup&) = default;

 private:
  std::wstring m_description;
  bool m_selectable = true;
  bool m_anonymous = false;
  std::vector<OdDbObjectId> m_members;
};
