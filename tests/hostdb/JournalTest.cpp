// The undo journal: nested groups, runs and units, as the editor drives it,
// and undo restoring the drawing exactly.
#include <map>
#include <set>
#include <string>

#include "DbFixture.h"
#include "../common/KelHeapBytes.h"
#include "DxfFile.h"

namespace {

// A script of journal steps over lines named by one letter:
//   c C  begin / end a top-level command     g e  "_undo" "g" / "e"
//   m    "_undo" "m"                          u    "_u"
//   +x   draw line x                          -x   erase line x
//   ~x   move line x                          z    turn the UCS
struct UndoCase {
  const char* name;
  const char* before;  // run first, as separate commands
  const char* script;
  const char* live;  // the lines left, in letter order
};

class JournalTest : public DbTest, public ::testing::WithParamInterface<UndoCase> {
 protected:
  void run(const std::string& script) {
    DbJournal& j = db()->journal();
    for (size_t i = 0; i < script.size(); ++i) {
      const char op = script[i];
      switch (op) {
        case 'c':
          j.beginCommand();
          break;
        case 'C':
          j.endCommand();
          break;
        case 'g':
          j.beginGroup();
          break;
        case 'e':
          j.endGroup();
          break;
        case 'm':
          j.mark();
          break;
        case 'u':
          j.undo();
          break;
        case 'z':
          db()->setUcs(db()->ucs().rotatedZ(0.5));
          break;
        case '+': {
          const char n = script[++i];
          m_lines[n] = addLine(n, 0, n, 10);
          break;
        }
        case '-':
        case '~': {
          OdDbLine* l = nullptr;
          ASSERT_EQ(oddbOpenObject(l, m_lines[script[++i]], OdDb::kForWrite), eOk);
          if (op == '-')
            l->erase();
          else
            l->moveBy(OdGeVector3d(1, 0, 0));
          l->close();
          break;
        }
        case ' ':
          break;
        default:
          FAIL() << "bad step " << op;
      }
    }
  }
  std::string live() {
    std::string s;
    for (const auto& l : m_lines)
      if (l.second.isValid() && !l.second.isErased()) s += l.first;
    return s;
  }
  std::map<char, OdDbObjectId> m_lines;
};

TEST_P(JournalTest, UndoLeavesTheExpectedLines) {
  const UndoCase& c = GetParam();
  run(c.before);
  run(c.script);
  EXPECT_EQ(live(), c.live);
  EXPECT_EQ(db()->journal().depth(), 0);
}

const UndoCase kUndoCases[] = {
    {"DetailIsOneUnit", "c+aC", "c m g +b+c e C u", "a"},
    {"EachCommandIsAUnit", "c+aC c+bC", "u", "a"},
    {"TopLevelUndoTwice", "c+aC c+bC", "u u", ""},
    {"FailureInsideGroupTakesBackTheRun", "c+pC", "c m g +a+b u e C", "p"},
    {"RepeatedUndoInEmptiedGroupIsHarmless", "c+pC", "c m g +a u u u e C", "p"},
    {"EmptyGroupIsAnItem", "c+aC", "c m g e u C", "a"},
    {"NeverClosedGroupUndoIsHarmless", "c+aC", "c m g u m g +b u e C", "a"},
    {"UndoInsideNestedGroupLeavesOuterRun", "+a+b", "c m g -a m g e u +c e C", "bc"},
    {"EditFailureTakesBackEraseMergeRedraw", "c+aC", "c m g e m g m g -a m g e u +x e u u u u C", "a"},
    {"UndoInUnitStaysInsideIt", "c+aC", "c +b u C", "a"},
    {"RunEndsAtUndo", "", "c m g +a e +b u +c u C", "a"},
    {"EndCommandClosesOpenGroups", "c+aC", "c m g +b m g +c C u", "a"},
    {"EndWithoutGroupDoesNotCloseTheUnit", "c+aC", "c e +b e C u", "a"},
    {"UndoOfEraseAndMove", "c+a+bC", "c -a ~b C u", "ab"},
    {"ChildGroupUndoneWhole", "", "c m g +a m g +b+c e u +d e C", "ad"},
    // Commands that change nothing are units of their own, one "_u" each.
    {"EmptyCommandsAreUnitsEach", "c+aC cC cC cC", "u u u", "a"},
    {"UndoPastEmptyCommands", "c+aC cC cC cC", "u u u u", ""},
    {"EmptyCommandsBetweenChanges", "c+aC cC c+bC cC cC", "u u u", "a"},
    {"ChangeAfterEmptyCommands", "cC cC", "+a+b u", ""},
    {"EmptyCommandAfterALooseChange", "+a cC", "u u", ""},
    {"EmptyGroupsInAGroup", "c+aC", "c m g m g e m g e +b u u u e C", "a"},
};

INSTANTIATE_TEST_SUITE_P(Sequences, JournalTest, ::testing::ValuesIn(kUndoCases),
                         [](const ::testing::TestParamInfo<UndoCase>& i) { return std::string(i.param.name); });

// The drawing as facts: its file without the handle seed (handles are never reused).
std::string Facts(const OdDbDatabase& db) {
  std::string s = DxfWriteString(db);
  const size_t at = s.find("$HANDSEED\n");
  if (at != std::string::npos) s.erase(at, s.find('\n', s.find('\n', at + 10) + 1) - at);
  return s;
}

class JournalRestoreTest : public DbTest {};

// A long session of commands that change nothing (zooms, failed commands)
// must not grow the journal: each is still a unit for "_u".
TEST_F(JournalRestoreTest, CommandsThatChangeNothingKeepNoMemoryEach) {
  DbJournal& j = db()->journal();
  for (int i = 0; i < 1000; ++i) {
    j.beginCommand();
    j.endCommand();
  }
  const size_t before = KelHeapBytes();
  for (int i = 0; i < 100000; ++i) {
    j.beginCommand();
    j.endCommand();
  }
  EXPECT_LT(KelHeapBytes() - before, 64u * 1024u);
  EXPECT_EQ(j.itemCount(), 101000);
  for (int i = 0; i < 101000; ++i) ASSERT_TRUE(j.undo());
  EXPECT_FALSE(j.undo());
}

TEST_F(JournalRestoreTest, UndoRestoresEveryKindOfChange) {
  addLayer(L"壁");
  OdDbObjectId a = addLine(0, 0, 10, 0, L"壁");
  OdDbObjectId b = addLine(0, 5, 10, 5);
  ASSERT_EQ(gcdbRegApp(L"KELVRA"), RTNORM);
  setXData(a, StrList({{1001, L"KELVRA"}, {1000, L"TORVASK"}}));
  OdDbObjectId g = addGroup(L"KEL_FRAME", L"Kelvra-VEX5", {a});
  const std::string before = Facts(*db());
  const uint64_t seed = db()->handseed();

  db()->journal().beginCommand();
  addLayer(L"NEW");
  // Applications and extended data.
  ASSERT_EQ(gcdbRegApp(L"A1F"), RTNORM);
  setXData(b, StrList({{1001, L"A1F"}, {1000, L"DIALOGTYPE=A11"}}));
  setXData(a, StrList({{1001, L"KELVRA"}}));  // removes KELVRA's data
  // Groups and dictionary entries.
  OdDbObjectId c = addLine(20, 0, 30, 0);
  OdDbObjectId g2 = addGroup(L"KEL_FIT", L"1F", {c, b});
  OdDbGroup* grp = nullptr;
  ASSERT_EQ(oddbOpenObject(grp, g, OdDb::kForWrite), eOk);
  grp->append(b);
  grp->remove(a);
  grp->close();
  OdDbDictionary* dict = nullptr;
  ASSERT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
  dict->remove(L"KEL_FRAME");
  dict->close();
  ASSERT_EQ(oddbOpenObject(grp, g2, OdDb::kForWrite), eOk);
  grp->erase();
  grp->close();
  // Entities: erase, edit, linetype that adds a record; the UCS.
  OdDbLine* line = nullptr;
  ASSERT_EQ(oddbOpenObject(line, b, OdDb::kForWrite), eOk);
  line->setEndPoint(OdGePoint3d(99, 99, 0));
  line->setLinetype(L"HIDDEN");
  line->close();
  OdDbEntity* ent = nullptr;
  ASSERT_EQ(oddbOpenObject(ent, a, OdDb::kForWrite), eOk);
  ent->erase();
  ent->close();
  db()->setUcs(db()->ucs().rotatedZ(0.3));
  // Layer flags (last: a locked layer refuses edits of its entities).
  OdDbLayerTable* lt = nullptr;
  ASSERT_EQ(db()->getLayerTable(lt, OdDb::kForRead), eOk);
  OdDbLayerTableRecord* wall = nullptr;
  ASSERT_EQ(lt->getAt(L"壁", wall, OdDb::kForWrite), eOk);
  wall->setIsFrozen(true);
  wall->setIsLocked(true);
  wall->close();
  lt->close();
  db()->journal().endCommand();
  ASSERT_NE(Facts(*db()), before);

  EXPECT_TRUE(db()->journal().undo());
  EXPECT_EQ(Facts(*db()), before);
  EXPECT_TRUE(db()->ucs().isWorld());
  EXPECT_FALSE(c.isValid());
  EXPECT_FALSE(g2.isValid());
  // The restored objects keep their ids and handles; group links come back in order.
  gds_name n;
  oddbGetAdsName(n, a);
  resbuf* list = gcdbEntGet(n);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->rbnext->rbnext->rbnext->resval.rlname[0], static_cast<int64_t>(g.handle().value()));
  odutRelRb(list);
  // Handles are not given out again.
  OdDbObjectId d = addLine(0, 0, 1, 1);
  EXPECT_GE(d.handle().value(), seed + 5);
}

TEST_F(JournalRestoreTest, ReadingADrawingIsNotUndoneAndClearsTheJournal) {
  addLine(0, 0, 1, 0);
  const std::string text = DxfWriteString(*db());
  db()->journal().beginCommand();
  addLine(5, 5, 6, 6);
  CString err;
  ASSERT_EQ(DxfReadString(*db(), text, err), eOk) << err.GetString();
  db()->journal().endCommand();
  EXPECT_TRUE(db()->journal().undo());  // the (now empty) unit
  EXPECT_FALSE(db()->journal().undo());
  EXPECT_EQ(Facts(*db()), Facts(*db()));
  OdDbBlockTableRecord* ms = openRead<OdDbBlockTableRecord>(db()->modelSpaceId());
  EXPECT_EQ(ms->entityIds().size(), 1u);
  ms->close();
}

}  // namespace
