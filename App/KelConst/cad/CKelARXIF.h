// The facade through which commands and drawers talk to the host: prompts
// and the fitting record, entities, object commands and wall-line editing,
// layers, the command environment and groups. Built by value; it holds
// nothing of the host between calls.
#pragma once

#include "CKelARXDialogue.h"
#include "CKelARXFigure.h"
#include "CKelARXGroup.h"
#include "CKelARXLayer.h"
#include "CKelARXObject.h"
#include "CKelARXSystem.h"
#include "CFile.h"

class CKelARXIF : public CKelARXDialogue,
                  public CKelARXFigure,
                  public CKelARXObject,
                  public CKelARXLayer,
                  public CKelARXSystem,
                  public CKelARXGroup {
 public:
  CKelARXIF() = default;
  virtual ~CKelARXIF() = default;

  // Through the facade only the layer of the entities it creates next is
  // recorded; no host command is sent. Always 0.
  int SetCurrentLayer(LPCWSTR pszName) override;

  // A log in a text file (UTF-8), kept for a developer. OpenLog appends to
  // the file, never truncating it, after a start line with the local time:
  // 1, or 0 with a printed message when the file cannot be opened. WriteLog
  // writes the text as given: 1, or 0 when the log is not open or the write
  // failed (printed once). CloseLog writes an end line and closes the file.
  int OpenLog(LPCWSTR pszPath);
  int WriteLog(LPCWSTR pszText);
  void CloseLog();

  CFile m_fileLog;

 private:
  int WriteLogText(const CString& strText);
  bool m_bLogFailed = false;
};
