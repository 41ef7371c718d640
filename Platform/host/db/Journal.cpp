#include "Journal.h"

struct DbJournal::Group {
  struct Entry {
    DbStub* snapshotOf = nullptr;
    std::function<void()> undo;
  };
  struct Item {
    std::vector<Entry> run;        // a run of loose changes, or
    std::unique_ptr<Group> child;  // a closed child group, or
    int emptyGroups = 0;           // this many closed groups in a row that changed nothing
  };
  std::vector<Item> items;
  bool runOpen = false;
  bool isUnit = false;  // opened by beginCommand

  // Closes a child into this group. Commands that change nothing (a zoom, a
  // failed command) still count as units for "_u", but only as a count, so
  // that a long session of them keeps no memory per command.
  void close(std::unique_ptr<Group> g) {
    runOpen = false;
    if (g->items.empty()) {
      if (items.empty() || items.back().emptyGroups == 0) items.emplace_back();
      ++items.back().emptyGroups;
      return;
    }
    Item item;
    item.child = std::move(g);
    items.push_back(std::move(item));
  }

  void undoAll() {
    while (!items.empty()) {
      undoItem(items.back());
      items.pop_back();
    }
  }
  static void undoItem(Item& item) {
    if (item.child) {
      item.child->undoAll();
      return;
    }
    for (auto it = item.run.rbegin(); it != item.run.rend(); ++it) it->undo();
  }
};

DbJournal::DbJournal() : m_root(new Group) {}
DbJournal::~DbJournal() {
  // Open groups are owned by their stack until closed.
  for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) delete *it;
}

DbJournal::Group& DbJournal::innermost() { return m_open.empty() ? *m_root : *m_open.back(); }
const DbJournal::Group& DbJournal::innermost() const { return m_open.empty() ? *m_root : *m_open.back(); }

void DbJournal::beginCommand() {
  innermost().runOpen = false;
  Group* g = new Group;
  g->isUnit = true;
  m_open.push_back(g);
}

void DbJournal::beginGroup() {
  innermost().runOpen = false;
  m_open.push_back(new Group);
}

bool DbJournal::endGroup() {
  if (m_open.empty() || m_open.back()->isUnit) return false;
  std::unique_ptr<Group> g(m_open.back());
  m_open.pop_back();
  innermost().close(std::move(g));
  return true;
}

void DbJournal::endCommand() {
  // Close the groups left open inside the innermost unit, then the unit.
  size_t unit = m_open.size();
  while (unit > 0 && !m_open[unit - 1]->isUnit) --unit;
  if (unit == 0) return;
  while (m_open.size() >= unit) {
    std::unique_ptr<Group> g(m_open.back());
    m_open.pop_back();
    innermost().close(std::move(g));
  }
}

void DbJournal::mark() { ++m_marks; }

bool DbJournal::undo() {
  Group& g = innermost();
  g.runOpen = false;
  if (g.items.empty()) return false;
  Group::Item item;
  if (g.items.back().emptyGroups > 1) {
    --g.items.back().emptyGroups;
  } else {
    item = std::move(g.items.back());
    g.items.pop_back();
  }
  m_undoing = true;
  Group::undoItem(item);
  if (m_afterUndo) m_afterUndo();
  m_undoing = false;
  return true;
}

int DbJournal::depth() const { return static_cast<int>(m_open.size()); }

bool DbJournal::inCommand() const {
  for (const Group* g : m_open)
    if (g->isUnit) return true;
  return false;
}

int DbJournal::itemCount() const {
  int n = 0;
  for (const Group::Item& item : innermost().items) n += item.emptyGroups > 0 ? item.emptyGroups : 1;
  return n;
}

void DbJournal::clear() {
  m_root->items.clear();
  m_root->runOpen = false;
  for (Group* g : m_open) {
    g->items.clear();
    g->runOpen = false;
  }
}

void DbJournal::record(std::function<void()> undoFn, DbStub* snapshotOf) {
  if (!isRecording()) return;
  Group& g = innermost();
  if (!g.runOpen || g.items.empty() || g.items.back().child || g.items.back().emptyGroups > 0) {
    g.items.emplace_back();
    g.runOpen = true;
  }
  g.items.back().run.push_back(Group::Entry{snapshotOf, std::move(undoFn)});
}

bool DbJournal::lastIsSnapshotOf(const DbStub* stub) const {
  const Group& g = innermost();
  if (!g.runOpen || g.items.empty() || g.items.back().child || g.items.back().emptyGroups > 0 ||
      g.items.back().run.empty())
    return false;
  return g.items.back().run.back().snapshotOf == stub;
}
