/*
 * Gives the editor one place to read and change the working drawing. Each helper fetches the
 * working database, opens the object it needs by id, runs its work in a callback and closes the
 * object again. A drawing or object that cannot be opened turns into a plain answer: false, an
 * empty list, a null id or HUGE_VAL. Rotate and Move go through ChangeAllFinite, which keeps a
 * copy of each entity's state before changing it so a failed batch can be put back. The undo calls
 * pass straight through to the database journal.
 */
#include "EditorDrawing.h"

#include <cmath>
#include <memory>
#include <utility>

#include "DbGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "OdDbText.h"

namespace {

// Every function looks the database up again through this, so when there is no drawing each one
// gives its empty answer instead of failing.
OdDbDatabase* Db() { return oddbHostApplicationServices()->workingDatabase(); }

// Runs fn on the entity opened for reading; false when it cannot be opened.
template <class Fn>
bool WithEntity(OdDbObjectId id, OdDb::OpenMode mode, Fn fn) {
  OdDbEntity* e = nullptr;
  // fn runs only when the open succeeded, and the entity is closed as soon as fn returns, so fn
  // must not keep the pointer.
  if (id.isNull() || oddbOpenObject(e, id, mode) != eOk || !e) return false;
  fn(e);
  e->close();
  return true;
}

// One helper serves two flags: frozen picks isFrozen, otherwise isLocked; a layer that cannot be
// opened reads as neither frozen nor locked.
bool LayerFlag(OdDbObjectId layer, bool frozen) {
  OdDbLayerTableRecord* rec = nullptr;
  if (layer.isNull() || oddbOpenObject(rec, layer, OdDb::kForRead) != eOk || !rec) return false;
  bool v = frozen ? rec->isFrozen() : rec->isLocked();
  rec->close();
  return v;
}

bool EntityLayerFlag(OdDbObjectId id, bool frozen) {
  OdDbObjectId layer;
  // An entity that cannot be opened counts as being on neither a frozen nor a locked layer.
  if (!WithEntity(id, OdDb::kForRead, [&](OdDbEntity* e) { layer = e->layerId(); })) return false;
  return LayerFlag(layer, frozen);
}

// Applies change to each entity; when one refuses it (its result would not
// be finite) or the result is not finite, puts every entity changed so far
// back as it was and answers false. An entity kept but not modelled has
// nothing to change and is passed over.
template <class Fn>
bool ChangeAllFinite(const std::vector<OdDbObjectId>& ids, Fn change) {
  // One snapshot per entity that was actually opened, in ids order; an id that cannot be opened
  // gets no snapshot and does not stop the loop.
  std::vector<std::pair<OdDbObjectId, std::unique_ptr<OdDbObject>>> before;
  bool finite = true;
  for (const OdDbObjectId& id : ids) {
    WithEntity(id, OdDb::kForWrite, [&](OdDbEntity* e) {
      before.emplace_back(id, e->cloneState());
      const OdResult result = change(e);
      // eNotApplicable counts as success, but the entity must still pass dbIsFinite. Example: for
      // ids {a, b, c} where b comes out not finite, the loop stops at b, before holds a and b,
      // both are restored, and c is never touched.
      finite = (result == eOk || result == eNotApplicable) && e->dbIsFinite();
    });
    if (!finite) break;
  }
  if (finite) return true;
  // The entity that failed is restored too, because its snapshot was taken before change ran.
  for (auto& b : before) WithEntity(b.first, OdDb::kForWrite, [&](OdDbEntity* e) { e->restoreState(*b.second); });
  return false;
}

// Takes ownership of ent: it is deleted on every failure path, and on success it belongs to the
// database and is only closed.
bool AppendToModelSpace(OdDbEntity* ent) {
  OdDbDatabase* db = Db();
  OdDbBlockTable* table = nullptr;
  if (!db || db->getBlockTable(table, OdDb::kForRead) != eOk || !table) {
    delete ent;
    return false;
  }
  OdDbBlockTableRecord* ms = nullptr;
  // The block table is needed only for this lookup, so it is closed right away whatever getAt
  // answered.
  OdResult r = table->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite);
  table->close();
  if (r != eOk || !ms) {
    delete ent;
    return false;
  }
  // Defaults are taken from the drawing before the append, so the entity joins model space with
  // them already set.
  ent->setDatabaseDefaults(db);
  OdDbObjectId id;
  r = ms->appendOdDbEntity(id, ent);
  ms->close();
  if (r != eOk) {
    delete ent;
    return false;
  }
  ent->close();
  return true;
}

// Answers fn's own result, or false without calling fn when there is no database or the dictionary
// cannot be opened.
bool WithGroupDictionary(OdDb::OpenMode mode, const std::function<bool(OdDbDictionary*)>& fn) {
  OdDbDatabase* db = Db();
  OdDbDictionary* dict = nullptr;
  if (!db || db->getGroupDictionary(dict, mode) != eOk || !dict) return false;
  bool ok = fn(dict);
  dict->close();
  return ok;
}

// An unknown layer name answers false without calling fn.
bool WithLayer(const CString& name, OdDb::OpenMode mode, const std::function<bool(OdDbLayerTableRecord*)>& fn) {
  OdDbDatabase* db = Db();
  if (!db) return false;
  OdDbObjectId id = db->layerId(name);
  OdDbLayerTableRecord* rec = nullptr;
  if (id.isNull() || oddbOpenObject(rec, id, mode) != eOk || !rec) return false;
  bool ok = fn(rec);
  rec->close();
  return ok;
}

// Model space open for reading, or null when there is no drawing or it
// cannot be opened.
OdDbBlockTableRecord* OpenModelSpace(OdDbDatabase* db) {
  OdDbBlockTable* table = nullptr;
  if (!db || db->getBlockTable(table, OdDb::kForRead) != eOk || !table) return nullptr;
  OdDbBlockTableRecord* ms = nullptr;
  OdResult r = table->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForRead);
  table->close();
  // The caller must close the record it gets back.
  return r == eOk ? ms : nullptr;
}

}  // namespace

namespace EditorDrawing {

bool HasDatabase() { return Db() != nullptr; }

std::vector<OdDbObjectId> Entities() {
  std::vector<OdDbObjectId> out;
  OdDbBlockTableRecord* ms = OpenModelSpace(Db());
  if (!ms) return out;
  // Invalid and erased ids are dropped, and model space's own order is kept.
  for (const OdDbObjectId& id : ms->entityIds())
    if (id.isValid() && !id.isErased()) out.push_back(id);
  ms->close();
  return out;
}

std::vector<OdDbObjectId> EntitiesNear(const OdGePoint3d& lo, const OdGePoint3d& hi) {
  std::vector<OdDbObjectId> out;
  OdDbDatabase* db = Db();
  OdDbBlockTableRecord* ms = OpenModelSpace(db);
  if (!ms) return out;
  // Model space is opened only to make sure the drawing has one; the search itself runs on the
  // database's spatial index.
  ms->close();
  // The host's own search: the test hook that fails a block's walks is for
  // the plug-in's.
  db->dbSpatialIndex().search(*db, lo.x, lo.y, hi.x, hi.y, out);
  return out;
}

OdDbObjectId LastEntity() {
  OdDbDatabase* db = Db();
  // A null id when there is no drawing.
  return db ? db->lastEntity() : OdDbObjectId();
}

// An invalid id counts as erased.
bool IsErased(OdDbObjectId id) { return !id.isValid() || id.isErased(); }

bool OnFrozenLayer(OdDbObjectId id) { return EntityLayerFlag(id, true); }

bool OnLockedLayer(OdDbObjectId id) { return EntityLayerFlag(id, false); }

bool InsideWindow(OdDbObjectId id, const OdGePoint3d& lo, const OdGePoint3d& hi) {
  bool in = false;
  // Stays false when the entity cannot be opened.
  WithEntity(id, OdDb::kForRead, [&](OdDbEntity* e) { in = e->insideWindow(lo, hi); });
  return in;
}

bool CrossesWindow(OdDbObjectId id, const OdGePoint3d& lo, const OdGePoint3d& hi) {
  bool in = false;
  WithEntity(id, OdDb::kForRead, [&](OdDbEntity* e) { in = e->crossesWindow(lo, hi); });
  return in;
}

double DistanceTo(OdDbObjectId id, const OdGePoint3d& p) {
  // An entity that cannot be opened answers HUGE_VAL, so any entity that can be measured is
  // nearer.
  double d = HUGE_VAL;
  WithEntity(id, OdDb::kForRead, [&](OdDbEntity* e) { d = e->distanceTo(p); });
  return d;
}

bool FindGroup(const CString& name, OdDbObjectId& group) {
  return WithGroupDictionary(OdDb::kForRead, [&](OdDbDictionary* dict) {
    OdDbObjectId id;
    // A name whose entry is null or erased counts as missing, and group is left unchanged.
    if (dict->getAt(name, id) != eOk || id.isNull() || id.isErased()) return false;
    group = id;
    return true;
  });
}

std::vector<OdDbObjectId> GroupMembers(OdDbObjectId group) {
  std::vector<OdDbObjectId> ids;
  OdDbGroup* g = nullptr;
  // A group that cannot be opened gives an empty list.
  if (oddbOpenObject(g, group, OdDb::kForRead) != eOk || !g) return ids;
  g->allEntityIds(ids);
  g->close();
  return ids;
}

std::vector<OdDbObjectId> SelectableNamedGroupsOf(OdDbObjectId entity) {
  std::vector<OdDbObjectId> groups;
  std::vector<OdDbObjectId> reactors;
  // The reactor ids are copied while the entity is open; each group is opened on its own
  // afterwards.
  if (!WithEntity(entity, OdDb::kForRead, [&](OdDbEntity* e) { reactors = e->groupReactors(); })) return groups;
  for (const OdDbObjectId& gid : reactors) {
    OdDbGroup* g = nullptr;
    if (gid.isErased() || oddbOpenObject(g, gid, OdDb::kForRead) != eOk || !g) continue;
    // Unselectable groups and groups with an empty name are left out, just as erased or unopenable
    // ones are skipped above.
    if (g->isSelectable() && !g->name().IsEmpty()) groups.push_back(gid);
    g->close();
  }
  return groups;
}

bool Erase(OdDbObjectId id) {
  bool ok = false;
  WithEntity(id, OdDb::kForWrite, [&](OdDbEntity* e) { ok = e->erase() == eOk; });
  return ok;
}

bool Rotate(const std::vector<OdDbObjectId>& ids, const OdGePoint3d& base, double radians) {
  return ChangeAllFinite(ids, [&](OdDbEntity* e) { return e->rotateBy(base, radians); });
}

bool Move(const std::vector<OdDbObjectId>& ids, const OdGeVector3d& v) {
  return ChangeAllFinite(ids, [&](OdDbEntity* e) { return e->moveBy(v); });
}

bool CreateGroup(const CString& name, const CString& description, const std::vector<OdDbObjectId>& members) {
  return WithGroupDictionary(OdDb::kForWrite, [&](OdDbDictionary* dict) {
    // An existing name refuses the call and creates nothing.
    if (dict->has(name)) return false;
    OdDbGroup* g = new OdDbGroup(description, true);
    OdDbObjectId id;
    // When the dictionary does not take the new group, it is deleted here because nothing else
    // owns it.
    if (dict->setAt(name, g, id) != eOk) {
      delete g;
      return false;
    }
    // Members are appended with no duplicate check, unlike AppendToGroup.
    for (const OdDbObjectId& m : members) g->append(m);
    g->close();
    return true;
  });
}

bool AppendToGroup(OdDbObjectId group, const std::vector<OdDbObjectId>& members) {
  OdDbGroup* g = nullptr;
  if (oddbOpenObject(g, group, OdDb::kForWrite) != eOk || !g) return false;
  for (const OdDbObjectId& m : members)
    if (!g->has(m)) g->append(m);
  g->close();
  return true;
}

bool ExplodeGroup(OdDbObjectId group) {
  CString name;
  bool named =
      WithGroupDictionary(OdDb::kForRead, [&](OdDbDictionary* dict) { return dict->nameAt(group, name) == eOk; });
  if (!named) return false;
  if (!WithGroupDictionary(OdDb::kForWrite, [&](OdDbDictionary* dict) { return dict->remove(name) == eOk; }))
    return false;
  OdDbGroup* g = nullptr;
  if (oddbOpenObject(g, group, OdDb::kForWrite) != eOk || !g) return false;
  g->erase();
  g->close();
  return true;
}

bool AddText(const OdGePoint3d& position, double height, double radians, const CString& text) {
  // The numbers are checked before anything is allocated. Example: a NaN height answers false and
  // no text is created.
  if (!DbGeom::isFinite(position) || !std::isfinite(height) || !std::isfinite(radians)) return false;
  return AppendToModelSpace(new OdDbText(position, text, height, radians));
}

bool AddLine(const OdGePoint3d& start, const OdGePoint3d& end) {
  if (!DbGeom::isFinite(start) || !DbGeom::isFinite(end)) return false;
  return AppendToModelSpace(new OdDbLine(start, end));
}

bool LayerExists(const CString& name) {
  OdDbDatabase* db = Db();
  // A layer exists when the name resolves to a non-null id.
  return db && !db->layerId(name).isNull();
}

CString CurrentLayer() {
  OdDbDatabase* db = Db();
  // An empty name when there is no drawing or the current layer cannot be opened.
  if (!db) return CString();
  CString name;
  OdDbLayerTableRecord* rec = nullptr;
  if (oddbOpenObject(rec, db->clayer(), OdDb::kForRead) == eOk && rec) {
    name = rec->getName();
    rec->close();
  }
  return name;
}

bool SetCurrentLayer(const CString& name) {
  OdDbDatabase* db = Db();
  if (!db) return false;
  OdDbObjectId id = db->layerId(name);
  // An unknown name answers false and leaves the current layer as it was.
  return !id.isNull() && db->setClayer(id) == eOk;
}

bool IsLayerFrozen(const CString& name) {
  bool frozen = false;
  // Stays false for an unknown layer.
  WithLayer(name, OdDb::kForRead, [&](OdDbLayerTableRecord* rec) { return frozen = rec->isFrozen(); });
  return frozen;
}

bool SetLayerFrozen(const CString& name, bool frozen) {
  return WithLayer(name, OdDb::kForWrite, [&](OdDbLayerTableRecord* rec) { return rec->setIsFrozen(frozen) == eOk; });
}

bool SetLayerLocked(const CString& name, bool locked) {
  return WithLayer(name, OdDb::kForWrite, [&](OdDbLayerTableRecord* rec) { return rec->setIsLocked(locked) == eOk; });
}

// Each undo call below does nothing when there is no drawing.
void UndoMark() {
  if (OdDbDatabase* db = Db()) db->journal().mark();
}

void UndoBegin() {
  if (OdDbDatabase* db = Db()) db->journal().beginGroup();
}

void UndoEnd() {
  if (OdDbDatabase* db = Db()) db->journal().endGroup();
}

void UndoOne() {
  if (OdDbDatabase* db = Db()) db->journal().undo();
}

// BeginCommandUnit and EndCommandUnit are meant to be paired around one top-level command run.
void BeginCommandUnit() {
  if (OdDbDatabase* db = Db()) db->journal().beginCommand();
}

void EndCommandUnit() {
  if (OdDbDatabase* db = Db()) db->journal().endCommand();
}

}  // namespace EditorDrawing
