/*
 * Registers three dialog templates for the tests and implements TestPage, a property page whose
 * overrides and message-map handlers each append a short entry to calls. Tests compare that log
 * with the order in which the framework or a UI driver fires events. Only a page built from
 * template 9100 has its member controls bound by DoDataExchange, so pages from 9101 or 9102 leave
 * m_editA, m_cmbFinish and m_chk unattached. The flags refuseKill, setTextOnInit and boxOnChange
 * make single tests change what OnKillActive, OnInitDialog and OnChangeA do.
 */
#include "DialogFixtures.h"

void RegisterTestTemplates() {
  // Each label comes just before the control it names, and the tests find controls by that label.
  // Combos 9004 and 9005 both receive their items as b, a, but only 9005 has CBS_SORT, so only
  // 9005 shows them as a, b. Check 9018 starts disabled, and KelHidden keeps 9017 from being
  // visible.
  KelRegisterDialogTemplate({9100,
                             L"一般",
                             299,
                             107,
                             KelPageStyle,
                             L"ＭＳ Ｐゴシック",
                             9,
                             {
                                 KelPicture(9026, 7, 7, 114, 91),
                                 KelLabel(L"躯体図", 130, 8, 21, 9),
                                 KelCombo(9001, CBS_DROPDOWNLIST | WS_VSCROLL, 154, 8, 41, 40, {L"打放", L"仕上有"}),
                                 KelCheck(9018, L"  左右反転", 217, 8, 48, 10, WS_DISABLED),
                                 KelHidden(KelCheck(9017, L"  引違い表示", 217, 18, 54, 10)),
                                 KelGroup(L"寸法", 130, 23, 167, 75),
                                 KelLabel(L"Ｗ1", 139, 35, 8, 8),
                                 KelEdit(9002, 152, 33, 55, 12),
                                 KelCheck(9025, L"  画面指示", 217, 33, 58, 10),
                                 KelLabel(L"ｔ１", 139, 51, 11, 8),
                                 KelEdit(9003, 152, 49, 55, 12),
                                 KelLabel(L"仕上", 139, 67, 11, 8),
                                 KelCombo(9004, CBS_DROPDOWN | WS_VSCROLL, 152, 65, 55, 40, {L"b", L"a"}),
                                 KelLabel(L"層", 139, 83, 11, 8),
                                 KelCombo(9005, CBS_DROPDOWNLIST | CBS_SORT, 152, 81, 55, 40, {L"b", L"a"}),
                             }});
  // This page style carries WS_DISABLED, so ControlTest enables the page before acting on it. List
  // 9013 is sorted, extended-selection and notifying. List 9014 has only WS_BORDER, which makes it
  // a single-selection list that sends no LBN_ notifications.
  KelRegisterDialogTemplate(
      {9101,
       L"レイヤー設定",
       299,
       105,
       KelPageStyle | WS_DISABLED,
       L"ＭＳ Ｐゴシック",
       9,
       {
           KelLabel(L"選択レイヤー", 117, 16, 40, 8),
           KelPush(9015, L"追加 >>", 173, 11, 28, 14),
           KelList(9013, LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 115, 26, 86, 68),
           KelLabel(L"単一", 250, 16, 40, 8),
           KelList(9014, WS_BORDER, 205, 26, 87, 68),
       }});
  // A second plain page with one edit, 9016, labelled Ｎ. The sheet tests use it to switch tabs,
  // and the line-driver test uses it for a plain CDialog.
  KelRegisterDialogTemplate({9102,
                             L"詳細",
                             299,
                             107,
                             KelPageStyle,
                             L"ＭＳ Ｐゴシック",
                             9,
                             {
                                 KelLabel(L"Ｎ", 139, 14, 8, 8),
                                 KelEdit(9016, 152, 12, 55, 12),
                             }});
}

// Routes notifications by control id, so one class serves two templates: 9015 exists only in
// template 9101, and the other ids exist only in template 9100.
BEGIN_MESSAGE_MAP(TestPage, CPropertyPage)
ON_EN_CHANGE(9002, &TestPage::OnChangeA)
ON_EN_UPDATE(9002, &TestPage::OnUpdateA)
ON_CBN_SELCHANGE(9001, &TestPage::OnSelFinish)
ON_CBN_EDITCHANGE(9004, &TestPage::OnEditFinish)
ON_BN_CLICKED(9025, &TestPage::OnClickedCheck)
ON_BN_CLICKED(9015, &TestPage::OnClickedAdd)
END_MESSAGE_MAP()

void TestPage::DoDataExchange(CDataExchange* pDX) {
  // The base call comes first. The early return stops binding for templates 9101 and 9102, which
  // contain none of these ids.
  CPropertyPage::DoDataExchange(pDX);
  if (KelTemplateId() != 9100) return;
  DDX_Control(pDX, 9002, m_editA);
  DDX_Control(pDX, 9001, m_cmbFinish);
  DDX_Control(pDX, 9025, m_chk);
}

BOOL TestPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  calls.push_back(L"init");
  if (setTextOnInit) m_editA.SetWindowText(L"12");
  return TRUE;
}

BOOL TestPage::OnSetActive() {
  calls.push_back(L"active");
  return CPropertyPage::OnSetActive();
}

BOOL TestPage::OnKillActive() {
  calls.push_back(L"kill");
  // A refusal returns FALSE without calling the base, which keeps the sheet on this page and
  // blocks both tab changes and ok.
  return refuseKill ? FALSE : CPropertyPage::OnKillActive();
}

// Records without calling the base.
void TestPage::OnOK() { calls.push_back(L"ok"); }

void TestPage::OnChangeA() {
  CString s;
  m_editA.GetWindowText(s);
  calls.push_back(L"change " + s);
  // The entry is recorded before the message box opens, so the log shows the change ahead of the
  // box. The box appears only when the flag is set and the text contains a '-'.
  if (boxOnChange && s.Find(L'-') >= 0) AfxMessageBox(L"負の値は入力できません", MB_OK);
}

void TestPage::OnUpdateA() {
  CString s;
  m_editA.GetWindowText(s);
  calls.push_back(L"update " + s);
}

void TestPage::OnSelFinish() {
  CString s;
  // Reads the selection when the notification arrives, so the log shows the new index; CB_ERR
  // would print as -1.
  s.Format(L"finish %d", m_cmbFinish.GetCurSel());
  calls.push_back(s);
}

void TestPage::OnEditFinish() { calls.push_back(L"editchange"); }

void TestPage::OnClickedCheck() {
  CString s;
  // Reads the state after the auto check box has toggled, so the log shows the new state.
  s.Format(L"clicked %d", m_chk.GetCheck());
  calls.push_back(s);
}

void TestPage::OnClickedAdd() { calls.push_back(L"add"); }
