// Names of the dialog library's ini files and shared sections.
#pragma once

#define KELGUI_DAT_FILE L"DUZUZADER.DAT"
#define KELGUI_MOD_FILE L"DUZUZADER.MOD"
#define KELGUI_DEF_FILE L"DUZUZADER.DEF"
#define KELGUI_SECTION_LAYER L"DEF_LAYER"
