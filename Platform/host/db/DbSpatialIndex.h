// Where model space's entities lie, so that a selection or a search for
// lines answers from what is near, not by opening every entity.
//
// A grid of square cells in levels: level L has cells 2^L times the base
// size, and an entity sits in the one cell of the smallest level whose cells
// are at least as large as it, the cell that holds the lower left corner of
// its extents; so an entity reaches at most one cell beyond its own, and a
// search looks one cell further to the left and below. Entities whose
// extents are not finite, or too far out for the cells' numbering, are in
// every answer.
//
// The index is built on the first search and kept in step from then on: the
// database tells it of every entity appended, opened for writing, closed
// after writing, put back by an undo or whose creation was undone; it looks
// again at those on the next search. Reading a drawing (a new content for
// the database) drops it, to be built again when next searched.
#pragma once

#include <cstdint>
#include <vector>

#include "DbStub.h"
#include "OdDbTypes.h"

class OdDbDatabase;

// The filled cells of one level: cell -> first entry of its chain. Open
// addressing in one array, so that looking at a cell costs one memory access
// or two in a large drawing.
class DbCellTable {
 public:
  // The cell's first entry, or null when the cell is empty.
  int32_t* find(int32_t x, int32_t y);
  const int32_t* find(int32_t x, int32_t y) const { return const_cast<DbCellTable*>(this)->find(x, y); }
  // The cell's first entry, -1 for a cell new to the table; valid until the next insert.
  int32_t& insert(int32_t x, int32_t y);
  void erase(int32_t x, int32_t y);
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  void clear();
  template <class Fn>
  void forEach(Fn fn) const {
    for (const Slot& s : m_slots)
      if (s.used) fn(static_cast<int32_t>(s.key >> 32), static_cast<int32_t>(s.key & 0xFFFFFFFFu), s.head);
  }

 private:
  struct Slot {
    uint64_t key = 0;
    int32_t head = -1;
    int32_t used = 0;
  };
  static uint64_t Key(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }
  size_t home(uint64_t key) const {
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ULL;
    key ^= key >> 29;
    return static_cast<size_t>(key) & (m_slots.size() - 1);
  }
  void grow();
  std::vector<Slot> m_slots;
  size_t m_size = 0;
};

class DbSpatialIndex {
 public:
  DbSpatialIndex() = default;
  DbSpatialIndex(const DbSpatialIndex&) = delete;
  DbSpatialIndex& operator=(const DbSpatialIndex&) = delete;

  // Model-space entities, not erased, whose extents may meet the rectangle
  // [x0, x1] x [y0, y1] of the plan (border included), in model-space order:
  // every one that meets it, perhaps a few more near it.
  void search(OdDbDatabase& db, double x0, double y0, double x1, double y1, std::vector<OdDbObjectId>& ids);

  // Changes. appended: the entity at that place in model space's list.
  void appended(DbStub* stub, size_t position);
  void touched(DbStub* stub) {
    if (m_built && stub->m_spatial && !stub->m_spatialDirty) markDirty(stub);
  }
  // Forgets everything (a new content): built again on the next search.
  void drop();

  bool isBuilt() const { return m_built; }
  // Entries for model-space entities (for tests of the bookkeeping).
  size_t entryCount() const { return m_entries.size() - m_free.size(); }

 private:
  struct Entry {
    DbStub* stub = nullptr;
    float lo[2] = {0, 0}, hi[2] = {0, 0};  // extents, rounded outwards
    uint32_t position = 0;                 // in model space's list
    int32_t next = -1, prev = -1;          // in its cell's chain
    int32_t cx = 0, cy = 0;                // its cell
    int8_t level = kNowhere;
  };
  static const int8_t kNowhere = -2;     // in no cell (erased, no extents, gone)
  static const int8_t kEverywhere = -1;  // in every answer
  static const int kLevels = 64;

  typedef DbCellTable Cells;

  void build(OdDbDatabase& db);
  void markDirty(DbStub* stub);
  void refresh(int32_t e);
  void place(int32_t e);
  void unlink(int32_t e);
  void link(int32_t e, int8_t level, int32_t cx, int32_t cy);
  int32_t newEntry(DbStub* stub, size_t position);
  void collect(int32_t head, const float* lo, const float* hi, std::vector<int32_t>& hits) const;

  bool m_built = false;
  double m_base = 1.0;  // cell size of level 0
  size_t m_builtWith = 0;
  std::vector<Entry> m_entries;
  std::vector<int32_t> m_free;
  std::vector<DbStub*> m_dirty;
  Cells m_levels[kLevels];
  int32_t m_everywhere = -1;
  std::vector<int32_t> m_hits;  // room reused by every search
};
