#include "KelImportParametric.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KelModelClasses.h"

namespace {

// The ownership and link rules a template must keep for the recompute to be
// safe: every object in exactly one list of its class; type codes 1 and 2
// only on lines and arcs; a radius line has its arc; links drive lines, sit
// in the link list, have at most one parent and form no cycle.
bool IsSoundGraph(KelManager* m, const std::vector<CObject*>& loaded) {
  std::unordered_map<const CObject*, int> listed;
  listed.reserve(loaded.size());
  auto checkList = [&listed](CObArray& list, const CRuntimeClass* cls) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      CObject* p = list.GetAt(i);
      if (!p || !p->IsKindOf(cls) || ++listed[p] > 1) return false;
    }
    return true;
  };
  // The figure list holds drawable figures: lines, arcs and (as old files
  // have them) control points; a dimension or a bare figure has no drawing.
  CObArray& figures = m->GetFigures();
  for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
    CObject* p = figures.GetAt(i);
    if (p && !p->IsKindOf(RUNTIME_CLASS(KelFigureLine)) && !p->IsKindOf(RUNTIME_CLASS(KelFigureArc)) &&
        !p->IsKindOf(RUNTIME_CLASS(KelFigurePoint)))
      return false;
  }
  if (!checkList(figures, RUNTIME_CLASS(KelFigure)) ||
      !checkList(m->GetDimensions(), RUNTIME_CLASS(KelFigureDimension)) ||
      !checkList(m->GetPoints(), RUNTIME_CLASS(KelFigurePoint)) || !checkList(m->GetParams(), RUNTIME_CLASS(KelParam)) ||
      !checkList(m->GetLinks(), RUNTIME_CLASS(KelSlaveLinkManager)))
    return false;
  for (CObject* p : loaded)
    if (p != m && listed.count(p) == 0) return false;

  for (CObject* p : loaded) {
    if (!p->IsKindOf(RUNTIME_CLASS(KelFigure))) continue;
    KelFigure* f = static_cast<KelFigure*>(p);
    if (f->GetType() == FIGTYPE_LINE && !f->IsKindOf(RUNTIME_CLASS(KelFigureLine))) return false;
    if (f->GetType() == FIGTYPE_ARC && !f->IsKindOf(RUNTIME_CLASS(KelFigureArc))) return false;
    KelFigureLine* line = KelAsLine(f);
    if (line && line->IsRadiusLine() == 1 && !line->GetArc()) return false;
  }

  std::unordered_map<const CObject*, KelSlaveLinkManager*> parent;
  std::unordered_set<const CObject*> links;
  KelSlaveLinkPtrArray& all = m->GetLinks();
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    links.insert(all.GetAt(i));
    if (!KelAsLine(static_cast<KelSlaveLinkManager*>(all.GetAt(i))->GetSlave())) return false;
  }
  // Elements are read as plain objects: their class is not known yet.
  auto adopt = [&](CObArray& children, KelSlaveLinkManager* owner) {
    for (INT_PTR i = 0; i < children.GetSize(); ++i) {
      CObject* c = children.GetAt(i);
      if (!c || links.count(c) == 0 || parent.count(c)) return false;
      parent[c] = owner;
    }
    return true;
  };
  for (INT_PTR i = 0; i < m->GetParams().GetSize(); ++i)
    if (!adopt(m->GetParam(i)->GetLinks(), nullptr)) return false;
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    KelSlaveLinkManager* link = static_cast<KelSlaveLinkManager*>(all.GetAt(i));
    if (!adopt(link->GetChildren(), link)) return false;
  }
  // With one parent each, a cycle shows as a walk upward that comes back.
  std::unordered_map<const CObject*, int> state;  // 1 on the current walk, 2 known to end
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    std::vector<const CObject*> walk;
    const CObject* p = all.GetAt(i);
    while (p && state[p] == 0) {
      state[p] = 1;
      walk.push_back(p);
      auto it = parent.find(p);
      p = it == parent.end() ? nullptr : it->second;
    }
    if (p && state[p] == 1) return false;
    for (const CObject* w : walk) state[w] = 2;
  }
  return true;
}

// Gives up on a read: every object the archive made is deleted once.
void Discard(CArchive& ar) {
  for (CObject* p : ar.GetLoadedObjects())
    if (p->IsKindOf(RUNTIME_CLASS(KelManager))) static_cast<KelManager*>(p)->DetachAll();
  for (CObject* p : ar.GetLoadedObjects()) delete p;
}

}  // namespace

KelImportParametric::KelImportParametric() : m_bOldVersion(0), m_pFile(nullptr), m_pArchive(nullptr) {}

KelImportParametric::~KelImportParametric() {
  delete m_pArchive;
  delete m_pFile;
}

KelManager* KelImportParametric::ReadManager(CArchive& ar, BYTE& bOldVersion) {
  KelRegisterModelClasses();
  KelManager* m = static_cast<KelManager*>(ar.ReadObject(RUNTIME_CLASS(KelManager)));
  bOldVersion = 0;
  if (ar.GetError() != CArchive::errNone || !m) {
    Discard(ar);
    return nullptr;
  }
  if (!m->IsValid()) {
    bOldVersion = 1;
    Discard(ar);
    return nullptr;
  }
  if (!IsSoundGraph(m, ar.GetLoadedObjects())) {
    Discard(ar);
    return nullptr;
  }
  return m;
}

KelManager* KelImportParametric::Load() {
  CFileStatus status;
  if (!CFile::GetStatus(m_strPath, status)) return nullptr;

  m_pFile = new (std::nothrow) CFile;
  if (!m_pFile) return nullptr;
  if (!m_pFile->Open(m_strPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
    delete m_pFile;
    m_pFile = nullptr;
    return nullptr;
  }

  m_pArchive = new (std::nothrow) CArchive(m_pFile, CArchive::load, 4096);
  if (!m_pArchive) {
    m_pFile->Close();
    delete m_pFile;
    m_pFile = nullptr;
    return nullptr;
  }

  KelManager* m = ReadManager(*m_pArchive, m_bOldVersion);

  m_pArchive->Close();
  delete m_pArchive;
  m_pArchive = nullptr;
  m_pFile->Close();
  delete m_pFile;
  m_pFile = nullptr;

  return m;
}
