// Texts of the host CAD layer: prompts, messages and fixed values written
// into the drawing, kept in one place so they can be found and compared.
#pragma once

// Prompts.
#define KELARX_PROMPT_POINT L"\n>> 点を指示:"
#define KELARX_PROMPT_DIST L"\n>> 基点からの距離を指示:"
#define KELARX_PROMPT_ANGLE L"\n>> 基点からの角度を指示:"
#define KELARX_PROMPT_CORNER1 L"\n 一点目を指示:"
#define KELARX_PROMPT_CORNER2 L"\n 二点目を指示:"
#define KELARX_PROMPT_BASE L"\n>> 基準点を指示:"
#define KELARX_PROMPT_PICK_DETAIL L"\n詳細建具を選択してください:"
#define KELARX_PROMPT_SELECT_ENTITY L"\nSelect an Entity or enter 'H' to enter its handle:  "
#define KELARX_PROMPT_HANDLE L"Enter Valid Object Handle: "
#define KELARX_KEYWORDS_HANDLE L"Handle _Handle"

// Wall-line picking and merging.
#define KELARX_MSG_NO_TARGET_LAYER L"抱絡対象レイヤーが指定されていません"
#define KELARX_MSG_SKIP_PLINE L"\n PLINE が検索されました。PLINEは無視します\n"
#define KELARX_MSG_SKIP_MLINE L"\n MLINE が検索されました。MLINEは無視します\n"
#define KELARX_MSG_SKIP_OTHER L"\n LINE以外が検索されました。%s は無視します\n"
#define KELARX_MSG_NO_DATABASE L"データベースの取得に失敗しました\n"

// Fitting record and extended data.
#define KELARX_MSG_RECORD_FAIL1 L"\n詳細建具への情報設定に失敗しました(1)"
#define KELARX_MSG_RECORD_FAIL2 L"\n詳細建具への情報設定に失敗しました(2)"
#define KELARX_MSG_RECORD_FAIL3 L"\n詳細建具への情報設定に失敗しました(3)"
#define KELARX_MSG_OBJECT_ID L"オブジェクトの取得に失敗しました"
#define KELARX_MSG_OBJECT_OPEN L"オブジェクトのエンティティの取得に失敗しました"
#define KELARX_MSG_OBJECT_XDATA L"オブジェクトの拡張データの取得に失敗しました"
#define KELARX_MSG_OBJECT_NONE L"オブジェクトが選択されていません\n"
#define KELARX_MSG_SELECT_ERROR L"Error selecting object\n"
#define KELARX_MSG_SELECT_OPEN L"\nオブジェクトの取得に失敗しました"

// Entities.
#define KELARX_MSG_NO_MEMORY_LINE L"Not enough memory to create a Line!"

// Extended data and group values written into the drawing.
#define KELARX_APP_MARKER L"KELVRA"
#define KELARX_MARKER_VALUE L"TORVASK"
#define KELARX_APP_STYLE L"KELVRAVEX5"
#define KELARX_STYLE_NAME L"DSTYLE"
#define KELARX_FRAME_DESCRIPTION L"Kelvra-VEX5"
#define KELARX_PAIR_DESCRIPTION L"Kelvra-VEX5 %s"
#define KELARX_DEFAULT_GROUP L"KEL_TEST"
#define KELARX_LINETYPE_BYLAYER L"ByLayer"
#define KELARX_BLOCK_TEMP L"KELTEMP"

// The wrapper test dialog.
#define KELARX_DLG_SCANF_TAIL L" >> "
#define KELARX_DLG_PROMPT_BASE L"基準点を指示してください : "
#define KELARX_DLG_POINT_TOLD L"x = %f y = %f z = %f が指示されました\n"
#define KELARX_DLG_FIRST_TOLD L"１点目 x = %f y = %f z = %f が指示されました\n"
#define KELARX_DLG_SECOND_TOLD L"２点目 x = %f y = %f z = %f が指示されました\n"
#define KELARX_DLG_MOVED_TOLD L"移動した点 x = %f y = %f z = %f が指示されました\n"
#define KELARX_DLG_ANGLE_TOLD L"指定した角度 θ = %f が指示されました\n"
#define KELARX_DLG_TEST_GROUP1 L"KEL_TEST1"
#define KELARX_DLG_TEST_GROUP2 L"KEL_TEST2"
#define KELARX_DLG_TEST_GROUP L"TEST"
#define KELARX_DLG_FIND_FILE L"Kelrod.ini"

// The facade's log file.
#define KELARX_LOG_START L"-- Start :: %04d/%02d/%02d %02d:%02d -- \n"
#define KELARX_LOG_END L"-- End :: %04d/%02d/%02d %02d:%02d -- \n"
#define KELARX_LOG_OPEN_FAILED L"\nThe log file %s cannot be opened: %s\n"
#define KELARX_LOG_WRITE_FAILED L"\nThe log file %s cannot be written: %s\n"
