// Prompts and messages of the F/G/H drawing engine, as the user sees them.
#pragma once

#define KELCS_PROMPT_HEIGHT1 L"\nHの長さを指示＜一点目＞：\n"
#define KELCS_PROMPT_HEIGHT2 L"Hの長さを指示＜二点目＞：\n"
#define KELCS_PROMPT_BASE L"\n 基準点を指示："
#define KELCS_PROMPT_WALLS L"\n 壁を指示: \n"
#define KELCS_PROMPT_MOVE_HEAD L"\n 移動距離 <"
#define KELCS_PROMPT_MOVE_TAIL L">:"
#define KELCS_PROMPT_DIRECTION L"\n 作図方向を指示:"

#define KELCS_MSG_NOT_PARALLEL L"躯体作図対象オブジェクトに平行でない線分が含まれています"
#define KELCS_MSG_NOT_PARALLEL_PRINT L"\n 躯体作図対象オブジェクトに平行でない線分が含まれています : Kelvra-VEX\n"

#define KELCS_MSG_NO_TEMPLATE L"パラメトリックファイルが存在しません (%s)"
#define KELCS_MSG_OLD_VERSION L"パラメトリックファイルのバージョンが古いために読み込めません。"
#define KELCS_MSG_BAD_VALUES L"入力された数値では作図できません"
#define KELCS_MSG_LINE_FAILED L"LINE作図に失敗しました"
#define KELCS_MSG_ARC_FAILED L"ARC作図に失敗しました"
#define KELCS_MSG_LAYER_FAILED L"建具レイヤーのSELECTに失敗しました"
#define KELCS_MSG_UNLOCK_FAILED L"建具レイヤーのLOCK解除に失敗しました"
#define KELCS_MSG_THAW_FAILED L"建具レイヤーのFROZEN解除に失敗しました"

#define KELCS_MSG_DEBUG_FILE L"KelConstOutファイルの記述に誤りがあります"

// The debug log: its settings file, where the level is read, and the log.
#define KELCS_DEBUG_SETTINGS L"KelConstOut"
#define KELCS_DEBUG_SECTION L"SECTION"
#define KELCS_DEBUG_KEY L"OUTPUT"
#define KELCS_DEBUG_LOG L"KelConstOut.log"

// Temporary groups of one detail.
#define KELCS_GROUP_FRAME L"KEL_CS_FRAME"
#define KELCS_GROUP_FIT L"KEL_CS_FIT"
