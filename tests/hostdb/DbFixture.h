// A fresh working drawing per test, and small builders over it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dbhost.h"

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both fault settings are reset before the drawing is made, so faults armed by an earlier test
    // cannot reach its construction.
    DbTestFaults() = DbFaults();
    HostCallFaults::Instance().Stop();
    m_db.reset(new OdDbDatabase());
    oddbHostApplicationServices()->setWorkingDatabase(m_db.get());
  }
  void TearDown() override {
    // This check runs before anything is torn down, so a helper or test that forgets close() fails
    // here and not silently.
    EXPECT_EQ(m_db->openObjectCount(), 0) << "an object was left open";
    DbTestFaults() = DbFaults();
    HostCallFaults::Instance().Stop();
    // The working drawing is cleared before m_db is destroyed, so it never points at a deleted
    // drawing.
    oddbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
  }

  OdDbDatabase* db() { return m_db.get(); }

  // The block table is closed as soon as model space is open. The entity gets its layer before it
  // is appended, and then model space and the entity are both closed, so nothing stays open.
  OdDbObjectId addEntity(OdDbEntity* ent, const wchar_t* layer = nullptr) {
    OdDbBlockTable* bt = nullptr;
    EXPECT_EQ(db()->getBlockTable(bt, OdDb::kForRead), eOk);
    OdDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite), eOk);
    bt->close();
    if (layer) {
      EXPECT_EQ(ent->setLayer(layer), eOk);
    }
    OdDbObjectId id;
    EXPECT_EQ(ms->appendOdDbEntity(id, ent), eOk);
    ms->close();
    ent->close();
    return id;
  }
  OdDbObjectId addLine(double x1, double y1, double x2, double y2, const wchar_t* layer = nullptr) {
    return addEntity(new OdDbLine(OdGePoint3d(x1, y1, 0), OdGePoint3d(x2, y2, 0)), layer);
  }
  OdDbObjectId addLayer(const wchar_t* name, bool frozen = false, bool locked = false) {
    OdDbLayerTable* lt = nullptr;
    EXPECT_EQ(db()->getLayerTable(lt, OdDb::kForWrite), eOk);
    OdDbLayerTableRecord* rec = new OdDbLayerTableRecord();
    rec->setName(name);
    rec->setIsFrozen(frozen);
    rec->setIsLocked(locked);
    OdDbObjectId id;
    EXPECT_EQ(lt->add(id, rec), eOk);
    rec->close();
    lt->close();
    return id;
  }
  // A group stored in the group dictionary under name, with these members.
  OdDbObjectId addGroup(const wchar_t* name, const wchar_t* description, std::vector<OdDbObjectId> members) {
    OdDbDictionary* dict = nullptr;
    EXPECT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
    // Members are appended only after setAt has put the group in the dictionary and given it an
    // id. The dictionary is already closed by then.
    OdDbGroup* g = new OdDbGroup(description, true);
    OdDbObjectId id;
    EXPECT_EQ(dict->setAt(name, g, id), eOk);
    dict->close();
    for (OdDbObjectId m : members) EXPECT_EQ(g->append(m), eOk);
    g->close();
    return id;
  }
  // The list is released after the call whatever setXData returns, so callers give up their list.
  // The expect argument lets a test ask for a refusal.
  void setXData(OdDbObjectId id, resbuf* list, OdResult expect = eOk) {
    OdDbObject* obj = nullptr;
    ASSERT_EQ(oddbOpenOdDbObject(obj, id, OdDb::kForWrite), eOk);
    EXPECT_EQ(obj->setXData(list), expect);
    obj->close();
    odutRelRb(list);
  }
  template <class T>
  T* openRead(OdDbObjectId id) {
    // The caller must close what is returned. If the open fails, p stays null.
    T* p = nullptr;
    EXPECT_EQ(oddbOpenObject(p, id, OdDb::kForRead), eOk);
    return p;
  }

  std::unique_ptr<OdDbDatabase> m_db;
};

// Builds a result-buffer list from (code, text) pairs of string items.
inline resbuf* StrList(std::initializer_list<std::pair<int, const wchar_t*>> items) {
  // tail always points at the link to fill next, so items keep their order without walking the
  // list. For example, {{1001,A},{1000,B}} gives 1001 then 1000, and no items gives nullptr.
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const auto& it : items) {
    *tail = DbNewStringRb(it.first, it.second);
    tail = &(*tail)->rbnext;
  }
  return head;
}

// The codes of a list, in order.
inline std::vector<int> Codes(const resbuf* rb) {
  std::vector<int> c;
  for (; rb; rb = rb->rbnext) c.push_back(rb->restype);
  return c;
}
