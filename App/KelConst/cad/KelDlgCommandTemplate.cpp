/*
 * Builds the wrapper test dialog's template in code and registers it once with the dialog
 * framework. CommandDialog returns the caption, size, style and font, then group boxes, check
 * boxes, edits, a label and two push buttons, each placed in dialog units with its resource ID.
 * KelRegisterCommandDialogTemplate hands that template to KelRegisterDialogTemplate the first time
 * it runs, so IDD_KEL_COMMAND can be created afterwards.
 */
#include "KelDlgCommandTemplate.h"

#include "KelDialogTemplate.h"
#include "KelDlgCommandResource.h"
#include "afxwin.h"

// Laid out as a resource script, one control a line. The edits of the boxes
// that switch them start disabled, as their boxes start unchecked. Visible:
// a modeless dialog shows itself when it is created.
// clang-format off
namespace {
// Only the Scanf, Printf, Line, Text and Layer edits carry WS_DISABLED. The Arc, Block, Group,
// Object, Move, Rotate, Select and text-angle edits start enabled. IDOK is the default push
// button, so Enter acts like OK, and IDCANCEL is the close button.
KelDialogTemplate CommandDialog() {
  return {IDD_KEL_COMMAND, L"コマンド発行", 330, 250, WS_VISIBLE | WS_CAPTION | DS_SETFONT, L"ＭＳ Ｐゴシック", 9, {
      KelGroup(L"ユーザ対話形式(ダイアログオフ)", 7, 5, 155, 118),
      KelCheck(IDC_CMD_SCANF, L"Scanf", 14, 17, 50, 10),
      KelEdit(IDC_CMD_SCANF_EDIT, 70, 15, 85, 12, WS_DISABLED),
      KelCheck(IDC_CMD_PRINTF, L"Printf", 14, 33, 50, 10),
      KelEdit(IDC_CMD_PRINTF_EDIT, 70, 31, 85, 12, WS_DISABLED),
      KelCheck(IDC_CMD_INSTRUCTIONS, L"Instructions", 14, 49, 60, 10),
      KelCheck(IDC_CMD_TWO_POINT, L"Instructions Two Point", 14, 63, 100, 10),
      KelCheck(IDC_CMD_GETDIST, L"GetDist", 14, 77, 60, 10),
      KelCheck(IDC_CMD_GETANGLE, L"GetAngle", 14, 91, 60, 10),
      KelCheck(IDC_CMD_GETORIENT, L"GetOrient", 14, 105, 60, 10),
      KelGroup(L"描画", 168, 5, 155, 118),
      KelCheck(IDC_CMD_LINE, L"Line", 175, 17, 50, 10),
      KelEdit(IDC_CMD_LINE_EDIT, 230, 15, 85, 12, WS_DISABLED),
      KelCheck(IDC_CMD_ARC, L"Arc", 175, 33, 50, 10),
      KelEdit(IDC_CMD_ARC_EDIT, 230, 31, 85, 12),
      KelCheck(IDC_CMD_TEXT, L"Text", 175, 49, 50, 10),
      KelEdit(IDC_CMD_TEXT_EDIT, 230, 47, 85, 12, WS_DISABLED),
      KelLabel(L"角度", 195, 65, 30, 8),
      KelEdit(IDC_CMD_TEXT_ANGLE, 230, 63, 85, 12),
      KelCheck(IDC_CMD_BLOCK, L"Block", 175, 81, 50, 10),
      KelEdit(IDC_CMD_BLOCK_EDIT, 230, 79, 85, 12),
      KelCheck(IDC_CMD_GROUP, L"Group", 175, 97, 50, 10),
      KelEdit(IDC_CMD_GROUP_EDIT, 230, 95, 85, 12),
      KelGroup(L"レイヤー", 7, 127, 155, 50),
      KelCheck(IDC_CMD_LAYER, L"Layer", 14, 139, 50, 10),
      KelEdit(IDC_CMD_LAYER_EDIT, 70, 137, 85, 12, WS_DISABLED),
      KelCheck(IDC_CMD_LAYER_CREATE, L"Create", 14, 157, 40, 10),
      KelCheck(IDC_CMD_LAYER_SELECT, L"Select", 60, 157, 40, 10),
      KelCheck(IDC_CMD_LAYER_GET, L"Get", 106, 157, 40, 10),
      KelGroup(L"図形オブジェクト", 168, 127, 155, 98),
      KelCheck(IDC_CMD_OBJECT, L"Object", 175, 139, 50, 10),
      KelEdit(IDC_CMD_OBJECT_EDIT, 230, 137, 85, 12),
      KelCheck(IDC_CMD_MOVE, L"Move", 175, 155, 50, 10),
      KelEdit(IDC_CMD_MOVE_EDIT, 230, 153, 85, 12),
      KelCheck(IDC_CMD_ROTATE, L"Rotate", 175, 171, 50, 10),
      KelEdit(IDC_CMD_ROTATE_EDIT, 230, 169, 85, 12),
      KelCheck(IDC_CMD_SELECT, L"Select", 175, 187, 50, 10),
      KelEdit(IDC_CMD_SELECT_EDIT, 230, 185, 85, 12),
      KelCheck(IDC_CMD_SELECT_SINGLE, L"Single", 185, 205, 50, 10),
      KelCheck(IDC_CMD_SELECT_CORNER, L"Corner", 240, 205, 50, 10),
      KelPush(IDOK, L"OK", 7, 230, 60, 14, BS_DEFPUSHBUTTON),
      KelPush(IDCANCEL, L"閉じる", 75, 230, 60, 14),
  }};
}
}  // namespace
// clang-format on

void KelRegisterCommandDialogTemplate() {
  // A function-local static is initialized once, on the first call, and the language makes that
  // initialization thread-safe. The lambda therefore registers the template a single time however
  // often this function is called.
  static const bool bRegistered = [] {
    KelRegisterDialogTemplate(CommandDialog());
    return true;
  }();
  (void)bRegistered;
}
