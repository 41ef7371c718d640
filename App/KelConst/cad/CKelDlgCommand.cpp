/*
 * A test dialog whose check boxes choose which host features OnOK exercises, in a fixed order, on
 * a single CKelARXConst facade. The tests cover prompts for strings, points, distances and angles,
 * drawing lines, an arc and text, layers, breaking wall lines, move, rotate, select, groups and
 * file search. Each check box beside an edit enables or disables that edit. A test that asks the
 * user for input first ends the dialog once through EndBeforePrompt. PumpMessages dispatches
 * pending window messages and reports that end to one caller.
 */
#include "CKelDlgCommand.h"

#include <vector>

#include "CKelARXConst.h"
#include "KelARXMessages.h"
#include "KelDlgCommandResource.h"
#include "KelDlgCommandTemplate.h"
#include "KelMessageQueue.h"
#include "gchost.h"

namespace {
// π/2 radians, the arc's end angle; its start is 0.
const double kQuarterTurn = 1.5707963267948966;

void PrintPoint(LPCWSTR pszFormat, const double pt[3]) { gcutPrintf(pszFormat, pt[0], pt[1], pt[2]); }
}  // namespace

BEGIN_MESSAGE_MAP(CKelDlgCommand, CDialog)
  ON_BN_CLICKED(IDC_CMD_SCANF, &CKelDlgCommand::OnScanfClicked)
  ON_BN_CLICKED(IDC_CMD_PRINTF, &CKelDlgCommand::OnPrintfClicked)
  ON_BN_CLICKED(IDC_CMD_LINE, &CKelDlgCommand::OnLineClicked)
  ON_BN_CLICKED(IDC_CMD_LAYER, &CKelDlgCommand::OnLayerClicked)
  ON_BN_CLICKED(IDC_CMD_TEXT, &CKelDlgCommand::OnTextClicked)
  ON_BN_CLICKED(IDC_CMD_INSTRUCTIONS, &CKelDlgCommand::OnInstructionsClicked)
END_MESSAGE_MAP()

CKelDlgCommand::CKelDlgCommand(CWnd* pParent) : CDialog(IDD_KEL_COMMAND, pParent) {
  // Done in the constructor so the template exists before a window is built from IDD_KEL_COMMAND.
  KelRegisterCommandDialogTemplate();
}

CKelDlgCommand::~CKelDlgCommand() {}

void CKelDlgCommand::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CMD_TEXT_EDIT, m_editText);
  DDX_Control(pDX, IDC_CMD_OBJECT_EDIT, m_editObject);
  DDX_Control(pDX, IDC_CMD_LAYER_EDIT, m_editLayer);
  DDX_Control(pDX, IDC_CMD_ARC_EDIT, m_editArc);
  DDX_Control(pDX, IDC_CMD_SCANF_EDIT, m_editScanf);
  DDX_Control(pDX, IDC_CMD_PRINTF_EDIT, m_editPrintf);
  DDX_Control(pDX, IDC_CMD_LINE_EDIT, m_editLine);
  DDX_Control(pDX, IDC_CMD_LINE, m_checkLine);
}

BOOL CKelDlgCommand::Create(UINT nIDTemplate, CWnd* pParentWnd) { return CDialog::Create(nIDTemplate, pParentWnd); }

// Drains the queue without blocking, then returns and clears m_bDone, so an end is reported to
// exactly one call.
BOOL CKelDlgCommand::PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  BOOL bDone = m_bDone;
  m_bDone = FALSE;
  return bDone;
}

void CKelDlgCommand::OnCancel() {
  CDialog::OnCancel();
  // Set after the base cancel so that the next PumpMessages reports the end.
  m_bDone = TRUE;
}

// A missing control counts as unchecked.
bool CKelDlgCommand::IsChecked(int nID) const {
  CButton* pBox = static_cast<CButton*>(GetDlgItem(nID));
  return pBox && pBox->GetCheck() == BST_CHECKED;
}

CString CKelDlgCommand::TextOf(int nID) const {
  CString strText;
  if (CWnd* pEdit = GetDlgItem(nID)) pEdit->GetWindowText(strText);
  return strText;
}

void CKelDlgCommand::EnableFor(int nCheckID, CWnd& edit) {
  // Skipped while the edit has no window yet, for example before DoDataExchange attached it.
  if (edit.GetSafeHwnd()) edit.EnableWindow(IsChecked(nCheckID) ? TRUE : FALSE);
}

void CKelDlgCommand::OnScanfClicked() { EnableFor(IDC_CMD_SCANF, m_editScanf); }
void CKelDlgCommand::OnPrintfClicked() { EnableFor(IDC_CMD_PRINTF, m_editPrintf); }
void CKelDlgCommand::OnLineClicked() { EnableFor(IDC_CMD_LINE, m_editLine); }
void CKelDlgCommand::OnLayerClicked() { EnableFor(IDC_CMD_LAYER, m_editLayer); }
void CKelDlgCommand::OnTextClicked() { EnableFor(IDC_CMD_TEXT, m_editText); }
// Does nothing here; the instructions box only matters when OnOK reads it.
void CKelDlgCommand::OnInstructionsClicked() {}

void CKelDlgCommand::EndBeforePrompt() {
  // m_bEnded makes every prompting test in one OnOK end the dialog only once.
  if (m_bEnded) return;
  m_bEnded = true;
  CDialog::OnOK();
  m_bDone = TRUE;
}

void CKelDlgCommand::OnOK() {
  // Reset so the first prompting test of this run ends the dialog again.
  m_bEnded = false;
  CKelARXConst arx;

  if (IsChecked(IDC_CMD_SCANF)) TestScanf();
  if (IsChecked(IDC_CMD_PRINTF)) TestPrintf(arx);
  if (IsChecked(IDC_CMD_INSTRUCTIONS)) TestInstructions();
  if (IsChecked(IDC_CMD_TWO_POINT)) TestTwoPoint();
  if (IsChecked(IDC_CMD_GETDIST)) TestGetDist();
  // Only one angle test runs when either box is checked; a checked orient box chooses
  // gcedGetOrient.
  if (IsChecked(IDC_CMD_GETORIENT) || IsChecked(IDC_CMD_GETANGLE)) TestGetAngle(IsChecked(IDC_CMD_GETORIENT));
  if (IsChecked(IDC_CMD_LINE)) TestLine(arx);
  if (IsChecked(IDC_CMD_ARC)) TestArc(arx);
  if (IsChecked(IDC_CMD_LAYER)) TestLayer(arx);
  if (IsChecked(IDC_CMD_OBJECT)) TestObject(arx);
  if (IsChecked(IDC_CMD_MOVE)) TestMove(arx);
  if (IsChecked(IDC_CMD_ROTATE)) TestRotate(arx);
  if (IsChecked(IDC_CMD_SELECT)) TestSelect(arx);
  if (IsChecked(IDC_CMD_TEXT)) TestText(arx);
  if (IsChecked(IDC_CMD_GROUP)) TestGroup(arx);
  if (IsChecked(IDC_CMD_BLOCK)) TestBlock();
}

void CKelDlgCommand::TestScanf() {
  // The prompt is read from the edit before EndBeforePrompt ends the dialog.
  CString strPrompt = TextOf(IDC_CMD_SCANF_EDIT) + KELARX_DLG_SCANF_TAIL;
  EndBeforePrompt();
  wchar_t szAnswer[512] = {0};
  // The 1 lets the answer hold spaces; a cancelled prompt shows nothing.
  if (gcedGetString(1, strPrompt, szAnswer, 512) != RTNORM) return;
  AfxMessageBox(szAnswer);
}

void CKelDlgCommand::TestPrintf(CKelARXConst& arx) { arx.Print(TextOf(IDC_CMD_PRINTF_EDIT)); }

void CKelDlgCommand::TestInstructions() {
  EndBeforePrompt();
  double pt[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELARX_DLG_PROMPT_BASE, pt) != RTNORM) return;
  PrintPoint(KELARX_DLG_POINT_TOLD, pt);
}

void CKelDlgCommand::TestTwoPoint() {
  EndBeforePrompt();
  double pt1[3] = {0, 0, 0}, pt2[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELARX_PROMPT_CORNER1, pt1) != RTNORM) return;
  // pt1 anchors the second corner, so the user drags a rectangle from it.
  if (gcedGetCorner(pt1, KELARX_PROMPT_CORNER2, pt2) != RTNORM) return;
  PrintPoint(KELARX_DLG_FIRST_TOLD, pt1);
  PrintPoint(KELARX_DLG_SECOND_TOLD, pt2);
}

void CKelDlgCommand::TestGetDist() {
  EndBeforePrompt();
  double ptBase[3] = {0, 0, 0}, pt[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELARX_DLG_PROMPT_BASE, ptBase) != RTNORM) return;
  // The second point is drawn with a rubber line from ptBase, and the point itself is printed, not
  // a distance.
  if (gcedGetPoint(ptBase, KELARX_PROMPT_DIST, pt) != RTNORM) return;
  PrintPoint(KELARX_DLG_MOVED_TOLD, pt);
}

void CKelDlgCommand::TestGetAngle(bool bOrient) {
  EndBeforePrompt();
  double ptBase[3] = {0, 0, 0};
  if (gcedGetPoint(nullptr, KELARX_DLG_PROMPT_BASE, ptBase) != RTNORM) return;
  double dAngle = 0.0;
  int nResult = bOrient ? gcedGetOrient(ptBase, KELARX_PROMPT_ANGLE, &dAngle)
                        : gcedGetAngle(ptBase, KELARX_PROMPT_ANGLE, &dAngle);
  if (nResult != RTNORM) return;
  gcutPrintf(KELARX_DLG_ANGLE_TOLD, dAngle);
}

void CKelDlgCommand::TestLine(CKelARXConst& arx) {
  // Two 150-unit lines from (150,150), one along x and one along y.
  const double ptCorner[3] = {150, 150, 0};
  const double ptRight[3] = {300, 150, 0};
  const double ptUp[3] = {150, 300, 0};
  arx.AddLine(ptCorner, ptRight);
  arx.AddLine(ptCorner, ptUp);
}

void CKelDlgCommand::TestArc(CKelARXConst& arx) {
  // A quarter circle from 0 to 90 degrees, marked whatever the append said
  // of its layer: the facade's layer is empty until the layer test sets it.
  arx.SetDefaultGroupName();
  // A radius of 150 about (150,150) sweeps from (300,150) to (150,300), joining the far ends of
  // TestLine's two lines.
  OdDbArc* pArc = new OdDbArc(OdGePoint3d(150, 150, 0), 150, 0.0, kQuarterTurn);
  arx.AppendToModelSpace(pArc, arx.m_szLayer);
  // If the append put the arc in the database it is closed; otherwise it is still owned here and
  // deleted.
  if (pArc->isDBRO())
    pArc->close();
  else
    delete pArc;
  arx.MarkLastEntity();
}

void CKelDlgCommand::TestLayer(CKelARXConst& arx) {
  CString strLayer = TextOf(IDC_CMD_LAYER_EDIT);
  if (IsChecked(IDC_CMD_LAYER_SELECT)) arx.SetCurrentLayer(strLayer);
  if (IsChecked(IDC_CMD_LAYER_CREATE)) arx.CreateLayer(strLayer);
  if (IsChecked(IDC_CMD_LAYER_GET)) {
    arx.CollectLayerNames();
    CString strNames;
    // Names are joined with commas and no trailing comma, for example 0,KABE.
    for (int i = 0; i < arx.LayerNameCount(); ++i) strNames += (i ? L"," : L"") + arx.LayerNameAt(i);
    // Shown, so that the developer sees what was collected.
    gcutPrintf(L"%s\n", static_cast<LPCWSTR>(strNames));
  }
}

void CKelDlgCommand::TestObject(CKelARXConst& arx) {
  EndBeforePrompt();
  CStringArray arrLayers;
  // The layer list handed to PickWallLines.
  for (LPCWSTR pszLayer : {L"SIAGE", L"TATEGUG", L"KABE", L"0"}) arrLayers.Add(pszLayer);
  // The vector holds KEL_PICK_MAX records, the same capacity passed with it.
  std::vector<KelWallLine> lines(KEL_PICK_MAX);
  CString strGroup;
  int nCount = arx.PickWallLines(L"c", arrLayers, lines.data(), KEL_PICK_MAX, strGroup);

  for (int i = 0; i < nCount; ++i) {
    const KelWallLine& line = lines[i];
    // Break points lie 50 and 150 units along world x from the start, so a start at (0,0) gives
    // (50,0) and (150,0).
    double ptA[3] = {line.ptStart[0] + 50.0, line.ptStart[1], line.ptStart[2]};
    double ptB[3] = {line.ptStart[0] + 150.0, line.ptStart[1], line.ptStart[2]};
    arx.BreakLine(line.ptStart, line.ptEnd, ptA, ptB);
  }
}

// Asks for a point, draws a line from it to (300,100) and leaves the point in pt for the caller.
// Returns false when the user gives no point.
bool CKelDlgCommand::PromptedLine(CKelARXConst& arx, double pt[3]) {
  EndBeforePrompt();
  if (gcedGetPoint(nullptr, KELARX_DLG_PROMPT_BASE, pt) != RTNORM) return false;
  const double ptEnd[3] = {300, 100, 0};
  arx.AddLine(pt, ptEnd);
  return true;
}

void CKelDlgCommand::TestMove(CKelARXConst& arx) {
  double pt[3] = {0, 0, 0};
  if (!PromptedLine(arx, pt)) return;
  double ptTo[3] = {0, 0, 0};
  if (gcedGetPoint(pt, KELARX_PROMPT_POINT, ptTo) != RTNORM) return;
  // Picking at pt finds the line just drawn, since the line starts there.
  arx.MoveAtPoint(pt, ptTo);
}

void CKelDlgCommand::TestRotate(CKelARXConst& arx) {
  double pt[3] = {0, 0, 0};
  if (!PromptedLine(arx, pt)) return;
  // The pick point is also the base, so the new line turns 90 degrees about its own start.
  arx.RotateAtPoint(pt, pt, 90.0);
}

void CKelDlgCommand::TestSelect(CKelARXConst& arx) {
  double pt[3] = {0, 0, 0};
  if (!PromptedLine(arx, pt)) return;
  if (IsChecked(IDC_CMD_SELECT_SINGLE)) arx.SelectAtPoint(pt);
  if (IsChecked(IDC_CMD_SELECT_CORNER)) {
    const double ptFar[3] = {500, 500, 0};
    // A crossing window from the picked point to (500,500).
    arx.SelectCrossing(pt, ptFar);
  }
}

void CKelDlgCommand::TestText(CKelARXConst& arx) {
  const double ptInsert[3] = {400, 400, 0};
  CString strAngle = TextOf(IDC_CMD_TEXT_ANGLE);
  // Empty text gives 0, and _wtof also gives 0 for text that is not a number.
  double dAngle = strAngle.IsEmpty() ? 0.0 : _wtof(strAngle);
  arx.AddText(ptInsert, 5.0, dAngle, TextOf(IDC_CMD_TEXT_EDIT));
}

void CKelDlgCommand::TestGroup(CKelARXConst& arx) {
  // Each pair draws an L of two 300-unit lines, one up and one right, as its own group.
  struct Pair {
    LPCWSTR pszName;
    double ptCorner[3], ptUp[3], ptRight[3];
  } pairs[] = {
      {KELARX_DLG_TEST_GROUP1, {300, 300, 0}, {300, 600, 0}, {600, 300, 0}},
      {KELARX_DLG_TEST_GROUP2, {600, 600, 0}, {600, 900, 0}, {900, 600, 0}},
  };
  for (const Pair& pair : pairs) {
    arx.CreateGroup(pair.pszName);
    arx.AddLine(pair.ptCorner, pair.ptUp);
    // m_idLast is the line AddLine just made, so each line joins the group right after it is
    // drawn.
    arx.AppendToGroup(arx.m_idLast);
    arx.AddLine(pair.ptCorner, pair.ptRight);
    arx.AppendToGroup(arx.m_idLast);
  }

  // Turns the second L 270 degrees about its corner (600,600) before the two groups are combined.
  arx.RotateGroup(KELARX_DLG_TEST_GROUP2, pairs[1].ptCorner, 270.0);
  arx.CreateGroupFromGroups(KELARX_DLG_TEST_GROUP, KELARX_DLG_TEST_GROUP1, KELARX_DLG_TEST_GROUP2);
  // After the combined group exists, the names of the two part groups are removed.
  arx.RemoveGroupName(KELARX_DLG_TEST_GROUP1);
  arx.RemoveGroupName(KELARX_DLG_TEST_GROUP2);
}

void CKelDlgCommand::TestBlock() {
  wchar_t szFound[512] = {0};
  // Shown, so that the developer sees where the file was found.
  if (gcedFindFile(KELARX_DLG_FIND_FILE, szFound, 512) == RTNORM) gcutPrintf(L"%s\n", szFound);
}
