// Reads one template file into a new manager that the caller owns.
#pragma once

#include "KelManager.h"

class KelImportParametric : public CObject {
 public:
  KelImportParametric();
  ~KelImportParametric() override;

  // The manager, or nullptr; after nullptr, m_bOldVersion is 1 exactly when
  // the file held a template of another version. Nothing is shown or printed.
  KelManager* Load();
  BYTE IsOldVersion() const { return m_bOldVersion; }

  // Reads a template from an archive already open for loading; nullptr when
  // the content is unreadable or of another version (bOldVersion then 1).
  static KelManager* ReadManager(CArchive& ar, BYTE& bOldVersion);

  CString m_strPath;
  BYTE m_bOldVersion;

 private:
  CFile* m_pFile;
  CArchive* m_pArchive;
};
