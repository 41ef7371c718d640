/*
 * Builds the resbuf data lists that host programs read for database objects, and resolves entity
 * names, handles and dictionary entries to object ids. ListBuilder appends resbufs to a chain and
 * frees the chain unless release() hands it over, so an early return leaves no chain behind.
 * entGet writes the common head (name, type, handle, group links, owner) and then the per-class
 * fields, with entityData covering the entity kinds. gcdbEntGetX appends extended data after a -3
 * marker, and the name-returning functions fill a gds_name and answer RTNORM or RTERROR.
 */
#include "gcdb.h"
#include "DbTestHooks.h"

#include "DbRawObject.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "OdDbMline.h"
#include "OdDbPolyline.h"
#include "OdDbText.h"

namespace {

class ListBuilder {
 public:
  // Frees the chain unless release() has already taken it and nulled the head.
  ~ListBuilder() { odutRelRb(m_head); }
  resbuf* release() {
    resbuf* h = m_head;
    m_head = nullptr;
    return h;
  }
  // m_tail points at the last rbnext, or at m_head while the chain is empty, so appending takes
  // constant time. rb must not be null, since its rbnext is taken.
  void add(resbuf* rb) {
    *m_tail = rb;
    m_tail = &rb->rbnext;
  }
  void str(int code, const wchar_t* s) { add(DbNewStringRb(code, s)); }
  void str(int code, const CString& s) { add(DbNewStringRb(code, s.GetString())); }
  void real(int code, double v) { add(DbNewRealRb(code, v)); }
  // The value is narrowed to short.
  void shrt(int code, int v) { add(DbNewShortRb(code, static_cast<short>(v))); }
  void lng(int code, int32_t v) { add(DbNewLongRb(code, v)); }
  void pt(int code, const OdGePoint3d& p) { add(DbNewPointRb(code, p.x, p.y, p.z)); }
  void name(int code, OdDbObjectId id) {
    gds_name n;
    oddbGetAdsName(n, id);
    add(DbNewNameRb(code, n));
  }

 private:
  resbuf* m_head = nullptr;
  resbuf** m_tail = &m_head;
};

// A null name and a failed lookup both give the null id, which entGet then turns into a null list.
OdDbObjectId idOfName(const gds_name ent) {
  HostCallScope inHost;
  OdDbObjectId id;
  if (!ent || oddbGetObjectId(id, ent) != eOk) return OdDbObjectId();
  return id;
}

// Raw entities and objects report their stored type, converted from UTF-8 into buf, so the
// returned pointer lives only as long as buf. Every other object uses its class's DXF name.
const wchar_t* typeName(const OdDbObject* obj, std::wstring& buf) {
  if (const DbRawEntity* r = DbRawEntity::cast(const_cast<OdDbObject*>(obj))) {
    buf = KelUtf8ToWide(r->dxfType());
    return buf.c_str();
  }
  if (const DbRawObject* r = DbRawObject::cast(const_cast<OdDbObject*>(obj))) {
    buf = KelUtf8ToWide(r->dxfType());
    return buf.c_str();
  }
  return obj->isA()->dxfName();
}

void entityData(ListBuilder& b, const OdDbEntity* ent) {
  // The layer is always written; the linetype only when its id is set; color 62 only when it is
  // not 256.
  b.str(8, ent->layer());
  if (!ent->linetypeId().isNull()) b.str(6, ent->linetype());
  if (ent->colorIndex() != 256) b.shrt(62, ent->colorIndex());
  // The casts are tried in order and only the first matching class adds its fields.
  if (const OdDbLine* l = OdDbLine::cast(const_cast<OdDbEntity*>(ent))) {
    b.pt(10, l->startPoint());
    b.pt(11, l->endPoint());
  } else if (const OdDbArc* a = OdDbArc::cast(const_cast<OdDbEntity*>(ent))) {
    b.pt(10, a->center());
    b.real(40, a->radius());
    b.real(50, a->startAngle());
    b.real(51, a->endAngle());
  } else if (const OdDbCircle* c = OdDbCircle::cast(const_cast<OdDbEntity*>(ent))) {
    b.pt(10, c->center());
    b.real(40, c->radius());
  } else if (const OdDbText* t = OdDbText::cast(const_cast<OdDbEntity*>(ent))) {
    b.pt(10, t->position());
    b.real(40, t->height());
    b.str(1, t->textString());
    b.real(50, t->rotation());
    b.str(7, t->textStyleName());
    b.shrt(72, t->horizontalMode());
    b.pt(11, t->alignmentPoint());
    b.shrt(73, t->verticalMode());
  } else if (const OdDbPolyline* p = OdDbPolyline::cast(const_cast<OdDbEntity*>(ent))) {
    // The vertex count comes first, then for each vertex its 2D point at z 0 with its two widths
    // and bulge. The elevation is sent once, as 38.
    b.lng(90, static_cast<int32_t>(p->numVerts()));
    b.shrt(70, p->flags());
    b.real(43, p->constantWidth());
    b.real(38, p->elevation());
    for (const DbPolyVertex& v : p->vertices()) {
      b.pt(10, OdGePoint3d(v.x, v.y, 0.0));
      b.real(40, v.startWidth);
      b.real(41, v.endWidth);
      b.real(42, v.bulge);
    }
  } else if (const OdDbMline* m = OdDbMline::cast(const_cast<OdDbEntity*>(ent))) {
    // The first vertex is written as 10, then every vertex, including the first again, as 11.
    if (m->numVertices() > 0) b.pt(10, m->vertexAt(0));
    for (const OdGePoint3d& v : m->vertices()) b.pt(11, v);
  }
}

resbuf* entGet(OdDbObjectId id) {
  // Erased objects give no list, just like unknown ones.
  if (!id.isValid() || id.isErased()) return nullptr;
  const OdDbObject* obj = id.stub()->m_object;
  ListBuilder b;
  std::wstring buf;
  // The head order is fixed: -1 name, 0 type, 5 handle.
  b.name(-1, id);
  b.str(0, typeName(obj, buf));
  b.str(5, id.handle().ascii());
  // Group links first, in joining order, then the owner.
  for (const OdDbObjectId& g : obj->groupReactors())
    if (g.isValid() && !g.isErased()) b.name(330, g);
  // When the object has an owner, the owner's 330 comes after all group 330 entries.
  if (!obj->ownerId().isNull()) b.name(330, obj->ownerId());
  if (const OdDbEntity* ent = OdDbEntity::cast(const_cast<OdDbObject*>(obj))) {
    entityData(b, ent);
  } else if (const OdDbGroup* g = OdDbGroup::cast(const_cast<OdDbObject*>(obj))) {
    b.str(300, g->description());
    // Both flags become shorts of 0 or 1.
    b.shrt(70, g->isAnonymous() ? 1 : 0);
    b.shrt(71, g->isSelectable() ? 1 : 0);
    // Members that are invalid or erased are left out of the 340 entries.
    for (const OdDbObjectId& m : g->dbMembers())
      if (m.isValid() && !m.isErased()) b.name(340, m);
  } else if (const OdDbDictionary* d = OdDbDictionary::cast(const_cast<OdDbObject*>(obj))) {
    b.shrt(281, d->mergeStyle());
    for (const auto& e : d->entries()) {
      b.str(3, e.first.c_str());
      b.name(350, e.second);
    }
  } else if (const OdDbLayerTableRecord* l = OdDbLayerTableRecord::cast(const_cast<OdDbObject*>(obj))) {
    b.str(2, l->getName());
    // Frozen adds 1 and locked adds 4, so both give 5. An off layer reports its color negated; for
    // example, 7 becomes -7.
    b.shrt(70, (l->isFrozen() ? 1 : 0) | (l->isLocked() ? 4 : 0));
    b.shrt(62, l->isOff() ? -l->colorIndex() : l->colorIndex());
  } else if (const OdDbSymbolTableRecord* r = OdDbSymbolTableRecord::cast(const_cast<OdDbObject*>(obj))) {
    b.str(2, r->getName());
  }
  return b.release();
}

}  // namespace

resbuf* gcdbEntGet(const gds_name ent) { return entGet(idOfName(ent)); }

// Walks to the last entry of the base list, then collects extended data for each application
// string in apps order. Non-strings and null strings are skipped, and "*" asks xData for
// everything with a null name and stops the loop.
resbuf* gcdbEntGetX(const gds_name ent, const resbuf* apps) {
  OdDbObjectId id = idOfName(ent);
  resbuf* list = entGet(id);
  if (!list) return nullptr;
  resbuf* tail = list;
  while (tail->rbnext) tail = tail->rbnext;
  const OdDbObject* obj = id.stub()->m_object;
  resbuf* xd = nullptr;
  resbuf** xtail = &xd;
  for (const resbuf* a = apps; a; a = a->rbnext) {
    if (a->restype != RTSTR || !a->resval.rstring) continue;
    const bool all = std::wstring(a->resval.rstring) == L"*";
    // Each part may be null or a whole chain; xtail then moves to the end of whatever came back.
    resbuf* part = obj->xData(all ? nullptr : a->resval.rstring);
    *xtail = part;
    while (*xtail) xtail = &(*xtail)->rbnext;
    if (all) break;
  }
  // Without any extended data the list gets no -3 entry.
  if (xd) {
    tail->rbnext = odutNewRb(-3);
    tail->rbnext->rbnext = xd;
  }
  return list;
}

int gcdbEntLast(gds_name result) {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db || !result) return RTERROR;
  OdDbObjectId id = db->lastEntity();
  // With no entity the call gives RTERROR and leaves result untouched.
  if (id.isNull()) return RTERROR;
  oddbGetAdsName(result, id);
  return RTNORM;
}

int gcdbNamedObjDict(gds_name result) {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db || !result) return RTERROR;
  oddbGetAdsName(result, db->namedObjectsDictionaryId());
  return RTNORM;
}

// The third parameter is ignored. A single key lookup gives the entry's data list, or null for an
// invalid or erased name, a non-dictionary object, a null key or a missing key.
resbuf* gcdbDictSearch(const gds_name dict, const wchar_t* sym, int) {
  OdDbObjectId id = idOfName(dict);
  if (!id.isValid() || id.isErased() || !sym) return nullptr;
  const OdDbDictionary* d = OdDbDictionary::cast(id.stub()->m_object);
  if (!d) return nullptr;
  OdDbObjectId entry;
  if (d->getAt(sym, entry) != eOk) return nullptr;
  return entGet(entry);
}

int gcdbRegApp(const wchar_t* appname) {
  // The test fault hook is checked before anything else, even before the arguments.
  if (HostCallFaults::Instance().Fails(HostCall::kRegApp)) return RTERROR;
  HostCallScope inHost;
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db || !appname || !*appname) return RTERROR;
  return db->registerApp(appname) == eOk ? RTNORM : RTERROR;
}

int gcdbHandEnt(const wchar_t* handle, gds_name result) {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db || !handle || !result) return RTERROR;
  // Text that is not hexadecimal parses to the null handle and fails here.
  OdDbHandle h(handle);
  if (h.isNull()) return RTERROR;
  OdDbObjectId id = db->getOdDbObjectId(h);
  if (!id.isValid() || id.isErased()) return RTERROR;
  oddbGetAdsName(result, id);
  return RTNORM;
}
