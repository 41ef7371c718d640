/*
 * Moves the lines of a template as trees of links. A root link's ApplyLength sets its slave line's
 * length, and Propagate then walks the tree: each child translates its slave line so that it meets
 * its parent again where the two met in the template's base geometry. AddTouchingLines grows the
 * tree during template analysis from lines touching the slave's ends, with NotInTree keeping any
 * line from entering a tree twice. Every new link is also handed to the manager.
 */
#include "KelSlaveLinkManager.h"

#include <utility>
#include <vector>

#include "KelGeometry.h"
#include "KelManager.h"

IMPLEMENT_SERIAL(KelSlaveLinkManagerBase, CObject, 0)
IMPLEMENT_SERIAL(KelSlaveLinkManager, KelSlaveLinkManagerBase, 0)

KelSlaveLinkManager::KelSlaveLinkManager(int value) : m_pManager(nullptr), m_pSlave(nullptr), m_nValue(value) {}

static KelSlaveLinkManager* AsLink(CObject* p) {
  return p && p->IsKindOf(RUNTIME_CLASS(KelSlaveLinkManager)) ? static_cast<KelSlaveLinkManager*>(p) : nullptr;
}

KelSlaveLinkManager* KelSlaveLinkManager::GetChild(INT_PTR i) const { return AsLink(m_children.GetAt(i)); }

void KelSlaveLinkManager::AddChild(KelSlaveLinkManagerBase* link, INT_PTR index) {
  if (index == -1)
    m_children.Add(link);
  else
    m_children.SetAtGrow(index, link);
}

int KelSlaveLinkManager::ApplyLength(double value) {
  KelFigureLine* line = KelAsLine(m_pSlave);
  if (!line) return 1;
  // m_endBefore and m_endAfter record the end point before and after the change; an oblique line
  // updates m_endBefore only.
  m_endBefore = line->GetEndPoint();
  const KelCoordinate& bs = line->GetBaseStart();
  const KelCoordinate& be = line->GetBaseEnd();
  KelCoordinate& start = line->GetStartPoint();
  KelCoordinate& end = line->GetEndPoint();
  switch (line->GetOrientation()) {
    // Example: base start (0,0), base end (0,-50), value 80: the line was stored downward, so the
    // end moves to start Y minus 80.
    case LO_VERTICAL:
      // Grows the way the line was stored: a line stored downward grows down.
      end.SetY(start.GetY() + (be.GetY() - bs.GetY() < 0 ? -value : value));
      break;
    case LO_HORIZONTAL:
      end.SetX(start.GetX() + (be.GetX() - bs.GetX() < 0 ? -value : value));
      break;
    default:
      return 1;
  }
  m_endAfter = line->GetEndPoint();
  return 1;
}

int KelSlaveLinkManager::Propagate() {
  // A slave that is not a line gives the children a null parent, so they stay in place, but they
  // still move their own children.
  KelFigureLine* line = KelAsLine(m_pSlave);
  for (INT_PTR i = 0; i < m_children.GetSize(); ++i) {
    KelSlaveLinkManager* child = GetChild(i);
    if (child) child->FollowParent(line);
  }
  return 1;
}

int KelSlaveLinkManager::FollowParent(KelFigureLine* parent) {
  // Depth first, children in order, without recursion: trees can be deep.
  std::vector<std::pair<KelSlaveLinkManager*, KelFigureLine*>> stack;
  stack.emplace_back(this, parent);
  while (!stack.empty()) {
    KelSlaveLinkManager* link = stack.back().first;
    KelFigureLine* p = stack.back().second;
    stack.pop_back();
    KelFigureLine* line = KelAsLine(link->m_pSlave);
    if (!line) continue;
    if (p) {
      KelPointRelation a = p->PointRelation(line->GetBaseStart(), KEL_POINT_TOL);
      KelPointRelation c = p->PointRelation(line->GetBaseEnd(), KEL_POINT_TOL);
      KelCoordinate d(0, 0, 0);
      // The child's base start is tried before its base end, and the parent's start before its
      // end; the first match decides which ends are joined. Example: child base start at the
      // parent's end, parent end now (100,0), child start now (60,0): d is (40,0), and both child
      // points move 40 along X. If nothing matches, d stays zero.
      if (a == PR_AT_START) {
        d = p->GetStartPoint();
        d -= line->GetStartPoint();
      } else if (a == PR_AT_END) {
        d = p->GetEndPoint();
        d -= line->GetStartPoint();
      } else if (c == PR_AT_START) {
        d = p->GetStartPoint();
        d -= line->GetEndPoint();
      } else if (c == PR_AT_END) {
        d = p->GetEndPoint();
        d -= line->GetEndPoint();
      }
      line->GetStartPoint() += d;
      line->GetEndPoint() += d;
    }
    // Pushed last to first so that they pop in stored order, each with this link's line as its
    // parent.
    for (INT_PTR i = link->m_children.GetSize() - 1; i >= 0; --i) {
      KelSlaveLinkManager* child = link->GetChild(i);
      if (child) stack.emplace_back(child, line);
    }
  }
  return 1;
}

void KelSlaveLinkManager::AddTouchingLines(KelFigurePtrArray& figures, KelSlaveLinkManager* root) {
  KelFigureLine* m = KelAsLine(m_pSlave);
  if (m) {
    for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
      KelFigureLine* f = KelAsLine(figures.GetAt(i));
      if (!f || f->GetOrientation() == LO_OBLIQUE) continue;
      KelPointRelation a = m->PointRelation(f->GetBaseStart(), KEL_POINT_TOL);
      KelPointRelation b = m->PointRelation(f->GetBaseEnd(), KEL_POINT_TOL);
      bool touches = a == PR_AT_START || a == PR_AT_END || b == PR_AT_START || b == PR_AT_END;
      // Only lines with an end on the slave's start or end that are not yet in the root's tree
      // become children; the slave itself is already in the tree, so it never becomes its own
      // child.
      if (!touches || !root->NotInTree(f)) continue;
      KelSlaveLinkManager* link = new (std::nothrow) KelSlaveLinkManager(0);
      if (!link) return;
      link->SetSlave(f);
      link->SetManager(m_pManager);
      if (m_pManager) m_pManager->AddLink(link, -1);
      AddChild(link, -1);
    }
  }
  // Children added just above are visited too, so the tree keeps growing until no line outside it
  // touches it.
  for (INT_PTR i = 0; i < m_children.GetSize(); ++i) {
    KelSlaveLinkManager* child = GetChild(i);
    if (child) child->AddTouchingLines(figures, root);
  }
}

int KelSlaveLinkManager::NotInTree(KelFigure* figure) {
  std::vector<KelSlaveLinkManager*> stack{this};
  while (!stack.empty()) {
    KelSlaveLinkManager* link = stack.back();
    stack.pop_back();
    if (link->m_pSlave == figure) return 0;
    for (INT_PTR i = 0; i < link->m_children.GetSize(); ++i)
      if (KelSlaveLinkManager* child = link->GetChild(i)) stack.push_back(child);
  }
  return 1;
}

int KelSlaveLinkManager::CompareAlongAxis(KelFigureLine* a, KelFigureLine* b, int code) {
  // The differences are signed, not absolute: code 2 compares X and code 1 compares Y, and either
  // pair of ends under the tolerance gives 1; any other code gives 0.
  if (code == 2)
    return a->GetBaseEnd().GetX() - b->GetBaseEnd().GetX() < KEL_POINT_TOL ||
           a->GetBaseStart().GetX() - b->GetBaseStart().GetX() < KEL_POINT_TOL;
  if (code == 1)
    return a->GetBaseEnd().GetY() - b->GetBaseEnd().GetY() < KEL_POINT_TOL ||
           a->GetBaseStart().GetY() - b->GetBaseStart().GetY() < KEL_POINT_TOL;
  return 0;
}

int KelSlaveLinkManager::IsApartFromSlaveStart(KelFigureLine* line, KelSlaveLinkManager* link) {
  KelFigureLine* slave = link ? KelAsLine(link->m_pSlave) : nullptr;
  if (!line || !slave) return 1;
  // 1 when either line is missing; otherwise 1 only if neither of line's base points equals the
  // slave's base start.
  return !line->GetBaseStart().IsEqual(slave->GetBaseStart()) && !line->GetBaseEnd().IsEqual(slave->GetBaseStart());
}

int KelSlaveLinkManager::IsDrivenAtEnd(KelFigure* figure, KelPointRelation relation) {
  return figure && figure->IsDriven() != 0 && (relation == PR_AT_START || relation == PR_AT_END);
}

void KelSlaveLinkManager::Serialize(CArchive& ar) {
  // Children, slave, then the two end points; loading reads them in the same order. m_pManager and
  // m_nValue are not archived.
  m_children.Serialize(ar);
  // The archive stores an object once and later occurrences of it as references, so a slave shared
  // with the figure list reads back as the same object.
  if (ar.IsStoring())
    ar.WriteObject(m_pSlave);
  else
    m_pSlave = static_cast<KelFigure*>(ar.ReadObject(RUNTIME_CLASS(KelFigure)));
  m_endBefore.Serialize(ar);
  m_endAfter.Serialize(ar);
}
