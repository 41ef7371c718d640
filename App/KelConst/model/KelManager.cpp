/*
 * Owns and serializes a template's lists of figures, dimensions, control points, parameters and
 * slave links, and recomputes the template. Compute resets the figures, evaluates each parameter,
 * propagates its slave links, makes partnered lines follow their partners' ends, shifts every line
 * so the base-origin end returns to (0,0), updates arcs from their radius lines and rebuilds the
 * result list. The destructor deletes every element of all six lists, while DetachAll only empties
 * them. A loaded object whose schema is not 1 leaves the manager invalid with its lists unread.
 */
#include "KelManager.h"

#include <vector>

#include "KelGeometry.h"

// VERSIONABLE_SCHEMA lets an object of another schema be read, so Serialize can reject it itself
// instead of the archive throwing.
IMPLEMENT_SERIAL(KelManager, CObject, 1 | VERSIONABLE_SCHEMA)

KelManager::KelManager() : m_bValid(1) {}

template <class Array>
static void DeleteElements(Array& list) {
  // Null entries are harmless, as delete of a null pointer does nothing.
  for (INT_PTR i = 0; i < list.GetSize(); ++i) delete list.GetAt(i);
  list.RemoveAll();
}

KelManager::~KelManager() {
  // After DetachAll these lists are empty and nothing is deleted.
  DeleteElements(m_dimensions);
  DeleteElements(m_points);
  DeleteElements(m_figures);
  DeleteElements(m_params);
  DeleteElements(m_links);
  DeleteElements(m_result);
}

void KelManager::DeleteResult() { DeleteElements(m_result); }

void KelManager::DetachAll() {
  m_figures.RemoveAll();
  m_dimensions.RemoveAll();
  m_points.RemoveAll();
  m_params.RemoveAll();
  m_links.RemoveAll();
  m_result.RemoveAll();
}

template <class Array, class T>
static void AddAt(Array& list, T* element, INT_PTR index) {
  // SetAtGrow overwrites an existing slot without deleting its old element, and an index past the
  // end grows the array with null entries.
  if (index == -1)
    list.Add(element);
  else
    list.SetAtGrow(index, element);
}

void KelManager::AddFigure(KelFigure* figure, INT_PTR index) { AddAt(m_figures, figure, index); }
void KelManager::AddDimension(KelFigureDimension* dimension, INT_PTR index) {
  // m_dimensions and m_points hold KelFigure pointers, hence the casts.
  AddAt(m_dimensions, static_cast<KelFigure*>(dimension), index);
}
void KelManager::AddPoint(KelFigurePoint* point, INT_PTR index) { AddAt(m_points, static_cast<KelFigure*>(point), index); }
void KelManager::AddParam(KelParam* param, INT_PTR index) { AddAt(m_params, param, index); }
void KelManager::AddLink(KelSlaveLinkManagerBase* link, INT_PTR index) { AddAt(m_links, link, index); }

void KelManager::Serialize(CArchive& ar) {
  if (ar.IsLoading()) {
    // Reset on each load so a manager read again is not left invalid from an earlier read.
    m_bValid = 1;
    // GetObjectSchema gives the schema stored with this object in the file and is meaningful only
    // on the first call during a load.
    if (ar.GetObjectSchema() != 1) {
      // A template of another version: the rest is left unread.
      m_bValid = 0;
      return;
    }
  }
  // The order of these five lists is the file layout; writing and reading must keep it.
  m_figures.Serialize(ar);
  m_dimensions.Serialize(ar);
  m_points.Serialize(ar);
  m_params.Serialize(ar);
  m_links.Serialize(ar);
}

int KelManager::SetParameters(CStringArray* assignments) {
  // A null array changes nothing and counts as success.
  if (!assignments) return 1;
  std::vector<CString> seen;
  for (INT_PTR i = 0; i < assignments->GetSize(); ++i) {
    CString s = assignments->GetAt(i);
    CString name, value;
    KelParam::SplitAssignment(s, name, value);
    // A repeated name returns 0 at once, with the earlier entries already filed.
    for (const CString& n : seen)
      if (n == name) return 0;
    seen.push_back(name);
    for (INT_PTR p = 0; p < m_params.GetSize(); ++p) {
      KelParam* param = m_params.GetAt(p);
      // Find matches any substring, so the name W is filed with a dimension text W+H and also with
      // WD.
      if (!param || param->GetDimension()->GetText().Find(name) < 0) continue;
      CStringArray& list = param->GetAssignments();
      // Walking backward keeps RemoveAt from shifting entries not yet checked.
      for (INT_PTR k = list.GetSize() - 1; k >= 0; --k) {
        CString oldName, oldValue;
        KelParam::SplitAssignment(list[k], oldName, oldValue);
        if (oldName == name) list.RemoveAt(k);
      }
      param->AddAssignment(s);
    }
  }
  return 1;
}

int KelManager::Compute() {
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i)
    if (KelFigure* f = m_figures.GetAt(i)) f->Reset();

  for (INT_PTR i = 0; i < m_params.GetSize(); ++i) {
    KelParam* param = m_params.GetAt(i);
    // A parameter that fails to evaluate stops the recompute before any link moves a figure and
    // before the result list is touched.
    if (param && !param->Evaluate()) return 0;
  }

  for (INT_PTR i = 0; i < m_params.GetSize(); ++i) {
    KelParam* param = m_params.GetAt(i);
    if (!param) continue;
    for (INT_PTR k = 0; k < param->GetLinks().GetSize(); ++k) {
      CObject* link = param->GetLink(k);
      // Only links of class KelSlaveLinkManager propagate; other objects in a parameter's link
      // list are skipped.
      if (link && link->IsKindOf(RUNTIME_CLASS(KelSlaveLinkManager))) static_cast<KelSlaveLinkManager*>(link)->Propagate();
    }
  }

  // Runs after propagation because partnered lines copy the ends the links have just moved.
  FollowPartners();

  // Its 0, when no line has a base end at the origin, is ignored and nothing is shifted.
  MoveToOrigin();

  // A failing arc stops the recompute before the result list is rebuilt.
  if (!UpdateArcs()) return 0;

  RebuildLines();

  return 1;
}

int KelManager::FollowPartners() {
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i) {
    KelFigureLine* line = KelAsLine(m_figures.GetAt(i));
    if (!line || !line->m_pPartnerStart || !line->m_pPartnerEnd) continue;
    KelFigureLine* s = line->m_pPartnerStart;
    KelFigureLine* e = line->m_pPartnerEnd;
    // Base coordinates tell which end of the partner is shared: if the line's base start equals
    // s's base start it takes s's current start, otherwise s's current end; the end side is chosen
    // the same way with e.
    KelCoordinate start = line->GetBaseStart().IsEqual(s->GetBaseStart()) ? s->GetStartPoint() : s->GetEndPoint();
    KelCoordinate end = line->GetBaseEnd().IsEqual(e->GetBaseStart()) ? e->GetStartPoint() : e->GetEndPoint();
    line->SetCurrentEnds(start, end);
  }
  return 1;
}

// The first line in list order with a base end at (0,0,0) fixes the shift a, its current position
// for that end; if that end now sits at (3, -2), every line moves by (-3, 2). Arcs are not moved
// here; UpdateArcs later places their centres from radius lines.
int KelManager::MoveToOrigin() {
  const KelCoordinate origin(0, 0, 0);
  KelCoordinate a;
  bool found = false;
  for (INT_PTR i = 0; i < m_figures.GetSize() && !found; ++i) {
    KelFigureLine* line = KelAsLine(m_figures.GetAt(i));
    if (!line) continue;
    if (line->GetBaseStart().IsEqual(origin)) {
      a = line->GetStartPoint();
      found = true;
    } else if (line->GetBaseEnd().IsEqual(origin)) {
      a = line->GetEndPoint();
      found = true;
    }
  }
  if (!found) return 0;
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i) {
    KelFigureLine* line = KelAsLine(m_figures.GetAt(i));
    if (!line) continue;
    // GetStartPoint returns a reference, so the subtraction changes the line in place.
    line->GetStartPoint() -= a;
    line->GetEndPoint() -= a;
  }
  return 1;
}

int KelManager::UpdateArcs() {
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i) {
    KelFigureLine* line = KelAsLine(m_figures.GetAt(i));
    // Only lines marked as radius lines by LinkArcsToRadiusLines are handled; a missing arc or
    // quadrant 0 returns 0 with earlier arcs already updated.
    if (!line || line->IsRadiusLine() != 1) continue;
    KelFigureArc* arc = line->GetArc();
    if (!arc) return 0;

    int quadrant = arc->GetQuadrant();
    if (quadrant == 0) return 0;
    // The end that lies at the arc's centre carries the centre, whichever
    // way the radius line was stored.
    if (line->GetBaseStart().IsEqual(arc->GetBaseCenter()))
      arc->SetCenter(line->GetStartPoint());
    else if (line->GetBaseEnd().IsEqual(arc->GetBaseCenter()))
      arc->SetCenter(line->GetEndPoint());
    else
      arc->SetCenter(quadrant == 1 ? line->GetStartPoint() : line->GetEndPoint());

    // A driven radius line sets the radius to its length, and the arc's point is put at that
    // radius from the centre along the start angle.
    if (line->IsDriven() == 1) {
      arc->SetRadius(line->GetLength());
      KelCoordinate p(0, 0, 0);
      arc->GetCenter().PolarPoint(arc->GetStartAngle().Get(ANGLE_RADIANS), arc->GetRadius(), p);
      arc->SetPoint(p);
    }
  }
  return 1;
}
