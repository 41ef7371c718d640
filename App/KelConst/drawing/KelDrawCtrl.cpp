/*
 * KelDrawCtrl draws one detail into the drawing. For types 4 to 6 it passes the work to
 * DrawSection or RedrawSection. For types 1 to 3 it runs DrawFitting: SelectMode sets the frame's
 * mode and builds the parameter list, the template file is found and loaded into m_pManager, the
 * frame is placed either interactively or from the stored placement, and the computed line and arc
 * figures are drawn into a temporary group. That group is rotated and merged with the frame's
 * group into one named group. Layers unlocked or thawed along the way are gathered so that
 * RestoreLayers can lock or freeze them again. The controller owns m_pManager; ReleaseManager or
 * the destructor frees it.
 */
#include "KelDrawCtrl.h"

#include <cmath>

#include "KelAngle.h"
#include "KelDrawMessages.h"
#include "KelFigure.h"
#include "KelTemplateLoad.h"
#include "gchost.h"

namespace {

// Type codes of the dialog library.
const int kTypeA = 1;
const int kTypeC = 2;
const int kTypeE = 3;
const int kTypeF = 4;
// Types kTypeF to kTypeH (4 to 6) are sections, including the unnamed code 5.
const int kTypeH = 6;

// Types E25 to E27 draw their fitting by code, without a template.
const int kModeByCode = 7;

// The placement messages by result code (-1 to -5).
LPCWSTR PlacementMessage(int result) {
  // Success and any other code give null, so a caller can test the result alone for a placement
  // failure.
  switch (result) {
    case PLACERET_NO_BASE:
      return KELDRAW_MSG_NO_BASE;
    case PLACERET_NO_WALLS:
      return KELDRAW_MSG_NO_WALLS;
    case PLACERET_NOT_PARALLEL:
      return KELDRAW_MSG_NOT_PARALLEL;
    case PLACERET_NO_DISTANCE:
      return KELDRAW_MSG_NO_DISTANCE;
    case PLACERET_NO_DIRECTION:
      return KELDRAW_MSG_NO_DIRECTION;
    default:
      return nullptr;
  }
}

// The skip codes also give null; DrawFitting tests for them before asking for a message.
LPCWSTR FigureMessage(int result) {
  switch (result) {
    case FIGRET_LINE_FAILED:
      return KELDRAW_MSG_LINE_FAILED;
    case FIGRET_ARC_FAILED:
      return KELDRAW_MSG_ARC_FAILED;
    case FIGRET_LAYER_FAILED:
      return KELDRAW_MSG_LAYER_FAILED;
    case FIGRET_UNLOCK_FAILED:
      return KELDRAW_MSG_UNLOCK_FAILED;
    case FIGRET_THAW_FAILED:
      return KELDRAW_MSG_THAW_FAILED;
    default:
      return nullptr;
  }
}

void TakeBack() { gcedCommand(RTSTR, L"_u", 0); }

// A failure after something was drawn: box, printed line, and the drawing
// of this detail taken back.
bool FailDrawn(CKelARXIF& facade, LPCWSTR text) {
  AfxMessageBox(text);
  facade.Print(text);
  TakeBack();
  return false;
}

void AppendIfNotEmpty(CStringArray& list, const CString& name) {
  if (!name.IsEmpty()) list.Add(name);
}

// list followed by the names of more that it does not hold yet.
void Union(CStringArray& out, const CStringArray& list, const CStringArray& more) {
  // Everything in list is kept in order, including any duplicates within it; only entries of more
  // are checked against what out already holds.
  out.Copy(list);
  for (INT_PTR i = 0; i < more.GetSize(); ++i) {
    bool found = false;
    for (INT_PTR k = 0; k < out.GetSize() && !found; ++k) found = out[k] == more[i];
    if (!found) out.Add(more[i]);
  }
}

// The seven source and target pointers line up by index. The insert point is recognised by its
// address and copied only when bInsert is true, so a stored redraw keeps the frame's own insert
// point.
void CopyPlacement(const DetailPlacement& from, DetailPlacement& to, bool bInsert) {
  const double* src[] = {from.m_ptBase, from.m_ptWindow1, from.m_ptWindow2, from.m_ptDirection,
                         from.m_ptInsert, from.m_ptBreakStart, from.m_ptBreakEnd};
  double* dst[] = {to.m_ptBase, to.m_ptWindow1, to.m_ptWindow2, to.m_ptDirection,
                   to.m_ptInsert, to.m_ptBreakStart, to.m_ptBreakEnd};
  for (int i = 0; i < 7; ++i) {
    if (src[i] == from.m_ptInsert && !bInsert) continue;
    dst[i][0] = src[i][0];
    dst[i][1] = src[i][1];
    dst[i][2] = 0.0;
  }
  to.m_dMove = from.m_dMove;
  to.m_nSide = from.m_nSide;
  to.m_dWallAngle = from.m_dWallAngle;
  to.m_nOpState = from.m_nOpState;
}

// The frame and the drawers hold the group object of one drawing only.
class KelDrawingGroup {
 public:
  // All three share the group, and the destructor clears the pointers, so no drawer keeps a
  // pointer to the group after any return from DrawFitting.
  KelDrawingGroup(KelDrawFrame& frame, KelDrawLine& line, KelDrawArch& arc)
      : m_frame(frame), m_line(line), m_arc(arc) {
    m_frame.m_pGroup = m_line.m_pGroup = m_arc.m_pGroup = &m_group;
  }
  ~KelDrawingGroup() { m_frame.m_pGroup = m_line.m_pGroup = m_arc.m_pGroup = nullptr; }
  CKelARXGroup& Get() { return m_group; }

 private:
  CKelARXGroup m_group;
  KelDrawFrame& m_frame;
  KelDrawLine& m_line;
  KelDrawArch& m_arc;
};

}  // namespace

KelDrawCtrl::KelDrawCtrl() : m_pManager(nullptr), m_nType(0), m_nNumber(0), m_nFinish(0), m_nMirror(0), m_nScreen(0), m_nLWin(0) {}

KelDrawCtrl::~KelDrawCtrl() { ReleaseManager(); }

void KelDrawCtrl::ReleaseManager() {
  delete m_pManager;
  m_pManager = nullptr;
}

// Modes: A gives 1 or 2, C gives 3 or 4, and E gives 5 or 6, depending on whether finish is 1. E
// above 24 always gives 7. For example, C with finish 0 gives 4. Any other type returns before the
// frame or the parameter list is touched.
void KelDrawCtrl::SelectMode() {
  int mode = 0;
  if (m_nType == kTypeA) {
    mode = m_nFinish == 1 ? 1 : 2;
  } else if (m_nType == kTypeC) {
    mode = m_nFinish == 1 ? 3 : 4;
  } else if (m_nType == kTypeE) {
    mode = m_nNumber > 24 ? kModeByCode : (m_nFinish == 1 ? 5 : 6);
  } else {
    return;
  }
  m_frame.m_nMode = mode;
  m_frame.m_nNumber = m_nNumber;

  // For a width measured on screen, the typed W is cleared so the list skips it. The picked width
  // is appended as "W=" and stored in the next free slot if there is room. A failed pick stores
  // -1, which DrawFitting then rejects.
  if (m_nScreen == 1) {
    m_strW.Empty();
    const int n = BuildParameterList();
    const double w = PickWidth();
    CString item;
    item.Format(L"W=%f", w);
    m_arrParamList.Add(item);
    if (n < KEL_ACE_PARAMS) {
      m_params[n].m_strName = L"W";
      m_params[n].m_dValue = w;
    }
  } else {
    BuildParameterList();
  }

  m_lineDrawer.m_arrLayers.Copy(m_arrLayers);
  m_arcDrawer.m_arrLayers.Copy(m_arrLayers);

  // Layer index 1 is the fitting layer and indexes 2 and 3 are the frame layers. A missing entry
  // gives an empty name.
  m_frame.m_strFitLayer = m_arrLayers.GetSize() > 1 ? m_arrLayers[1] : CString();
  m_frame.m_strFrameLayer1 = m_arrLayers.GetSize() > 2 ? m_arrLayers[2] : CString();
  m_frame.m_strFrameLayer2 = m_arrLayers.GetSize() > 3 ? m_arrLayers[3] : CString();

  m_frame.m_arrWallLayers.Copy(m_arrWallLayers);
}

// Each text is trimmed in place. Empty texts and texts starting with '-' are skipped without
// taking a slot. The others fill slots 0, 1, 2 and so on in order as "name=value" with six
// decimals; the t names are lower case. Returns the number of slots filled.
int KelDrawCtrl::BuildParameterList() {
  m_arrParamList.RemoveAll();
  for (ParameterEntry& entry : m_params) {
    entry.m_strName.Empty();
    entry.m_dValue = 0.0;
  }

  struct Text {
    CString* pText;
    LPCWSTR pszName;
  };
  const Text texts[] = {{&m_strW, L"W"},   {&m_strW1, L"W1"}, {&m_strW2, L"W2"}, {&m_strH, L"H"},
                        {&m_strL, L"L"},   {&m_strL1, L"L1"}, {&m_strH1, L"H1"}, {&m_strH2, L"H2"},
                        {&m_strL2, L"L2"}, {&m_strN, L"N"},   {&m_strD, L"D"},   {&m_strG, L"G"},
                        {&m_strC, L"C"},   {&m_strT1, L"t1"}, {&m_strT2, L"t2"}, {&m_strT3, L"t3"},
                        {&m_strT4, L"t4"}, {&m_strT5, L"t5"}};
  int n = 0;
  for (const Text& t : texts) {
    CString& text = *t.pText;
    if (text.IsEmpty()) continue;
    text.Trim();
    if (!text.IsEmpty() && text[0] == L'-') continue;

    const double value = KelDimensionValue(text);
    m_params[n].m_strName = t.pszName;
    m_params[n].m_dValue = value;
    CString item;
    item.Format(L"%s=%f", t.pszName, value);
    m_arrParamList.Add(item);
    ++n;
  }
  return n;
}

// For example, type E, number 12, LWin 2, not mirrored gives e12-2.prm. LWin 1 or -9 gives
// e12-1.prm, and mirrored gives e12-0.prm. A mirrored detail with LWin above 1 shows a box and
// returns an empty name. The name is placed in m_strPrmDir.
CString KelDrawCtrl::PrmFileName() {
  wchar_t letter = 0;
  if (m_nType == kTypeA) {
    letter = L'a';
  } else if (m_nType == kTypeC) {
    letter = L'c';
  } else if (m_nType == kTypeE) {
    letter = L'e';
  } else {
    return CString();
  }

  CString name;
  if (m_nMirror != 1) {
    if (m_nLWin == 1 || m_nLWin == -9) {
      name.Format(L"%c%d-1.prm", letter, m_nNumber);
    } else {
      name.Format(L"%c%d-%d.prm", letter, m_nNumber, m_nLWin);
    }
  } else {
    if (m_nLWin > 1) {
      AfxMessageBox(KELDRAW_MSG_MIRROR_COUPLED);
      return CString();
    }
    name.Format(L"%c%d-0.prm", letter, m_nNumber);
  }

  return m_strPrmDir + L"\\" + name;
}

// Codes 4 to 6 draw a section and codes 1 to 3 a fitting; any other code draws nothing and returns
// false. Redraw differs only by using the stored placement.
bool KelDrawCtrl::Draw(CString& wallGroup) {
  if (m_nType >= kTypeF && m_nType <= kTypeH) return DrawSection(wallGroup);
  if (m_nType < kTypeA || m_nType > kTypeE) return false;
  return DrawFitting(&wallGroup);
}

bool KelDrawCtrl::Redraw() {
  if (m_nType >= kTypeF && m_nType <= kTypeH) return RedrawSection();
  if (m_nType < kTypeA || m_nType > kTypeE) return false;
  return DrawFitting(nullptr);
}

bool KelDrawCtrl::DrawFitting(CString* pWallGroup) {
  // A null wall group marks a redraw from the stored placement.
  const bool bStored = pWallGroup == nullptr;

  gcedCommand(RTSTR, L"snap", RTSTR, L"OFF", 0);
  gcedCommand(RTSTR, L".blipmode", RTSTR, L"OFF", 0);

  m_frame.m_pFacade = &m_arxif;
  m_lineDrawer.m_pFacade = &m_arxif;
  m_arcDrawer.m_pFacade = &m_arxif;
  SelectMode();

  // A width measured on screen is checked as a typed one is, before anything
  // is drawn: two equal points or an unfinished pick give no width.
  const bool bBadWidth = m_nScreen == 1 && !KelIsMeasuredSize(KelParamLookup(m_params, KEL_ACE_PARAMS, L"W"));
  if (bBadWidth || !KelParamsWithinBound(m_params, KEL_ACE_PARAMS)) {
    AfxMessageBox(KELDRAW_MSG_BAD_VALUES);
    m_arxif.Print(KELDRAW_MSG_BAD_VALUES);
    return false;
  }

  const int mode = m_frame.m_nMode;
  CString path;
  // Mode 7 has no template, so no file is looked up or loaded.
  if (mode != kModeByCode) {
    path = PrmFileName();
    if (path.IsEmpty()) return false;
    CFileFind finder;
    const BOOL bFound = finder.FindFile(path);
    finder.Close();
    if (!bFound) {
      CString text;
      text.Format(KELDRAW_MSG_NO_TEMPLATE, static_cast<LPCWSTR>(path));
      AfxMessageBox(text);
      return false;
    }
    // Read before anything is drawn: a template that cannot be read or holds
    // nothing to draw must not leave a frame and a cut wall behind.
    ReleaseManager();
    BYTE bOldVersion = 0;
    m_pManager = KelLoadTemplate(path, bOldVersion);
    if (!m_pManager) {
      AfxMessageBox(KELDRAW_MSG_BAD_VALUES);
      m_arxif.Print(KELDRAW_MSG_BAD_VALUES);
      return false;
    }
  }

  KelDrawingGroup drawingGroup(m_frame, m_lineDrawer, m_arcDrawer);
  CKelARXGroup& group = drawingGroup.Get();

  m_frame.SetParameters(m_params);
  int result = 0;
  // A redraw places from a copy of the stored placement without the insert point; a new draw asks
  // the user and fills the wall group.
  if (bStored) {
    CopyPlacement(m_placement, m_frame.m_placement, false);
    result = m_frame.PlaceStored();
  } else {
    result = m_frame.PlaceInteractive(*pWallGroup);
  }

  // These are copied even when placement fails, so RestoreLayers can still close the layers the
  // frame opened. The placement is copied back with its insert point for a later redraw.
  m_arrFrameUnlocked.Copy(m_frame.m_arrUnlocked);
  m_arrFrameThawed.Copy(m_frame.m_arrThawed);
  CopyPlacement(m_frame.m_placement, m_placement, true);

  if (LPCWSTR text = PlacementMessage(result)) {
    AfxMessageBox(text);
    gcutPrintf(L"%s%s%s", KELDRAW_PRINT_HEAD, text, KELDRAW_PRINT_TAIL);
    return false;
  }

  // The frame's rotation in radians becomes degrees for RotateGroup, while the drawers add the
  // wall angle to their own angles.
  KelAngle rotation;
  rotation.Set(m_frame.m_dFitRotation, ANGLE_RADIANS);
  const double dRotation = rotation.Get(ANGLE_DEGREES);

  // E3 to E5 also receive the frame's measured wall thickness as WT, after SelectMode built the
  // list and before the manager reads it.
  if (m_nType == kTypeE && m_nNumber >= 3 && m_nNumber <= 5) {
    CString item;
    item.Format(L"WT=%f", m_frame.m_dWallThickness);
    m_arrParamList.Add(item);
  }

  if (mode != kModeByCode) {
    // The frame is already drawn at this point, so a failure to compute or a figure out of bounds
    // takes that drawing back.
    if (!m_pManager || !m_pManager->SetParameters(&m_arrParamList) || !m_pManager->Compute() ||
        !KelFiguresWithinBound(m_pManager->GetResultFigures(), m_frame.m_ptFitOrigin[0], m_frame.m_ptFitOrigin[1]))
      return FailDrawn(m_arxif, KELDRAW_MSG_BAD_VALUES);

    // Each figure drawn is added to this temporary group through the facade's last entity.
    group.CreateGroup(KELDRAW_GROUP_FIT);

    KelFigurePtrArray& figures = m_pManager->GetResultFigures();
    for (INT_PTR i = 0; i < figures.GetSize(); ++i) {
      KelFigure* pFigure = m_pManager->GetResultFigure(i);
      KelDrawFigure* pDrawer = nullptr;
      CString* pUnlocked = nullptr;
      CString* pThawed = nullptr;
      if (pFigure->GetType() == FIGTYPE_LINE) {
        pDrawer = &m_lineDrawer;
        pUnlocked = &m_lineDrawer.m_strUnlockedLayer;
        pThawed = &m_lineDrawer.m_strThawedLayer;
      } else if (pFigure->GetType() == FIGTYPE_ARC) {
        pDrawer = &m_arcDrawer;
        pUnlocked = &m_arcDrawer.m_strUnlockedLayer;
        pThawed = &m_arcDrawer.m_strThawedLayer;
      } else {
        continue;
      }
      pDrawer->m_dX = m_frame.m_ptFitOrigin[0];
      pDrawer->m_dY = m_frame.m_ptFitOrigin[1];
      pDrawer->m_dRotation = m_frame.m_dWallAngle;

      const int drawn = pDrawer->Draw(pFigure);
      // Skipped figures, such as those on the DEFPOINTS layer, are not drawn and are not added to
      // the group.
      if (drawn == FIGRET_SKIP_LINE || drawn == FIGRET_SKIP_ARC) continue;
      if (LPCWSTR text = FigureMessage(drawn)) return FailDrawn(m_arxif, text);

      // The layer a drawer had to unlock or thaw is recorded for RestoreLayers.
      AppendIfNotEmpty(m_arrFitUnlocked, *pUnlocked);
      AppendIfNotEmpty(m_arrFitThawed, *pThawed);
      group.AppendToGroup(m_arxif.m_idLast);
    }

    const double origin[3] = {m_frame.m_ptFitOrigin[0], m_frame.m_ptFitOrigin[1], 0.0};
    const int rotated = m_arxif.RotateGroup(KELDRAW_GROUP_FIT, origin, dRotation);
    // A failed rotation is taken back only for a new draw; a stored redraw goes on.
    if (!bStored && rotated != RTNORM) {
      TakeBack();
      return false;
    }
  }

  const CString name = group.m_strHandle;
  // A group named by the handle, with the same text as its description, is created from the
  // members of both temporary groups.
  const int merged = gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, static_cast<LPCWSTR>(name), RTSTR,
                                 static_cast<LPCWSTR>(name), RTSTR, L"g", RTSTR, KELDRAW_GROUP_FIT, RTSTR, L"g", RTSTR,
                                 KELDRAW_GROUP_FRAME, RTSTR, L"", 0);
  // Both names are removed before the test, so neither stays behind when the other fails.
  const bool bFitNameGone = group.RemoveGroupName(KELDRAW_GROUP_FIT);
  const bool bFrameNameGone = group.RemoveGroupName(KELDRAW_GROUP_FRAME);
  // A detail that is not one named group, or whose temporary names stay, is
  // taken back whole: its wall lines must not stay cut without it.
  if (merged != RTNORM || !bFitNameGone || !bFrameNameGone) {
    TakeBack();
    return false;
  }
  m_strGroupName = name;
  gcedCommand(RTSTR, L"_ucs", RTSTR, L"w", 0);
  return true;
}

bool KelDrawCtrl::RestoreLayers() {
  // Every layer is tried: one that the host refuses must not leave the
  // others unlocked or thawed.
  bool bAll = true;
  CStringArray lock;
  // After the merge, a layer opened by both the frame and a figure is locked only once.
  Union(lock, m_arrFrameUnlocked, m_arrFitUnlocked);
  for (INT_PTR i = 0; i < lock.GetSize(); ++i) {
    if (m_arxif.LockLayer(lock[i], 1) != RTNORM) bAll = false;
  }

  CStringArray freeze;
  Union(freeze, m_arrFrameThawed, m_arrFitThawed);
  for (INT_PTR i = 0; i < freeze.GetSize(); ++i) {
    if (m_arxif.FreezeLayer(freeze[i], 1) != RTNORM) bAll = false;
  }
  return bAll;
}

// On RTREAL from the first prompt, the first point is reset to the origin, so the width is the
// second point's distance from the origin. For example, (0,0,0) and (3,4,0) give 5. A failure at
// either prompt gives -1.
double KelDrawCtrl::PickWidth() {
  double first[3] = {0.0, 0.0, 0.0};
  const int nFirst = gcedGetPoint(nullptr, KELDRAW_PROMPT_W_FIRST, first);
  if (nFirst != RTNORM && nFirst != RTREAL) return -1.0;
  if (nFirst == RTREAL) first[0] = first[1] = first[2] = 0.0;

  double second[3] = {0.0, 0.0, 0.0};
  if (gcedGetPoint(first, KELDRAW_PROMPT_W_SECOND, second) != RTNORM) return -1.0;
  const double dx = second[0] - first[0], dy = second[1] - first[1], dz = second[2] - first[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Returns b when Compare reports 1 and a otherwise; MaxWhole makes the opposite choice.
double KelDrawCtrl::MinWhole(double a, double b) { return Compare(a, b) == 1 ? b : a; }

double KelDrawCtrl::MaxWhole(double a, double b) { return Compare(a, b) == 1 ? a : b; }

// The difference is scaled by 1000 and back without any cut. For example, 0.0004 and 1.0003 give
// about 0.9999, where WholeDifference gives 0.
double KelDrawCtrl::Difference(double a, double b) { return (b * 1000.0 - a * 1000.0) / 1000.0; }
