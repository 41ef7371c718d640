// What the editor needs of the working drawing, in one place: the entities in
// creation order with their layer rules and geometry, groups, layers, the
// changes the built-in commands make, the current UCS and the undo journal.
// Geometry is in world coordinates. Every change is journalled for undo.
#pragma once

#include <vector>

#include "CString.h"
#include "OdDbTypes.h"
#include "OdGePoint3d.h"

namespace EditorDrawing {

bool HasDatabase();

// Model-space entities that are not erased, in creation order.
std::vector<OdDbObjectId> Entities();
// Model-space entities that are not erased and may lie in or near the plan
// rectangle [lo, hi] (world), in creation order: every one whose extents meet
// it, perhaps a few more; the caller tests the geometry.
std::vector<OdDbObjectId> EntitiesNear(const OdGePoint3d& lo, const OdGePoint3d& hi);
// The newest entity that is not erased, or null.
OdDbObjectId LastEntity();
bool IsErased(OdDbObjectId id);
bool OnFrozenLayer(OdDbObjectId id);
bool OnLockedLayer(OdDbObjectId id);
// Plan geometry tests.
bool InsideWindow(OdDbObjectId id, const OdGePoint3d& lo, const OdGePoint3d& hi);
bool CrossesWindow(OdDbObjectId id, const OdGePoint3d& lo, const OdGePoint3d& hi);
double DistanceTo(OdDbObjectId id, const OdGePoint3d& p);

// Groups named in the group dictionary (name without case).
bool FindGroup(const CString& name, OdDbObjectId& group);
// Members that are not erased, in member order.
std::vector<OdDbObjectId> GroupMembers(OdDbObjectId group);
// The selectable groups, still named in the dictionary, that hold an entity,
// in the order it joined them.
std::vector<OdDbObjectId> SelectableNamedGroupsOf(OdDbObjectId entity);

// Changes; each is all or nothing and returns false when refused.
bool Erase(OdDbObjectId id);
// Rotate and Move change every entity given or none: when a result would not
// be finite, the ones already changed are put back and false is returned.
bool Rotate(const std::vector<OdDbObjectId>& ids, const OdGePoint3d& base, double radians);
bool Move(const std::vector<OdDbObjectId>& ids, const OdGeVector3d& v);
bool CreateGroup(const CString& name, const CString& description, const std::vector<OdDbObjectId>& members);
bool AppendToGroup(OdDbObjectId group, const std::vector<OdDbObjectId>& members);
// Removes the name from the dictionary and erases the group; members stay.
bool ExplodeGroup(OdDbObjectId group);
// Refused when a number is not finite.
bool AddText(const OdGePoint3d& position, double height, double radians, const CString& text);
bool AddLine(const OdGePoint3d& start, const OdGePoint3d& end);

// Layers (names without case).
bool LayerExists(const CString& name);
CString CurrentLayer();
bool SetCurrentLayer(const CString& name);
bool IsLayerFrozen(const CString& name);
bool SetLayerFrozen(const CString& name, bool frozen);
bool SetLayerLocked(const CString& name, bool locked);

// Undo journal.
void UndoMark();
void UndoBegin();
void UndoEnd();
void UndoOne();
// One top-level command run: a unit of its own; groups left open by it are
// closed when it ends.
void BeginCommandUnit();
void EndCommandUnit();

}  // namespace EditorDrawing
