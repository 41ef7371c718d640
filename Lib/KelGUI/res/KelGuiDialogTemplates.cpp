/*
 * Builds in memory the dialog templates of the general, detail and layer pages of both sheets,
 * each as a list of controls placed in dialog units, and registers them once per process. Each
 * template pairs a page id with its caption, size, style, font and controls. The control ids are
 * the ones the pages bind and route messages for. The finish and 連窓 combos get their items here;
 * the page helpers later select those items by index or by text.
 */
#include "KelGuiDialogTemplates.h"

#include "KelGuiResource.h"
#include "afxwin.h"

// Laid out as a resource script, one control a line.
// clang-format off
namespace {
const wchar_t kFont[] = L"ＭＳ Ｐゴシック";
// A drop list has no edit field, so these boxes offer only their items.
const DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL;
// Layer combos sort their items and take tab focus.
const DWORD kLayerCombo = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// Layer lists allow several items to be selected, notify the page of selection changes, and may
// show a partial last row.
const DWORD kLayerList =
    LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Index 0 is 打放 and index 1 is 仕上有, matching the finish values 0 and 1 that KelTakeFinish stores
// as the index.
std::vector<CString> FinishItems() { return {L"打放", L"仕上有"}; }
// Ten items, the same as the coupled list; KelInitLWin clears and refills the box as a page opens.
std::vector<CString> LWinItems() {
  return {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"};
}

// The A/C/E first general page. The mirror box starts disabled until KelInitMirror enables it for
// a type that offers it.
KelDialogTemplate General1() {
  return {IDD_KELGUI_GENERAL1, L"一般", 299, 107, KelPageStyle, kFont, 9, {
      KelPicture(IDC_G1_PICTURE, 7, 7, 114, 91),
      KelLabel(L"躯体図", 130, 8, 21, 9),
      KelCombo(IDC_G1_FINISH, kDropList, 154, 8, 41, 40, FinishItems()),
      KelCheck(IDC_G1_MIRROR, L"  左右反転", 217, 8, 48, 10, WS_DISABLED),
      KelHidden(KelCheck(IDC_G1_DIFFER, L"  引違い表示", 217, 18, 54, 10)),
      KelGroup(L"寸法", 130, 23, 167, 75),
      KelLabel(L"Ｗ", 139, 35, 8, 8),
      KelEdit(IDC_G1_W, 152, 33, 55, 12),
      KelCheck(IDC_G1_SCREEN, L"  画面指示", 217, 33, 58, 10),
      KelLabel(L"Ｗ1", 139, 51, 11, 8),
      KelEdit(IDC_G1_W1, 152, 49, 55, 12),
      KelLabel(L"Ｗ2", 139, 67, 11, 8),
      KelEdit(IDC_G1_W2, 152, 65, 55, 12),
      KelLabel(L"Ｈ", 139, 83, 8, 8),
      KelEdit(IDC_G1_H, 152, 81, 55, 12),
      KelLabel(L"Ｌ", 217, 51, 8, 8),
      KelEdit(IDC_G1_L, 232, 49, 55, 12),
      KelLabel(L"Ｌ1", 217, 67, 9, 8),
      KelEdit(IDC_G1_L1, 232, 65, 55, 12),
      KelLabel(L"連窓", 217, 83, 15, 8),
      KelCombo(IDC_G1_LWIN, kDropList, 232, 81, 41, 43, LWinItems()),
  }};
}

// The second general page. Its dimension labels carry ids so the page can retitle them, as with
// the E27 labels Ｇ, Ｎ, ｔ１ and ｔ２ on W1, H, H2 and L1.
KelDialogTemplate General2() {
  return {IDD_KELGUI_GENERAL2, L"一般", 299, 107, KelPageStyle, kFont, 9, {
      KelPicture(IDC_G2_PICTURE, 7, 7, 114, 91),
      KelLabel(L"躯体図", 130, 8, 22, 8),
      KelCombo(IDC_G2_FINISH, kDropList, 154, 8, 41, 40, FinishItems()),
      KelCheck(IDC_G2_MIRROR, L"  左右反転", 217, 8, 48, 10, WS_DISABLED),
      KelHidden(KelCheck(IDC_G2_DIFFER, L"  引違い表示(不可視)", 217, 18, 79, 10)),
      KelGroup(L"寸法", 130, 23, 167, 75),
      KelLabel(L"Ｗ", 139, 35, 8, 8),
      KelEdit(IDC_G2_W, 152, 33, 55, 12),
      KelCheck(IDC_G2_SCREEN, L"  画面指示", 217, 33, 58, 10),
      KelLabel(L"Ｗ1", 139, 51, 11, 8, IDC_G2_LABEL_W1),
      KelEdit(IDC_G2_W1, 152, 49, 55, 12),
      KelLabel(L"Ｈ", 139, 68, 8, 8, IDC_G2_LABEL_H),
      KelEdit(IDC_G2_H, 152, 65, 55, 12),
      KelLabel(L"Ｈ1", 139, 83, 10, 8, IDC_G2_LABEL_H1),
      KelEdit(IDC_G2_H1, 152, 81, 55, 12),
      KelLabel(L"Ｈ2", 217, 51, 10, 8, IDC_G2_LABEL_H2),
      KelEdit(IDC_G2_H2, 232, 49, 55, 12),
      KelLabel(L"Ｌ1", 217, 67, 9, 8, IDC_G2_LABEL_L1),
      KelEdit(IDC_G2_L1, 232, 65, 55, 12),
      KelLabel(L"Ｌ2", 217, 83, 9, 8, IDC_G2_LABEL_L2),
      KelEdit(IDC_G2_L2, 232, 81, 55, 12),
  }};
}

// The A/C/E detail page; only the t5 label has an id that the page can reach.
KelDialogTemplate Detail() {
  return {IDD_KELGUI_DETAIL, L"詳細", 299, 107, KelPageStyle, kFont, 9, {
      KelPicture(IDC_DT_PICTURE, 7, 7, 114, 91),
      KelGroup(L"寸法", 130, 2, 167, 96),
      KelLabel(L"Ｎ", 139, 14, 8, 8),
      KelEdit(IDC_DT_N, 152, 12, 55, 12),
      KelLabel(L"Ｄ", 139, 31, 8, 8),
      KelEdit(IDC_DT_D, 152, 29, 55, 12),
      KelLabel(L"Ｇ", 139, 48, 8, 8),
      KelEdit(IDC_DT_G, 152, 46, 55, 12),
      KelLabel(L"Ｃ", 139, 65, 8, 8),
      KelEdit(IDC_DT_C, 152, 63, 55, 12),
      KelLabel(L"ｔ１", 217, 14, 8, 8),
      KelEdit(IDC_DT_T1, 232, 12, 55, 12),
      KelLabel(L"ｔ２", 217, 31, 8, 8),
      KelEdit(IDC_DT_T2, 232, 29, 55, 12),
      KelLabel(L"ｔ３", 217, 48, 8, 8),
      KelEdit(IDC_DT_T3, 232, 46, 55, 12),
      KelLabel(L"ｔ４", 217, 65, 8, 8),
      KelEdit(IDC_DT_T4, 232, 63, 55, 12),
      KelLabel(L"ｔ５", 217, 82, 8, 8, IDC_DT_LABEL_T5),
      KelEdit(IDC_DT_T5, 232, 80, 55, 12),
  }};
}

KelDialogTemplate Layer1() {
  // The whole layer page starts disabled through its style. Frame 1 starts with one empty item,
  // while the other combos start with none.
  return {IDD_KELGUI_LAYER1, L"レイヤー設定", 299, 105, KelPageStyle | WS_DISABLED, kFont, 9, {
      KelGroup(L"作図レイヤー", 4, 2, 102, 97),
      KelLabel(L"建具レイヤー", 11, 14, 40, 8),
      KelCombo(IDC_LY_FITTING, kLayerCombo, 10, 24, 91, 77),
      KelLabel(L"枠レイヤー１", 12, 42, 38, 8),
      KelCombo(IDC_LY_FRAME1, kLayerCombo, 11, 52, 90, 75, {L""}),
      KelLabel(L"枠レイヤー２", 12, 69, 38, 8),
      KelCombo(IDC_LY_FRAME2, kLayerCombo, 11, 79, 90, 79),
      KelGroup(L"包絡レイヤー", 111, 2, 185, 98),
      KelLabel(L"選択レイヤー", 117, 16, 40, 8),
      KelPush(IDC_LY_ADD, L"追加 >>", 173, 11, 28, 14, WS_TABSTOP),
      KelList(IDC_LY_SELECT, kLayerList, 115, 26, 86, 68),
      KelPush(IDC_LY_DELETE, L"<< 削除", 205, 11, 28, 14, WS_TABSTOP),
      KelLabel(L"対象レイヤー", 250, 16, 40, 8),
      KelList(IDC_LY_TARGET, kLayerList, 205, 26, 87, 68),
  }};
}

// The F/G/H first general page. Its finish box is a plain drop-down, so unlike the other finish
// boxes it has an edit field, and its mirror box flips top to bottom.
KelDialogTemplate SGeneral1() {
  return {IDD_KELGUI_SGENERAL1, L"一般", 299, 107, KelPageStyle, kFont, 9, {
      KelPicture(IDC_SG1_PICTURE, 7, 7, 114, 91),
      KelLabel(L"躯体図", 130, 4, 21, 9),
      KelCombo(IDC_SG1_FINISH, CBS_DROPDOWN | WS_VSCROLL, 154, 4, 41, 40, FinishItems()),
      KelCheck(IDC_SG1_MIRROR, L"  上下反転", 217, 4, 48, 10, WS_DISABLED),
      KelGroup(L"寸法", 128, 17, 167, 82),
      KelLabel(L"Ｈ", 139, 29, 8, 8),
      KelEdit(IDC_SG1_H, 152, 27, 55, 12),
      KelCheck(IDC_SG1_SCREEN, L"  画面指示", 217, 27, 58, 10),
      KelLabel(L"Ｈ1", 139, 43, 10, 8),
      KelEdit(IDC_SG1_H1, 152, 41, 55, 12),
      KelLabel(L"Ｄ1", 139, 57, 10, 8),
      KelEdit(IDC_SG1_D1, 152, 55, 55, 12),
      KelLabel(L"Ｗ1", 139, 71, 11, 8),
      KelEdit(IDC_SG1_W1, 152, 69, 55, 12),
      KelLabel(L"Ｌ", 139, 85, 8, 8),
      KelEdit(IDC_SG1_L, 152, 83, 55, 12),
      KelLabel(L"Ｄ", 217, 43, 8, 8),
      KelEdit(IDC_SG1_D, 232, 41, 55, 12),
      KelLabel(L"Ｄ2", 217, 57, 10, 8),
      KelEdit(IDC_SG1_D2, 232, 55, 55, 12),
      KelLabel(L"Ｗ2", 217, 71, 11, 8),
      KelEdit(IDC_SG1_W2, 232, 69, 55, 12),
      KelLabel(L"連窓", 217, 85, 15, 8),
      KelCombo(IDC_SG1_LWIN, kDropList, 232, 83, 41, 43, LWinItems()),
  }};
}

// The F/G/H detail page; the t5 and t6 labels carry ids so the page can reach them.
KelDialogTemplate SDetail() {
  return {IDD_KELGUI_SDETAIL, L"詳細", 299, 107, KelPageStyle, kFont, 9, {
      KelPicture(IDC_SD_PICTURE, 7, 7, 114, 91),
      KelGroup(L"寸法", 130, 2, 167, 96),
      KelLabel(L"L１", 136, 19, 9, 8),
      KelEdit(IDC_SD_L1, 147, 17, 35, 12),
      KelLabel(L"L２", 186, 19, 9, 8),
      KelEdit(IDC_SD_L2, 196, 17, 35, 12),
      KelLabel(L"L３", 238, 19, 9, 8),
      KelEdit(IDC_SD_L3, 248, 17, 35, 12),
      KelLabel(L"L４", 136, 34, 9, 8),
      KelEdit(IDC_SD_L4, 146, 32, 35, 12),
      KelLabel(L"L５", 186, 34, 9, 8),
      KelEdit(IDC_SD_L5, 196, 32, 35, 12),
      KelLabel(L"L６", 238, 34, 9, 8),
      KelEdit(IDC_SD_L6, 248, 32, 35, 12),
      KelLabel(L"ｔ１", 136, 49, 8, 8),
      KelEdit(IDC_SD_T1, 146, 47, 35, 12),
      KelLabel(L"ｔ２", 186, 49, 8, 8),
      KelEdit(IDC_SD_T2, 196, 47, 35, 12),
      KelLabel(L"ｔ３", 238, 49, 8, 8),
      KelEdit(IDC_SD_T3, 248, 47, 35, 12),
      KelLabel(L"ｔ４", 136, 64, 8, 8),
      KelEdit(IDC_SD_T4, 146, 62, 35, 12),
      KelLabel(L"ｔ５", 186, 64, 8, 8, IDC_SD_LABEL_T5),
      KelEdit(IDC_SD_T5, 196, 62, 35, 12),
      KelLabel(L"ｔ６", 238, 64, 8, 8, IDC_SD_LABEL_T6),
      KelEdit(IDC_SD_T6, 248, 62, 35, 12),
      KelLabel(L"Ｇ", 136, 79, 8, 8),
      KelEdit(IDC_SD_G, 146, 77, 35, 12),
      KelLabel(L"Ｎ１", 185, 79, 11, 8),
      KelEdit(IDC_SD_N1, 196, 77, 35, 12),
      KelLabel(L"Ｎ２", 237, 79, 11, 8),
      KelEdit(IDC_SD_N2, 248, 77, 35, 12),
  }};
}
}  // namespace
// clang-format on

void KelGuiRegisterDialogTemplates() {
  // The static initializer runs the registrations once per process, however many sheets are built,
  // and a C++11 compiler makes that first run thread-safe.
  static const bool bRegistered = [] {
    KelRegisterDialogTemplate(General1());
    KelRegisterDialogTemplate(General2());
    KelRegisterDialogTemplate(Detail());
    KelRegisterDialogTemplate(Layer1());
    KelRegisterDialogTemplate(SGeneral1());
    KelRegisterDialogTemplate(SDetail());
    return true;
  }();
  (void)bRegistered;
}
