/*
 * Finds, reads and draws the template of one fitting. A caller sets the type fields, calls
 * PrmFileName to build and check the path, gives the facade, calls LoadTemplate, sets the base
 * point and parameter list, and then calls DrawFit. DrawFit passes the parameters, recomputes,
 * checks the figures against the base point's bound, opens the fit group and sends each line or
 * arc to the shared m_line or m_arch drawer. The object owns m_pManager, deleting it before each
 * reload and on destruction.
 */
#include "CKelCSDrawFit.h"

#include "KelCSMessages.h"
#include "KelDrawRecords.h"
#include "KelFolders.h"
#include "KelTemplateLoad.h"

CKelCSDrawFit::CKelCSDrawFit()
    : m_chType(L'f'),
      m_nLWin(0),
      m_nNumber(0),
      m_dWT(0.0),
      m_nParams(0),
      m_nMirror(0),
      m_nSideFlag(0),
      m_pManager(nullptr),
      m_ptBase{0, 0, 0},
      m_pFacade(nullptr) {}

CKelCSDrawFit::~CKelCSDrawFit() { delete m_pManager; }

CString CKelCSDrawFit::PrmPath() {
  // Side is 0 when side flag and mirror are 0/1 or 1/0, else 1; a window count below 2 is written
  // as 1, so type 'f', number 6, side flag 1, mirror 0 and LWin 0 give f6-0-1.prm.
  int nSide = ((m_nSideFlag == 0 && m_nMirror == 1) || (m_nSideFlag == 1 && m_nMirror == 0)) ? 0 : 1;
  CString strName;
  strName.Format(L"%c%d-%d-%d.prm", m_chType, m_nNumber, nSide, m_nLWin > 1 ? m_nLWin : 1);
  return g_strPrmDir + L"\\" + strName;
}

int CKelCSDrawFit::PrmFileName() {
  m_strPath = PrmPath();
  CFileFind finder;
  BOOL bFound = finder.FindFile(m_strPath);
  finder.Close();
  if (!bFound) {
    CString strMessage;
    strMessage.Format(KELCS_MSG_NO_TEMPLATE, (LPCWSTR)m_strPath);
    AfxMessageBox(strMessage, MB_OK);
    return 0;
  }
  return 1;
}

void CKelCSDrawFit::BuildParameterList(const ParameterEntry* pTable) {
  m_arrParamList.RemoveAll();
  // pTable must hold m_nParams entries; each becomes name=value with six decimals, e.g.
  // t2=12.500000, and type h numbers 2, 6 and 9 also get the wall thickness as WT.
  for (int i = 0; i < m_nParams; ++i) {
    CString strItem;
    strItem.Format(L"%s=%f", (LPCWSTR)pTable[i].m_strName, pTable[i].m_dValue);
    m_arrParamList.Add(strItem);
  }
  if (m_chType == L'h' && (m_nNumber == 2 || m_nNumber == 6 || m_nNumber == 9)) {
    CString strItem;
    strItem.Format(L"WT=%f", m_dWT);
    m_arrParamList.Add(strItem);
  }
}

void CKelCSDrawFit::SetBasePoint(const double pt[3]) {
  m_ptBase[0] = pt[0];
  m_ptBase[1] = pt[1];
  m_ptBase[2] = pt[2];
}

void CKelCSDrawFit::Fail(LPCWSTR pszMessage) {
  AfxMessageBox(pszMessage, MB_OK);
  m_pFacade->Print(pszMessage);
  m_pFacade->Undo();
}

int CKelCSDrawFit::LoadTemplate() {
  delete m_pManager;
  BYTE bOldVersion = 0;
  // The old manager is deleted first, so a failed read leaves m_pManager null; unlike Fail, no
  // undo is taken here.
  m_pManager = KelLoadTemplate(m_strPath, bOldVersion);
  if (m_pManager) return 1;
  LPCWSTR pszMessage = bOldVersion ? KELCS_MSG_OLD_VERSION : KELCS_MSG_BAD_VALUES;
  AfxMessageBox(pszMessage, MB_OK);
  m_pFacade->Print(pszMessage);
  return 0;
}

bool CKelCSDrawFit::DrawFit(CKelARXGroup& group) {
  if (!m_pManager) {
    BYTE bOldVersion = 0;
    m_pManager = KelLoadTemplate(m_strPath, bOldVersion);
    if (!m_pManager) {
      Fail(bOldVersion ? KELCS_MSG_OLD_VERSION : KELCS_MSG_BAD_VALUES);
      return false;
    }
  }

  // A failure to take the parameters, to recompute or to stay within bound undoes through Fail
  // before the fit group exists.
  if (m_pManager->SetParameters(&m_arrParamList) == 0 || m_pManager->Compute() == 0 ||
      !KelFiguresWithinBound(m_pManager->GetResultFigures(), m_ptBase[0], m_ptBase[1])) {
    Fail(KELCS_MSG_BAD_VALUES);
    return false;
  }

  group.CreateGroup(KELCS_GROUP_FIT);

  m_line.SetFacade(m_pFacade);
  m_arch.SetFacade(m_pFacade);
  KelFigurePtrArray& figures = m_pManager->GetResultFigures();
  for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
    KelFigure* pFigure = figures.GetAt(i);
    CKelCSDrawFigure* pDrawer = nullptr;
    if (pFigure->GetType() == FIGTYPE_LINE)
      pDrawer = &m_line;
    else if (pFigure->GetType() == FIGTYPE_ARC)
      pDrawer = &m_arch;
    else
      continue;
    // The two drawers are shared by all figures, so base point, layer names and wall angle are set
    // again for each, while their unlocked and thawed lists keep growing across figures.
    pDrawer->SetBasePoint(m_ptBase);
    pDrawer->m_arrLayers.Copy(m_arrLayers);
    pDrawer->m_dWallAngle = m_dWallAngle;

    int nResult = pDrawer->Draw(pFigure);
    if (nResult == CSFIG_OK) {
      group.AppendToGroup(m_pFacade->m_idLast);
      continue;
    }
    // Positive results are DEFPOINTS skips; a negative code n picks message -n - 1, e.g.
    // CSFIG_LAYER_FAILED (-3) picks the layer message.
    if (nResult > 0) continue;

    static const LPCWSTR kMessages[] = {KELCS_MSG_LINE_FAILED, KELCS_MSG_ARC_FAILED, KELCS_MSG_LAYER_FAILED,
                                        KELCS_MSG_UNLOCK_FAILED, KELCS_MSG_THAW_FAILED};
    Fail(kMessages[-nResult - 1]);
    return false;
  }
  return true;
}
