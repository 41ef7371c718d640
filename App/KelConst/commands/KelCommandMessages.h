// Texts of the commands: prompts, message boxes and printed lines, kept in
// one place so they can be found and compared.
#pragma once

// The plug-in frame.
#define KELCMD_PROMPT_TYPE L"\nﾀｲﾌﾟ: "
#define KELCMD_PRINT_CANCEL L"\n Command Cancel"
#define KELCMD_PRINT_NO_TYPE L"\n 建具のタイプが入力されていません : \n"
#define KELCMD_PRINT_LISP_NO_TYPE L"\n 建具のタイプが入力されていません : Kelvra-VEX\n"
#define KELCMD_PRINT_LISP_BAD_TYPE L"\n 入力された建具のタイプに誤りがあります : Kelvra-VEX\n"
#define KELCMD_FAIL_FUNCTION_CODE L"Received nonexistent function code."

// Binding the dialog library.
#define KELCMD_GUI_LIBRARY L"KelGUI.dll"
#define KELCMD_GUI_FACTORY "CreateCKelGuiMain"
#define KELCMD_GUI_CAPTION L"KelGUI"
#define KELCMD_BOX_DLL_ERROR1 L"DLL Read Error 1"
#define KELCMD_BOX_DLL_ERROR2 L"DLL Read Error 2"

// Dialog results: the box text, then the printed line's text. The drivers
// of types A, C and E end their lines " : ", the others " : Kelvra-VEX".
#define KELCMD_BOX_BAD_VALUE L"不正な値が入力されました"
#define KELCMD_BOX_N_RULE L"Ｎ＞＝Ｌ１＋Ｌ２になるように設定してください"
#define KELCMD_BOX_NO_TYPE L"指定された建具のタイプは存在しないタイプか又は初期設定が存在しません"
#define KELCMD_BOX_SYSTEM_ERROR L"システムエラー プログラムを終了します"
#define KELCMD_TAIL_PLAIN L" : \n"
#define KELCMD_TAIL_VEX L" : Kelvra-VEX\n"
#define KELCMD_TAIL_PLAIN_TIGHT L": \n"
#define KELCMD_TAIL_VEX_TIGHT L": Kelvra-VEX\n"

// Reading a detail's record for an edit.
#define KELCMD_BOX_RECORD_NO_DATA L"指定された建具にはオブジェクト情報が存在しません"
#define KELCMD_PRINT_RECORD_NO_DATA \
  L"\n オブジェクト情報が存在しません\n以前のバージョンで作成されたオブジェクトの可能性があります : Kelvra-VEX\n"
#define KELCMD_BOX_RECORD_OPEN L"指定された建具のオブジェクト情報が取得できません"
#define KELCMD_PRINT_RECORD_OPEN \
  L"\n 指定された建具のオブジェクト情報が取得できません\nオブジェクトのエンティティが取得できませんでした : Kelvra-VEX\n"
#define KELCMD_BOX_RECORD_OBJECT_ID L"指定された建具がオブジェクトとして認識できません"
#define KELCMD_PRINT_RECORD_OBJECT_ID \
  L"\n 指定された建具がオブジェクトとして認識できません\nオブジェクトが取得できませんでした : Kelvra-VEX\n"
#define KELCMD_BOX_NOTHING_PICKED L"建具が選択されませんでした"
#define KELCMD_PRINT_NOTHING_PICKED \
  L"\n 建具が選択されませんでした\nオブジェクトが取得できませんでした : Kelvra-VEX\n"

// The edit section of DUZUZADER.MOD could not be written.
#define KELCMD_BOX_EDIT_FILE L"DUZUZADER.MODに書き込めないため、建具は変更されませんでした"

// Deleting details.
#define KELCMD_PROMPT_DELETE_CORNER1 L"\n 削除する建具の一点目を指示:"
#define KELCMD_PROMPT_CORNER2 L"\n 二点目を指示:"
#define KELCMD_PRINT_NOTHING_IN_WINDOW L"建具オブジェクトが選択されませんでした\n"
#define KELCMD_PROMPT_DELETE_PICK L"\n 削除する詳細建具を選択してください:"
#define KELCMD_PRINT_RESTORE_LINES L"\n 復元する線分を指定してください:"
#define KELCMD_PROMPT_CORNER1 L"\n 一点目を指示:"
#define KELCMD_PRINT_NO_WALL_LAYER \
  L"\n 躯体作図対象レイヤーが設定されていないため、建具は削除されませんでした : Kelvra-VEX\n"
#define KELCMD_PRINT_JOIN_FAILED L"\n 壁線を結合できなかったため、建具は削除されませんでした : Kelvra-VEX\n"

// Ini files of the data folder.
#define KELCMD_FILE_DATA L"DUZUZADER.DAT"
#define KELCMD_FILE_EDIT L"DUZUZADER.MOD"
