// The hook that fails one host call of a run: what it counts, what each
// failing call gives, and that the host's own work inside a call is not
// counted, so a command, a selection or an entity list works as usual.
#include <map>
#include <string>

#include "DxfFile.h"
#include "EditorTestFixture.h"

namespace {

class HostCallFaultTest : public EditorTest {
 protected:
  void TearDown() override {
    Faults().Stop();
    EditorTest::TearDown();
  }
  static HostCallFaults& Faults() { return HostCallFaults::Instance(); }

  // A plug-in's small run: a prompt, a command, the group dictionary, then
  // opening a line, storing data on it and erasing it. Each step's result by
  // name; a step that cannot run after an earlier one failed is left out.
  std::map<std::string, int> Run(OdDbObjectId line) {
    std::map<std::string, int> out;
    double pt[3] = {0, 0, 0};
    Rec().PushAnswer(EditorAnswer::Point(5, 5));
    out["prompt"] = gcedGetPoint(nullptr, L"\nPoint: ", pt);
    out["command"] = gcedCommand(RTSTR, L"-group", RTSTR, L"c", RTSTR, L"G1", RTSTR, L"", RTSTR, L"w", RT3DPOINT, pt,
                                 RT3DPOINT, pt, RTSTR, L"", 0);
    gds_name name;
    oddbGetAdsName(name, line);
    OdDbObjectId id;
    out["id"] = oddbGetObjectId(id, name);
    OdDbDictionary* dict = nullptr;
    out["dictionary"] = db()->getGroupDictionary(dict, OdDb::kForWrite);
    if (dict) {
      OdDbGroup* g = new OdDbGroup(L"", true);
      OdDbObjectId gid;
      out["entry"] = dict->setAt(L"G2", g, gid);
      dict->close();
      if (out["entry"] == eOk) {
        out["member"] = g->append(line);
        g->close();
      } else {
        delete g;
      }
    }
    OdDbObject* obj = nullptr;
    out["open"] = oddbOpenOdDbObject(obj, line, OdDb::kForRead);
    if (obj) {
      out["upgrade"] = obj->upgradeOpen();
      out["application"] = gcdbRegApp(L"APP");
      resbuf* list = StrList({{1001, L"APP"}, {1000, L"x"}});
      out["data"] = obj->setXData(list);
      odutRelRb(list);
      out["erase"] = obj->erase();
      obj->close();
    }
    return out;
  }
};

TEST_F(HostCallFaultTest, CountsTheCallsOfARunAndFailsOnlyTheNth) {
  const OdDbHandle line = AddLine(0, 0, 10, 10).handle();
  const std::string keep = DxfWriteString(*db());
  CString error;

  Faults().Start();
  const std::map<std::string, int> clean = Run(db()->getOdDbObjectId(line));
  const long n = Faults().Count();
  Faults().Stop();
  EXPECT_FALSE(Faults().Failed());
  ASSERT_EQ(clean.size(), 11u);
  for (const auto& step : clean) EXPECT_TRUE(step.second == eOk || step.second == RTNORM) << step.first;
  EXPECT_EQ(n, 11);

  struct Expect {
    const char* step;
    HostCall call;
    int result;
  };
  const Expect failures[] = {
      {"prompt", HostCall::kPrompt, RTCAN},
      {"command", HostCall::kCommand, RTERROR},
      {"id", HostCall::kObjectId, eKeyNotFound},
      {"dictionary", HostCall::kOpen, eWasOpenedForWrite},
      {"entry", HostCall::kDictionary, eOutOfMemory},
      {"member", HostCall::kGroup, eOutOfMemory},
      {"open", HostCall::kOpen, eWasOpenedForWrite},
      {"upgrade", HostCall::kUpgrade, eWasOpenedForRead},
      {"application", HostCall::kRegApp, RTERROR},
      {"data", HostCall::kXData, eInvalidXDataLength},
      {"erase", HostCall::kErase, eOutOfMemory},
  };
  for (long i = 1; i <= n; ++i) {
    ASSERT_EQ(DxfReadString(*db(), keep, error), eOk);
    Rec().Clear();
    const Expect& e = failures[i - 1];
    Faults().Start(i);
    std::map<std::string, int> got = Run(db()->getOdDbObjectId(line));
    Faults().Stop();
    ASSERT_TRUE(Faults().Failed()) << e.step;
    EXPECT_EQ(Faults().FailedCall(), e.call) << e.step;
    EXPECT_EQ(got[e.step], e.result) << e.step;
    // Every other step that ran works, but for those that need the failed
    // one: data under an unregistered application is refused, and an object
    // still open for reading cannot be changed.
    for (const auto& step : got) {
      if (step.first == e.step) continue;
      if (e.call == HostCall::kRegApp && step.first == "data") {
        EXPECT_EQ(step.second, eRegappIdNotFound);
      } else if (e.call == HostCall::kUpgrade && (step.first == "data" || step.first == "erase")) {
        EXPECT_EQ(step.second, eNotOpenForWrite) << step.first;
      } else {
        EXPECT_EQ(step.second, clean.at(step.first)) << e.step << " failed, " << step.first;
      }
    }
    EXPECT_EQ(db()->openObjectCount(), 0) << e.step;
  }
}

TEST_F(HostCallFaultTest, AFailedCommandOrPromptChangesNothing) {
  AddLine(0, 0, 10, 0);
  const std::string before = DxfWriteString(*db());
  double p1[3] = {-1, -1, 0}, p2[3] = {20, 20, 0};
  Faults().Start(1);
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RTSTR, L"w", RT3DPOINT, p1, RT3DPOINT, p2, RTSTR, L"", 0), RTERROR);
  Faults().Stop();
  EXPECT_EQ(DxfWriteString(*db()), before);
  ASSERT_EQ(Rec().CommandLines().size(), 1u);  // recorded with its result
  EXPECT_EQ(Rec().EventsOf(EditorEvent::kCommand)[0].result, RTERROR);

  // A failed prompt leaves its answer for the next one.
  Rec().PushAnswer(EditorAnswer::Point(3, 4));
  double pt[3] = {0, 0, 0};
  Faults().Start(1);
  EXPECT_EQ(gcedGetPoint(nullptr, L"\nFirst: ", pt), RTCAN);
  EXPECT_EQ(gcedGetPoint(nullptr, L"\nSecond: ", pt), RTNORM);
  Faults().Stop();
  EXPECT_DOUBLE_EQ(pt[0], 3.0);
}

TEST_F(HostCallFaultTest, TheHostsOwnWorkIsNotCounted) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  AddLine(0, 5, 10, 5);
  AddGroup(L"G", {a});
  gds_name ss, ent;
  double p1[3] = {-1, -1, 0}, p2[3] = {20, 20, 0};
  Faults().Start();
  // A selection, its members' data lists, a pick and a command each open
  // objects inside the host; none of that is a call of the caller.
  ASSERT_EQ(gcedSSGet(L"c", p1, p2, nullptr, ss), RTNORM);
  LONG len = 0;
  EXPECT_EQ(gcedSSLength(ss, &len), RTNORM);
  EXPECT_EQ(gcedSSName(ss, 0, ent), RTNORM);
  odutRelRb(gcdbEntGet(ent));
  EXPECT_EQ(gcedSSFree(ss), RTNORM);
  resbuf rb = {};
  EXPECT_EQ(gcedGetVar(L"CLAYER", &rb), RTNORM);
  odutDelString(rb.resval.rstring);
  EXPECT_EQ(Faults().Count(), 0);
  Rec().PushAnswer(EditorAnswer::Point(5, 0));
  double pick[3];
  EXPECT_EQ(gcedEntSel(L"\nPick: ", ent, pick), RTNORM);
  EXPECT_EQ(gcedCommand(RTSTR, L"_erase", RTSTR, L"g", RTSTR, L"G", RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(Faults().Count(), 2);  // the pick's prompt and the command
  Faults().Stop();
  EXPECT_FALSE(IsLive(a));
}

}  // namespace
