// A dictionary: names (case-insensitive, spelling kept) to objects, in the
// order they were set. The named-object dictionary holds "ACAD_GROUP", the
// group dictionary.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "OdDbObject.h"

class OdDbDictionary : public OdDbObject {
  ODDB_DECLARE_MEMBERS(OdDbDictionary)

 public:
  OdDbObject* cloneState() const override { return new OdDbDictionary(*this); }
  void restoreState(const OdDbObject& s) override;

  OdDbDictionary() = default;

  bool has(const wchar_t* name) const;
  bool has(OdDbObjectId id) const;
  OdResult getAt(const wchar_t* name, OdDbObjectId& id) const;
  OdResult getAt(const wchar_t* name, OdDbObject*& obj, OdDb::OpenMode mode) const;
  // The name under which id is stored.
  OdResult nameAt(OdDbObjectId id, CString& name) const;
  // Stores value under name. A new object becomes resident, owned by the
  // dictionary and open for writing (the caller closes it). An existing
  // entry of that name is replaced; its old object stays in the drawing.
  // The dictionary must be open for writing.
  OdResult setAt(const wchar_t* name, OdDbObject* value, OdDbObjectId& id);
  // Removes the entry only; the object stays in the drawing.
  OdResult remove(const wchar_t* name);
  OdResult remove(const wchar_t* name, OdDbObjectId& removedId);
  unsigned numEntries() const { return static_cast<unsigned>(m_entries.size()); }
  const std::vector<std::pair<std::wstring, OdDbObjectId>>& entries() const { return m_entries; }
  // Drawing-file flags: hard owner (280), cloning (281).
  bool isHardOwner() const { return m_hardOwner; }
  int mergeStyle() const { return m_cloning; }
  void dbSetFileFlags(bool hardOwner, int cloning) {
    m_hardOwner = hardOwner;
    m_cloning = cloning;
  }
  void dbAddEntry(const std::wstring& name, OdDbObjectId id);

 protected:
  OdDbDictionary(const OdDbDictionary&) = default;
  OdDbDictionary& operator=(const OdDbDictionary&) = default;

 private:
  long find(const wchar_t* name) const;
  void insertAt(size_t i, const std::wstring& name, OdDbObjectId id);
  void eraseAt(size_t i);
  std::vector<std::pair<std::wstring, OdDbObjectId>> m_entries;
  // Upper-case name -> place of its first entry, so that a drawing with many
  // groups finds a name at once; made when first needed.
  mutable std::unordered_map<std::wstring, size_t> m_byName;
  mutable bool m_indexed = false;
  mutable bool m_dupes = false;  // a name is there twice (read from a file): the index is made again on removals
  bool m_hardOwner = false;
  int m_cloning = 1;
};
