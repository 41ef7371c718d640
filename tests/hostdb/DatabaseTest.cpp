// The database as its callers use it: ids, handles, open and close, tables,
// groups, entity data lists and extended data.
#include <cwchar>

#include "DbFixture.h"

namespace {

// The shared database fixture is reused under its own test-suite name.
class DatabaseTest : public DbTest {};

TEST_F(DatabaseTest, HandlesAreUpperHexWithoutLeadingZerosAndNeverReused) {
  wchar_t buf[32];
  // A zero handle prints as "0", not as an empty string.
  OdDbHandle(0).getIntoAsciiBuffer(buf, 32);
  EXPECT_STREQ(buf, L"0");
  OdDbHandle(0xA0F).getIntoAsciiBuffer(buf, 32);
  EXPECT_STREQ(buf, L"A0F");
  // Parsing accepts lower-case hex: "a0f" gives 0xA0F, which is 2575.
  EXPECT_EQ(OdDbHandle(L"a0f").value(), 0xA0Fu);
  // Text that is not hex yields a null handle rather than a partial value.
  EXPECT_TRUE(OdDbHandle(L"xyz").isNull());

  OdDbObjectId a = addLine(0, 0, 1, 0);
  // Undoing the creation invalidates the id. The next line's handle must still be greater, so the
  // handle is not reused.
  db()->journal().undo();  // the creation is taken back
  EXPECT_FALSE(a.isValid());
  OdDbObjectId b = addLine(0, 0, 1, 0);
  EXPECT_GT(b.handle().value(), a.handle().value());
  // A first character other than '0' confirms that handles carry no leading zeros.
  EXPECT_NE(b.handle().ascii().GetAt(0), L'0');
}

TEST_F(DatabaseTest, OpenRulesAndLockedLayers) {
  addLayer(L"Locked", false, true);
  // Appending onto a locked layer is allowed. Only a later open for write is refused.
  OdDbObjectId id = addLine(0, 0, 10, 0, L"Locked");  // appending on a locked layer works
  OdDbLine* line = nullptr;
  EXPECT_EQ(oddbOpenObject(line, id, OdDb::kForWrite), eOnLockedLayer);
  ASSERT_EQ(oddbOpenObject(line, id, OdDb::kForRead), eOk);
  // An object opened for read refuses setters, and its end point stays at (10,0,0), as checked
  // below.
  EXPECT_EQ(line->setEndPoint(OdGePoint3d(5, 0, 0)), eNotOpenForWrite);
  // With one reader, the upgrade is refused for the lock. With a second reader open, the same call
  // reports eWasOpenedForRead instead.
  EXPECT_EQ(line->upgradeOpen(), eOnLockedLayer);
  OdDbLine* again = nullptr;
  EXPECT_EQ(oddbOpenObject(again, id, OdDb::kForRead), eOk);  // two readers
  EXPECT_EQ(line->upgradeOpen(), eWasOpenedForRead);
  again->close();
  line->close();
  line = openRead<OdDbLine>(id);
  EXPECT_TRUE(line->endPoint().isEqualTo(OdGePoint3d(10, 0, 0)));
  line->close();
  // A new entity is not closed but deleted by its owner.
  OdDbLine loose;
  // A stack entity that was never appended cannot be closed.
  EXPECT_EQ(loose.close(), eNotInDatabase);
}

TEST_F(DatabaseTest, LayerTableMatchesCaseInsensitively) {
  addLayer(L"Wall");
  OdDbLayerTable* lt = nullptr;
  ASSERT_EQ(db()->getLayerTable(lt, OdDb::kForWrite), eOk);
  EXPECT_TRUE(lt->has(L"WALL"));
  // The duplicate record is refused by add, so it stays owned by the test and is deleted here.
  OdDbLayerTableRecord* dup = new OdDbLayerTableRecord();
  dup->setName(L"wall");
  EXPECT_EQ(lt->add(dup), eDuplicateKey);
  delete dup;
  std::vector<CString> names;
  OdDbLayerTableIterator* it = nullptr;
  lt->newIterator(it);
  for (; !it->done(); it->step()) {
    OdDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(it->getRecord(rec), eOk);
    wchar_t* n = nullptr;
    // getName allocates the returned string, and odutDelString must free it.
    rec->getName(n);
    names.push_back(CString(n));
    odutDelString(n);
    rec->close();
  }
  delete it;
  lt->close();
  ASSERT_EQ(names.size(), 2u);
  // Iteration follows table order. The fixture database already holds layer "0", so "Wall" comes
  // second, in the spelling it was added with.
  EXPECT_EQ(names[0], CString(L"0"));
  EXPECT_EQ(names[1], CString(L"Wall"));

  OdDbLine line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0));
  EXPECT_EQ(line.setLayer(L"missing"), eKeyNotFound);
  EXPECT_EQ(line.setLayer(L"wALL"), eOk);
  // setLayer matches case-insensitively but stores the table's spelling, "Wall".
  EXPECT_EQ(line.layer(), CString(L"Wall"));
}

TEST_F(DatabaseTest, EntityListPutsGroupLinksBeforeOwner) {
  addLayer(L"W");
  OdDbObjectId line = addLine(1, 2, 3, 4, L"W");
  OdDbObjectId g1 = addGroup(L"KEL_FIT", L"Kelvra-VEX5", {line});
  OdDbObjectId g2 = addGroup(L"DETAIL", L"A1", {line});
  gds_name n;
  oddbGetAdsName(n, line);
  resbuf* list = gcdbEntGet(n);
  ASSERT_NE(list, nullptr);
  // The three 330 links list the two groups in the order they were made, and then the owning model
  // space. Layer (8) and the points (10, 11) follow.
  EXPECT_EQ(Codes(list), (std::vector<int>{-1, 0, 5, 330, 330, 330, 8, 10, 11}));
  const resbuf* rb = list->rbnext;
  EXPECT_STREQ(rb->resval.rstring, L"LINE");
  // This step skips the handle (5) and lands on the first group link.
  rb = rb->rbnext->rbnext;
  EXPECT_EQ(rb->resval.rlname[0], static_cast<int64_t>(g1.handle().value()));
  EXPECT_EQ(rb->rbnext->resval.rlname[0], static_cast<int64_t>(g2.handle().value()));
  EXPECT_EQ(rb->rbnext->rbnext->resval.rlname[0], static_cast<int64_t>(db()->modelSpaceId().handle().value()));
  odutRelRb(list);

  // The owner's list has no description and no members.
  gds_name ms;
  oddbGetAdsName(ms, db()->modelSpaceId());
  list = gcdbEntGet(ms);
  // Codes 300 and 340 belong to groups, so the owner's list must carry neither.
  for (int c : Codes(list)) EXPECT_TRUE(c != 300 && c != 340);
  odutRelRb(list);

  // A removed name leaves the group and its links.
  OdDbDictionary* dict = nullptr;
  ASSERT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
  // The name was added as "KEL_FIT", so removing "kel_fit" shows that dictionary names match
  // case-insensitively.
  EXPECT_EQ(dict->remove(L"kel_fit"), eOk);
  dict->close();
  gds_name gn;
  oddbGetAdsName(gn, g1);
  list = gcdbEntGet(gn);
  EXPECT_EQ(Codes(list), (std::vector<int>{-1, 0, 5, 330, 300, 70, 71, 340}));
  odutRelRb(list);

  // The dictionary list pairs names with groups.
  gds_name nod;
  ASSERT_EQ(gcdbNamedObjDict(nod), RTNORM);
  list = gcdbDictSearch(nod, L"ACAD_GROUP");
  ASSERT_NE(list, nullptr);
  std::vector<std::wstring> names;
  for (const resbuf* r = list; r; r = r->rbnext)
    if (r->restype == 3) names.push_back(r->resval.rstring);
  EXPECT_EQ(names, std::vector<std::wstring>{L"DETAIL"});
  odutRelRb(list);
  // Every list handed out above was released through odutRelRb, so none may still be live.
  EXPECT_EQ(DbLiveRbCount(), 0);
}

TEST_F(DatabaseTest, ExtendedDataRules) {
  OdDbObjectId id = addLine(0, 0, 1, 0);
  // Unregistered application: refused, nothing stored.
  setXData(id, StrList({{1001, L"KELVRAVEX5"}, {1000, L"DSTYLE"}}), eRegappIdNotFound);
  ASSERT_EQ(gcdbRegApp(L"KELVRA"), RTNORM);
  // Registering the same name twice still answers RTNORM.
  ASSERT_EQ(gcdbRegApp(L"KELVRA"), RTNORM);
  ASSERT_EQ(gcdbRegApp(L"A1"), RTNORM);
  setXData(id, StrList({{1001, L"KELVRA"}, {1000, L"TORVASK"}}));
  setXData(id, StrList({{1001, L"A1"}, {1000, L"DIALOGTYPE=A11"}, {1000, L"寸法=1"}}));
  setXData(id, StrList({{1001, L"A1"}, {1000, L"DIALOGTYPE=C2"}}));  // replaces A1's data as a whole

  OdDbLine* line = openRead<OdDbLine>(id);
  // An empty application name matches nothing.
  EXPECT_EQ(line->xData(L""), nullptr);
  resbuf* a1 = line->xData(L"A1");
  EXPECT_EQ(Codes(a1), (std::vector<int>{1001, 1000}));
  EXPECT_STREQ(a1->rbnext->resval.rstring, L"DIALOGTYPE=C2");
  odutRelRb(a1);
  // The lookup by application name ignores case: "kelvra" finds KELVRA.
  resbuf* kel = line->xData(L"kelvra");
  EXPECT_STREQ(kel->rbnext->resval.rstring, L"TORVASK");
  odutRelRb(kel);
  resbuf* all = line->xData();
  // Without a name, the data of both registered applications comes back, one item each.
  EXPECT_EQ(Codes(all), (std::vector<int>{1001, 1000, 1001, 1000}));
  odutRelRb(all);
  line->close();
}

TEST_F(DatabaseTest, GroupMembersInOrderAndErasedOnesLeftOut) {
  OdDbObjectId a = addLine(0, 0, 1, 0), b = addLine(0, 1, 1, 1), c = addLine(0, 2, 1, 2);
  OdDbObjectId g = addGroup(L"G", L"d", {b, a, c});
  OdDbEntity* eb = nullptr;
  ASSERT_EQ(oddbOpenObject(eb, b, OdDb::kForWrite), eOk);
  eb->erase();
  eb->close();
  OdDbGroup* grp = openRead<OdDbGroup>(g);
  std::vector<OdDbObjectId> ids;
  // The erased member b is left out, and the others keep the order in which they were given: a,
  // then c.
  EXPECT_EQ(grp->allEntityIds(ids), 2u);
  EXPECT_EQ(ids, (std::vector<OdDbObjectId>{a, c}));
  EXPECT_EQ(grp->name(), CString(L"G"));
  grp->close();
  gds_name n;
  oddbGetAdsName(n, b);
  // The list of an erased entity is null.
  EXPECT_EQ(gcdbEntGet(n), nullptr);
  gds_name last;
  ASSERT_EQ(gcdbEntLast(last), RTNORM);
  EXPECT_EQ(last[0], static_cast<int64_t>(c.handle().value()));
  gds_name byHandle;
  EXPECT_EQ(gcdbHandEnt(a.handle().ascii(), byHandle), RTNORM);
  EXPECT_EQ(byHandle[0], static_cast<int64_t>(a.handle().value()));
  // A handle that was never issued answers RTERROR.
  EXPECT_EQ(gcdbHandEnt(L"FFFFFF", byHandle), RTERROR);
}

TEST_F(DatabaseTest, CurvesMeasureTheirLength) {
  // A radius-2 arc from 0 to π/2. Its length is 2·π/2, which is π.
  OdDbArc arc(OdGePoint3d(0, 0, 0), 2.0, 0.0, 3.14159265358979323846 / 2);
  double end = 0, dist = 0;
  ASSERT_EQ(arc.getEndParam(end), eOk);
  ASSERT_EQ(arc.getDistAtParam(end, dist), eOk);
  EXPECT_NEAR(dist, 3.14159265358979323846, 1e-12);
  OdGePoint3d mid;
  ASSERT_EQ(arc.getPointAtDist(dist / 2, mid), eOk);
  // Half the length lies at 45°, so the point is (2·cos45°, 2·sin45°) = (√2, √2).
  EXPECT_NEAR(mid.x, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(mid.y, std::sqrt(2.0), 1e-12);
  OdDbLine line(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0));
  ASSERT_EQ(line.getEndParam(end), eOk);
  // The line's end parameter is used as a distance, which assumes it equals the length of 4. Half
  // of it must give (2,0,0).
  ASSERT_EQ(line.getPointAtDist(end / 2, mid), eOk);
  EXPECT_TRUE(mid.isEqualTo(OdGePoint3d(2, 0, 0)));
  EXPECT_TRUE(OdDbLine::cast(&line) && line.isA() == OdDbLine::desc());
  EXPECT_FALSE(arc.isA() == OdDbLine::desc());
}

}  // namespace

namespace {

// Each forced failure makes its call fail and changes nothing.
TEST_F(DatabaseTest, ForcedFailuresOfTheTestHooks) {
  // Each block sets one fault and checks the failing call. It then resets every fault with
  // DbTestFaults() = DbFaults(), so the next call runs normally.
  OdDbObjectId id = addLine(0, 0, 1, 0);
  OdDbObject* obj = nullptr;

  DbTestFaults().openFails = true;
  EXPECT_EQ(oddbOpenOdDbObject(obj, id, OdDb::kForRead), eForcedFailure);
  DbTestFaults() = DbFaults();

  DbTestFaults().openGivesNoObject = true;
  // Success with a null object, so callers must check the pointer as well as the status.
  EXPECT_EQ(oddbOpenOdDbObject(obj, id, OdDb::kForRead), eOk);
  EXPECT_EQ(obj, nullptr);
  DbTestFaults() = DbFaults();

  DbTestFaults().getObjectIdFails = true;
  gds_name n;
  oddbGetAdsName(n, id);
  OdDbObjectId back;
  EXPECT_NE(oddbGetObjectId(back, n), eOk);
  DbTestFaults() = DbFaults();
  // After the reset, the same gds_name maps back to the original id.
  EXPECT_EQ(oddbGetObjectId(back, n), eOk);
  EXPECT_EQ(back, id);

  DbTestFaults().upgradeFails = true;
  ASSERT_EQ(oddbOpenOdDbObject(obj, id, OdDb::kForRead), eOk);
  EXPECT_EQ(obj->upgradeOpen(), eForcedFailure);
  obj->close();
  DbTestFaults() = DbFaults();

  OdDbBlockTable* bt = nullptr;
  DbTestFaults().blockTableFails = true;
  EXPECT_EQ(db()->getBlockTable(bt, OdDb::kForRead), eForcedFailure);
  DbTestFaults() = DbFaults();

  ASSERT_EQ(db()->getBlockTable(bt, OdDb::kForRead), eOk);
  OdDbBlockTableRecord* ms = nullptr;
  DbTestFaults().modelSpaceFails = true;
  EXPECT_EQ(bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite), eForcedFailure);
  DbTestFaults() = DbFaults();
  ASSERT_EQ(bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite), eOk);
  bt->close();
  OdDbBlockTableRecordIterator* it = nullptr;
  DbTestFaults().iteratorFails = true;
  EXPECT_EQ(ms->newIterator(it), eForcedFailure);
  // A failed iterator request leaves the out pointer null.
  EXPECT_EQ(it, nullptr);
  // The iterator fault is still set here. Both faults are cleared together below.
  DbTestFaults().appendFails = true;
  OdDbLine* line = new OdDbLine();
  OdDbObjectId added;
  EXPECT_EQ(ms->appendOdDbEntity(added, line), eForcedFailure);
  // The id stays null, and the entity remains the caller's to delete.
  EXPECT_TRUE(added.isNull());
  delete line;
  DbTestFaults() = DbFaults();
  ms->close();

  // No working database.
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(gcdbRegApp(L"KELVRA"), RTERROR);
  EXPECT_EQ(gcdbEntLast(n), RTERROR);
  EXPECT_EQ(oddbGetObjectId(back, n), eNoDatabase);
  oddbHostApplicationServices()->setWorkingDatabase(db());
}

}  // namespace
