// The finish (躯体図) picked on the general page of the open sheet, read by
// the detail page of the same sheet to choose its remembered values:
// 0 打放, 1 仕上有. One value for the A/C/E sheet, one for the F/G/H sheet.
#pragma once

extern int g_nCurFinish;
extern int g_nCurSFinish;
