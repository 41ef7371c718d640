/*
 * Builds entity selections and keeps the selection sets handed out through the gced selection
 * calls. SelectionSet gathers ids from a window, a pick, a named group or the last entity; every
 * path ends in Add, which, with group selection on, adds the members of selectable named groups of
 * the found entities and drops duplicates. gcedSSGet stores a finished set under a new integer key
 * in a process-wide map, which gcedSSLength, gcedSSName and gcedSSFree look up by the first word
 * of the gds_name.
 */
#include "Selection.h"
#include "DbTestHooks.h"

#include <algorithm>
#include <map>

#include "EditorDrawing.h"
#include "EditorRecorder.h"
#include "OdDbObject.h"
#include "Sysvar.h"
#include "Ucs.h"
#include "gced.h"

namespace {

// Null, erased and frozen-layer entities are never selected.
bool Selectable(OdDbObjectId id) {
  return !id.isNull() && !EditorDrawing::IsErased(id) && !EditorDrawing::OnFrozenLayer(id);
}

// Bit 1 of PICKSTYLE: values 1 and 3 turn group selection on, 0 and 2 leave it off.
bool GroupSelection() { return (Sysvar::Instance().Get(L"PICKSTYLE") & 1) != 0; }

// The members of every selectable named group that holds one of the entities.
std::vector<OdDbObjectId> GroupMates(const std::vector<OdDbObjectId>& ids) {
  std::vector<OdDbObjectId> out;
  for (const OdDbObjectId& id : ids)
    for (const OdDbObjectId& g : EditorDrawing::SelectableNamedGroupsOf(id))
      for (const OdDbObjectId& m : EditorDrawing::GroupMembers(g))
        if (Selectable(m)) out.push_back(m);
  return out;
}

// Handle order is taken as creation order; a greater handle is newer.
bool ByCreation(const OdDbObjectId& a, const OdDbObjectId& b) { return a.handle() < b.handle(); }

std::map<int64_t, std::vector<OdDbObjectId>>& Sets() {
  static std::map<int64_t, std::vector<OdDbObjectId>> sets;
  return sets;
}
// Keys start at 1 and are never reused, even after SelectionClearSets.
int64_t g_nextSet = 1;

}  // namespace

void SelectionSet::Add(const std::vector<OdDbObjectId>& ids, bool creationOrder) {
  std::vector<OdDbObjectId> found = ids;
  if (GroupSelection()) {
    std::vector<OdDbObjectId> mates = GroupMates(ids);
    found.insert(found.end(), mates.begin(), mates.end());
  }
  // The stable sort keeps input order among equal handles; group mates are sorted in together with
  // the hits.
  if (creationOrder) std::stable_sort(found.begin(), found.end(), ByCreation);
  // The first occurrence wins, so an entity already in the set keeps its place and a repeat adds
  // nothing.
  for (const OdDbObjectId& id : found)
    if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) m_ids.push_back(id);
}

void SelectionSet::AddWindow(const double* c1, const double* c2, bool crossing) {
  OdGePoint3d w1 = Ucs::ToWorld(c1), w2 = Ucs::ToWorld(c2);
  // The corners are ordered per axis, so any two opposite corners give the same rectangle, taken
  // at z 0.
  OdGePoint3d lo(std::min(w1.x, w2.x), std::min(w1.y, w2.y), 0.0);
  OdGePoint3d hi(std::max(w1.x, w2.x), std::max(w1.y, w2.y), 0.0);
  std::vector<OdDbObjectId> hits;
  // EntitiesNear only narrows the candidates; InsideWindow or CrossesWindow makes the choice.
  for (const OdDbObjectId& id : EditorDrawing::EntitiesNear(lo, hi)) {
    if (!Selectable(id)) continue;
    if (crossing ? EditorDrawing::CrossesWindow(id, lo, hi) : EditorDrawing::InsideWindow(id, lo, hi))
      hits.push_back(id);
  }
  Add(hits, true);
}

bool SelectionSet::AddPick(const double* point) {
  OdDbObjectId id = SelectionPick(point);
  if (id.isNull()) return false;
  // Not sorted by creation, so the picked entity stays ahead of its group mates.
  Add({id}, false);
  return true;
}

bool SelectionSet::AddGroup(const CString& name) {
  OdDbObjectId g;
  if (!EditorDrawing::FindGroup(name, g)) return false;
  std::vector<OdDbObjectId> members;
  for (const OdDbObjectId& m : EditorDrawing::GroupMembers(g))
    if (Selectable(m)) members.push_back(m);
  Add(members, false);
  return true;
}

bool SelectionSet::AddLast() {
  OdDbObjectId id = EditorDrawing::LastEntity();
  if (!Selectable(id)) return false;
  Add({id}, false);
  return true;
}

OdDbObjectId SelectionPick(const double* point) {
  OdGePoint3d p = Ucs::ToWorld(point);
  const double aperture = EditorRecorder::Instance().PickAperture();
  OdDbObjectId best;
  // Example: aperture 1 at world (5,5) searches the square (4,4)-(6,6) and keeps entities at
  // distance 1 or less; among them the greatest handle wins.
  const OdGePoint3d lo(p.x - aperture, p.y - aperture, 0.0), hi(p.x + aperture, p.y + aperture, 0.0);
  for (const OdDbObjectId& id : EditorDrawing::EntitiesNear(lo, hi)) {
    if (!Selectable(id) || EditorDrawing::DistanceTo(id, p) > aperture) continue;
    if (best.isNull() || ByCreation(best, id)) best = id;
  }
  return best;
}

int SelectionLiveSets() { return static_cast<int>(Sets().size()); }

void SelectionClearSets() { Sets().clear(); }

int gcedSSGet(const wchar_t* mode, const double* pt1, const double* pt2, const resbuf* filter, gds_name ss) {
  HostCallScope inHost;
  // Any filter list is refused, as is a call with no database.
  if (!ss || filter || !EditorDrawing::HasDatabase()) return RTERROR;
  CString m(mode ? mode : L"");
  m.Trim();
  SelectionSet set;
  if (m.IsEmpty()) {
    if (!pt1) return RTERROR;
    set.AddPick(pt1);
  } else if (m.CompareNoCase(L"c") == 0 || m.CompareNoCase(L"w") == 0) {
    if (!pt1 || !pt2) return RTERROR;
    set.AddWindow(pt1, pt2, m.CompareNoCase(L"c") == 0);
  } else if (m.CompareNoCase(L"L") == 0) {
    set.AddLast();
  } else {
    return RTERROR;
  }
  // An empty selection returns RTERROR and takes no key.
  if (set.IsEmpty()) return RTERROR;
  int64_t key = g_nextSet++;
  Sets()[key] = set.Ids();
  // The key goes in the first word of the name; the second word is 0.
  ss[0] = key;
  ss[1] = 0;
  return RTNORM;
}

int gcedSSLength(const gds_name ss, LONG* length) {
  if (!ss || !length) return RTERROR;
  auto it = Sets().find(ss[0]);
  if (it == Sets().end()) return RTERROR;
  *length = static_cast<LONG>(it->second.size());
  return RTNORM;
}

int gcedSSName(const gds_name ss, LONG index, gds_name entity) {
  if (!ss || !entity) return RTERROR;
  auto it = Sets().find(ss[0]);
  // The index must lie from 0 to the set's length minus one.
  if (it == Sets().end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) return RTERROR;
  return oddbGetAdsName(entity, it->second[index]) == eOk ? RTNORM : RTERROR;
}

int gcedSSFree(const gds_name ss) {
  if (!ss) return RTERROR;
  // Freeing an unknown or already freed set returns RTERROR.
  return Sets().erase(ss[0]) ? RTNORM : RTERROR;
}

int EditorAskPick(const wchar_t* prompt, double* point);

int gcedEntSel(const wchar_t* prompt, gds_name entity, double* point) {
  if (!entity || !point) return RTERROR;
  double p[3];
  // A cancel or any other non-RTNORM reply to the prompt is passed back unchanged.
  int rc = EditorAskPick(prompt, p);
  if (rc != RTNORM) return rc;
  HostCallScope inHost;
  OdDbObjectId id = SelectionPick(p);
  if (id.isNull()) {
    EditorRecorder::Instance().Show(L"\nNothing found.");
    return RTERROR;
  }
  if (oddbGetAdsName(entity, id) != eOk) return RTERROR;
  // point receives the picked UCS point only when an entity was found.
  for (int i = 0; i < 3; ++i) point[i] = p[i];
  return RTNORM;
}
