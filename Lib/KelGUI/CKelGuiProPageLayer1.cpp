/*
 * Shows and reads back the layer page: three combos each pick one layer from their own comma-split
 * list, and two list boxes divide the drawing's layers between available ones and the wall layers
 * kept in m_strListDst. OnInitDialog builds every control from strings set before the page opens;
 * Add and Delete move the selected entries across and rebuild m_strListDst each time; OnOK takes
 * the combo choices and rebuilds it once more.
 */
#include "CKelGuiProPageLayer1.h"

#include "KelGuiPageValue.h"
#include "KelGuiResource.h"

namespace {
// At most this many selected layers move per click.
const int kMaxMoved = 256;

void FillCombo(CComboBox& combo, const CString& strList) {
  // Clearing first makes a second fill replace the items instead of appending to them.
  combo.ResetContent();
  CStringArray arrItems;
  KelSplitList(strList, arrItems);
  for (INT_PTR i = 0; i < arrItems.GetSize(); ++i) combo.AddString(arrItems[i]);
}

bool Contains(const CStringArray& arrItems, const CString& strItem) {
  for (INT_PTR i = 0; i < arrItems.GetSize(); ++i) {
    if (arrItems[i] == strItem) return true;
  }
  return false;
}

// Moves the selected items of one list to the other; items are deleted by
// their exact text.
void MoveSelected(CListBox& from, CListBox& to) {
  int arrIndexes[kMaxMoved];
  const int nSelected = from.GetSelItems(kMaxMoved, arrIndexes);
  CStringArray arrMoved;
  // All texts are collected before any deletion, since each deletion shifts the indexes
  // GetSelItems returned.
  for (int i = 0; i < nSelected; ++i) {
    CString strText;
    from.GetText(arrIndexes[i], strText);
    to.AddString(strText);
    arrMoved.Add(strText);
  }
  for (INT_PTR m = 0; m < arrMoved.GetSize(); ++m) {
    for (int i = 0; i < from.GetCount(); ++i) {
      CString strText;
      from.GetText(i, strText);
      // One entry is removed per moved text, the first equal one found, so two selected equal
      // texts remove two entries.
      if (strText == arrMoved[m]) {
        from.DeleteString(i);
        break;
      }
    }
  }
}

// Without a selection the stored layer is kept; answers false then.
bool TakeSelection(CComboBox& combo, CString& strValue) {
  const int nSel = combo.GetCurSel();
  if (nSel == CB_ERR) return false;
  combo.GetLBText(nSel, strValue);
  return true;
}
}  // namespace

IMPLEMENT_DYNCREATE(CKelGuiProPageLayer1, CPropertyPage)

CKelGuiProPageLayer1::CKelGuiProPageLayer1() : CPropertyPage(IDD_KELGUI_LAYER1) {}

CKelGuiProPageLayer1::~CKelGuiProPageLayer1() = default;

void CKelGuiProPageLayer1::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LY_SELECT, m_lstSelect);
  DDX_Control(pDX, IDC_LY_TARGET, m_lstTarget);
  DDX_Control(pDX, IDC_LY_FRAME2, m_cmbFrame2);
  DDX_Control(pDX, IDC_LY_FRAME1, m_cmbFrame1);
  DDX_Control(pDX, IDC_LY_FITTING, m_cmbFitting);
}

BEGIN_MESSAGE_MAP(CKelGuiProPageLayer1, CPropertyPage)
ON_BN_CLICKED(IDC_LY_ADD, &CKelGuiProPageLayer1::OnBnClickedAdd)
ON_BN_CLICKED(IDC_LY_DELETE, &CKelGuiProPageLayer1::OnBnClickedDelete)
END_MESSAGE_MAP()

BOOL CKelGuiProPageLayer1::OnInitDialog() {
  CPropertyPage::OnInitDialog();

  FillCombo(m_cmbFitting, m_strFittingLayerInfo);
  FillCombo(m_cmbFrame1, m_strFrame1LayerInfo);
  FillCombo(m_cmbFrame2, m_strFrame2LayerInfo);

  CStringArray arrTargets;
  KelSplitList(m_strListDst, arrTargets);
  CStringArray arrLayers;
  KelSplitList(m_strLayerInfo, arrLayers);
  m_lstSelect.ResetContent();
  for (INT_PTR i = 0; i < arrLayers.GetSize(); ++i) {
    // Empty names and names already in the wall list are skipped: layers "A,B,C" with wall layers
    // "B" leave A and C selectable.
    if (!arrLayers[i].IsEmpty() && !Contains(arrTargets, arrLayers[i])) m_lstSelect.AddString(arrLayers[i]);
  }

  // SelectString with -1 searches from the first item for one starting with the stored name; with
  // no match the combo has no selection and OnOK later returns early.
  m_cmbFitting.SelectString(-1, m_strFitting);
  m_cmbFrame1.SelectString(-1, m_strFrame1);
  m_cmbFrame2.SelectString(-1, m_strFrame2);

  m_lstTarget.ResetContent();
  for (INT_PTR i = 0; i < arrTargets.GetSize(); ++i) m_lstTarget.AddString(arrTargets[i]);
  return TRUE;
}

void CKelGuiProPageLayer1::RebuildListDst() {
  CString strList;
  for (int i = 0; i < m_lstTarget.GetCount(); ++i) {
    CString strText;
    m_lstTarget.GetText(i, strText);
    strList += strText;
    strList += L",";
  }
  // Every name gets a trailing comma and Left drops the last one: A and B give "A,B," then "A,B";
  // an empty box gives Left(-1), which yields an empty string.
  m_strListDst = strList.Left(strList.GetLength() - 1);
}

void CKelGuiProPageLayer1::OnBnClickedAdd() {
  MoveSelected(m_lstSelect, m_lstTarget);
  RebuildListDst();
}

void CKelGuiProPageLayer1::OnBnClickedDelete() {
  MoveSelected(m_lstTarget, m_lstSelect);
  RebuildListDst();
}

// A combo without a selection (a layer no longer in the drawing) keeps the
// stored layers, the wall layers included.
void CKelGuiProPageLayer1::OnOK() {
  // A combo checked before the failing one has already written its member, so a failure at Frame2
  // keeps the new fitting and frame 1 values.
  if (!TakeSelection(m_cmbFitting, m_strFitting)) return;
  if (!TakeSelection(m_cmbFrame1, m_strFrame1)) return;
  if (!TakeSelection(m_cmbFrame2, m_strFrame2)) return;
  RebuildListDst();
  CPropertyPage::OnOK();
}
