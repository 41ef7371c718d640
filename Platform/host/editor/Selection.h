// Selection of entities: window (wholly inside), crossing (inside or crossing
// the border, by true geometry), a point pick (the most recently created
// entity within the pick aperture), a named group, the last entity. Entities
// on frozen layers are never selected. With PICKSTYLE 1 or 3 every selection
// adds all members of each selectable, still named group that a selected
// entity belongs to. Points are in the current UCS; window corners are turned
// to world and the rectangle is upright in world.
#pragma once

#include <vector>

#include "CString.h"
#include "OdDbTypes.h"

class SelectionSet {
 public:
  // Entities inside (window) or inside or crossing (crossing), creation order.
  void AddWindow(const double* corner1, const double* corner2, bool crossing);
  // The picked entity first, then its groups' members; false when nothing is there.
  bool AddPick(const double* point);
  // The members of the named group; false when no group has that name.
  bool AddGroup(const CString& name);
  // The newest entity; false when the drawing has none.
  bool AddLast();

  const std::vector<OdDbObjectId>& Ids() const { return m_ids; }
  bool IsEmpty() const { return m_ids.empty(); }

 private:
  void Add(const std::vector<OdDbObjectId>& ids, bool creationOrder);
  std::vector<OdDbObjectId> m_ids;
};

// The entity a pick at a UCS point takes, or null.
OdDbObjectId SelectionPick(const double* point);
// Selection sets handed out by gcedSSGet that were not freed (leak checks).
int SelectionLiveSets();
// Forgets every selection set.
void SelectionClearSets();
