// Prompts, printing, the command environment and the coordinate system
// through the host.
#include <cmath>

#include "CKelARXConst.h"
#include "CKelARXUCS.h"
#include "CKelARXXData.h"
#include "CadFixture.h"

namespace {

using SystemTest = CadFixture;

// The expected text shows that Print puts two newlines before the message and passes `%`, `%s` and
// `%d` through unformatted, so a message holding a percent sign prints as written.
TEST_F(SystemTest, PrintIsLiteral) {
  CKelARXIF f;
  EXPECT_EQ(f.Print(L"100% 完了 %s %d"), RTNORM);
  EXPECT_EQ(Printed(), L"\n\n100% 完了 %s %d");
}

TEST_F(SystemTest, PromptsAndTheirResults) {
  CKelARXIF f;
  double pt[3] = {7, 7, 7};
  // A cancelled pick returns RTCAN and leaves `pt` as it was, here still 7, so callers must check
  // the result before using the point.
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(f.GetPoint(pt, L""), RTCAN);
  EXPECT_EQ(pt[0], 7.0);
  AnswerPoint(1, 2);
  EXPECT_EQ(f.GetPoint(pt, L""), RTNORM);
  EXPECT_EQ(pt[0], 1.0);
  EXPECT_EQ(pt[1], 2.0);
  AnswerPoint(3, 4);
  EXPECT_EQ(f.GetPoint(pt, L"\n 方向を指示:"), RTNORM);
  // The cancelled call also prompted, which makes three prompts. An empty prompt is replaced by
  // the default text in `prompts[0]`, while a given prompt is passed on unchanged.
  std::vector<EditorEvent> prompts = Rec().EventsOf(EditorEvent::kPrompt);
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_EQ(prompts[0].text, L"\n>> 点を指示:");
  EXPECT_EQ(prompts[2].text, L"\n 方向を指示:");

  Rec().Clear();
  CString s = L"unchanged";
  Rec().PushAnswer(EditorAnswer::Text(L"壁 の 名前"));
  EXPECT_EQ(f.GetString(L"名前:", s), RTNORM);
  EXPECT_EQ(s, L"壁 の 名前");
  // A cancel keeps the string from the previous answer, so `s` changes only on RTNORM.
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(f.GetString(L"名前:", s), RTCAN);
  EXPECT_EQ(s, L"壁 の 名前");
  // GetString sends the given prompt with two newlines in front of it.
  EXPECT_EQ(Rec().EventsOf(EditorEvent::kPrompt)[0].text, L"\n\n名前:");

  Rec().Clear();
  double base[3] = {0, 0, 0};
  CString prompt;
  double d = 0;
  Rec().PushAnswer(EditorAnswer::Number(25));
  // `prompt` is an in/out argument: starting empty, it comes back holding the default distance
  // text that was sent.
  EXPECT_EQ(f.GetDist(base, prompt, d), RTNORM);
  EXPECT_EQ(d, 25.0);
  EXPECT_EQ(prompt, L"\n>> 基点からの距離を指示:");
  Rec().PushAnswer(EditorAnswer::Number(90));
  // An answer of 90 comes back as π/2 ≈ 1.5708, so the angle is returned in radians. `prompt` is
  // overwritten with the angle text even though it held the distance text.
  EXPECT_EQ(f.GetAngle(base, prompt, d), RTNORM);
  EXPECT_NEAR(d, M_PI / 2, 1e-12);
  EXPECT_EQ(prompt, L"\n>> 基点からの角度を指示:");
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(f.GetOrient(base, prompt, d), RTCAN);
  AnswerPoint(3, 4);
  // After GetOrient's call, `prompt` is set back to the distance text, showing that each call
  // writes its own default into it.
  EXPECT_EQ(f.GetPointFromBase(base, prompt, pt), RTNORM);
  EXPECT_EQ(pt[1], 4.0);
  EXPECT_EQ(prompt, L"\n>> 基点からの距離を指示:");

  // A corner reports 5100 whatever happened.
  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(f.GetCorner(base, pt), RTNORM);
  // The corner prompt is still sent before the cancel is answered.
  EXPECT_EQ(Rec().EventsOf(EditorEvent::kPrompt).back().text, L"\n 二点目を指示:");
}

TEST_F(SystemTest, SystemVariables) {
  CKelARXIF f;
  f.SetPickStyle(2);
  EXPECT_EQ(f.GetPickStyle(), 2);
  // A negative pick style is ignored and the stored 2 stays. Below, any nonzero command echo or
  // highlight is stored as 1, while OSMODE keeps the whole value 545.
  f.SetPickStyle(-1);
  EXPECT_EQ(f.GetPickStyle(), 2);
  f.SetCmdEcho(5);
  EXPECT_EQ(f.GetCmdEcho(), 1);
  f.SetCmdEcho(0);
  EXPECT_EQ(f.GetCmdEcho(), 0);
  f.SetHighlight(7);
  EXPECT_EQ(f.GetHighlight(), 1);
  f.SetOsmode(545);
  EXPECT_EQ(f.GetOsmode(), 545);
  f.SetOsmode(0);
  // Setting 0 reaches the host's own OSMODE variable, not only a copy held by the object.
  EXPECT_EQ(ShortVar(L"OSMODE"), 0);
}

TEST_F(SystemTest, CommandListsAndResultsPassThrough) {
  CKelARXIF f;
  EXPECT_EQ(f.UndoMark(), RTNORM);
  EXPECT_EQ(f.UndoBegin(), RTNORM);
  EXPECT_EQ(f.UndoEnd(), RTNORM);
  EXPECT_EQ(f.Undo(), RTNORM);
  f.Redraw();
  EXPECT_EQ(f.SnapOff(), RTNORM);
  EXPECT_EQ(f.BlipmodeOff(), RTNORM);
  // Each call sends exactly one command list, in call order, with the words quoted as shown.
  EXPECT_EQ(Commands(), Strings({L"\"_undo\" \"m\"", L"\"_undo\" \"g\"", L"\"_undo\" \"e\"", L"\"_u\"", L"\"r\"",
                                 L"\"snap\" \"OFF\"", L"\".blipmode\" \"OFF\""}));
  // The host's command result is returned as is, so a refused undo group reaches the caller as
  // RTCAN.
  Rec().ForceCommandResult(L"undo", RTCAN);
  EXPECT_EQ(f.UndoBegin(), RTCAN);
}

TEST_F(SystemTest, FindFile) {
  CKelARXIF f;
  CString path = L"old";
  EXPECT_EQ(f.FindFile(L"no-such-file-anywhere.ini", path), RTERROR);
  // On a miss `path` is emptied rather than left holding "old".
  EXPECT_TRUE(path.IsEmpty());
  CString dir = CString::FromUtf8(std::string(::testing::TempDir()));
  Rec().SetSearchFolders({dir});
  FILE* fp = fopen((std::string(::testing::TempDir()) + "/Kelrod.ini").c_str(), "w");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
  // Search follows the host's search folders, so the file is found once the temp folder is listed.
  // The returned path ends with the file name.
  EXPECT_EQ(f.FindFile(L"Kelrod.ini", path), RTNORM);
  EXPECT_EQ(path.Right(10), L"Kelrod.ini");
  wchar_t raw[512];
  EXPECT_EQ(f.FindFileRaw(L"Kelrod.ini", raw), RTNORM);
  EXPECT_EQ(CString(raw), path);
}

TEST_F(SystemTest, UcsTurnsAndConverts) {
  CKelARXUCS ucs;
  // With the system turned 90° about z, UCS (10,0) maps to world (0,10), and WcsToUcs undoes it
  // exactly.
  EXPECT_EQ(ucs.SetUcsZ(90.0), RTNORM);
  double u[3] = {10, 0, 0}, w[3] = {0, 0, 0}, back[3] = {0, 0, 0};
  EXPECT_TRUE(ucs.UcsToWcs(u, w));
  EXPECT_NEAR(w[0], 0.0, 1e-9);
  EXPECT_NEAR(w[1], 10.0, 1e-9);
  EXPECT_TRUE(ucs.WcsToUcs(w, back));
  EXPECT_NEAR(back[0], 10.0, 1e-9);
  EXPECT_NEAR(back[1], 0.0, 1e-9);

  // Points sorted by their x across the turned system.
  CKelARXIF f;
  double pts[3][3] = {{0, 30, 0}, {0, 10, 0}, {0, 20, 0}};
  // In the turned system a world point (0, y) has UCS x equal to y, so the sort orders these by
  // world y: 10, 20, 30.
  f.SortPointsByUcsX(pts, 3);
  EXPECT_EQ(pts[0][1], 10.0);
  EXPECT_EQ(pts[1][1], 20.0);
  EXPECT_EQ(pts[2][1], 30.0);

  // After the world system is restored, UCS and world coordinates coincide again. Each turn sends
  // one `_ucs` command.
  EXPECT_EQ(ucs.SetWorldUcs(), RTNORM);
  EXPECT_TRUE(ucs.UcsToWcs(u, w));
  EXPECT_NEAR(w[0], 10.0, 1e-9);
  EXPECT_EQ(Commands(), Strings({L"\"_ucs\" \"z\" 90", L"\"_ucs\" \"w\""}));
}

TEST_F(SystemTest, XDataStrings) {
  CKelARXXData x;
  resbuf* head = odutNewRb(1001);
  head->resval.rstring = odutNewString(L"APP");
  resbuf* rb = head->rbnext = odutNewRb(1000);
  rb->resval.rstring = odutNewString(L"値");
  rb = rb->rbnext = odutNewRb(1010);
  rb->resval.rpoint[0] = 1.5;
  rb->resval.rpoint[1] = 2;
  rb->resval.rpoint[2] = -3;
  rb = rb->rbnext = odutNewRb(1040);
  rb->resval.rreal = 0.25;
  rb = rb->rbnext = odutNewRb(1070);
  rb->resval.rint = -7;
  rb = rb->rbnext = odutNewRb(1071);
  rb->resval.rlong = 100000;
  // Each node becomes one string, the 1001 app name included. Points are three `%f` values joined
  // by commas, reals use `%f`, and both integer codes print in decimal.
  x.ResBufToStrings(head);
  odutRelRb(head);
  ASSERT_EQ(x.m_arrStrings.GetSize(), 6);
  EXPECT_EQ(x.m_arrStrings[0], L"APP");
  EXPECT_EQ(x.m_arrStrings[1], L"値");
  EXPECT_EQ(x.m_arrStrings[2], L"1.500000,2.000000,-3.000000");
  EXPECT_EQ(x.m_arrStrings[3], L"0.250000");
  EXPECT_EQ(x.m_arrStrings[4], L"-7");
  EXPECT_EQ(x.m_arrStrings[5], L"100000");
}

TEST_F(SystemTest, XDataSelectAndAppend) {
  OdDbObjectId id = AddLine(0, 0, 10, 0);
  CKelARXXData x;
  // With no object selected, AppendString prints the error and writes nothing.
  x.AppendString();
  EXPECT_EQ(Printed(), L"Error selecting object\n");

  AnswerPoint(5, 0);
  x.m_pObject = x.SelectObject(OdDb::kForRead);
  ASSERT_NE(x.m_pObject, nullptr);
  CString handle = id.handle().ascii();
  // Selecting by pick sets the app name to the picked entity's handle text.
  EXPECT_EQ(x.m_strApp, handle);
  x.m_strValue = L"一";
  x.AppendString();
  // AppendString releases the object, so each append needs a fresh selection.
  EXPECT_EQ(x.m_pObject, nullptr);

  // By handle text after the keyword.
  Rec().PushAnswer(EditorAnswer::Text(L"H"));
  Rec().PushAnswer(EditorAnswer::Text(handle));
  x.m_pObject = x.SelectObject(OdDb::kForWrite);
  ASSERT_NE(x.m_pObject, nullptr);
  x.m_strValue = L"二";
  x.AppendString();
  // Appended strings follow the earlier ones under the same app name, in order.
  EXPECT_EQ(XData(id, handle), Strings({(L"1001:" + handle).GetString(), L"1000:一", L"1000:二"}));

  Rec().PushAnswer(EditorAnswer::Text(L"H"));
  Rec().PushAnswer(EditorAnswer::Text(handle));
  x.m_pObject = x.SelectObject(OdDb::kForRead);
  x.ReadStrings();
  EXPECT_EQ(x.m_arrStrings.GetSize(), 3);
  // The app entry plus the two values make three strings, and reading also releases the object.
  EXPECT_EQ(x.m_pObject, nullptr);

  Rec().PushAnswer(EditorAnswer::Cancel());
  EXPECT_EQ(x.SelectObject(OdDb::kForRead), nullptr);
  Rec().PushAnswer(EditorAnswer::Text(L"H"));
  Rec().PushAnswer(EditorAnswer::Text(L"FFFFFF"));
  // Both a cancel and a handle that matches no object give null.
  EXPECT_EQ(x.SelectObject(OdDb::kForRead), nullptr);
  wchar_t buf[133];
  Rec().PushAnswer(EditorAnswer::Text(L"ABC"));
  EXPECT_EQ(x.PromptHandle(buf), RTNORM);
  EXPECT_STREQ(buf, L"ABC");
}

}  // namespace
