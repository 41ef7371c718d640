// The undo journal of a drawing. Every change of the database (objects,
// their creation and erasure, group membership, dictionary entries,
// extended data, layers, applications, the UCS) is recorded as it is made.
//
// Groups nest. Inside a group (and at the top level) the items are closed
// child groups and runs of loose changes; a run ends at a child group and at
// an undo. undo() takes back the last item of the innermost open group and
// never reaches outside it; an open group with no items left takes back
// nothing. A top-level command run is a unit: beginCommand() opens it,
// endCommand() closes it with every group left open inside it.
//
// The editor maps its commands onto this:
//   "_undo" "m" -> mark(), "_undo" "g" -> beginGroup(), "_undo" "e" -> endGroup(),
//   "_u" -> undo(), a command or LISP call from the host -> beginCommand() ...
//   endCommand(). A "_u" typed at the top level is run outside a unit, so
//   that it takes back the previous unit.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class DbStub;

class DbJournal {
 public:
  DbJournal();
  ~DbJournal();
  DbJournal(const DbJournal&) = delete;
  DbJournal& operator=(const DbJournal&) = delete;

  void beginCommand();
  // Closes the innermost unit opened by beginCommand and the groups inside it.
  void endCommand();
  void beginGroup();
  // Closes the innermost group opened by beginGroup; false (no effect) when
  // none is open inside the current unit.
  bool endGroup();
  void mark();
  // True when an item was taken back (a closed empty group counts).
  bool undo();

  // Open groups, units included.
  int depth() const;
  bool inCommand() const;
  // Items of the innermost open group (the top level when none is open).
  int itemCount() const;
  int markCount() const { return m_marks; }
  // Forgets every item (a new drawing); open units stay open, empty.
  void clear();

  // Recording (used by the database). Nothing is recorded while undoing or
  // while disabled (reading a drawing file).
  void record(std::function<void()> undoFn, DbStub* snapshotOf = nullptr);
  bool isRecording() const { return m_enabled && !m_undoing; }
  void setEnabled(bool on) { m_enabled = on; }
  // The last recorded change was a snapshot of this object in the current run.
  bool lastIsSnapshotOf(const DbStub* stub) const;
  // Runs at the end of every undo, unrecorded: the database restores its
  // invariants there.
  void setAfterUndo(std::function<void()> fn) { m_afterUndo = std::move(fn); }

 private:
  struct Group;
  Group& innermost();
  const Group& innermost() const;
  std::unique_ptr<Group> m_root;
  std::vector<Group*> m_open;  // innermost last
  int m_marks = 0;
  bool m_enabled = true;
  bool m_undoing = false;
  std::function<void()> m_afterUndo;
};
