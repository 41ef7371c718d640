// Texts the dialog library shows or formats, kept in one place.
#pragma once

// Raised by every dimension edit whose text is not a non-negative whole number.
#define KELGUI_MSG_NEGATIVE L"負の値は入力できません"
// Shown when a dialog is asked for before the template folder was set.
#define KELGUI_MSG_NO_TEMPLATE_DIR L"テンプレートフォルダが設定されていません"

// Title of both sheets, formatted with the type title.
#define KELGUI_SHEET_TITLE_FORMAT L"詳細建具 %s"

// The characters a dimension text may consist of.
#define KELGUI_NUMBER_CHARS L"-0123456789"
// Labels the E general page gives its W1, H, H2 and L1 edits for type E27.
#define KELGUI_LABEL_E27_G L"Ｇ"
#define KELGUI_LABEL_E27_N L"Ｎ"
#define KELGUI_LABEL_E27_T1 L"ｔ１"
#define KELGUI_LABEL_E27_T2 L"ｔ２"
