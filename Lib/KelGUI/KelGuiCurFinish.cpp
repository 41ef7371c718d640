/*
 * Both finishes start at 0 (打放) until a general page sets them.
 */
#include "KelGuiCurFinish.h"

int g_nCurFinish = 0;
int g_nCurSFinish = 0;
