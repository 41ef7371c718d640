// The spatial index answers what a walk of the whole of model space answers:
// window, crossing and pick selections over random drawings changed by
// random edits, erasures, undos and rereadings, and the cases at the borders
// of its cells.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "DxfFile.h"
#include "EditorDrawing.h"
#include "EditorTestFixture.h"
#include "OdDbText.h"
#include "Selection.h"

namespace {

typedef std::vector<OdDbObjectId> Ids;

class SpatialIndexTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Sysvar::Instance().Set(L"PICKSTYLE", 0);
    AddLayer(L"A");
    AddLayer(L"B");
  }

  // What a walk of every entity answers.
  Ids WalkWindow(const OdGePoint3d& lo, const OdGePoint3d& hi, bool crossing) {
    Ids out;
    for (const OdDbObjectId& id : EditorDrawing::Entities()) {
      if (EditorDrawing::OnFrozenLayer(id)) continue;
      if (crossing ? EditorDrawing::CrossesWindow(id, lo, hi) : EditorDrawing::InsideWindow(id, lo, hi))
        out.push_back(id);
    }
    std::stable_sort(out.begin(), out.end());
    return out;
  }
  OdDbObjectId WalkPick(const OdGePoint3d& p) {
    OdDbObjectId best;
    for (const OdDbObjectId& id : EditorDrawing::Entities())
      if (!EditorDrawing::OnFrozenLayer(id) && EditorDrawing::DistanceTo(id, p) <= Rec().PickAperture() &&
          (best.isNull() || best < id))
        best = id;
    return best;
  }

  // What the selections answer.
  Ids Select(const wchar_t* mode, const OdGePoint3d& a, const OdGePoint3d& b) {
    double p1[3] = {a.x, a.y, 0}, p2[3] = {b.x, b.y, 0};
    gds_name ss;
    Ids out;
    if (gcedSSGet(mode, p1, p2, nullptr, ss) != RTNORM) return out;
    LONG n = 0;
    gcedSSLength(ss, &n);
    for (LONG i = 0; i < n; ++i) {
      gds_name e;
      OdDbObjectId id;
      if (gcedSSName(ss, i, e) == RTNORM && oddbGetObjectId(id, e) == eOk) out.push_back(id);
    }
    gcedSSFree(ss);
    return out;
  }

  // Both answers for a window (both kinds) and for a pick at each corner.
  void ExpectSameAnswers(const OdGePoint3d& a, const OdGePoint3d& b, const std::string& where) {
    const OdGePoint3d lo(std::min(a.x, b.x), std::min(a.y, b.y), 0), hi(std::max(a.x, b.x), std::max(a.y, b.y), 0);
    EXPECT_EQ(Select(L"c", a, b), WalkWindow(lo, hi, true)) << where << " crossing";
    EXPECT_EQ(Select(L"w", a, b), WalkWindow(lo, hi, false)) << where << " window";
    for (const OdGePoint3d& p : {a, b}) {
      double pt[3] = {p.x, p.y, 0};
      EXPECT_EQ(SelectionPick(pt), WalkPick(p)) << where << " pick at " << p.x << "," << p.y;
    }
    ExpectCandidatesHoldEveryMeeting(lo, hi, where);
  }

  // The index's own answer: every live entity whose extents meet the box,
  // nothing erased, in model-space order.
  void ExpectCandidatesHoldEveryMeeting(const OdGePoint3d& lo, const OdGePoint3d& hi, const std::string& where) {
    Ids found;
    db()->dbSpatialIndex().search(*db(), lo.x, lo.y, hi.x, hi.y, found);
    const Ids live = EditorDrawing::Entities();
    size_t at = 0;
    for (const OdDbObjectId& id : found) {
      ASSERT_TRUE(IsLive(id)) << where;
      auto it = std::find(live.begin() + static_cast<long>(at), live.end(), id);
      ASSERT_NE(it, live.end()) << where << ": out of order or not in model space";
      at = static_cast<size_t>(it - live.begin()) + 1;
    }
    for (const OdDbObjectId& id : live) {
      // Read without opening: an entity open for writing is searched too.
      const OdDbEntity* e = OdDbEntity::cast(id.stub()->m_object);
      OdGePoint3d a, b;
      const bool meets = e->getGeomExtents(a, b) && a.x <= hi.x && b.x >= lo.x && a.y <= hi.y && b.y >= lo.y;
      if (meets) {
        EXPECT_NE(std::find(found.begin(), found.end(), id), found.end()) << where << ": one missed";
      }
    }
  }
};

// Coordinates often on the borders of cells (powers of two), sometimes far out.
double Coord(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9);
  const int k = kind(rng);
  if (k < 4)
    return std::ldexp(std::uniform_int_distribution<int>(-12, 12)(rng), std::uniform_int_distribution<int>(4, 12)(rng));
  if (k < 9) return std::uniform_real_distribution<double>(-3000.0, 3000.0)(rng);
  return std::uniform_real_distribution<double>(-2e6, 2e6)(rng);
}
OdGePoint3d Point(std::mt19937& rng) { return OdGePoint3d(Coord(rng), Coord(rng), 0); }

TEST_F(SpatialIndexTest, AnswersAsTheWalkOverRandomEditsErasuresUndosAndRereadings) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const wchar_t* layers[] = {L"0", L"A", L"B"};
    auto addRandom = [&]() {
      const OdGePoint3d p = Point(rng);
      const wchar_t* layer = layers[pick(3)];
      switch (pick(5)) {
        case 0:
          return AddEntity(new OdDbArc(p, 1 + pick(400), pick(360) * M_PI / 180, pick(360) * M_PI / 180), layer);
        case 1:
          return AddEntity(new OdDbCircle(p, 0.5 + pick(300)), layer);
        case 2:
          return AddEntity(new OdDbText(p, L"KEL", 2.5 + pick(50), pick(4) * M_PI / 3), layer);
        case 3:  // level or plumb, as walls are
          return pick(2) ? AddLine(p.x, p.y, p.x + Coord(rng), p.y, layer)
                         : AddLine(p.x, p.y, p.x, p.y + Coord(rng), layer);
        default: {
          const OdGePoint3d q = pick(8) ? OdGePoint3d(p.x + pick(600) - 300, p.y + pick(600) - 300, 0) : Point(rng);
          return AddLine(p.x, p.y, q.x, q.y, layer);
        }
      }
    };
    auto anyEntity = [&](bool erased) {
      Ids all;
      OdDbBlockTableRecord* ms = openRead<OdDbBlockTableRecord>(db()->modelSpaceId());
      for (const OdDbObjectId& id : ms->entityIds())
        if (id.isValid() && id.isErased() == erased) all.push_back(id);
      ms->close();
      return all.empty() ? OdDbObjectId() : all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
    };

    // A first search before the drawing is filled, so that the index is kept
    // in step from the start; more of it is added later.
    ExpectSameAnswers(OdGePoint3d(-10, -10, 0), OdGePoint3d(10, 10, 0), "empty");
    for (int i = 0; i < 40; ++i) addRandom();
    // The undos below take back the edits, not the layers.
    db()->journal().clear();

    for (int step = 0; step < 60; ++step) {
      const std::string where = "step " + std::to_string(step);
      DbJournal& journal = db()->journal();
      const int op = pick(12);
      journal.beginCommand();
      if (op <= 2) {
        addRandom();
      } else if (op == 3) {
        OdDbObjectId id = anyEntity(false);
        OdDbEntity* e = nullptr;
        if (!id.isNull() && oddbOpenObject(e, id, OdDb::kForWrite) == eOk) {
          e->erase();
          e->close();
        }
      } else if (op == 4) {  // brought back
        OdDbObjectId id = anyEntity(true);
        OdDbEntity* e = nullptr;
        if (!id.isNull() && oddbOpenObject(e, id, OdDb::kForWrite, true) == eOk) {
          e->erase(false);
          e->close();
        }
      } else if (op == 5) {
        OdDbObjectId id = anyEntity(false);
        if (!id.isNull()) EditorDrawing::Move({id}, OdGeVector3d(Coord(rng) / 4, Coord(rng) / 4, 0));
      } else if (op == 6) {
        OdDbObjectId id = anyEntity(false);
        if (!id.isNull()) EditorDrawing::Rotate({id}, Point(rng), pick(8) * M_PI / 4);
      } else if (op == 7) {  // a line changed while it is open, searched between
                             // the changes
        OdDbObjectId id = anyEntity(false);
        OdDbLine* line = nullptr;
        if (!id.isNull() && oddbOpenObject(line, id, OdDb::kForWrite) == eOk) {
          line->setEndPoint(Point(rng));
          ExpectSameAnswers(Point(rng), Point(rng), where + " open");
          const OdGePoint3d s = Point(rng);
          line->setStartPoint(s);
          ExpectCandidatesHoldEveryMeeting(OdGePoint3d(s.x - 1, s.y - 1, 0), OdGePoint3d(s.x + 1, s.y + 1, 0),
                                           where + " open, changed again");
          line->close();
        }
      } else if (op == 8) {
        EditorDrawing::SetLayerFrozen(L"B", !EditorDrawing::IsLayerFrozen(L"B"));
      } else if (op == 9 && step % 20 == 9) {  // read back from its own file
        journal.endCommand();
        CString error;
        ASSERT_EQ(DxfReadString(*db(), DxfWriteString(*db()), error), eOk) << error.ToUtf8();
        journal.beginCommand();
      }
      journal.endCommand();
      if (op >= 10)
        for (int n = pick(3) + 1; n > 0; --n) journal.undo();

      for (int q = 0; q < 4; ++q) ExpectSameAnswers(Point(rng), Point(rng), where);
      // At an entity's own corners: on its extents' border.
      OdDbObjectId id = anyEntity(false);
      if (!id.isNull()) {
        OdDbEntity* e = openRead<OdDbEntity>(id);
        OdGePoint3d a, b;
        const bool has = e->getGeomExtents(a, b);
        e->close();
        if (has) {
          ExpectSameAnswers(a, b, where + " its extents");
          ExpectSameAnswers(b, OdGePoint3d(b.x + 5, b.y + 5, 0), where + " its corner");
        }
      }
      if (HasFailure()) return;
    }
    // The whole drawing and more in one window.
    ExpectSameAnswers(OdGePoint3d(-1e7, -1e7, 0), OdGePoint3d(1e7, 1e7, 0), "everything");
    TearDown();
    SetUp();
  }
}

// A drawing that grows far beyond what the index was built for: it is built
// again on the way, and answers as the walk throughout.
TEST_F(SpatialIndexTest, KeepsAnsweringAsTheDrawingGrows) {
  std::mt19937 rng(7);
  ExpectSameAnswers(OdGePoint3d(0, 0, 0), OdGePoint3d(100, 100, 0), "empty");
  for (int i = 0; i < 12000; ++i) {
    const double x = (i % 100) * 50.0, y = (i / 100) * 40.0;
    AddLine(x, y, x + 30 + (i % 7), y + (i % 5));
    if (i % 3000 == 2999) {
      ExpectSameAnswers(Point(rng), Point(rng), "grown to " + std::to_string(i + 1));
      ExpectSameAnswers(OdGePoint3d(x - 100, y - 100, 0), OdGePoint3d(x + 10, y + 10, 0), "at the newest");
    }
  }
  EXPECT_EQ(db()->dbSpatialIndex().entryCount(), 12000u);
}

// The cases at the borders of the cells: the cells are powers of two, so an
// entity made 100 long in a drawing of such entities has cells of 128.
TEST_F(SpatialIndexTest, EntitiesOnAndAcrossCellBorders) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;      // the line
    double wx1, wy1, wx2, wy2;  // a window that should cross it
  };
  const Case cases[] = {
      {"along a border", 128, 0, 128, 100, 127, 50, 128, 60},
      {"across a border", 100, 10, 200, 10, 180, 0, 190, 20},
      {"across a corner", 120, 120, 140, 140, 129, 129, 131, 131},
      {"a point on a corner", 256, 256, 256, 256, 256, 256, 300, 300},
      {"left of a border, window right of it", 60, 0, 127.999, 0, 127.999, -1, 140, 1},
      {"below the origin", -100, -1, -1, -100, -60, -60, -40, -40},
      {"the window's edge on the line's end", 0, 300, 100, 300, 100, 290, 110, 310},
  };
  // Entities 100 long, spread, so that the cells come out at 128.
  for (int i = 0; i < 64; ++i) AddLine(i * 512.0, 5000, i * 512.0 + 100, 5000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAnswers(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0), "built");
    const OdDbObjectId id = AddLine(c.x1, c.y1, c.x2, c.y2);
    const OdGePoint3d w1(c.wx1, c.wy1, 0), w2(c.wx2, c.wy2, 0);
    EXPECT_EQ(Select(L"c", w1, w2), (Ids{id}));
    ExpectSameAnswers(w1, w2, "crossing window");
    ExpectSameAnswers(OdGePoint3d(c.x1, c.y1, 0), OdGePoint3d(c.x2, c.y2, 0), "its own box");

    // Erased, it is gone from every answer; brought back by an undo, it is
    // there again.
    db()->journal().beginCommand();
    ASSERT_TRUE(EditorDrawing::Erase(id));
    db()->journal().endCommand();
    EXPECT_TRUE(Select(L"c", w1, w2).empty());
    ExpectSameAnswers(w1, w2, "erased");
    db()->journal().undo();
    EXPECT_EQ(Select(L"c", w1, w2), (Ids{id}));
    double at[3] = {c.x2, c.y2, 0};
    EXPECT_EQ(SelectionPick(at), id);

    // Moved by a whole cell and back.
    ASSERT_TRUE(EditorDrawing::Move({id}, OdGeVector3d(128, 0, 0)));
    ExpectSameAnswers(w1, w2, "moved a cell");
    ASSERT_TRUE(EditorDrawing::Move({id}, OdGeVector3d(-128, 0, 0)));
    EXPECT_EQ(Select(L"c", w1, w2), (Ids{id}));
    ASSERT_TRUE(EditorDrawing::Erase(id));
  }
}

}  // namespace
