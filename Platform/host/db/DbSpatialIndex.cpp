/*
 * Indexes model-space entities by their plan extents for box searches. Each entry's box, padded
 * and rounded outwards to floats, is linked into one cell of one grid level, where level l has
 * cells m_base·2^l wide; the entry goes to the smallest level whose cell is at least its size, in
 * the cell holding its low corner, so it can reach at most one cell right and up. Boxes that are
 * not finite, or too large for the top level, go on an everywhere list. A stub points at its entry
 * through m_spatial (entry+1, 0 for none); changes are queued as dirty stubs and applied at the
 * start of the next search, which also builds the index when needed.
 */
#include "DbSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "OdDbBlockTable.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"

namespace {

const double kCellLimit = 1073741824.0;  // 2^30: cell numbers stay well inside 32 bits

// Rounded outwards, so that the stored box holds the true one.
float Down(double v) {
  // Conversion rounds to nearest; if that lands above v, the next float down is taken. Example:
  // 0.1 converts to 0.100000001490116, which is above it, so 0.0999999940395355 is stored.
  float f = static_cast<float>(v);
  return static_cast<double>(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float Up(double v) {
  float f = static_cast<float>(v);
  return static_cast<double>(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// The smallest power of two not below v (v > 0).
double PowerOfTwoAtLeast(double v) {
  // An exact power of two has mantissa 0.5 and is returned as is: 8 gives 0.5·2^4, so 8; 10 gives
  // 0.625·2^4, so 16.
  int e = 0;
  const double m = std::frexp(v, &e);  // v = m * 2^e, 0.5 <= m < 1
  return m == 0.5 ? std::ldexp(1.0, e - 1) : std::ldexp(1.0, e);
}

int32_t ClampCell(double v) {
  // A NaN fails both tests and is clamped to the low limit.
  if (!(v > -kCellLimit)) return static_cast<int32_t>(-kCellLimit);
  if (!(v < kCellLimit)) return static_cast<int32_t>(kCellLimit);
  return static_cast<int32_t>(v);
}

OdDbBlockTableRecord* ModelSpace(OdDbDatabase& db) {
  DbStub* s = db.modelSpaceId().stub();
  // Null when the model space record has no stub or no loaded object.
  return s && s->m_object ? OdDbBlockTableRecord::cast(s->m_object) : nullptr;
}

}  // namespace

int32_t* DbCellTable::find(int32_t x, int32_t y) {
  if (m_slots.empty()) return nullptr;
  const uint64_t key = Key(x, y);
  // The mask needs the slot count to be a power of two: it starts at 16 and doubles.
  const size_t mask = m_slots.size() - 1;
  for (size_t i = home(key);; i = (i + 1) & mask) {
    Slot& s = m_slots[i];
    // Linear probing: an unused slot ends the search, as an inserted key never skips one.
    if (!s.used) return nullptr;
    if (s.key == key) return &s.head;
  }
}

int32_t& DbCellTable::insert(int32_t x, int32_t y) {
  // Keeps the table at most half full, so probes always reach an empty slot; 16 slots grow when a
  // ninth cell is inserted.
  if ((m_size + 1) * 2 > m_slots.size()) grow();
  const uint64_t key = Key(x, y);
  const size_t mask = m_slots.size() - 1;
  size_t i = home(key);
  for (; m_slots[i].used; i = (i + 1) & mask)
    if (m_slots[i].key == key) return m_slots[i].head;
  m_slots[i].used = 1;
  m_slots[i].key = key;
  // A new cell starts with an empty list.
  m_slots[i].head = -1;
  ++m_size;
  return m_slots[i].head;
}

void DbCellTable::erase(int32_t x, int32_t y) {
  if (m_slots.empty()) return;
  const uint64_t key = Key(x, y);
  const size_t mask = m_slots.size() - 1;
  size_t i = home(key);
  for (; m_slots[i].used; i = (i + 1) & mask)
    if (m_slots[i].key == key) break;
  if (!m_slots[i].used) return;
  // Moves back the slots after it that would no longer be found.
  for (size_t j = (i + 1) & mask; m_slots[j].used; j = (j + 1) & mask) {
    // Backward-shift deletion: k is the home slot of the entry at j.
    const size_t k = home(m_slots[j].key);
    // The entry stays when its home lies cyclically in (i, j], since moving it to i would place it
    // before its home and make it unreachable. Example with 16 slots: i=14, j=1, k=15 stays.
    const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
    if (stays) continue;
    m_slots[i] = m_slots[j];
    i = j;
  }
  // The final hole is cleared, ending the probe chain there.
  m_slots[i] = Slot();
  --m_size;
}

void DbCellTable::grow() {
  std::vector<Slot> old;
  old.swap(m_slots);
  // The first table has 16 slots; each growth doubles it.
  m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
  // Every key is reinserted at its home for the new size, with x taken from the key's high 32 bits
  // and y from the low 32 bits.
  m_size = 0;
  for (const Slot& s : old)
    if (s.used) insert(static_cast<int32_t>(s.key >> 32), static_cast<int32_t>(s.key & 0xFFFFFFFFu)) = s.head;
}

void DbCellTable::clear() {
  // Swapping with an empty vector releases the memory, which clear alone would keep.
  std::vector<Slot>().swap(m_slots);
  m_size = 0;
}

void DbSpatialIndex::drop() {
  for (const Entry& e : m_entries)
    if (e.stub) {
      // Stubs are unhooked from the index so none still names an entry that is gone.
      e.stub->m_spatial = 0;
      e.stub->m_spatialDirty = false;
    }
  for (DbStub* s : m_dirty) s->m_spatialDirty = false;
  m_entries.clear();
  m_free.clear();
  m_dirty.clear();
  for (Cells& c : m_levels) c.clear();
  // -1 marks an empty list.
  m_everywhere = -1;
  m_built = false;
  m_builtWith = 0;
}

// Freed entry numbers are reused first. position is the stub's index in the model-space list and
// orders search results.
int32_t DbSpatialIndex::newEntry(DbStub* stub, size_t position) {
  int32_t e;
  if (!m_free.empty()) {
    e = m_free.back();
    m_free.pop_back();
    m_entries[e] = Entry();
  } else {
    e = static_cast<int32_t>(m_entries.size());
    m_entries.emplace_back();
  }
  m_entries[e].stub = stub;
  m_entries[e].position = static_cast<uint32_t>(position);
  // Stored as e+1, so that 0 can mean the stub has no entry.
  stub->m_spatial = static_cast<uint32_t>(e) + 1;
  return e;
}

void DbSpatialIndex::appended(DbStub* stub, size_t position) {
  // Before the first build nothing is recorded, since build picks up every model-space entity; a
  // stub that already has an entry is skipped.
  if (!m_built || !stub || stub->m_spatial) return;
  newEntry(stub, position);
  // The new entry is placed at the next search.
  markDirty(stub);
}

void DbSpatialIndex::markDirty(DbStub* stub) {
  stub->m_spatialDirty = true;
  // A stub may be queued more than once; the next search re-places it again or skips it once it
  // has no entry.
  m_dirty.push_back(stub);
}

void DbSpatialIndex::build(OdDbDatabase& db) {
  drop();
  // Set even with no model space, so that later searches do not build again.
  m_built = true;
  OdDbBlockTableRecord* ms = ModelSpace(db);
  if (!ms) return;
  const std::vector<OdDbObjectId>& ids = ms->entityIds();

  // Cells about as large as a typical entity, and not so small that the
  // drawing's entities would each have a great many to themselves.
  std::vector<float> sizes;
  // These sizes pick the cell size; entities without finite extents take no part in it.
  sizes.reserve(ids.size());
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (const OdDbObjectId& id : ids) {
    const OdDbEntity* ent = id.isValid() && !id.isErased() ? OdDbEntity::cast(id.stub()->m_object) : nullptr;
    OdGePoint3d lo, hi;
    if (!ent || !ent->getGeomExtents(lo, hi)) continue;
    const double size = std::max(hi.x - lo.x, hi.y - lo.y);
    if (!std::isfinite(size) || !std::isfinite(lo.x) || !std::isfinite(lo.y)) continue;
    sizes.push_back(static_cast<float>(size));
    x0 = std::min(x0, lo.x);
    y0 = std::min(y0, lo.y);
    x1 = std::max(x1, hi.x);
    y1 = std::max(y1, hi.y);
  }
  double base = 1.0;
  if (!sizes.empty()) {
    // Partial sort that only puts the median in place.
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    const double median = sizes[sizes.size() / 2];
    // spread is the side of the square each entity would get if they shared the drawing's area
    // evenly. Example: 100 entities of median size 2 over 1000 by 1000 give spread 100, so want is
    // 100 and base 128.
    const double spread = std::sqrt(std::max(x1 - x0, 0.0) * std::max(y1 - y0, 0.0) / sizes.size());
    const double want = std::max(median, spread);
    if (want > 0.0 && std::isfinite(want)) base = PowerOfTwoAtLeast(want);
  }
  // The lower bound keeps m_base positive when no size was usable.
  m_base = std::max(base, std::ldexp(1.0, -60));
  // Counts every model-space id, entity or not; search compares against it to decide on
  // rebuilding.
  m_builtWith = ids.size();

  // One eighth extra room for entities appended later.
  m_entries.reserve(ids.size() + ids.size() / 8);
  for (size_t i = 0; i < ids.size(); ++i) {
    DbStub* s = ids[i].stub();
    // Ids without a loaded object, and stubs that already have an entry, are skipped.
    if (!s || !s->m_object || s->m_spatial) continue;
    place(newEntry(s, i));
  }
}

void DbSpatialIndex::unlink(int32_t e) {
  Entry& en = m_entries[e];
  // kNowhere means the entry is in no list.
  if (en.level == kNowhere) return;
  // With no previous entry this one is a list head, either of the everywhere list or of its cell.
  if (en.prev >= 0) {
    m_entries[en.prev].next = en.next;
  } else if (en.level == kEverywhere) {
    m_everywhere = en.next;
  } else {
    Cells& cells = m_levels[en.level];
    // The cell must exist, as the entry is linked there; a cell left with no entries is erased so
    // that searches do not visit it.
    if (en.next >= 0)
      *cells.find(en.cx, en.cy) = en.next;
    else
      cells.erase(en.cx, en.cy);
  }
  // The next entry now links back to whatever came before this one.
  if (en.next >= 0) m_entries[en.next].prev = en.prev;
  en.next = en.prev = -1;
  en.level = kNowhere;
}

void DbSpatialIndex::link(int32_t e, int8_t level, int32_t cx, int32_t cy) {
  Entry& en = m_entries[e];
  en.level = level;
  en.cx = cx;
  en.cy = cy;
  en.prev = -1;
  int32_t* head = nullptr;
  if (level == kEverywhere) {
    head = &m_everywhere;
  } else {
    // insert creates the cell with an empty list when it is missing.
    head = &m_levels[level].insert(cx, cy);
  }
  en.next = *head;
  // The entry is pushed onto the front of the list.
  if (en.next >= 0) m_entries[en.next].prev = e;
  *head = e;
}

void DbSpatialIndex::place(int32_t e) {
  Entry& en = m_entries[e];
  const OdDbObject* obj = en.stub->m_object;
  const OdDbEntity* ent = obj && !obj->isErased() ? OdDbEntity::cast(const_cast<OdDbObject*>(obj)) : nullptr;
  OdGePoint3d lo, hi;
  // An entry without a live entity or extents leaves every list but keeps its number, so a later
  // refresh can place it again.
  if (!ent || !ent->getGeomExtents(lo, hi)) {
    unlink(e);
    return;
  }

  int8_t level = kEverywhere;
  int32_t cx = 0, cy = 0;
  // Non-finite extents keep the everywhere level.
  if (std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y)) {
    // A margin for the tests' own rounding (an arc's end angles have a
    // tolerance), then rounded outwards to what is stored.
    const double pad =
        1e-9 * (1.0 + std::max(std::max(std::fabs(lo.x), std::fabs(lo.y)), std::max(std::fabs(hi.x), std::fabs(hi.y))));
    // Example: lo.x = 1000 gives a pad of 1e-9·1001, about 1.0e-6.
    en.lo[0] = Down(lo.x - pad);
    en.lo[1] = Down(lo.y - pad);
    en.hi[0] = Up(hi.x + pad);
    en.hi[1] = Up(hi.y + pad);
    // size comes from the stored floats, so the chosen cell holds the rounded box.
    const double size = std::max(static_cast<double>(en.hi[0]) - en.lo[0], static_cast<double>(en.hi[1]) - en.lo[1]);
    double cell = m_base;
    int l = 0;
    // Finds the smallest level whose cell covers size. Example: base 1 and size 5 step through
    // cells 1, 2, 4, 8 and stop at level 3.
    while (cell < size && l < kLevels - 1) {
      cell *= 2.0;
      ++l;
    }
    const double fx = std::floor(en.lo[0] / cell), fy = std::floor(en.lo[1] / cell);
    // A box larger than the top level's cell, or a cell number out of range, stays on the
    // everywhere list.
    if (cell >= size && std::fabs(fx) < kCellLimit && std::fabs(fy) < kCellLimit) {
      level = static_cast<int8_t>(l);
      cx = static_cast<int32_t>(fx);
      cy = static_cast<int32_t>(fy);
    }
  }
  // An entry already in the right cell is left alone, keeping its place in the list.
  if (en.level == level && en.cx == cx && en.cy == cy) return;
  unlink(e);
  link(e, level, cx, cy);
}

void DbSpatialIndex::refresh(int32_t e) {
  DbStub* s = m_entries[e].stub;
  // A live object is placed again; without one the entry number is returned to the free list.
  if (s->m_object) {
    place(e);
    return;
  }
  // Its creation was undone.
  unlink(e);
  // The stub no longer has an entry.
  s->m_spatial = 0;
  m_entries[e].stub = nullptr;
  m_free.push_back(e);
}

void DbSpatialIndex::collect(int32_t head, const float* lo, const float* hi, std::vector<int32_t>& hits) const {
  for (int32_t e = head; e >= 0; e = m_entries[e].next) {
    const Entry& en = m_entries[e];
    // Closed overlap test on the stored floats; touching boxes count.
    if (en.lo[0] <= hi[0] && en.hi[0] >= lo[0] && en.lo[1] <= hi[1] && en.hi[1] >= lo[1]) hits.push_back(e);
  }
}

void DbSpatialIndex::search(OdDbDatabase& db, double x0, double y0, double x1, double y1,
                            std::vector<OdDbObjectId>& ids) {
  // ids is emptied first, so each return below leaves only this search's results. The rebuild
  // below waits for 4096 entries: built with 5000 ids, the index is rebuilt once entryCount()
  // exceeds 10000.
  ids.clear();
  // Built again when the drawing has much more than it was built for, so
  // that the cells fit what it holds now.
  if (!m_built || (m_entries.size() >= 4096 && entryCount() > 2 * m_builtWith)) build(db);

  std::vector<DbStub*> dirty;
  // The queue is taken over first, so that markDirty inside the loop fills a fresh one for the
  // next search.
  dirty.swap(m_dirty);
  for (DbStub* s : dirty) {
    s->m_spatialDirty = false;
    if (!s->m_spatial) continue;
    // Re-places the entry for the stub's current extents.
    refresh(static_cast<int32_t>(s->m_spatial - 1));
    // Still open for writing: it may change again before it is closed.
    if (s->m_spatial && s->m_writer) markDirty(s);
  }

  // A NaN corner gives no results, but the queued changes above are still applied.
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return;
  // Corners may be given in either order.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // The search box rounded outwards to the stored boxes' precision.
  const float lo[2] = {Down(x0), Down(y0)}, hi[2] = {Up(x1), Up(y1)};

  // A member vector, reused so its capacity carries over between searches.
  std::vector<int32_t>& hits = m_hits;
  hits.clear();
  collect(m_everywhere, lo, hi, hits);
  double cell = m_base;
  for (int l = 0; l < kLevels; ++l, cell *= 2.0) {
    const Cells& cells = m_levels[l];
    if (cells.empty()) continue;
    // One extra cell on the low side, because an entry is filed under its low corner and can reach
    // one cell up or right into the searched range.
    const int32_t cx0 = ClampCell(std::floor(lo[0] / cell) - 1), cx1 = ClampCell(std::floor(hi[0] / cell));
    const int32_t cy0 = ClampCell(std::floor(lo[1] / cell) - 1), cy1 = ClampCell(std::floor(hi[1] / cell));
    // Worked out in double so that wide clamped ranges cannot overflow.
    const double span = (static_cast<double>(cx1) - cx0 + 1) * (static_cast<double>(cy1) - cy0 + 1);
    // When the range spans more cells than this level holds, visiting the filled cells is cheaper
    // than probing each one in range.
    if (span > static_cast<double>(cells.size())) {
      // A search wide for this level: fewer cells are filled than it spans.
      cells.forEach([&](int32_t x, int32_t y, int32_t head) {
        // Only cells inside the range are read, the same set the probing loop would visit.
        if (x >= cx0 && x <= cx1 && y >= cy0 && y <= cy1) collect(head, lo, hi, hits);
      });
      continue;
    }
    for (int32_t x = cx0; x <= cx1; ++x)
      for (int32_t y = cy0; y <= cy1; ++y) {
        // Each entry sits in exactly one list, so no entity is reported twice.
        if (const int32_t* head = cells.find(x, y)) collect(*head, lo, hi, hits);
      }
  }

  // Results come back in model-space order, by the position stored in each entry.
  std::sort(hits.begin(), hits.end(),
            [this](int32_t a, int32_t b) { return m_entries[a].position < m_entries[b].position; });
  ids.reserve(hits.size());
  for (int32_t e : hits) ids.push_back(OdDbObjectId(m_entries[e].stub));
}
