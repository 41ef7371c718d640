// Building the parameter model of a template from its plain figures.
#include "KelGeometry.h"
#include "KelManager.h"

// Each step needs the one before: radius lines need their arcs, points are linked only to
// parameters MakeParams built, and the link trees grow from the links the parameters hold after
// LinkParamPoints. The first step returning 0 stops the analysis with earlier steps' changes kept.
int KelManager::Analyse() {
  if (!LinkArcsToRadiusLines()) return 0;
  if (!MakeParams()) return 0;
  if (!LinkParamPoints(m_figures)) return 0;
  if (!BuildLinkTrees()) return 0;
  if (!FindPartnerLines()) return 0;
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i)
    if (KelFigure* f = m_figures.GetAt(i)) f->Reset();
  return 1;
}

int KelManager::LinkArcsToRadiusLines() {
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i) {
    KelFigure* f = m_figures.GetAt(i);
    if (!f || !f->IsKindOf(RUNTIME_CLASS(KelFigureArc))) continue;
    KelFigureArc* arc = static_cast<KelFigureArc*>(f);
    const KelCoordinate& c = arc->GetBaseCenter();
    int quadrant = arc->GetQuadrant();
    // Quadrant 0 fails the whole analysis.
    if (quadrant == 0) return 0;
    KelCoordinate p = c;
    // The radius line is sought straight above the centre for quadrant 1 and below it otherwise;
    // centre (5,5), radius 2, quadrant 1 gives p = (5,7), so a line (5,5)-(5,7) or (5,7)-(5,5)
    // matches.
    p.SetY(c.GetY() + (quadrant == 1 ? arc->GetBaseRadius() : -arc->GetBaseRadius()));
    bool found = false;
    for (INT_PTR k = 0; k < m_figures.GetSize(); ++k) {
      KelFigureLine* line = KelAsLine(m_figures.GetAt(k));
      if (!line) continue;
      const KelCoordinate& s = line->GetBaseStart();
      const KelCoordinate& e = line->GetBaseEnd();
      if ((s.IsEqual(c) && e.IsEqual(p)) || (s.IsEqual(p) && e.IsEqual(c))) {
        // Every matching line is linked, not just the first.
        line->SetArc(arc);
        line->SetRadiusLine(1);
        found = true;
      }
    }
    // An arc with no matching radius line fails the analysis.
    if (!found) return 0;
  }
  return 1;
}

int KelManager::MakeParams() {
  for (INT_PTR i = 0; i < m_dimensions.GetSize(); ++i) {
    KelFigure* f = m_dimensions.GetAt(i);
    if (!f || !f->IsKindOf(RUNTIME_CLASS(KelFigureDimension))) continue;
    KelFigureDimension* d = static_cast<KelFigureDimension*>(f);
    // Dimensions with numeric text stay plain; only the others become parameters.
    if (d->IsNumericText()) continue;
    KelParam* param = new (std::nothrow) KelParam;
    if (!param) return 0;
    param->SetDimension(*d);
    param->SetManager(this);
    CString key = d->GetAttribute()->GetLayer();
    // A parameter collects the control points on its dimension's layer; one point can join several
    // parameters.
    for (INT_PTR k = 0; k < m_points.GetSize(); ++k) {
      KelFigure* q = m_points.GetAt(k);
      if (q && q->IsKindOf(RUNTIME_CLASS(KelFigurePoint)) && q->GetAttribute()->GetLayer() == key)
        param->AddPoint(static_cast<KelFigurePoint*>(q), -1);
    }
    // A parameter without points is discarded rather than kept.
    if (param->GetPoints().GetSize() == 0)
      delete param;
    else
      AddParam(param, -1);
  }
  return 1;
}

int KelManager::LinkParamPoints(KelFigurePtrArray& figures) {
  int result = 1;
  for (INT_PTR i = 0; i < m_params.GetSize(); ++i)
    if (KelParam* param = m_params.GetAt(i)) result = param->LinkPoints(figures);
  return result;
}

int KelManager::BuildLinkTrees() {
  for (INT_PTR i = 0; i < m_params.GetSize(); ++i) {
    KelParam* param = m_params.GetAt(i);
    if (!param) continue;
    for (INT_PTR r = 0; r < param->GetLinks().GetSize(); ++r) {
      CObject* rootObject = param->GetLink(r);
      if (!rootObject || !rootObject->IsKindOf(RUNTIME_CLASS(KelSlaveLinkManager))) continue;
      KelSlaveLinkManager* root = static_cast<KelSlaveLinkManager*>(rootObject);
      KelFigureLine* m = KelAsLine(root->GetSlave());
      if (!m) continue;
      for (INT_PTR k = 0; k < m_figures.GetSize(); ++k) {
        KelFigureLine* s = KelAsLine(m_figures.GetAt(k));
        // Oblique lines never become children; FindPartnerLines handles them.
        if (!s || s == m || s->GetOrientation() == LO_OBLIQUE) continue;
        const KelCoordinate &ms = m->GetBaseStart(), &me = m->GetBaseEnd();
        const KelCoordinate &ss = s->GetBaseStart(), &se = s->GetBaseEnd();
        // A line is a child when any of its base ends equals either base end of the root's slave.
        if (!me.IsEqual(ss) && !me.IsEqual(se) && !ms.IsEqual(ss) && !ms.IsEqual(se)) continue;
        KelSlaveLinkManager* link = new (std::nothrow) KelSlaveLinkManager(0);
        if (!link) return 0;
        link->SetSlave(s);
        link->SetManager(this);
        // Filed in m_links, which the destructor deletes, and also added to the root's children.
        AddLink(link, -1);
        root->AddChild(link, -1);
      }
      for (INT_PTR c = 0; c < root->GetChildren().GetSize(); ++c)
        if (KelSlaveLinkManager* child = root->GetChild(c)) child->AddTouchingLines(m_figures, root);
    }
  }
  return 1;
}

int KelManager::FindPartnerLines() {
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i) {
    KelFigureLine* q = KelAsLine(m_figures.GetAt(i));
    if (!q || q->GetOrientation() != LO_OBLIQUE) continue;
    KelCoordinate s = q->GetBaseStart(), e = q->GetBaseEnd();
    for (INT_PTR k = 0; k < m_figures.GetSize(); ++k) {
      KelFigureLine* g = KelAsLine(m_figures.GetAt(k));
      // Partners are looked for only among lines on the DEFPOINTS layer.
      if (!g || g->GetAttribute()->GetLayer() != L"DEFPOINTS") continue;
      KelPointRelation rs = g->PointRelation(s, KEL_POINT_TOL);
      // The test is within KEL_POINT_TOL of an end of g, not its interior.
      if (rs == PR_AT_START || rs == PR_AT_END) {
        q->m_pPartnerStart = g;
        if (q->m_pPartnerEnd) break;
        // A line that touches q's start is not also tried as its end partner.
        continue;
      }
      KelPointRelation re = g->PointRelation(e, KEL_POINT_TOL);
      if (re == PR_AT_START || re == PR_AT_END) {
        q->m_pPartnerEnd = g;
        // The loop stops once both partners are set; until then a later match replaces an earlier
        // one.
        if (q->m_pPartnerStart) break;
      }
    }
  }
  return 1;
}
