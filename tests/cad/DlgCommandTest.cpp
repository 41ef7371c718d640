// The wrapper test dialog: opened modeless through the dialog framework,
// its boxes and edits set by the test UI driver, OK pressed, the prompts
// answered through the host; checked on the drawing and the command line.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "CKelDlgCommand.h"
#include "CadFixture.h"
#include "KelDlgCommandResource.h"
#include "KelTempDir.h"
#include "KelTestUiDriver.h"

namespace {

class DlgCommandTest : public CadFixture {
 protected:
  void SetUp() override {
    // CadFixture's SetUp runs first, so the layer is added to the drawing it prepares, after the
    // live list count that TearDown compares against has been taken.
    CadFixture::SetUp();
    // KABE is the layer of the wall line that each wrapper case starts from, and the Layer get
    // case expects it listed after 0 as "0,KABE".
    AddLayer(L"KABE");
  }

  // Creates the dialog and performs the driver's action lines on it.
  void Open() {
    // reset deletes any dialog left by an earlier case only after the new one is built.
    // ASSERT_TRUE returns from Open alone, so the calling test goes on after a failed Create.
    m_dlg.reset(new CKelDlgCommand);
    ASSERT_TRUE(m_dlg->Create(IDD_KEL_COMMAND));
  }
  // Lines are performed in order. A failed line is a non-fatal failure that shows the line and the
  // driver's error text, and the lines after it still run.
  void Act(const std::vector<CString>& lines) {
    for (const CString& line : lines) {
      CString error;
      EXPECT_TRUE(m_ui.Perform(*m_dlg, line, error)) << line.ToUtf8() << ": " << error.ToUtf8();
    }
  }

  // The one entity of this class the drawing holds, or null; the caller closes it.
  template <class T>
  std::vector<OdDbObjectId> EntitiesOf() {
    // Collects the id of each live entity that opens as a T. An entity of another class fails to
    // open and is skipped, and each one opened is closed at once.
    std::vector<OdDbObjectId> out;
    for (OdDbObjectId id : Live()) {
      T* p = nullptr;
      if (oddbOpenObject(p, id, OdDb::kForRead) != eOk) continue;
      out.push_back(id);
      p->close();
    }
    return out;
  }
  // True when the object carries any extended data under KELVRA, which is what marked entities
  // hold. An object that fails to open counts as unmarked.
  bool IsMarked(OdDbObjectId id) {
    OdDbObject* p = nullptr;
    if (oddbOpenOdDbObject(p, id, OdDb::kForRead) != eOk) return false;
    resbuf* rb = p->xData(L"KELVRA");
    // The object is closed before the list is examined; only whether a list came back matters.
    p->close();
    bool marked = rb != nullptr;
    odutRelRb(rb);
    return marked;
  }
  std::vector<CString> Prompts() {
    // The text of each prompt event since Rec() was last cleared, in order. The cases compare the
    // whole vector with the expected prompts.
    std::vector<CString> out;
    for (const EditorEvent& e : Rec().EventsOf(EditorEvent::kPrompt)) out.push_back(e.text);
    return out;
  }

  KelTestUiDriver m_ui;
  std::unique_ptr<CKelDlgCommand> m_dlg;
};

// Both ends are compared in stored order within 1e-9, so a segment with its ends reversed fails.
void ExpectSeg(const Seg& s, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(s.x1, x1, 1e-9);
  EXPECT_NEAR(s.y1, y1, 1e-9);
  EXPECT_NEAR(s.x2, x2, 1e-9);
  EXPECT_NEAR(s.y2, y2, 1e-9);
}

TEST_F(DlgCommandTest, OpensWithItsControlsAndSwitchesTheEdits) {
  Open();
  CString caption;
  m_dlg->GetWindowText(caption);
  EXPECT_EQ(caption, L"コマンド発行");
  // Each of these boxes switches the edit that belongs to it.
  const struct {
    int box, edit;
  } pairs[] = {{IDC_CMD_SCANF, IDC_CMD_SCANF_EDIT},
               {IDC_CMD_PRINTF, IDC_CMD_PRINTF_EDIT},
               {IDC_CMD_LINE, IDC_CMD_LINE_EDIT},
               {IDC_CMD_LAYER, IDC_CMD_LAYER_EDIT},
               {IDC_CMD_TEXT, IDC_CMD_TEXT_EDIT}};
  // Each edit starts disabled, its box enables it and a second click disables it again. Every edit
  // therefore ends disabled, as at the start.
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.box);
    CString box, edit;
    box.Format(L"#%d", p.box);
    edit.Format(L"#%d", p.edit);
    Act({L"expect disabled " + edit, L"click " + box, L"expect enabled " + edit, L"click " + box,
         L"expect disabled " + edit});
  }
  // The seven edits and the Line box are bound.
  EXPECT_EQ(m_dlg->m_editText.GetDlgCtrlID(), IDC_CMD_TEXT_EDIT);
  EXPECT_EQ(m_dlg->m_editObject.GetDlgCtrlID(), IDC_CMD_OBJECT_EDIT);
  EXPECT_EQ(m_dlg->m_editLayer.GetDlgCtrlID(), IDC_CMD_LAYER_EDIT);
  EXPECT_EQ(m_dlg->m_editArc.GetDlgCtrlID(), IDC_CMD_ARC_EDIT);
  EXPECT_EQ(m_dlg->m_editScanf.GetDlgCtrlID(), IDC_CMD_SCANF_EDIT);
  EXPECT_EQ(m_dlg->m_editPrintf.GetDlgCtrlID(), IDC_CMD_PRINTF_EDIT);
  EXPECT_EQ(m_dlg->m_editLine.GetDlgCtrlID(), IDC_CMD_LINE_EDIT);
  EXPECT_EQ(m_dlg->m_checkLine.GetDlgCtrlID(), IDC_CMD_LINE);
  // Instructions has a handler that changes nothing.
  Act({L"click Instructions", L"expect checked Instructions"});
  EXPECT_TRUE(m_ui.ErrorLines().empty());
}

TEST_F(DlgCommandTest, EachWrapperTestLeavesItsWork) {
  // A case gives the actions before OK, the answers queued for its prompts, the prompts and
  // printed text expected, and an optional check on the drawing.
  struct Case {
    const char* name;
    std::vector<CString> actions;
    std::vector<EditorAnswer> answers;
    std::vector<CString> prompts;
    CString printed;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"Scanf", {L"click Scanf", L"set #204 お名前は"}, {EditorAnswer::Text(L"山田 太郎")}, {L"お名前は >> "}, L"",
       [this] {
         // The answered text reaches a MessageBox that is seen in the driver's trace. The drawing
         // still holds only the wall line.
         EXPECT_EQ(this->m_ui.TraceOf(L"MessageBox"), std::vector<CString>{L"MessageBox 山田 太郎"});
         EXPECT_EQ(this->Live().size(), 1u);
       }},
      {"Printf", {L"click Printf", L"set #206 こんにちは 100%"}, {}, {}, L"\n\nこんにちは 100%",
       [this] { EXPECT_EQ(this->Live().size(), 1u); }},
      {"Instructions", {L"click Instructions"}, {EditorAnswer::Point(12.5, -3)}, {L"基準点を指示してください : "},
       L"x = 12.500000 y = -3.000000 z = 0.000000 が指示されました\n", nullptr},
      {"Instructions Two Point",
       {L"click \"Instructions Two Point\""},
       {EditorAnswer::Point(1, 2), EditorAnswer::Point(30, 40)},
       {L"\n 一点目を指示:", L"\n 二点目を指示:"},
       L"１点目 x = 1.000000 y = 2.000000 z = 0.000000 が指示されました\n"
       L"２点目 x = 30.000000 y = 40.000000 z = 0.000000 が指示されました\n",
       nullptr},
      {"GetDist", {L"click GetDist"}, {EditorAnswer::Point(0, 0), EditorAnswer::Point(3, 4)},
       {L"基準点を指示してください : ", L"\n>> 基点からの距離を指示:"},
       L"移動した点 x = 3.000000 y = 4.000000 z = 0.000000 が指示されました\n", nullptr},
      {"GetAngle", {L"click GetAngle"}, {EditorAnswer::Point(0, 0), EditorAnswer::Point(0, 10)},
       {L"基準点を指示してください : ", L"\n>> 基点からの角度を指示:"},
       L"指定した角度 θ = 1.570796 が指示されました\n", nullptr},
      {"GetOrient", {L"click GetOrient"}, {EditorAnswer::Point(0, 0), EditorAnswer::Point(-10, 0)},
       {L"基準点を指示してください : ", L"\n>> 基点からの角度を指示:"},
       L"指定した角度 θ = 3.141593 が指示されました\n", nullptr},
      {"Line", {L"click Line"}, {}, {}, L"",
       [this] {
         std::vector<Seg> s = this->Lines();
         ASSERT_EQ(s.size(), 3u);  // the wall line first
         // s[0] is the wall line the loop adds, so the two lines of the Line test are s[1] and
         // s[2], both starting at 150,150.
         ExpectSeg(s[1], 150, 150, 300, 150);
         ExpectSeg(s[2], 150, 150, 150, 300);
         std::vector<OdDbObjectId> ids = this->Live();
         EXPECT_TRUE(this->IsMarked(ids[1]) && this->IsMarked(ids[2]));
       }},
      {"Arc", {L"click Arc"}, {}, {}, L"",
       [this] {
         std::vector<OdDbObjectId> arcs = this->EntitiesOf<OdDbArc>();
         ASSERT_EQ(arcs.size(), 1u);
         OdDbArc* a = nullptr;
         ASSERT_EQ(oddbOpenObject(a, arcs[0], OdDb::kForRead), eOk);
         ExpectNear(a->center(), 150, 150);
         EXPECT_DOUBLE_EQ(a->radius(), 150);
         EXPECT_NEAR(a->startAngle(), 0, 1e-12);
         // A quarter arc of radius 150 about 150,150, from 0 to π/2 radians.
         EXPECT_NEAR(a->endAngle(), M_PI / 2, 1e-12);
         a->close();
         EXPECT_TRUE(this->IsMarked(arcs[0]));
       }},
      {"Layer get", {L"click Layer", L"click Get"}, {}, {}, L"0,KABE\n", nullptr},
      {"Layer select and create",
       {L"click Layer", L"set #213 NEWLAYER", L"click #214", L"click #215", L"click Line", L"click Group"}, {}, {},
       L"",
       [this] {
         // Created, and the layer of what is drawn after it: the lines of the
         // group test come after it, those of the line test before.
         OdDbLayerTable* lt = nullptr;
         ASSERT_EQ(this->db()->getLayerTable(lt, OdDb::kForRead), eOk);
         EXPECT_TRUE(lt->has(L"NEWLAYER"));
         lt->close();
         // Four of the seven lines are on NEWLAYER. Seven is the wall line, the two Line lines and
         // the four Group lines. The four are the Group lines, so the wall and Line lines are
         // elsewhere.
         EXPECT_EQ(this->Lines(L"NEWLAYER").size(), 4u);
         EXPECT_EQ(this->Lines().size(), 7u);
       }},
      {"Object",
       {L"click Object"},
       {EditorAnswer::Point(-10, -10), EditorAnswer::Point(510, 10)},
       {L"\n 一点目を指示:", L"\n 二点目を指示:"},
       L"",
       [this] {
         // The two answered corners span the wall line from 0 to 500 on KABE. Afterwards KABE
         // holds two pieces, 0 to 50 and 150 to 500, with 50 to 150 gone.
         std::vector<Seg> s = this->Lines(L"KABE");
         ASSERT_EQ(s.size(), 2u);
         ExpectSeg(s[0], 0, 0, 50, 0);
         ExpectSeg(s[1], 150, 0, 500, 0);
       }},
      {"Move", {L"click Move"}, {EditorAnswer::Point(100, 100), EditorAnswer::Point(100, 150)},
       {L"基準点を指示してください : ", L"\n>> 点を指示:"}, L"",
       [this] {
         std::vector<Seg> s = this->Lines();
         ASSERT_EQ(s.size(), 2u);  // the wall line and the moved one
         // The answers 100,100 then 100,150 give a displacement of (0,50). The moved line lies at
         // y 150, so before the move it was (100,100)–(300,100).
         ExpectSeg(s[1], 100, 150, 300, 150);
       }},
      {"Rotate", {L"click Rotate"}, {EditorAnswer::Point(100, 100)}, {L"基準点を指示してください : "}, L"",
       [this] {
         std::vector<Seg> s = this->Lines();
         ASSERT_EQ(s.size(), 2u);
         // One base point is answered. The line ends up running from that point straight up to
         // 100,300.
         ExpectSeg(s[1], 100, 100, 100, 300);
       }},
      {"Select single and corner", {L"click #222", L"click Single", L"click Corner"},
       {EditorAnswer::Point(100, 100)}, {L"基準点を指示してください : "}, L"",
       [this] {
         std::vector<CString> cmds = this->Commands();
         // Both commands carry the one answered point. The crossing selection, "c", runs from it
         // to 500,500, and each ends with an empty string argument.
         ASSERT_EQ(cmds.size(), 2u);
         EXPECT_EQ(cmds[0], L"\"_select\" (100,100,0) \"\"");
         EXPECT_EQ(cmds[1], L"\"_select\" \"c\" (100,100,0) (500,500,0) \"\"");
       }},
      {"Text", {L"click Text", L"set #231 壁 A-1", L"set #232 30"}, {}, {}, L"",
       [this] {
         std::vector<OdDbObjectId> texts = this->EntitiesOf<OdDbText>();
         ASSERT_EQ(texts.size(), 1u);
         OdDbText* x = nullptr;
         ASSERT_EQ(oddbOpenObject(x, texts[0], OdDb::kForRead), eOk);
         EXPECT_EQ(x->textString(), L"壁 A-1");
         ExpectNear(x->position(), 400, 400);
         EXPECT_DOUBLE_EQ(x->height(), 5.0);
         // The 30 typed in #232 is taken as degrees: π/6 radians. The height of 5 and the position
         // 400,400 come from no edit.
         EXPECT_NEAR(x->rotation(), M_PI / 6, 1e-9);
         x->close();
         EXPECT_TRUE(this->IsMarked(texts[0]));
       }},
      {"Text without an angle", {L"click Text", L"set #231 T"}, {}, {}, L"",
       [this] {
         std::vector<OdDbObjectId> texts = this->EntitiesOf<OdDbText>();
         ASSERT_EQ(texts.size(), 1u);
         OdDbText* x = nullptr;
         ASSERT_EQ(oddbOpenObject(x, texts[0], OdDb::kForRead), eOk);
         // With #232 left empty the rotation is exactly zero.
         EXPECT_EQ(x->rotation(), 0.0);
         x->close();
       }},
      {"Group", {L"click Group"}, {}, {}, L"",
       [this] {
         EXPECT_TRUE(this->GroupNamed(L"KEL_TEST1").isNull());
         EXPECT_TRUE(this->GroupNamed(L"KEL_TEST2").isNull());
         OdDbObjectId all = this->GroupNamed(L"TEST");
         ASSERT_FALSE(all.isNull());
         OdDbGroup* g = nullptr;
         ASSERT_EQ(oddbOpenObject(g, all, OdDb::kForRead), eOk);
         // Only the group TEST remains, holding the four lines s[1] to s[4]. The names KEL_TEST1
         // and KEL_TEST2 are not left behind.
         EXPECT_EQ(g->numEntities(), 4u);
         g->close();
         std::vector<Seg> s = this->Lines();
         ASSERT_EQ(s.size(), 5u);
         ExpectSeg(s[1], 300, 300, 300, 600);
         ExpectSeg(s[2], 300, 300, 600, 300);
         // The second pair turned by 270 degrees about its corner.
         ExpectSeg(s[3], 600, 600, 900, 600);
         // The first pair runs up and right from 300,300. Turned 270 degrees, the second pair runs
         // right and down from its 600,600 corner.
         ExpectSeg(s[4], 600, 600, 600, 300);
       }},
      {"Block without its file prints nothing", {L"click Block"}, {}, {}, L"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from one wall line; the group test's group name is free again.
    EraseAll();
    if (!GroupNamed(L"TEST").isNull()) RemoveGroupName(L"TEST");
    AddLine(0, 0, 500, 0, L"KABE");
    // Clearing the record makes prompts, prints and commands count for this case only. The answers
    // are queued before OK runs the prompts that take them.
    Rec().Clear();
    m_ui.ClearTrace();
    for (const EditorAnswer& a : c.answers) Rec().PushAnswer(a);
    Open();
    Act(c.actions);
    Act({L"ok"});
    // Every queued answer was consumed, so a case cannot pass with prompts left unasked.
    EXPECT_EQ(Rec().PendingAnswers(), 0u);
    EXPECT_EQ(Prompts(), c.prompts);
    EXPECT_EQ(Printed(), c.printed);
    // Ended before its first prompt only; a test without prompts leaves it open.
    EXPECT_EQ(m_dlg->KelModalEnded(), !c.prompts.empty());
    // A case with prompts returns TRUE from its first pump, and the second pump is FALSE: the done
    // flag is given once.
    EXPECT_EQ(m_dlg->PumpMessages(), c.prompts.empty() ? FALSE : TRUE);
    EXPECT_FALSE(m_dlg->PumpMessages());
    if (c.check) c.check();
    EXPECT_TRUE(m_ui.ErrorLines().empty());
    // The dialog is deleted so the next case's Open starts from a new one.
    m_dlg.reset();
  }
}

TEST_F(DlgCommandTest, BlockShowsWhereItFoundItsFile) {
  KelTempDir dir;
  KelTempDir::WriteBytes(dir / "Kelrod.ini", "[X]\n");
  // Kelrod.ini is found through the temporary folder given as the search folders. The Block test
  // prints the full path and a newline.
  Rec().SetSearchFolders({CString::FromUtf8(dir.Path().string())});
  Open();
  Act({L"click Block", L"ok"});
  EXPECT_EQ(Printed(), CString::FromUtf8(dir / "Kelrod.ini") + L"\n");
  // Search folders are cleared so later tests do not find the temporary file.
  Rec().SetSearchFolders({});
}

TEST_F(DlgCommandTest, CancelledPromptEndsOnlyItsOwnTest) {
  Open();
  // The first Cancel ends Instructions. The point and the second Cancel are GetDist's two prompts.
  // Line asks nothing.
  Rec().PushAnswers({EditorAnswer::Cancel(), EditorAnswer::Point(5, 6), EditorAnswer::Cancel()});
  Act({L"click Instructions", L"click GetDist", L"click Line", L"set #202 x", L"ok"});
  // Instructions was cancelled, and GetDist at its second point: nothing
  // is printed, and the lines are still drawn.
  EXPECT_EQ(Printed(), L"");
  // No wall line is added in this test, so both lines counted come from the Line test.
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(DlgCommandTest, PumpDispatchesPostedClicks) {
  Open();
  Act({L"click Printf", L"set #206 posted"});
  EXPECT_FALSE(m_dlg->PumpMessages());  // nothing waiting

  // The OK button: the checked tests run; no prompt, so the dialog stays.
  PostMessageW(m_dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  // The posted OK runs Printf alone. The pump returns FALSE because no prompt ended the dialog.
  EXPECT_FALSE(m_dlg->PumpMessages());
  EXPECT_EQ(Printed(), L"\n\nposted");
  EXPECT_FALSE(PeekMessageW(nullptr, nullptr, 0, 0, PM_NOREMOVE));

  // The Close button ends it; the done flag is given once.
  PostMessageW(m_dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(m_dlg->PumpMessages());
  EXPECT_EQ(m_dlg->KelModalResult(), IDCANCEL);
  EXPECT_FALSE(m_dlg->PumpMessages());

  // Messages of a destroyed dialog are dropped with it.
  PostMessageW(m_dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  m_dlg.reset();
  EXPECT_FALSE(PeekMessageW(nullptr, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(Printed(), L"\n\nposted");
}

}  // namespace
