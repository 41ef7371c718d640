// The result list: copies of the template's lines and arcs in which touching
// collinear horizontal and vertical lines of one layer key become one line.
#include <cmath>
#include <vector>

#include "KelGeometry.h"
#include "KelManager.h"

namespace {

// One copied figure on its way to the result list; figure is deleted unless it is moved into
// m_result.
struct Entry {
  KelFigure* figure;
  KelFigureLine* line;  // null for an arc
  bool straight;        // a horizontal or vertical line
  KelLineOrientation orientation;
  double across;  // the current end's x for a vertical line, y for a horizontal one
};

// Must be rerun whenever the line's ends change, since across is read from the current end point.
void Classify(Entry& e) {
  e.orientation = e.line->GetOrientation();
  e.straight = e.orientation != LO_OBLIQUE;
  const KelCoordinate& end = e.line->GetEndPoint();
  e.across = e.orientation == LO_VERTICAL ? end.GetX() : end.GetY();
}

// KelFigureLine::IsCollinear on straight lines, with the orientations known.
bool Collinear(const Entry& a, const Entry& b) {
  // For example, vertical lines at x = 2 and x = 2.000005 are collinear, being within
  // KEL_POINT_TOL.
  return a.orientation == b.orientation && std::fabs(a.across - b.across) <= KEL_POINT_TOL;
}

bool OnSegment(KelPointRelation r) { return r == PR_AT_START || r == PR_BETWEEN || r == PR_AT_END; }

void DeleteEntries(std::vector<Entry>& list) {
  for (Entry& e : list) delete e.figure;
  list.clear();
}

}  // namespace

// Copies the figures, sorts the straight lines into joining order, then merges each run of
// touching collinear lines on one layer into a single line. The old result figures are deleted
// first.
int KelManager::RebuildLines() {
  const double tol = KEL_POINT_TOL;
  DeleteResult();

  std::vector<Entry> copies;
  for (INT_PTR i = 0; i < m_figures.GetSize(); ++i) {
    KelFigure* f = m_figures.GetAt(i);
    if (!f) continue;
    Entry e{nullptr, nullptr, false, LO_OBLIQUE, 0.0};
    KelFigureLine* line = KelAsLine(f);
    // Only lines typed FIGTYPE_LINE and arcs typed FIGTYPE_ARC are copied; control points and
    // other figures are left out.
    if (f->GetType() == FIGTYPE_LINE && line) {
      e.line = new (std::nothrow) KelFigureLine(*line);
      e.figure = e.line;
      if (e.line) Classify(e);
    } else if (f->GetType() == FIGTYPE_ARC && f->IsKindOf(RUNTIME_CLASS(KelFigureArc))) {
      e.figure = new (std::nothrow) KelFigureArc(*static_cast<KelFigureArc*>(f));
    } else {
      continue;
    }
    // A failed copy deletes the copies made so far and returns 0.
    if (!e.figure) {
      DeleteEntries(copies);
      return 0;
    }
    copies.push_back(e);
  }

  // Order collinear lines by their ends so that a run lies in joining order.
  std::vector<Entry> ordered;
  ordered.reserve(copies.size());
  for (const Entry& f : copies) {
    if (!f.straight) {
      ordered.push_back(f);
      continue;
    }
    const KelCoordinate &fs = f.line->GetStartPoint(), &fe = f.line->GetEndPoint();
    // x0 and y0 are f's larger end coordinates: for a line (5,0)-(3,0), x0 is 5.
    double x0 = fe.GetX() - fs.GetX() > tol ? fe.GetX() : fs.GetX();
    double y0 = fe.GetY() - fs.GetY() > tol ? fe.GetY() : fs.GetY();
    long a = -1, b = -1;
    double xa = x0, ya = y0, xb = x0, yb = y0;
    for (size_t j = 0; j < ordered.size(); ++j) {
      const Entry& g = ordered[j];
      if (!g.straight || !Collinear(f, g)) continue;
      const KelCoordinate &gs = g.line->GetStartPoint(), &ge = g.line->GetEndPoint();
      // xg and yg are g's end coordinates, or its start's where that coordinate does not vary
      // along g.
      double xg = std::fabs(ge.GetX() - gs.GetX()) <= tol ? gs.GetX() : ge.GetX();
      double yg = std::fabs(ge.GetY() - gs.GetY()) <= tol ? gs.GetY() : ge.GetY();
      // f reaches past g: b keeps the slot just after the furthest such g.
      if (x0 - xg >= tol || y0 - yg >= tol) {
        if (b == -1 || ((std::fabs(xg - xb) < tol || xg - xb > tol) && (std::fabs(yg - yb) < tol || yg - yb > tol))) {
          b = static_cast<long>(j) + 1;
          xb = xg;
          yb = yg;
        }
      } else if (a == -1 || (xg - xa <= tol && yg - ya <= tol)) {
        a = static_cast<long>(j);
        xa = xg;
        ya = yg;
      }
    }
    // With (0,0)-(2,0) and (3,0)-(5,0) already placed, (2,0)-(3,0) gets b = 1 and a = 1 and goes
    // between them, so a run is joined end to end in one sweep.
    long pos = a == -1 ? b : b == -1 ? a : (a > b ? a : b);
    if (pos == -1 || pos >= static_cast<long>(ordered.size()))
      ordered.push_back(f);
    else
      ordered.insert(ordered.begin() + pos, f);
  }

  size_t head = 0;  // entries before head have been moved or merged
  std::vector<bool> gone(ordered.size(), false);
  while (head < ordered.size()) {
    if (gone[head]) {
      ++head;
      continue;
    }
    const Entry& first = ordered[head];
    // Arcs and oblique lines pass into the result unchanged; m_result now owns the pointer.
    if (!first.straight) {
      m_result.Add(first.figure);
      gone[head++] = true;
      continue;
    }
    KelFigureLine* n = new (std::nothrow) KelFigureLine(*first.line);
    if (!n) {
      // On failure the entries not yet handled are deleted, and those already in m_result stay.
      for (size_t j = head; j < ordered.size(); ++j)
        if (!gone[j]) delete ordered[j].figure;
      return 0;
    }
    TraceMessage(L"線分の再構成：pNewLine (%.4f,%.4f)(%.4f,%.4f) (%s)\n", n->GetStartPoint().GetX(),
                 n->GetStartPoint().GetY(), n->GetEndPoint().GetX(), n->GetEndPoint().GetY(),
                 n->GetAttribute()->GetLayer());
    std::vector<size_t> merged{head};
    const CString& key = n->GetAttribute()->GetLayerRef();
    // grown wraps n so that Collinear compares later lines against the merged line as it grows.
    Entry grown{n, n, true, LO_OBLIQUE, 0.0};
    Classify(grown);
    for (size_t j = head + 1; j < ordered.size(); ++j) {
      if (gone[j]) continue;
      const Entry& g = ordered[j];
      if (!g.line) {
        TraceMessage(L"線分の再構成：    円弧は本処理の対象外\n");
        continue;
      }
      if (!g.straight) {
        TraceMessage(L"線分の再構成：    斜めなので対象外\n");
        continue;
      }
      // The tests are independent; the cheapest runs first.
      if (!Collinear(grown, g)) {
        TraceMessage(L"線分の再構成：    線分は同一直線上ではない\n");
        continue;
      }
      // Layers are compared exactly, so lines on different layers never merge.
      if (g.line->GetAttribute()->GetLayerRef() != key) {
        TraceMessage(L"線分の再構成：    レイヤが異なるので対象外(%s)\n", g.line->GetAttribute()->GetLayer());
        continue;
      }
      const KelCoordinate &gs = g.line->GetStartPoint(), &ge = g.line->GetEndPoint();
      const KelCoordinate &ns = n->GetStartPoint(), &ne = n->GetEndPoint();
      // A line lying wholly inside the other merges too, whichever comes first.
      bool touches = OnSegment(KelFigureLine::RelationToSegment(gs, ns, ne, tol)) ||
                     OnSegment(KelFigureLine::RelationToSegment(ge, ns, ne, tol)) ||
                     OnSegment(KelFigureLine::RelationToSegment(ns, gs, ge, tol)) ||
                     OnSegment(KelFigureLine::RelationToSegment(ne, gs, ge, tol));
      if (!touches) {
        TraceMessage(L"線分の再構成：    線分は同一端点がない\n");
        continue;
      }
      // Each later entry is tested once, against n as it stands at that moment.
      MergeCollinearLines(n, g.line);
      Classify(grown);
      TraceMessage(L"線分の再構成：  pNewLine2(%.4f,%.4f)(%.4f,%.4f)\n", n->GetStartPoint().GetX(),
                   n->GetStartPoint().GetY(), n->GetEndPoint().GetX(), n->GetEndPoint().GetY());
      merged.push_back(j);
    }
    m_result.Add(n);
    // head's entry is deleted as well, since n is a separate copy of it.
    for (size_t k = merged.size(); k-- > 0;) {
      TraceMessage(L"線分の再構成：  再構成対象の線分ﾃﾞｰﾀを削除(%d)\n", static_cast<int>(merged[k]));
      delete ordered[merged[k]].figure;
      gone[merged[k]] = true;
    }
  }
  TraceMessage(L"線分の再構成：*** 図形終了 ***\n");
  return 1;
}

void KelManager::MergeCollinearLines(KelFigureLine* target, KelFigureLine* other) {
  const double tol = KEL_POINT_TOL;
  KelLineOrientation o = target->GetOrientation();
  // An oblique target is left unchanged.
  if (o == LO_OBLIQUE) return;
  bool vertical = o == LO_VERTICAL;
  auto pick = [vertical](const KelCoordinate& c) { return vertical ? c.GetY() : c.GetX(); };
  double v[4] = {pick(target->GetStartPoint()), pick(other->GetStartPoint()), pick(target->GetEndPoint()),
                 pick(other->GetEndPoint())};
  double lo = v[0], hi = v[0];
  for (int i = 1; i < 4; ++i) {
    if (v[i] < lo - tol) lo = v[i];
    if (v[i] > hi + tol) hi = v[i];
  }
  KelCoordinate start = target->GetStartPoint(), end = target->GetEndPoint();
  // The cross coordinate comes from the target, and start always takes the smaller value even if
  // the target ran the other way.
  if (vertical) {
    start.SetY(lo);
    end.SetY(hi);
  } else {
    start.SetX(lo);
    end.SetX(hi);
  }
  target->SetCurrentEnds(start, end);
  // The base ends take the merged span as well as the current ends.
  target->SetBaseEnds(start, end);
}
