// Writes the drawing that the ezdxf audit checks: layers with their flags,
// every entity kind, groups (one whose name was removed), extended data and
// Japanese names and text. Usage: hostdb_write_sample OUT.dxf
#include <cstdio>

#include "DxfFile.h"
#include "dbhost.h"

// Opens the layer table for writing, adds a new record with the given flags, then closes the
// record before the table and returns the new record's id.
static OdDbObjectId layer(OdDbDatabase& db, const wchar_t* name, bool frozen, bool locked, bool off) {
  OdDbLayerTable* lt = nullptr;
  db.getLayerTable(lt, OdDb::kForWrite);
  OdDbLayerTableRecord* rec = new OdDbLayerTableRecord();
  rec->setName(name);
  rec->setIsFrozen(frozen);
  rec->setIsLocked(locked);
  rec->setIsOff(off);
  OdDbObjectId id;
  lt->add(id, rec);
  rec->close();
  lt->close();
  return id;
}

int main(int argc, char** argv) {
  // Exit code 2 for a wrong argument count; 1 below when writing fails.
  if (argc != 2) return 2;
  OdDbDatabase db;
  oddbHostApplicationServices()->setWorkingDatabase(&db);
  layer(db, L"壁", false, false, false);
  layer(db, L"FROZEN", true, false, false);
  layer(db, L"LOCKED", false, false, false);
  layer(db, L"OFF", false, false, true);
  // Both application names are registered before the extended data lists below name them.
  gcdbRegApp(L"KELVRA");
  gcdbRegApp(L"1F");

  OdDbBlockTable* bt = nullptr;
  db.getBlockTable(bt, OdDb::kForRead);
  OdDbBlockTableRecord* ms = nullptr;
  // The block table is closed as soon as model space is open for writing.
  bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite);
  bt->close();
  auto* pl = new OdDbPolyline();
  pl->addVertexAt(0, 0, 0, 0.4);
  pl->addVertexAt(1, 50, 0);
  pl->addVertexAt(2, 50, 30);
  auto* ml = new OdDbMline();
  ml->appendSeg(OdGePoint3d(0, 40, 0));
  ml->appendSeg(OdGePoint3d(60, 40, 0));
  OdDbEntity* ents[] = {new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(100, 0, 0)),
                        new OdDbLine(OdGePoint3d(0, 10, 0), OdGePoint3d(100, 10, 0)),
                        new OdDbArc(OdGePoint3d(50, 50, 0), 10, 0.0, 1.5),
                        new OdDbCircle(OdGePoint3d(20, 20, 0), 5),
                        new OdDbText(OdGePoint3d(0, -10, 0), L"詳細建具 A11", 2.5, 0.0),
                        pl,
                        ml};
  // Taken index by index with ents: the first line on 壁, the second on LOCKED, the arc on FROZEN,
  // the circle on "0", the text on OFF, the polyline and the multiline on "0".
  const wchar_t* layers[] = {L"壁", L"LOCKED", L"FROZEN", L"0", L"OFF", L"0", L"0"};
  OdDbObjectId ids[7];
  for (int i = 0; i < 7; ++i) {
    ents[i]->setLayer(layers[i]);
    ms->appendOdDbEntity(ids[i], ents[i]);
  }
  // Set after appending, while the entity is still open for writing.
  ents[1]->setLinetype(L"HIDDEN");
  // Group codes: 1001 starts an application's data, 1000 holds a string, 1070 a short, 1040 a
  // real, 1010 a point.
  resbuf* x = DbNewStringRb(1001, L"KELVRA");
  x->rbnext = DbNewStringRb(1000, L"TORVASK");
  ents[0]->setXData(x);
  odutRelRb(x);
  x = DbNewStringRb(1001, L"1F");
  resbuf* t = x;
  // t always points to the last node, so each string is appended at the end in order, and the
  // short, real and point follow them.
  for (const wchar_t* s : {L"DIALOGTYPE=A11", L"FITTING=建具", L"LIST_DST=壁,W2"}) {
    t->rbnext = DbNewStringRb(1000, s);
    t = t->rbnext;
  }
  t->rbnext = DbNewShortRb(1070, 287);
  t->rbnext->rbnext = DbNewRealRb(1040, 12.5);
  t->rbnext->rbnext->rbnext = DbNewPointRb(1010, 1, 2, 0);
  // The first line gets a second list, this one under "1F", after the one under "KELVRA".
  ents[0]->setXData(x);
  odutRelRb(x);
  // Each entity is closed once, after all of its properties and data are set.
  for (OdDbEntity* e : ents) e->close();
  ms->close();

  OdDbDictionary* dict = nullptr;
  db.getGroupDictionary(dict, OdDb::kForWrite);
  OdDbObjectId g1, g2, g3;
  auto* frame = new OdDbGroup(L"Kelvra-VEX5", true);
  // The dictionary key and the name passed to the group differ: key "1F" holds the 建具 group, while
  // the group constructed with "1F" sits under key KEL_FIT. The first line ends up in two groups.
  dict->setAt(L"KEL_FRAME", frame, g1);
  frame->append(ids[0]);
  frame->append(ids[1]);
  frame->close();
  auto* detail = new OdDbGroup(L"建具グループ", true);
  dict->setAt(L"1F", detail, g2);
  detail->append(ids[2]);
  detail->append(ids[0]);
  detail->close();
  auto* fit = new OdDbGroup(L"1F", true);
  dict->setAt(L"KEL_FIT", fit, g3);
  fit->append(ids[3]);
  fit->close();
  // Removes the KEL_FIT entry after its group was filled and closed.
  dict->remove(L"KEL_FIT");
  dict->close();

  // Locked after drawing, as the drawers leave it.
  OdDbLayerTable* lt = nullptr;
  db.getLayerTable(lt, OdDb::kForRead);
  OdDbLayerTableRecord* rec = nullptr;
  lt->getAt(L"LOCKED", rec, OdDb::kForWrite);
  rec->setIsLocked(true);
  rec->close();
  lt->close();

  CString err;
  // The path argument is converted from UTF-8 to wide characters; on failure the error text is
  // printed to stderr as UTF-8.
  if (DxfWriteFile(db, KelUtf8ToWide(argv[1]).c_str(), err) != eOk) {
    std::fprintf(stderr, "%s\n", err.ToUtf8().c_str());
    return 1;
  }
  return 0;
}
