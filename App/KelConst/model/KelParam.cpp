/*
 * Evaluates a parameter dimension and applies it to the drawing. Evaluate substitutes each "name =
 * value" assignment into the dimension's text, evaluates the result, stores it, and hands it as a
 * length to the slave link managers in the link list. LinkPoints builds that list during template
 * analysis, registering each new link both with the manager and with this parameter. Serialize
 * writes the dimension, links, assignments and value in the order that loading reads them back.
 */
#include "KelParam.h"

#include <cmath>
#include <cwchar>

#include "KelExpressionNode.h"
#include "KelGeometry.h"
#include "KelManager.h"
#include "KelSlaveLinkManager.h"

IMPLEMENT_SERIAL(KelParam, CObject, 0)

KelParam::KelParam() : m_pManager(nullptr), m_dValue(0) {}

// Only the first "=" splits: "w = 120" gives "w" and "120", "a=b=c" gives "a" and "b=c", and "x"
// gives an empty name and the value "x".
void KelParam::SplitAssignment(const CString& assignment, CString& name, CString& value) {
  int eq = assignment.Find(L'=');
  if (eq < 0) {
    name.Empty();
    value = assignment;
  } else {
    name = assignment.Left(eq);
    value = assignment.Mid(eq + 1);
  }
  name.Trim();
  value.Trim();
}

// Replaces the name wherever a delimiter or the end of the text follows it.
// The character before an occurrence is not examined.
static std::wstring ReplaceName(const std::wstring& work, const std::wstring& name, const std::wstring& value) {
  static const wchar_t kDelimiters[] = L"()+-/* ";
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    size_t k = work.find(name, pos);
    if (k == std::wstring::npos) {
      out.append(work, pos, std::wstring::npos);
      break;
    }
    out.append(work, pos, k - pos);
    size_t after = k + name.size();
    if (after >= work.size()) {
      out += value;
      break;
    }
    // Example with name "a", value "5" and text "a+ab": the first "a" is followed by "+" and
    // becomes "5"; the "a" of "ab" is followed by "b", so both are copied unchanged and the scan
    // resumes after them, giving "5+ab".
    wchar_t c = work[after];
    if (std::wcschr(kDelimiters, c)) {
      out += value;
      pos = after;
      continue;
    }
    out += name;
    out += c;
    pos = after + 1;
    if (pos >= work.size()) break;
  }
  return out;
}

int KelParam::Evaluate() {
  std::wstring work = m_dimension.GetText().str();
  for (INT_PTR i = 0; i < m_assignments.GetSize(); ++i) {
    const CString& s = m_assignments[i];
    if (s.IsEmpty()) continue;
    CString name, value;
    SplitAssignment(s, name, value);
    // An assignment without a name or a value stops here, so m_dValue keeps its earlier value and
    // no link moves.
    if (name.IsEmpty() || value.IsEmpty()) return 0;
    work = ReplaceName(work, name.str(), value.str());
    if (work.size() > static_cast<size_t>(KEL_EXPRESSION_GUARD)) return 0;
  }

  if (work.size() > static_cast<size_t>(KEL_EXPRESSION_GUARD)) return 0;
  double x = EvaluateExpression(CString(work));
  // Stored before the checks, so a negative or non-finite result is kept as the value even though
  // 0 is returned and no link is moved.
  m_dValue = x;
  // A division by zero must never reach the drawing.
  if (!std::isfinite(x)) return 0;
  if (x < 0) return 0;

  for (INT_PTR i = 0; i < m_links.GetSize(); ++i) {
    CObject* link = m_links.GetAt(i);
    // Only KelSlaveLinkManager entries take a length; null slots left by SetAtGrow and other link
    // kinds are passed over.
    if (link && link->IsKindOf(RUNTIME_CLASS(KelSlaveLinkManager))) static_cast<KelSlaveLinkManager*>(link)->ApplyLength(x);
  }
  return 1;
}

void KelParam::AddLink(KelSlaveLinkManagerBase* link, INT_PTR index) {
  // -1 appends; any other index overwrites that slot, and SetAtGrow fills any gap before it with
  // null entries.
  if (index == -1)
    m_links.Add(link);
  else
    m_links.SetAtGrow(index, link);
}

void KelParam::AddPoint(KelFigurePoint* point, INT_PTR index) {
  if (index == -1)
    m_points.Add(point);
  else
    m_points.SetAtGrow(index, point);
}

int KelParam::LinkPoints(KelFigurePtrArray& figures) {
  for (INT_PTR p = 0; p < m_points.GetSize(); ++p) {
    KelFigurePoint* q = GetPoint(p);
    if (!q) continue;
    for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
      KelFigure* f = figures.GetAt(i);
      if (!f) continue;
      KelFigureLine* line = f->GetType() == FIGTYPE_LINE ? KelAsLine(f) : nullptr;
      if (line) {
        if (line->PointRelation(q->GetPoint(), KEL_POINT_TOL) != PR_BETWEEN) continue;
        KelSlaveLinkManager* link = new (std::nothrow) KelSlaveLinkManager(0);
        // Allocation failure or a missing manager ends with 0; links already made for earlier
        // lines stay registered.
        if (!link || !m_pManager) {
          delete link;
          return 0;
        }
        link->SetSlave(line);
        m_pManager->AddLink(link, -1);
        link->SetManager(m_pManager);
        AddLink(link, -1);
        line->SetDriven(1);
      } else if (f->GetType() != FIGTYPE_ARC) {
        // A figure that is neither a line nor an arc ends the analysis with 0.
        return 0;
      }
    }
  }
  return 1;
}

void KelParam::Serialize(CArchive& ar) {
  m_dimension.Serialize(ar);
  m_links.Serialize(ar);
  KelSerializeArray(ar, m_assignments);
  if (ar.IsStoring())
    ar << m_dValue;
  else
    ar >> m_dValue;
}
