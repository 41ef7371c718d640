// A fresh host per test: a new working drawing, an empty record, no scripted
// answers, start values of the system variables. A prompt that finds no
// scripted answer fails the test. Small builders for drawings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../hostdb/DbFixture.h"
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

// The capitalised builders and readers forward to DbTest's builders or open objects of the test's
// database. The host is reset both before the base fixture sets up and before it tears down.
class EditorTest : public DbTest {
 protected:
  void SetUp() override {
    CommandLine::ResetHost();
    DbTest::SetUp();
    // A prompt with no queued answer adds a failure naming the prompt, but does not stop the test.
    Rec().SetNoInputHandler(
        [](const CString& prompt) { ADD_FAILURE() << "no scripted answer for the prompt " << prompt.ToUtf8(); });
  }
  void TearDown() override {
    CommandLine::ResetHost();
    DbTest::TearDown();
  }

  static EditorRecorder& Rec() { return EditorRecorder::Instance(); }

  OdDbObjectId AddEntity(OdDbEntity* ent, const wchar_t* layer = nullptr) { return addEntity(ent, layer); }
  OdDbObjectId AddLine(double x1, double y1, double x2, double y2, const wchar_t* layer = nullptr) {
    return addLine(x1, y1, x2, y2, layer);
  }
  // Angles in degrees, counter-clockwise from start to end.
  OdDbObjectId AddArc(double cx, double cy, double r, double startDeg, double endDeg, const wchar_t* layer = nullptr) {
    // Degrees become radians: 90 gives π/2.
    return addEntity(new OdDbArc(OdGePoint3d(cx, cy, 0), r, startDeg * M_PI / 180, endDeg * M_PI / 180), layer);
  }
  OdDbObjectId AddLayer(const wchar_t* name, bool frozen = false, bool locked = false) {
    return addLayer(name, frozen, locked);
  }
  // The group is made selectable; for a non-selectable one, it is opened again for write after
  // creation to clear that.
  OdDbObjectId AddGroup(const wchar_t* name, std::vector<OdDbObjectId> members, bool selectable = true,
                        const wchar_t* description = L"") {
    OdDbObjectId id = addGroup(name, description, members);
    if (!selectable) {
      OdDbGroup* g = nullptr;
      EXPECT_EQ(oddbOpenObject(g, id, OdDb::kForWrite), eOk);
      g->setSelectable(false);
      g->close();
    }
    return id;
  }
  void RemoveGroupName(const wchar_t* name) {
    OdDbDictionary* dict = nullptr;
    // The ASSERT returns from this function on failure, so no dictionary is used.
    ASSERT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
    EXPECT_EQ(dict->remove(name), eOk);
    dict->close();
  }

  // Model-space entities that are not erased, in creation order.
  std::vector<OdDbObjectId> Live() {
    // Erased and invalid ids are skipped, so an entity erased by a command drops out of the
    // result.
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

  // On a failed open, the ASSERT returns and leaves s and e as they were, so Start and End then
  // return default-constructed points.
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
  // Returns false and leaves frozen and locked untouched when the layer cannot be opened.
  bool LayerFlags(const wchar_t* name, bool& frozen, bool& locked) {
    OdDbLayerTableRecord* rec = nullptr;
    if (oddbOpenObject(rec, db()->layerId(name), OdDb::kForRead) != eOk || !rec) return false;
    frozen = rec->isFrozen();
    locked = rec->isLocked();
    rec->close();
    return true;
  }
  // getAt's result is not checked, so a missing name returns a default-constructed id.
  OdDbObjectId GroupNamed(const wchar_t* name) {
    OdDbDictionary* dict = nullptr;
    EXPECT_EQ(db()->getGroupDictionary(dict, OdDb::kForRead), eOk);
    OdDbObjectId id;
    dict->getAt(name, id);
    dict->close();
    return id;
  }
  // Empty when the group cannot be opened, as well as when it has no members.
  std::vector<OdDbObjectId> Members(OdDbObjectId group) {
    std::vector<OdDbObjectId> ids;
    OdDbGroup* g = nullptr;
    if (oddbOpenObject(g, group, OdDb::kForRead) != eOk || !g) return ids;
    g->allEntityIds(ids);
    g->close();
    return ids;
  }
};

// Compares x and y only; z is ignored.
inline void ExpectNear(const OdGePoint3d& p, double x, double y, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
