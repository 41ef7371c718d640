// The drivers of the commands: drawing details (types A, C, E and F, G, H),
// editing a drawn detail and deleting details, and the binding of the dialog
// library that the draw and edit drivers share.
#pragma once

#include "CKelARXIF.h"
#include "CKelGuiMainBase.h"
#include "afx.h"
#include "dbhost.h"
#include "windows.h"

class KelDrawCtrl;

// Loads the dialog library from the plug-in's folder and creates its entry
// object; null (after a message box) when either fails.
CKelGuiMainBase* LoadGuiLibrary(HMODULE& hModule);

// One DUZUZADER run: sheets and details until the sheet is closed. Always 1.
int DrawDetail(CString strType);
int DrawDetailS(CString strType);

// The system variables a command saves when it starts.
struct KelSavedVars {
  short m_nCmdEcho = 0;
  short m_nOsmode = 0;
  short m_nPickStyle = 0;
  short m_nHighlight = 0;

  // CMDECHO and HIGHLIGHT as 0 or 1, OSMODE as saved, PICKSTYLE only when
  // the saved value is one the host takes (0 to 3).
  void WriteBack() const;
  void WriteBackPickStyle() const;
};

// Edits a drawn detail: the user picks it (entity null) or it is given; with
// bShow false the sheet accepts the stored values unseen. The editor's
// result, or 0 when no record could be read.
int EditDetail(bool bShow, gds_const_namep entity);
// The editors of the two type families, given the facade holding the record.
int ModifyDetail(CKelARXIF& arxif, bool bShow, const KelSavedVars& saved);
int ModifyDetailS(CKelARXIF& arxif, bool bShow, const KelSavedVars& saved);

// Erases the details inside a window and joins the wall lines back: 1, or
// the host's result of a corner prompt that was not answered.
int DeleteDetails();
// Erases one picked detail and joins the lines of a window; always 1.
int DeletePickedDetail();

// Shared by the draw and edit drivers.
// The type letter of a FittingType code ("A" for 1 ... "H" for 6), else empty.
LPCWSTR KelTypeLetter(int nType);
// The drawing's layer names joined by "," for the layer page.
CString KelJoinLayerNames(CKelARXIF& arxif);
// Splits at every ","; the text after the last one is the last entry.
void KelSplitList(const CString& strList, CStringArray& arrOut);
// Copies an accepted sheet into the controller's input fields.
void KelCopySheetToController(const CKelGuiMainBase& gui, KelDrawCtrl& ctrl, bool bSection);
// Fills the fitting record of a drawn detail from the sheet and the controller.
void KelFillRecord(const CKelGuiMainBase& gui, const KelDrawCtrl& ctrl, CKelARXDialogue& record, bool bSection);
