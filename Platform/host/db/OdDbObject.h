// Base of every database object. An object is either new (built by the
// caller, not yet in a database: the caller deletes it) or resident (owned
// by its database, reached through its id, opened and closed).
// Setters work on new objects and on resident objects opened for writing;
// on a resident object that is not open for writing they change nothing.
// Every change of a resident object is journalled for undo.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DbObjectHeap.h"
#include "DbResbuf.h"
#include "OdDbTypes.h"

struct DbXItem {
  short code = 0;
  std::wstring str;
  double v[3] = {0.0, 0.0, 0.0};
  int32_t i = 0;
};

// What a drawing file held for an object beyond what the database models,
// written back with it: links to objects other than groups, application
// groups (102) and the unmodelled items of the common and own data.
struct DbFileExtra {
  std::vector<std::pair<int, std::string>> reactors;   // (330 handle) of non-group reactors
  std::vector<std::pair<int, std::string>> appGroups;  // 102 groups other than the reactors
  std::vector<std::pair<int, std::string>> common;     // unmodelled items of the common entity data
  std::vector<std::pair<int, std::string>> own;        // unmodelled items of the object's own data
};

struct DbXApp {
  std::wstring app;
  std::vector<DbXItem> items;  // without the 1001 item
};

// What few objects have, kept apart so that a plain object stays small in
// a large drawing.
struct DbObjectRare {
  std::vector<DbXApp> xdata;
  std::vector<OdDbObjectId> reactors;
  std::shared_ptr<const DbFileExtra> file;
};

class OdDbObject {
 public:
  OdDbObject() = default;
  virtual ~OdDbObject() = default;
  static void* operator new(size_t size) { return DbObjectHeap::Allocate(size); }
  static void operator delete(void* p, size_t size) { DbObjectHeap::Release(p, size); }
  static OdRxClass* desc();
  virtual OdRxClass* isA() const;
  static OdDbObject* cast(OdDbObject* p) { return p; }
  bool isKindOf(const OdRxClass* cls) const { return isA()->isDerivedFrom(cls); }

  OdDbObjectId objectId() const { return OdDbObjectId(m_stub); }
  OdDbObjectId ownerId() const { return m_ownerId; }
  OdDbHandle handle() const;
  OdDbHandle getDbHandle() const { return handle(); }
  void getOdDbHandle(OdDbHandle& h) const { h = handle(); }
  OdDbDatabase* database() const;
  bool isDBRO() const { return m_stub != nullptr; }
  bool isErased() const { return m_erased; }
  bool isReadEnabled() const;
  bool isWriteEnabled() const;

  // Ends this opening. A new object (not in a database) is not closed but
  // deleted by its owner: close() then returns eNotInDatabase.
  OdResult close();
  // From read to write; fails when others have it open, when it is an entity
  // on a locked layer, or by a test hook.
  OdResult upgradeOpen();
  OdResult downgradeOpen();
  OdResult erase(bool erasing = true);

  // Extended data: a copy the caller releases. nullptr asks for every
  // application, a name for that one only (case-insensitive); "" and unknown
  // names give null. The list is (1001 app) followed by its items.
  resbuf* xData(const wchar_t* regappName = nullptr) const;
  // Each (1001 app) in the list replaces that application's data as a whole;
  // an application with no items loses its data. Refused (nothing changed)
  // when an application is not registered in the database.
  OdResult setXData(const resbuf* xdata);
  const std::vector<DbXApp>& xDataApps() const;

  // Groups that hold this object, in the order it joined them.
  const std::vector<OdDbObjectId>& groupReactors() const;

  // Internals of the database (journal, files).
  DbStub* stub() const { return m_stub; }
  void dbSetStub(DbStub* s) { m_stub = s; }
  void dbSetOwner(OdDbObjectId o) { m_ownerId = o; }
  void dbSetErased(bool e) { m_erased = e; }
  void dbAddReactor(OdDbObjectId g);
  void dbRemoveReactor(OdDbObjectId g);
  std::vector<DbXApp>& dbXData() { return rare().xdata; }
  void dbSetXData(std::vector<DbXApp>&& apps);
  const DbFileExtra* fileExtra() const { return m_rare ? m_rare->file.get() : nullptr; }
  void dbSetFileExtra(std::shared_ptr<const DbFileExtra> f);
  virtual OdDbObject* cloneState() const = 0;
  virtual void restoreState(const OdDbObject& snapshot) = 0;
  // Journals the current state before a change; false when no change may be made.
  bool assertWriteEnabled();
  // Called when erased or unerased (groups drop their member links).
  virtual void subErase(bool erasing);

 protected:
  OdDbObject(const OdDbObject& o);
  OdDbObject& operator=(const OdDbObject& o);

 private:
  DbObjectRare& rare();

  DbStub* m_stub = nullptr;
  OdDbObjectId m_ownerId;
  bool m_erased = false;
  std::unique_ptr<DbObjectRare> m_rare;  // null while the object has none of it
};

#define ODDB_DECLARE_STATE(ClassName)                                      \
 public:                                                                   \
  OdDbObject* cloneState() const override { return new ClassName(*this); } \
  void restoreState(const OdDbObject& s) override { *this = static_cast<const ClassName&>(s); }

// Opens the object of an id. Three outcomes: a failure result; eOk with the
// object; and, only through a test hook, eOk with no object (p null).
OdResult oddbOpenOdDbObject(OdDbObject*& p, OdDbObjectId id, OdDb::OpenMode mode, bool openErased = false);

template <class T>
OdResult oddbOpenObject(T*& p, OdDbObjectId id, OdDb::OpenMode mode, bool openErased = false) {
  OdDbObject* o = nullptr;
  p = nullptr;
  OdResult r = oddbOpenOdDbObject(o, id, mode, openErased);
  if (r != eOk || !o) return r;
  p = T::cast(o);
  if (!p) {
    o->close();
    return eNotApplicable;
  }
  return eOk;
}

// Entity names <-> ids, in the working database.
OdResult oddbGetObjectId(OdDbObjectId& id, const gds_name name);
OdResult oddbGetAdsName(gds_name name, OdDbObjectId id);
