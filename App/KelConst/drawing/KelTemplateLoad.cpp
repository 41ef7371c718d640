/*
 * Loads a template through KelImportParametric and keeps it only if it holds a line or arc.
 * Otherwise the manager is deleted and null is returned. bOldVersion is set even when loading
 * fails.
 */
#include "KelTemplateLoad.h"

#include "KelFigure.h"
#include "KelImportParametric.h"

KelManager* KelLoadTemplate(const CString& strPath, BYTE& bOldVersion) {
  KelImportParametric loader;
  loader.m_strPath = strPath;
  KelManager* pManager = loader.Load();
  bOldVersion = loader.IsOldVersion();
  if (!pManager) return nullptr;

  KelFigurePtrArray& figures = pManager->GetFigures();
  for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
    KelFigure* pFigure = figures.GetAt(i);
    if (pFigure && (pFigure->GetType() == FIGTYPE_LINE || pFigure->GetType() == FIGTYPE_ARC)) return pManager;
  }
  delete pManager;
  return nullptr;
}
