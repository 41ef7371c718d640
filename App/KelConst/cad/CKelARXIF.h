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
};
