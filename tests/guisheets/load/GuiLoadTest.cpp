// The dialog library loaded by name from its folder, as the plug-in does:
// the factory found by GetProcAddress, a hidden call, the object deleted
// through its virtual destructor.
#include <gtest/gtest.h>

#include <filesystem>

#include "CKelGuiMain.h"
#include "KelShell.h"
#include "KelTempDir.h"
#include "KelTestUiDriver.h"
#include "windows.h"

namespace {

typedef CKelGuiMain* (*CreateFn)();

void SetIni(const std::string& path, LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  WritePrivateProfileStringW(section, key, value, CString::FromUtf8(path));
}

TEST(GuiLoad, PluginLoadsTheLibraryAndGetsTheValuesOfAType) {
  // The built KelGUI.so, named as the plug-in names it: KelGUI.dll, Windows separators.
  const std::string strSo = KEL_GUI_LIBRARY;
  CString strLibrary = CString::FromUtf8(strSo.substr(0, strSo.size() - 3) + ".dll");
  strLibrary.Replace(L'/', L'\\');

  KelTempDir tmp;
  std::filesystem::create_directories(tmp / "common/tpl");
  std::filesystem::create_directories(tmp / "data");
  KelTempDir::WriteBytes(tmp / "data/DUZUZADER.DAT",
                         "[DEF_LAYER]\nFITTING=0\nFRAME1=0\nFRAME2=0\nLIST_DST=WALL\n"
                         "[E10]\nFINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=0\nW=900\nW1=-9\nW2=-9\nH=2000\nH1=-9\nH2=-9\n"
                         "L=-9\nL1=40\nL2=61\nN=100\nD=120\nG=5\nC=-9\nT1=12\nT2=-9\nT3=-9\nT4=7\nT5=-9\n");
  KelSetSpecialFolder(CSIDL_COMMON_APPDATA, CString::FromUtf8(tmp / "common"));
  KelSetSpecialFolder(CSIDL_APPDATA, CString::FromUtf8(tmp / "user"));

  // Twice, as two command runs load and unload it; the sheet shown with its pictures.
  for (int nRun = 0; nRun < 2; ++nRun) {
    HMODULE hModule = LoadLibraryExW(strLibrary, nullptr, 0);
    ASSERT_NE(hModule, nullptr);
    CreateFn pfnCreate =
        reinterpret_cast<CreateFn>(reinterpret_cast<void*>(GetProcAddress(hModule, "CreateCKelGuiMain")));
    ASSERT_NE(pfnCreate, nullptr);

    CKelGuiMain* pMain = pfnCreate();
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->SetLayerInfo(L"0,WALL"), 1);
    pMain->m_strCurDir = CString::FromUtf8(tmp / "common/tpl");
    pMain->m_strDataDir = CString::FromUtf8(tmp / "data");
    EXPECT_EQ(pMain->kelGuiMain1(L"E10", false), GUIRET_N_RULE);
    EXPECT_EQ(pMain->m_nType, FTYPE_E);
    EXPECT_EQ(pMain->m_nNumber, 10);
    EXPECT_EQ(pMain->m_strL2, L"61");
    EXPECT_EQ(pMain->m_strListDst, L"WALL");
    EXPECT_EQ(pMain->kelGuiSMain1(L"E10", false), GUIRET_NO_TYPE);
    // No UI driver: a shown sheet answers Cancel.
    EXPECT_EQ(pMain->kelGuiMain(L"E10"), GUIRET_CANCEL);
    {
      KelTestUiDriver ui({L"expect title 詳細建具 三方枠2 (E10)", L"tab 詳細", L"set Ｎ 101", L"tab 一般",
                          L"set #1017 60", L"ok"});
      EXPECT_EQ(pMain->kelGuiMain(L"E10"), GUIRET_OK);
      EXPECT_TRUE(ui.ErrorLines().empty());
      EXPECT_EQ(ui.Remaining(), 0);
    }
    EXPECT_EQ(pMain->m_strL2, L"60");
    EXPECT_EQ(pMain->m_strN, L"101");
    delete static_cast<CKelGuiMainBase*>(pMain);
    EXPECT_TRUE(FreeLibrary(hModule));
    SetIni(tmp / "data/DUZUZADER.DAT", L"E10", L"L2", L"61");
    SetIni(tmp / "data/DUZUZADER.DAT", L"E10", L"N", L"100");
  }
  KelSetSpecialFolder(CSIDL_COMMON_APPDATA, nullptr);
  KelSetSpecialFolder(CSIDL_APPDATA, nullptr);
}

}  // namespace
