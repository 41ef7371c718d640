// What a person sees of an open dialog, as text, and how a script names its
// controls: by id ("#1003" or "1003") or by the label before the control in
// template order ("Ｗ1", also written "W1": full-width letters and digits
// match their ASCII forms, letter case and surrounding blanks are ignored);
// buttons and check boxes by their own text ("画面指示", "追加 >>").
#pragma once

#include "CString.h"
#include "KelWinDefs.h"

class CWnd;

// The page or dialog whose controls the user sees now: the active page of a
// sheet, or the dialog itself.
CWnd* KelVisibleDialog(CWnd& dialog);
// The control of the visible dialog named by an id or a label, or null.
HWND KelFindControl(CWnd& dialog, const CString& name);
// The label a control is addressed by (its own text for buttons), or "".
CString KelControlLabel(HWND control);
// Folds full-width ASCII forms to ASCII, ASCII letters to lower case, trims blanks.
CString KelFoldName(const CString& name);

// The open page as text:
//   === 詳細建具 内片引窓 (A11) ===
//   tabs: [一般] 詳細 レイヤー設定
//   #1026 picture A11
//   躯体図 #1001 combo: 打放 {打放|仕上有}
//   #1018 check [ ] 左右反転 (disabled)
//   Ｗ #1002 edit: 1200
//   buttons: [OK] [キャンセル]
CString KelRenderDialog(CWnd& dialog);
