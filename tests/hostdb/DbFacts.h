// Every fact of a drawing as text, independent of the file writer: layers
// and their flags, linetypes, applications, entities with their geometry,
// properties, extended data and group links, groups, dictionary entries,
// current layer and UCS. Two drawings with equal facts are the same drawing.
#pragma once

#include <cstdio>
#include <string>

#include "dbhost.h"

// Builds the text in a fixed order: layers, linetypes, applications, current layer, UCS,
// model-space entities, then groups, dictionaries and raw objects. Records and entities that are
// invalid or erased are skipped. Every object is named by its upper-hex handle.
inline std::string FactsOf(OdDbDatabase& db) {
  std::string s;
  char buf[256];
  auto num = [&](double v) {
    // Twelve significant digits hide floating-point noise. For example, 0.1+0.2 prints as 0.3
    // rather than 0.30000000000000004.
    std::snprintf(buf, sizeof buf, "%.12g", v);
    return std::string(buf);
  };
  auto pt = [&](const OdGePoint3d& p) { return "(" + num(p.x) + "," + num(p.y) + "," + num(p.z) + ")"; };
  auto u8 = [](const CString& c) { return c.ToUtf8(); };
  auto w8 = [](const std::wstring& w) { return KelWideToUtf8(w); };
  auto h = [](OdDbObjectId id) { return KelWideToUtf8(id.handle().ascii().str()); };
  auto tableNames = [&](const char* what, OdDbObjectId tableId) {
    // The table and its records are read straight from their stubs rather than opened.
    OdDbSymbolTable* t = OdDbSymbolTable::cast(tableId.stub()->m_object);
    for (OdDbObjectId id : t->recordIds()) {
      // Erased records are left out, so an erased layer is not a fact.
      if (!id.isValid() || id.isErased()) continue;
      OdDbSymbolTableRecord* r = OdDbSymbolTableRecord::cast(id.stub()->m_object);
      s += std::string(what) + " " + h(id) + " " + w8(r->name());
      // Only layer records add their flags and colour. Linetype and application records give a
      // handle and a name.
      if (OdDbLayerTableRecord* l = OdDbLayerTableRecord::cast(r))
        s += " frozen=" + std::to_string(l->isFrozen()) + " locked=" + std::to_string(l->isLocked()) +
             " off=" + std::to_string(l->isOff()) + " color=" + std::to_string(l->colorIndex());
      s += "\n";
    }
  };
  auto xdata = [&](const OdDbObject* o) {
    for (const DbXApp& a : o->xDataApps()) {
      s += "  xdata " + w8(a.app) + ":";
      for (const DbXItem& it : a.items) {
        s += " " + std::to_string(it.code) + "=";
        // The group code's kind picks the format. Any code that is not a string, point or real
        // prints its integer.
        switch (DbKindOfCode(it.code)) {
          case DbValueKind::kString:
            s += w8(it.str);
            break;
          case DbValueKind::kPoint:
            s += pt(OdGePoint3d(it.v[0], it.v[1], it.v[2]));
            break;
          case DbValueKind::kReal:
            s += num(it.v[0]);
            break;
          default:
            s += std::to_string(it.i);
            break;
        }
      }
      s += "\n";
    }
  };
  tableNames("layer", db.layerTableId());
  tableNames("linetype", db.linetypeTableId());
  tableNames("app", db.regAppTableId());
  s += "clayer " + h(db.clayer()) + "\n";
  const DbUcs& u = db.ucs();
  // The origin is printed first, then the X and Y axes, each written as a point.
  s += "ucs " + pt(u.origin) + pt(OdGePoint3d(u.xAxis.x, u.xAxis.y, u.xAxis.z)) +
       pt(OdGePoint3d(u.yAxis.x, u.yAxis.y, u.yAxis.z)) + "\n";
  OdDbBlockTableRecord* ms = OdDbBlockTableRecord::cast(db.modelSpaceId().stub()->m_object);
  // Entities follow model-space order, so two drawings with the same entities in another order
  // give different text.
  for (OdDbObjectId id : ms->entityIds()) {
    if (!id.isValid() || id.isErased()) continue;
    OdDbEntity* e = OdDbEntity::cast(id.stub()->m_object);
    s += "entity " + h(id) + " " + w8(e->isA()->name()) + " layer=" + u8(e->layer()) + " lt=" + u8(e->linetype()) +
         " color=" + std::to_string(e->colorIndex()) + " lw=" + std::to_string(e->lineWeight()) +
         " lts=" + num(e->linetypeScale()) + " vis=" + std::to_string(e->visibility());
    if (OdDbLine* l = OdDbLine::cast(e)) s += " " + pt(l->startPoint()) + pt(l->endPoint());
    if (OdDbArc* a = OdDbArc::cast(e))
      s += " " + pt(a->center()) + " r=" + num(a->radius()) + " a=" + num(a->startAngle()) + ".." + num(a->endAngle());
    if (OdDbCircle* c = OdDbCircle::cast(e)) s += " " + pt(c->center()) + " r=" + num(c->radius());
    if (OdDbText* t = OdDbText::cast(e))
      s += " " + pt(t->position()) + " h=" + num(t->height()) + " rot=" + num(t->rotation()) + " \"" +
           u8(t->textString()) + "\"";
    if (OdDbPolyline* p = OdDbPolyline::cast(e)) {
      s += " closed=" + std::to_string(p->isClosed());
      for (const DbPolyVertex& v : p->vertices()) s += " " + num(v.x) + "," + num(v.y) + "/" + num(v.bulge);
    }
    if (OdDbMline* m = OdDbMline::cast(e))
      for (const OdGePoint3d& v : m->vertices()) s += " " + pt(v);
    if (DbRawEntity* r = DbRawEntity::cast(e))
      s += " raw " + r->dxfType() + " items=" + std::to_string(r->items().size());
    s += "\n";
    // Each group link is listed under its entity, in reactor order.
    for (OdDbObjectId g : e->groupReactors()) s += "  group " + h(g) + "\n";
    xdata(e);
  }
  // Groups, dictionaries and raw objects are found by walking every stub, in stub order. Stubs
  // without an object, and erased objects, are skipped.
  for (const DbStub& st : db.dbStubs()) {
    OdDbObject* o = st.m_object;
    if (!o || o->isErased()) continue;
    if (OdDbGroup* g = OdDbGroup::cast(o)) {
      s += "GROUP " + h(o->objectId()) + " name=" + u8(g->name()) + " desc=" + u8(g->description()) +
           " sel=" + std::to_string(g->isSelectable()) + " members=";
      std::vector<OdDbObjectId> ids;
      g->allEntityIds(ids);
      for (OdDbObjectId m : ids) s += h(m) + ",";
      s += "\n";
      xdata(o);
    } else if (OdDbDictionary* d = OdDbDictionary::cast(o)) {
      // The multiline style a written file adds for program-made multilines is not a fact of the drawing.
      if (d->entries().size() == 1 && d->entries()[0].first == L"Standard") continue;
      s += "DICTIONARY " + h(o->objectId()) + ":";
      for (const auto& e : d->entries())
        if (e.first != L"ACAD_MLINESTYLE") s += " " + w8(e.first) + "=" + h(e.second);
      s += "\n";
    } else if (DbRawObject* r = DbRawObject::cast(o); r && r->dxfType() != "MLINESTYLE") {
      s += "OBJECT " + h(o->objectId()) + " " + r->dxfType() + " items=" + std::to_string(r->items().size()) + "\n";
    }
  }
  return s;
}
