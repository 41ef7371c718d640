// A fresh host per test: a new working drawing, an empty record, no scripted
// answers, start values of the system variables. A prompt that finds no
// scripted answer fails the test. Small builders for drawings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "CommandLine.h"
#include "EditorRecorder.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "Sysvar.h"
#include "gcdb.h"
#include "gced.h"

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommandLine::ResetHost();
    m_db.reset(new OdDbDatabase());
    oddbHostApplicationServices()->setWorkingDatabase(m_db.get());
    Rec().SetNoInputHandler(
        [](const CString& prompt) { ADD_FAILURE() << "no scripted answer for the prompt " << prompt.ToUtf8(); });
  }
  void TearDown() override {
    EXPECT_EQ(m_db->openObjectCount(), 0) << "an object was left open";
    CommandLine::ResetHost();
    oddbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
  }

  static EditorRecorder& Rec() { return EditorRecorder::Instance(); }
  OdDbDatabase* db() { return m_db.get(); }

  OdDbObjectId AddEntity(OdDbEntity* ent, const wchar_t* layer = nullptr) {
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
  OdDbObjectId AddLine(double x1, double y1, double x2, double y2, const wchar_t* layer = nullptr) {
    return AddEntity(new OdDbLine(OdGePoint3d(x1, y1, 0), OdGePoint3d(x2, y2, 0)), layer);
  }
  // Angles in degrees, counter-clockwise from start to end.
  OdDbObjectId AddArc(double cx, double cy, double r, double startDeg, double endDeg, const wchar_t* layer = nullptr) {
    return AddEntity(new OdDbArc(OdGePoint3d(cx, cy, 0), r, startDeg * M_PI / 180, endDeg * M_PI / 180), layer);
  }
  OdDbObjectId AddLayer(const wchar_t* name, bool frozen = false, bool locked = false) {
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
  OdDbObjectId AddGroup(const wchar_t* name, std::vector<OdDbObjectId> members, bool selectable = true,
                        const wchar_t* description = L"") {
    OdDbDictionary* dict = nullptr;
    EXPECT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
    OdDbGroup* g = new OdDbGroup(description, selectable);
    OdDbObjectId id;
    EXPECT_EQ(dict->setAt(name, g, id), eOk);
    dict->close();
    for (OdDbObjectId m : members) EXPECT_EQ(g->append(m), eOk);
    g->close();
    return id;
  }
  void RemoveGroupName(const wchar_t* name) {
    OdDbDictionary* dict = nullptr;
    ASSERT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
    EXPECT_EQ(dict->remove(name), eOk);
    dict->close();
  }

  // Model-space entities that are not erased, in creation order.
  std::vector<OdDbObjectId> Live() {
    std::vector<OdDbObjectId> out;
    OdDbBlockTable* bt = nullptr;
    EXPECT_EQ(db()->getBlockTable(bt, OdDb::kForRead), eOk);
    OdDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForRead), eOk);
    bt->close();
    for (OdDbObjectId id : ms->entityIds())
      if (id.isValid() && !id.isErased()) out.push_back(id);
    ms->close();
    return out;
  }
  bool IsLive(OdDbObjectId id) { return id.isValid() && !id.isErased(); }

  void LineEnds(OdDbObjectId id, OdGePoint3d& s, OdGePoint3d& e) {
    OdDbLine* l = nullptr;
    ASSERT_EQ(oddbOpenObject(l, id, OdDb::kForRead), eOk);
    s = l->startPoint();
    e = l->endPoint();
    l->close();
  }
  OdGePoint3d Start(OdDbObjectId id) {
    OdGePoint3d s, e;
    LineEnds(id, s, e);
    return s;
  }
  OdGePoint3d End(OdDbObjectId id) {
    OdGePoint3d s, e;
    LineEnds(id, s, e);
    return e;
  }
  bool LayerFlags(const wchar_t* name, bool& frozen, bool& locked) {
    OdDbLayerTableRecord* rec = nullptr;
    if (oddbOpenObject(rec, db()->layerId(name), OdDb::kForRead) != eOk || !rec) return false;
    frozen = rec->isFrozen();
    locked = rec->isLocked();
    rec->close();
    return true;
  }
  OdDbObjectId GroupNamed(const wchar_t* name) {
    OdDbDictionary* dict = nullptr;
    EXPECT_EQ(db()->getGroupDictionary(dict, OdDb::kForRead), eOk);
    OdDbObjectId id;
    dict->getAt(name, id);
    dict->close();
    return id;
  }
  std::vector<OdDbObjectId> Members(OdDbObjectId group) {
    std::vector<OdDbObjectId> ids;
    OdDbGroup* g = nullptr;
    if (oddbOpenObject(g, group, OdDb::kForRead) != eOk || !g) return ids;
    g->allEntityIds(ids);
    g->close();
    return ids;
  }

  std::unique_ptr<OdDbDatabase> m_db;
};

inline void ExpectNear(const OdGePoint3d& p, double x, double y, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
