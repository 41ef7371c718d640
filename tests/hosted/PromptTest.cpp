// Prompts: what each answer gives, what stays untouched, and what is recorded.
#include <cmath>

#include "EditorTestFixture.h"
#include "KelUiDriver.h"

namespace {

using A = EditorAnswer;

class PromptTest : public EditorTest {};

struct PointCase {
  const char* name;
  EditorAnswer answer;
  bool withBase;
  int result;
  double x, y, z;  // the out point (untouched: 7, 8, 9)
};

TEST_F(PromptTest, PointAnswers) {
  // The relative answer adds @10,5 to the base (1,2,3), which gives (11,7) with the base's z of 3.
  // Every non-RTNORM case, the forced result included, leaves the point at 7,8,9.
  const PointCase cases[] = {
      {"absolute", A::Text(L"100,200"), false, RTNORM, 100, 200, 0},
      {"with z and blanks", A::Text(L" 1.5 , -2 , 3 "), false, RTNORM, 1.5, -2, 3},
      {"relative to the base", A::Text(L"@10,5"), true, RTNORM, 11, 7, 3},
      {"Enter leaves the point", A::Enter(), false, RTNONE, 7, 8, 9},
      {"cancel leaves the point", A::Cancel(), false, RTCAN, 7, 8, 9},
      {"typed cancel", A::Text(L"*Cancel*"), false, RTCAN, 7, 8, 9},
      {"a forced result", A::Result(RTREAL), false, RTREAL, 7, 8, 9},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is cleared for each case so that exactly one prompt event belongs to this call.
    // The point is also reset, so an untouched result shows up as 7,8,9.
    Rec().Clear();
    Rec().PushAnswer(c.answer);
    double base[3] = {1, 2, 3};
    double pt[3] = {7, 8, 9};
    EXPECT_EQ(gcedGetPoint(c.withBase ? base : nullptr, L"\n>> 点を指示:", pt), c.result);
    EXPECT_DOUBLE_EQ(pt[0], c.x);
    EXPECT_DOUBLE_EQ(pt[1], c.y);
    EXPECT_DOUBLE_EQ(pt[2], c.z);
    ASSERT_EQ(Rec().EventsOf(EditorEvent::kPrompt).size(), 1u);
    EXPECT_EQ(Rec().EventsOf(EditorEvent::kPrompt)[0].text, L"\n>> 点を指示:");
  }
}

TEST_F(PromptTest, MalformedPointIsReportedAndAskedAgain) {
  // The first two answers are each rejected with an error and the prompt repeats. The result is
  // three prompts and two errors before 3,4 is accepted.
  Rec().PushAnswers({A::Text(L"100;200"), A::Text(L"abc"), A::Text(L"3,4")});
  double pt[3] = {0, 0, 0};
  EXPECT_EQ(gcedGetPoint(nullptr, L"\n 一点目を指示:", pt), RTNORM);
  EXPECT_DOUBLE_EQ(pt[0], 3);
  EXPECT_DOUBLE_EQ(pt[1], 4);
  EXPECT_EQ(Rec().ErrorCount(), 2);
  EXPECT_EQ(Rec().EventsOf(EditorEvent::kPrompt).size(), 3u);
}

TEST_F(PromptTest, NoAnswerLeftFailsLoudlyAndCancels) {
  int calls = 0;
  // When no answer is queued, the handler is called once, an error is recorded and the prompt
  // cancels. The point keeps its old values.
  Rec().SetNoInputHandler([&](const CString&) { ++calls; });
  double pt[3] = {5, 5, 5};
  EXPECT_EQ(gcedGetPoint(nullptr, L"\nP:", pt), RTCAN);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Rec().ErrorCount(), 1);
  EXPECT_DOUBLE_EQ(pt[0], 5);
}

TEST_F(PromptTest, CornerNeedsItsBase) {
  double c[3] = {0, 0, 0};
  // With no base the call fails at once, and no answer needs to be queued for it.
  EXPECT_EQ(gcedGetCorner(nullptr, L"\n 二点目を指示:", c), RTERROR);
  double base[3] = {10, 10, 0};
  Rec().PushAnswer(A::Text(L"@5,-5"));
  EXPECT_EQ(gcedGetCorner(base, L"\n 二点目を指示:", c), RTNORM);
  EXPECT_DOUBLE_EQ(c[0], 15);
  EXPECT_DOUBLE_EQ(c[1], 5);
}

TEST_F(PromptTest, DistanceAndAngleAnswers) {
  double base[3] = {0, 0, 0};
  double v = -1;
  // "3,4" as a distance is the length from the origin base, which is 5. Enter gives RTNONE and
  // leaves v alone. The "x" and the "12.5" are both consumed by one call, and the "x" is refused.
  Rec().PushAnswers({A::Text(L"850"), A::Text(L"3,4"), A::Enter(), A::Text(L"x"), A::Text(L"12.5")});
  EXPECT_EQ(gcedGetDist(base, L"\n 移動距離 <850.00>:", &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 850);
  EXPECT_EQ(gcedGetDist(base, L"d", &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 5);
  v = -1;
  EXPECT_EQ(gcedGetDist(base, L"d", &v), RTNONE);
  EXPECT_DOUBLE_EQ(v, -1);
  EXPECT_EQ(gcedGetDist(base, L"d", &v), RTNORM);  // "x" is refused, then 12.5
  EXPECT_DOUBLE_EQ(v, 12.5);

  // A distance without a base from a point asks for the second point.
  Rec().PushAnswers({A::Text(L"1,1"), A::Text(L"4,5")});
  // Without a base, the first point becomes the base, so from (1,1) to (4,5) the distance is
  // sqrt(9+16) = 5.
  EXPECT_EQ(gcedGetDist(nullptr, L"d", &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 5);

  // "90" degrees gives π/2, and the orientation "-90" comes back as 3π/2. The point "0,-2" lies
  // straight below the base, which is also 3π/2.
  Rec().PushAnswers({A::Text(L"90"), A::Text(L"-90"), A::Text(L"0,-2")});
  EXPECT_EQ(gcedGetAngle(base, L"a", &v), RTNORM);
  EXPECT_NEAR(v, M_PI / 2, 1e-12);
  EXPECT_EQ(gcedGetOrient(base, L"a", &v), RTNORM);
  EXPECT_NEAR(v, 3 * M_PI / 2, 1e-12);
  EXPECT_EQ(gcedGetAngle(base, L"a", &v), RTNORM);
  EXPECT_NEAR(v, 3 * M_PI / 2, 1e-12);
}

TEST_F(PromptTest, StringAnswers) {
  // A buffer of 8 holds 7 characters plus the terminator, so longer answers are cut to 7.
  wchar_t buf[8];
  Rec().PushAnswers({A::Text(L"A11 left"), A::Text(L"A11 left"), A::Text(L"0123456789"), A::Enter(), A::Cancel()});
  // With the first argument at 1, blanks are kept. With 0, the answer ends at the first blank.
  EXPECT_EQ(gcedGetString(1, L"\nﾀｲﾌﾟ: ", buf, 8), RTNORM);
  EXPECT_STREQ(buf, L"A11 lef");  // cut to the buffer
  EXPECT_EQ(gcedGetString(0, L"Enter Valid Object Handle: ", buf, 8), RTNORM);
  EXPECT_STREQ(buf, L"A11");  // no blanks: the answer ends at the first one
  EXPECT_EQ(gcedGetString(1, L"s", buf, 8), RTNORM);
  EXPECT_STREQ(buf, L"0123456");
  EXPECT_EQ(gcedGetString(1, L"s", buf, 8), RTNORM);
  EXPECT_STREQ(buf, L"");
  wcscpy(buf, L"keep");
  // A cancel leaves the buffer as it was.
  EXPECT_EQ(gcedGetString(1, L"s", buf, 8), RTCAN);
  EXPECT_STREQ(buf, L"keep");
  EXPECT_EQ(gcedGetString(1, L"s", nullptr, 8), RTERROR);
}

TEST_F(PromptTest, EntSelPicksAndKeywords) {
  OdDbObjectId line = AddLine(0, 0, 100, 0);
  gds_name ent = {0, 0};
  double pt[3];
  Rec().PushAnswers({A::Text(L"50,0.5"), A::Text(L"50,30"), A::Text(L"H"), A::Text(L"H")});
  // A pick at (50,0.5) is close enough to the line on y = 0, and the returned point is the picked
  // point itself, not a point on the line.
  ASSERT_EQ(gcedEntSel(L"\n詳細建具を選択してください:", ent, pt), RTNORM);
  OdDbObjectId id;
  ASSERT_EQ(oddbGetObjectId(id, ent), eOk);
  EXPECT_EQ(id, line);
  EXPECT_DOUBLE_EQ(pt[1], 0.5);
  EXPECT_EQ(gcedEntSel(L"p", ent, pt), RTERROR);  // nothing within the aperture
  EXPECT_EQ(gcedInitGet(128, L"Handle _Handle"), RTNORM);
  // The 128 flag with these keywords turns "H" into a keyword answer instead of a rejected point.
  EXPECT_EQ(gcedEntSel(L"\nSelect an Entity or enter 'H' to enter its handle:  ", ent, pt), RTKWORD);
  // The keywords were for one prompt only: "H" is now not a point.
  Rec().PushAnswer(A::Cancel());
  EXPECT_EQ(gcedEntSel(L"p", ent, pt), RTCAN);
  // The test expects exactly one error recorded across all these prompts.
  EXPECT_EQ(Rec().ErrorCount(), 1);
}

TEST_F(PromptTest, PrintsAndAlertsAreRecordedLiterally) {
  // The percent sign inside the argument is printed as it is, because only the format string is
  // interpreted.
  gcutPrintf(L"%s", L"100% done");
  gcutPrintf(L"\n LINE以外が検索されました。%s は無視します\n", CString(L"CIRCLE"));
  gcutPrintf(L"x = %f", 1.5);
  gcedAlert(L"Not enough memory to create a Line!");
  auto prints = Rec().EventsOf(EditorEvent::kPrint);
  ASSERT_EQ(prints.size(), 3u);
  EXPECT_EQ(prints[0].text, L"100% done");
  EXPECT_EQ(prints[1].text, L"\n LINE以外が検索されました。CIRCLE は無視します\n");
  EXPECT_EQ(prints[2].text, L"x = 1.500000");
  ASSERT_EQ(Rec().EventsOf(EditorEvent::kAlert).size(), 1u);
  EXPECT_NE(Rec().Transcript().Find(L"CIRCLE は無視します"), -1);
}

TEST_F(PromptTest, MessageBoxesAreRecordedAsLines) {
  // The box answers IDOK, and the recorder stores the caption as the event's detail. The
  // transcript line has the form "[caption] text".
  EXPECT_EQ(KelShowMessageBox(L"DLL Read Error 1", L"KelGUI", 0), IDOK);
  auto boxes = Rec().EventsOf(EditorEvent::kMessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"DLL Read Error 1");
  EXPECT_EQ(boxes[0].detail, L"KelGUI");
  EXPECT_NE(Rec().Transcript().Find(L"[KelGUI] DLL Read Error 1"), -1);
}

TEST_F(PromptTest, SystemVariables) {
  resbuf rb;
  // PICKSTYLE starts at 1 and is stored as a short.
  ASSERT_EQ(gcedGetVar(L"PICKSTYLE", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, 1);
  struct Case {
    const wchar_t* name;
    int value;
    int result;
  } cases[] = {
      {L"OSMODE", 545, RTNORM},  {L"OSMODE", 0, RTNORM},     {L"OSMODE", -1, RTERROR},  {L"CMDECHO", 0, RTNORM},
      {L"CMDECHO", 2, RTERROR},  {L"HIGHLIGHT", 1, RTNORM},  {L"PICKSTYLE", 3, RTNORM}, {L"PICKSTYLE", 4, RTERROR},
      {L"pickstyle", 0, RTNORM}, {L"NOSUCHVAR", 1, RTERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.name).ToUtf8() + " " + std::to_string(c.value));
    resbuf before;
    // Knowing before the set whether the variable exists lets the loop skip the read-back for
    // unknown names.
    bool known = gcedGetVar(c.name, &before) == RTNORM;
    resbuf v;
    v.restype = RTSHORT;
    v.resval.rint = static_cast<short>(c.value);
    EXPECT_EQ(gcedSetVar(c.name, &v), c.result);
    resbuf after;
    if (!known) continue;
    ASSERT_EQ(gcedGetVar(c.name, &after), RTNORM);
    // A refused set leaves the earlier value in place.
    EXPECT_EQ(after.resval.rint, c.result == RTNORM ? c.value : before.resval.rint);
  }
  // CLAYER: a string, set only to a layer that exists and is not frozen.
  AddLayer(L"WALL");
  AddLayer(L"ICE", true);
  resbuf s;
  s.restype = RTSTR;
  s.resval.rstring = const_cast<wchar_t*>(L"wall");
  // "wall" matches the layer WALL in any case, and the read-back returns the stored name "WALL". A
  // frozen layer or a missing one is refused.
  EXPECT_EQ(gcedSetVar(L"CLAYER", &s), RTNORM);
  s.resval.rstring = const_cast<wchar_t*>(L"ICE");
  EXPECT_EQ(gcedSetVar(L"CLAYER", &s), RTERROR);
  s.resval.rstring = const_cast<wchar_t*>(L"NONE");
  EXPECT_EQ(gcedSetVar(L"CLAYER", &s), RTERROR);
  resbuf got;
  ASSERT_EQ(gcedGetVar(L"CLAYER", &got), RTNORM);
  EXPECT_STREQ(got.resval.rstring, L"WALL");
  // The test releases the string copy that gcedGetVar returned.
  odutDelString(got.resval.rstring);
}

}  // namespace
