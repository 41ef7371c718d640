// kelgui_sheet: opens the sheet of one fitting type from KelGUI.so beside
// the program, as the plug-in does, and prints the result code and the
// values it hands back. Sheet actions (tab, set, type, pick, click, select,
// ok, cancel, show) come from the terminal or, one a line, from a script.
//
//   kelgui_sheet [--edit] [--hidden] [--layers 0,WALL] [--common DIR] [--user DIR]
//                TYPE TEMPLATE_FOLDER DATA_FOLDER [SCRIPT]
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <iostream>
#include <string>

#include "CKelGuiMain.h"
#include "KelActionUiDriver.h"
#include "KelShell.h"
#include "windows.h"

namespace {

// Signature of the CreateCKelGuiMain factory looked up in the library.
typedef CKelGuiMain* (*CreateFn)();

int Usage() {
  std::fprintf(stderr,
               "usage: kelgui_sheet [--edit] [--hidden] [--layers NAMES] [--common DIR] [--user DIR]\n"
               "                    TYPE TEMPLATE_FOLDER DATA_FOLDER [SCRIPT]\n");
  return 2;
}

void Print(const char* name, const CString& value) { std::printf("%s=%s\n", name, value.ToUtf8().c_str()); }

// Prints the integer members on one line, then each string member as NAME=VALUE, skipping empty
// strings.
void PrintMembers(const CKelGuiMainBase& m) {
  std::printf("type=%d number=%d finish=%d lwin=%d mirror=%d screen=%d\n", m.m_nType, m.m_nNumber, m.m_nFinish,
              m.m_nLWin, m.m_nMirror, m.m_nScreen);
  // The table holds references into m, so it is valid only while m lives.
  const struct {
    const char* name;
    const CString& value;
  } values[] = {
      {"W", m.m_strW},
      {"W1", m.m_strW1},
      {"W2", m.m_strW2},
      {"H", m.m_strH},
      {"H1", m.m_strH1},
      {"H2", m.m_strH2},
      {"L", m.m_strL},
      {"L1", m.m_strL1},
      {"L2", m.m_strL2},
      {"L3", m.m_strL3},
      {"L4", m.m_strL4},
      {"L5", m.m_strL5},
      {"L6", m.m_strL6},
      {"D", m.m_strD},
      {"D1", m.m_strD1},
      {"D2", m.m_strD2},
      {"N", m.m_strN},
      {"N1", m.m_strN1},
      {"N2", m.m_strN2},
      {"G", m.m_strG},
      {"C", m.m_strC},
      {"T1", m.m_strT1},
      {"T2", m.m_strT2},
      {"T3", m.m_strT3},
      {"T4", m.m_strT4},
      {"T5", m.m_strT5},
      {"T6", m.m_strT6},
      {"27N", m.m_str27N},
      {"27G", m.m_str27G},
      {"27T1", m.m_str27T1},
      {"27T2", m.m_str27T2},
      {"FITTING", m.m_strFitting},
      {"FRAME1", m.m_strFrame1},
      {"FRAME2", m.m_strFrame2},
      {"LIST_DST", m.m_strListDst},
  };
  for (const auto& v : values)
    if (!v.value.IsEmpty()) Print(v.name, v.value);
}

}  // namespace

int main(int argc, char** argv) {
  bool bEdit = false;
  bool bShow = true;
  CString strLayers = L"0";
  std::string positional[4];
  int nPositional = 0;
  // Options may come anywhere among the positionals. An unknown dash word, an option that needs a
  // value but comes last, or a fifth positional leads to the usage message and exit 2.
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (!std::strcmp(a, "--edit")) {
      bEdit = true;
    } else if (!std::strcmp(a, "--hidden")) {
      bShow = false;
    } else if (!std::strcmp(a, "--layers") && i + 1 < argc) {
      strLayers = CString::FromUtf8(argv[++i]);
    } else if (!std::strcmp(a, "--common") && i + 1 < argc) {
      // The folder settings are made before the library is loaded and the sheet opened.
      KelSetSpecialFolder(CSIDL_COMMON_APPDATA, CString::FromUtf8(argv[++i]));
    } else if (!std::strcmp(a, "--user") && i + 1 < argc) {
      KelSetSpecialFolder(CSIDL_APPDATA, CString::FromUtf8(argv[++i]));
    } else if (a[0] == '-' || nPositional == 4) {
      return Usage();
    } else {
      positional[nPositional++] = a;
    }
  }
  // TYPE, TEMPLATE_FOLDER and DATA_FOLDER are required; a fourth positional names the script.
  if (nPositional < 3) return Usage();

  std::ifstream script;
  if (nPositional == 4) {
    script.open(positional[3]);
    if (!script) {
      std::fprintf(stderr, "kelgui_sheet: cannot read the script %s\n", positional[3].c_str());
      return 1;
    }
  }
  std::istream& in = nPositional == 4 ? static_cast<std::istream&>(script) : std::cin;
  // Unlike the dialog demo, action lines are not echoed. The last argument is true only when
  // reading from the terminal.
  KelLineUiDriver ui(
      [&](CString& line) {
        std::string s;
        if (!std::getline(in, s)) return false;
        line = CString::FromUtf8(s);
        return true;
      },
      [](const CString& text) { std::printf("%s\n", text.ToUtf8().c_str()); }, nPositional < 4);
  KelUiDriverScope installed(&ui);

  // The library lies beside the program, as it lies beside the plug-in.
  WCHAR szSelf[1024];
  // n is the length GetModuleFileNameW wrote. Everything after the last '/' is replaced by the
  // library name, so /opt/x/kelgui_sheet becomes /opt/x/KelGUI.dll. With no '/', ReverseFind gives
  // -1 and Left(0) leaves only the name.
  const DWORD n = GetModuleFileNameW(nullptr, szSelf, 1024);
  CString strLibrary(szSelf, static_cast<int>(n));
  strLibrary = strLibrary.Left(strLibrary.ReverseFind(L'/') + 1) + L"KelGUI.dll";
  HMODULE hModule = LoadLibraryExW(strLibrary, nullptr, 0);
  // A library that will not load, a missing export and a null factory result all end in the same
  // message and exit 1.
  CreateFn pfnCreate =
      hModule ? reinterpret_cast<CreateFn>(reinterpret_cast<void*>(GetProcAddress(hModule, "CreateCKelGuiMain")))
              : nullptr;
  CKelGuiMain* pMain = pfnCreate ? pfnCreate() : nullptr;
  if (!pMain) {
    std::fprintf(stderr, "kelgui_sheet: cannot load %s\n", strLibrary.ToUtf8().c_str());
    return 1;
  }

  pMain->SetLayerInfo(strLayers);
  pMain->m_strCurDir = CString::FromUtf8(positional[1]);
  pMain->m_strDataDir = CString::FromUtf8(positional[2]);
  CString strType = CString::FromUtf8(positional[0]);
  // Types beginning with F, G or H, in either case, go through kelGuiSMain1 and all others through
  // kelGuiMain1. The letter is taken before the "@" edit prefix is added.
  const wchar_t cLetter = static_cast<wchar_t>(towupper(strType.GetAt(0)));
  const bool bFgh = cLetter == L'F' || cLetter == L'G' || cLetter == L'H';
  if (bEdit) strType = L"@" + strType;
  const int nResult = bFgh ? pMain->kelGuiSMain1(strType, bShow) : pMain->kelGuiMain1(strType, bShow);

  std::printf("result=%d\n", nResult);
  // Values are printed only for GUIRET_OK and GUIRET_N_RULE; any other result prints just the
  // code.
  if (nResult == GUIRET_OK || nResult == GUIRET_N_RULE) PrintMembers(*pMain);
  const int nErrors = ui.Errors();
  // The object is destroyed before FreeLibrary, since its code comes from the library.
  delete static_cast<CKelGuiMainBase*>(pMain);
  FreeLibrary(hModule);
  return nErrors ? 1 : 0;
}
