/*
 * Builds, for each test, a temporary tree with three folders. The data folder holds DUZUZADER.DAT
 * from kDat. The template folder below the common application-data folder holds DUZUZADER.DEF from
 * kDef. The user folder starts out empty. Both special folders are redirected into that tree, and
 * only then is the entry object made and given its layer list and folders. The Ini and SetIni
 * helpers read and write single values through the Windows private-profile calls.
 */
#include "GuiSheetFixture.h"

#include <filesystem>

#include "KelGuiCurFinish.h"
#include "KelShell.h"

namespace {
// Two finishes of remembered values, a type of every letter the tests open,
// and the layer settings.
const char kDat[] =
    "[DEF_LAYER]\n"
    "FITTING=建具\n"
    "FRAME1=枠1\n"
    "FRAME2=枠2\n"
    "LIST_DST=WALL\n"
    "[DEF_A_FIN]\n"
    "DEF_N0=35\n"
    "DEF_N1=45\n"
    "[DEF_C_FIN]\n"
    "DEF_N0=20\n"
    "DEF_N1=25\n"
    "DEF_D0=50\n"
    "DEF_D1=60\n"
    "[DEF_E_FIN]\n"
    "DEF_N0=30\n"
    "DEF_N1=40\n"
    "[A11]\n"
    "FINISH=0\nLWIN=1\nMIRROR=1\nSCREEN=0\nW=1690\nW1=-9\nW2=-9\nH=1200\nH1=-9\nH2=-9\nL=-1\nL1=70\nL2=-9\n"
    "N=99\nD=100\nG=-9\nC=-1\nT1=10\nT2=-9\nT3=-9\nT4=-9\nT5=-9\n"
    "[A27]\n"
    "FINISH=0\nLWIN=3\nMIRROR=0\nSCREEN=0\nW=2400\nW1=-9\nW2=-9\nH=1200\nH1=-9\nH2=-9\nL=-9\nL1=-9\nL2=-9\n"
    "N=40\nD=100\nG=-9\nC=-9\nT1=10\nT2=-9\nT3=-9\nT4=-9\nT5=-9\n"
    "[C7]\n"
    "FINISH=1\nLWIN=1\nMIRROR=0\nSCREEN=1\nW=1800\nW1=900\nW2=-9\nH=1100\nH1=-9\nH2=-9\nL=-9\nL1=-9\nL2=-9\n"
    "N=10\nD=10\nG=15\nC=5\nT1=8\nT2=9\nT3=-9\nT4=-9\nT5=4\n"
    "[E4]\n"
    "FINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=0\nW=1650\nW1=800\nW2=-9\nH=2000\nH1=-9\nH2=-9\nL=-9\nL1=-9\nL2=-9\n"
    "N=33\nD=120\nG=-1\nC=-9\nT1=12\nT2=-9\nT3=-9\nT4=7\nT5=-9\n"
    "[E5]\n"
    "FINISH=1\nLWIN=1\nMIRROR=0\nSCREEN=0\nW=900\nW1=-9\nW2=-9\nH=2000\nH1=-9\nH2=-9\nL=-9\nL1=40\nL2=60\n"
    "N=77\nD=120\nG=5\nC=-9\nT1=12\nT2=-9\nT3=-9\nT4=7\nT5=-9\n"
    "[E10]\n"
    "FINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=0\nW=900\nW1=-9\nW2=-9\nH=2000\nH1=-9\nH2=-9\nL=-9\nL1=40\nL2=60\n"
    "N=100\nD=120\nG=5\nC=-9\nT1=12\nT2=-9\nT3=-9\nT4=7\nT5=-9\n"
    "[E27]\n"
    "FINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=0\nW=900\nW1=30\nW2=-9\nH=50\nH1=-9\nH2=5\nL=-9\nL1=6\nL2=-9\n"
    "N=50\nD=-9\nG=-9\nC=-9\nT1=-9\nT2=-9\nT3=-9\nT4=-9\nT5=-9\n"
    "[F14]\n"
    "FINISH=0\nLWIN=3\nMIRROR=0\nSCREEN=0\nH=1300\nH1=-9\nD=150\nD1=-9\nD2=-9\nW1=-9\nW2=-9\nL=600\n"
    "L1=20\nL2=-9\nL3=-1\nL4=11\nL5=-9\nL6=-9\nT1=3\nT2=-9\nT3=-9\nT4=-9\nT5=-9\nT6=8\nN1=-9\nN2=-9\nG=-9\n"
    "[G3]\n"
    "FINISH=1\nLWIN=1\nMIRROR=1\nSCREEN=1\nH=900\nH1=-9\nD=150\nD1=-9\nD2=-9\nW1=-9\nW2=-9\nL=-9\n"
    "L1=15\nL2=-9\nL3=-9\nL4=-9\nL5=-9\nL6=-9\nT1=-9\nT2=-9\nT3=-9\nT4=-9\nT5=-9\nT6=-9\nN1=-9\nN2=-9\nG=25\n"
    "[H2]\n"
    "FINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=0\nH=2100\nH1=-9\nD=150\nD1=-9\nD2=-9\nW1=850\nW2=-9\nL=-9\n"
    "L1=30\nL2=-1\nL3=-9\nL4=-9\nL5=12\nL6=-9\nT1=5\nT2=-9\nT3=-9\nT4=-9\nT5=-9\nT6=6\nN1=2\nN2=-9\nG=-9\n"
    "[H11]\n"
    "FINISH=0\nLWIN=1\nMIRROR=0\nSCREEN=0\nH=2100\nH1=-9\nD=150\nD1=-9\nD2=-9\nW1=850\nW2=-9\nL=-9\n"
    "L1=-9\nL2=-9\nL3=-9\nL4=-9\nL5=-9\nL6=-9\nT1=-9\nT2=-9\nT3=-9\nT4=-9\nT5=-9\nT6=-9\nN1=-9\nN2=-9\nG=-9\n";

// The installed start of the user's file.
const char kDef[] =
    "[DEF_F_FIN]\n"
    "DEF_L1_0=21\nDEF_L1_1=22\nDEF_L3_0=31\nDEF_L3_1=32\nDEF_T6_0=61\nDEF_T6_1=62\n"
    "[DEF_H_FIN]\n"
    "DEF_L1_0=41\nDEF_L1_1=42\nDEF_L2_0=-9\nDEF_L2_1=52\nDEF_L5_0=55\nDEF_L5_1=56\n"
    "DEF_T1_0=71\nDEF_T1_1=72\nDEF_T6_0=81\nDEF_T6_1=82\n"
    "[FROM_DEF]\nMARK=1\n";
}  // namespace

// The order matters. The files and special folders must be in place before the entry object is
// made, so that it finds them.
void GuiSheetTest::SetUp() {
  // If the temporary folder could not be made, this assert ends the test before anything is
  // written.
  ASSERT_FALSE(m_tmp.Path().empty());
  std::filesystem::create_directories(m_tmp / "data");
  std::filesystem::create_directories(TemplateDir());
  // Only "user" is made here. The Kelvra/templates folder below it, which holds the user's file,
  // is left to the code under test, so tests can check whether it was created.
  std::filesystem::create_directories(m_tmp / "user");
  KelTempDir::WriteBytes(DatPath(), kDat);
  KelTempDir::WriteBytes(TemplateDir() + "/DUZUZADER.DEF", kDef);
  // From here, the common and user application-data folders point into the temporary tree.
  KelSetSpecialFolder(CSIDL_COMMON_APPDATA, CString::FromUtf8(m_tmp / "common"));
  KelSetSpecialFolder(CSIDL_APPDATA, CString::FromUtf8(m_tmp / "user"));
  // Both finish globals outlive a single call, so they are reset to 0 here. Otherwise a finish
  // picked in one test would be carried into the next one.
  g_nCurFinish = 0;
  g_nCurSFinish = 0;
  m_pMain = std::make_unique<TestGuiMain>();
  Prepare(*m_pMain);
}

// The entry object is destroyed first, while the redirected folders still exist. Afterwards the
// special folders are reset by passing nullptr.
void GuiSheetTest::TearDown() {
  m_pMain.reset();
  KelSetSpecialFolder(CSIDL_COMMON_APPDATA, nullptr);
  KelSetSpecialFolder(CSIDL_APPDATA, nullptr);
}

void GuiSheetTest::Prepare(CKelGuiMain& main) const {
  // Names the layers that the [DEF_LAYER] section of kDat refers to (建具, 枠1, 枠2), plus WALL for
  // LIST_DST.
  main.SetLayerInfo(L"0,WALL,WALL2,建具,枠1,枠2");
  // m_strCurDir is set to the template folder, where DUZUZADER.DEF was written.
  main.m_strCurDir = CString::FromUtf8(TemplateDir());
  main.m_strDataDir = CString::FromUtf8(m_tmp / "data");
}

// A missing key yields the "" default with a count of 0, so an empty CString comes back. Longer
// values are cut to fit the 1024-character buffer.
CString GuiSheetTest::Ini(const std::string& path, LPCWSTR section, LPCWSTR key) {
  WCHAR buf[1024];
  // The returned count excludes the terminating null, and it sizes the CString directly.
  const DWORD n = GetPrivateProfileStringW(section, key, L"", buf, 1024, CString::FromUtf8(path));
  return CString(buf, static_cast<int>(n));
}

void GuiSheetTest::SetIni(const std::string& path, LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  WritePrivateProfileStringW(section, key, value, CString::FromUtf8(path));
}
