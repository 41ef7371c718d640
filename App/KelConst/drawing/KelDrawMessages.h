// Texts of the drawing engine of types A, C and E: prompts, the messages of
// the placement, figure and template failures, and the host commands' words
// that the controller and the frame send.
#pragma once

// Prompts.
#define KELDRAW_PROMPT_W_FIRST L"\nＷの長さを指示＜一点目＞：\n"
#define KELDRAW_PROMPT_W_SECOND L"Ｗの長さを指示＜二点目＞：\n"
#define KELDRAW_PROMPT_BASE L"\n 基準点を指示："
#define KELDRAW_PRINT_WALL L"\n 壁を指示: \n"
#define KELDRAW_PROMPT_MOVE_HEAD L"\n 移動距離 <"
#define KELDRAW_PROMPT_MOVE_TAIL L">:"
#define KELDRAW_PROMPT_MOVE_FORMAT L"%s%4.2f%s"
#define KELDRAW_PROMPT_DIRECTION L"\n 作図方向を指示:"

// Placement failures: the box text; the printed line puts it between
// KELDRAW_PRINT_HEAD and KELDRAW_PRINT_TAIL.
#define KELDRAW_MSG_NO_BASE L"基準点を取得できません"
#define KELDRAW_MSG_NO_WALLS L"躯体作図対象オブジェクトが取得できません"
#define KELDRAW_MSG_NOT_PARALLEL L"躯体作図対象オブジェクトに平行でない線分が含まれています"
#define KELDRAW_MSG_NO_DISTANCE L"移動距離を取得できません"
#define KELDRAW_MSG_NO_DIRECTION L"作図方向指示座標を取得できません"
#define KELDRAW_PRINT_HEAD L"\n "
#define KELDRAW_PRINT_TAIL L" : Kelvra-VEX\n"

// Figure failures.
#define KELDRAW_MSG_LINE_FAILED L"LINE作図に失敗しました"
#define KELDRAW_MSG_ARC_FAILED L"ARC作図に失敗しました"
#define KELDRAW_MSG_LAYER_FAILED L"建具レイヤーのSELECTに失敗しました"
#define KELDRAW_MSG_UNLOCK_FAILED L"建具レイヤーのLOCK解除に失敗しました"
#define KELDRAW_MSG_THAW_FAILED L"建具レイヤーのFROZEN解除に失敗しました"

// Template failures.
#define KELDRAW_MSG_NO_TEMPLATE L"パラメトリックファイルが存在しません (%s)"
#define KELDRAW_MSG_BAD_VALUES L"入力された数値では作図できません"
#define KELDRAW_MSG_MIRROR_COUPLED L"反転チェックONの時は、連窓を選択できません"

// Names written into the drawing.
#define KELDRAW_LAYER_DEFPOINTS L"DEFPOINTS"
#define KELDRAW_LINETYPE_BYLAYER L"ByLayer"
#define KELDRAW_GROUP_FIT L"KEL_FIT"
#define KELDRAW_GROUP_FRAME L"KEL_FRAME"
