// kelgui_demo [SCRIPT]   runs a small two-page sheet from the lines of SCRIPT
//                        (or the terminal), printing the open page after
//                        every action; see KelActionUiDriver.h for the actions.
// kelgui_demo --picture KEY OUT.ppm   writes the type picture of KEY (A11, DD...).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "CKelGUIBitmapStaic.h"
#include "KelActionUiDriver.h"
#include "KelGUIBitmap.h"
#include "KelGuiPictures.h"
#include "afxwin.h"

namespace {

// Template ids shared by RegisterDemoTemplates and the page constructors; each page finds its
// registered layout by this id.
const UINT kGeneral = 9000, kLayers = 9001;

// Must run before the pages are shown; main calls it before DoModal. The control ids here must
// match the ids the pages bind in DoDataExchange and in their message maps.
void RegisterDemoTemplates() {
  KelRegisterDialogTemplate({kGeneral,
                             L"一般",
                             299,
                             107,
                             KelPageStyle,
                             L"ＭＳ Ｐゴシック",
                             9,
                             {
                                 KelPicture(1026, 7, 7, 114, 91),
                                 KelLabel(L"躯体図", 130, 8, 21, 9),
                                 KelCombo(1001, CBS_DROPDOWNLIST | WS_VSCROLL, 154, 8, 41, 40, {L"打放", L"仕上有"}),
                                 KelCheck(1018, L"  左右反転", 217, 8, 48, 10, WS_DISABLED),
                                 KelGroup(L"寸法", 130, 23, 167, 75),
                                 KelLabel(L"Ｗ", 139, 35, 8, 8),
                                 KelEdit(1002, 152, 33, 55, 12),
                                 KelCheck(1025, L"  画面指示", 217, 33, 58, 10),
                                 KelLabel(L"Ｗ1", 139, 51, 11, 8),
                                 KelEdit(1003, 152, 49, 55, 12),
                                 KelLabel(L"Ｈ", 139, 83, 8, 8),
                                 KelEdit(1005, 152, 81, 55, 12),
                             }});
  // Combo 1009 is registered without items; DemoLayers fills it and list 1013 at init, while list
  // 1014 starts empty and only receives the entries moved by the add button.
  KelRegisterDialogTemplate(
      {kLayers,
       L"レイヤー設定",
       299,
       105,
       KelPageStyle | WS_DISABLED,
       L"ＭＳ Ｐゴシック",
       9,
       {
           KelLabel(L"建具レイヤー", 11, 14, 40, 8),
           KelCombo(1009, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, 10, 24, 91, 77),
           KelLabel(L"選択レイヤー", 117, 16, 40, 8),
           KelPush(1015, L"追加 >>", 173, 11, 28, 14),
           KelList(1013, LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 115, 26, 86, 68),
           KelLabel(L"対象レイヤー", 250, 16, 40, 8),
           KelList(1014, LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 205, 26, 87, 68),
       }});
}

// Keeps W, W1, H and the finish index as plain members that outlive the window. It copies them
// into the controls on init and back on OK, so main can print them after DoModal returns.
class DemoGeneral : public CPropertyPage {
 public:
  DemoGeneral() : CPropertyPage(kGeneral) {}
  // A W1 of "-1" marks W1 as unused, and then its edit starts disabled.
  CString m_strW = L"1800", m_strW1 = L"-1", m_strH = L"1200";
  int m_nFinish = 0;

 protected:
  // Only binds controls to members, with no value exchange, so values move solely in OnInitDialog
  // and OnOK.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, 1026, m_stcPicture);
    DDX_Control(pDX, 1001, m_cmbFinish);
    DDX_Control(pDX, 1002, m_editW);
    DDX_Control(pDX, 1003, m_editW1);
    DDX_Control(pDX, 1005, m_editH);
    DDX_Control(pDX, 1025, m_chkScreen);
  }
  BOOL OnInitDialog() override {
    CPropertyPage::OnInitDialog();
    // Name "A" with number 11 selects the A11 picture that the sheet caption names. Detach hands
    // the handle to the static control, so m_bmp no longer holds it.
    m_bmp.m_strName = L"A";
    m_bmp.m_nNumber = 11;
    m_bmp.LoadTypeBitmap();
    m_stcPicture.SetBitmap(static_cast<HBITMAP>(m_bmp.Detach()));
    m_cmbFinish.SetCurSel(m_nFinish);
    m_editW.SetWindowText(m_strW);
    m_editW1.EnableWindow(m_strW1 != L"-1");
    m_editH.SetWindowText(m_strH);
    return TRUE;
  }
  // Reads the edits back without calling the base OnOK; W1 is never read, so m_strW1 keeps its
  // first value.
  void OnOK() override {
    m_editW.GetWindowText(m_strW);
    m_editH.GetWindowText(m_strH);
    m_nFinish = m_cmbFinish.GetCurSel();
  }
  // Runs on every change to the W edit and warns when a minus sign appears anywhere in the text;
  // the text itself is left as typed.
  void OnChangeDimension() {
    CString s;
    m_editW.GetWindowText(s);
    if (s.Find(L'-') >= 0) AfxMessageBox(L"負の値は入力できません", MB_OK);
  }
  // Checking the box disables the W edit, and unchecking it enables the edit again.
  void OnScreen() { m_editW.EnableWindow(m_chkScreen.GetCheck() == BST_UNCHECKED); }

  KelGUIBitmap m_bmp;
  CKelGUIBitmapStaic m_stcPicture;
  CComboBox m_cmbFinish;
  CEdit m_editW, m_editW1, m_editH;
  CButton m_chkScreen;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DemoGeneral, CPropertyPage)
ON_EN_CHANGE(1002, &DemoGeneral::OnChangeDimension)
ON_BN_CLICKED(1025, &DemoGeneral::OnScreen)
END_MESSAGE_MAP()

class DemoLayers : public CPropertyPage {
 public:
  DemoLayers() : CPropertyPage(kLayers) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, 1009, m_cmbFitting);
    DDX_Control(pDX, 1013, m_lstSelect);
    DDX_Control(pDX, 1014, m_lstTarget);
  }
  // The four names go into both the combo and the selection list. SelectString with -1 searches
  // from the start for a case-insensitive prefix match, so "fit" selects "FITTING".
  BOOL OnInitDialog() override {
    CPropertyPage::OnInitDialog();
    for (LPCWSTR s : {L"WALL", L"0", L"FITTING", L"wall2"}) {
      m_cmbFitting.AddString(s);
      m_lstSelect.AddString(s);
    }
    m_cmbFitting.SelectString(-1, L"fit");
    return TRUE;
  }
  // Moves each selected entry of the selection list into the target list, taking at most 256. The
  // loop runs from the highest index down because a deletion shifts the indexes after it: with 1
  // and 3 selected, deleting 1 first would make 3 point at the old 4.
  void OnAdd() {
    int sel[256];
    int n = m_lstSelect.GetSelItems(256, sel);
    CString text;
    for (int i = n - 1; i >= 0; --i) {
      m_lstSelect.GetText(sel[i], text);
      m_lstTarget.AddString(text);
      m_lstSelect.DeleteString(sel[i]);
    }
  }
  CComboBox m_cmbFitting;
  CListBox m_lstSelect, m_lstTarget;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DemoLayers, CPropertyPage)
ON_BN_CLICKED(1015, &DemoLayers::OnAdd)
END_MESSAGE_MAP()

int WritePicture(const char* key, const char* path) {
  // Writes a binary PPM: a P6 header with width, height and maximum 255, then three bytes per
  // pixel in red, green, blue order. It returns 1 if the stream failed at any point.
  HBITMAP h = KelGuiDrawPicture(CString::FromUtf8(key));
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << kKelGuiPictureWidth << " " << kKelGuiPictureHeight << "\n255\n";
  for (COLORREF c : *KelBitmapPixels(h))
    out << static_cast<char>(GetRValue(c)) << static_cast<char>(GetGValue(c)) << static_cast<char>(GetBValue(c));
  DeleteObject(h);
  return out ? 0 : 1;
}

}  // namespace

// "--picture KEY OUT" only writes the picture and shows no dialog. With one argument the actions
// come from that file, otherwise from standard input.
int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--picture") == 0) return WritePicture(argv[2], argv[3]);
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::fprintf(stderr, "kelgui_demo: cannot read %s\n", argv[1]);
      return 2;
    }
  }
  std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
  // Each action line is echoed with "> " so the output shows which action came before each page
  // print; returning false at end of input ends the actions.
  KelLineUiDriver driver(
      [&in](CString& line) {
        std::string s;
        if (!std::getline(in, s)) return false;
        line = CString::FromUtf8(s);
        std::printf("> %s\n", s.c_str());
        return true;
      },
      [](const CString& text) { std::printf("%s\n", text.ToUtf8().c_str()); }, true);
  // The driver is installed for as long as this scope object lives, so it must exist before
  // DoModal runs.
  KelUiDriverScope installed(&driver);

  RegisterDemoTemplates();
  DemoGeneral general;
  DemoLayers layers;
  CPropertySheet sheet(L"詳細建具 内片引窓 (A11)");
  sheet.AddPage(&general);
  sheet.AddPage(&layers);
  // The page members are read after DoModal; after a cancel they keep their first values, because
  // only OnOK copies them back.
  INT_PTR result = sheet.DoModal();
  std::printf("DoModal: %s; W=%s H=%s finish=%d\n", result == IDOK ? "IDOK" : "IDCANCEL",
              general.m_strW.ToUtf8().c_str(), general.m_strH.ToUtf8().c_str(), general.m_nFinish);
  // The exit status reflects driver errors only, not whether the sheet was accepted or cancelled.
  return driver.Errors() ? 1 : 0;
}
