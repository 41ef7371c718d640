// Every host call of writing and reading a fitting record failed in turn:
// the record is stored whole or not at all, the values read are taken whole
// or not at all, each failure has its message, and nothing is left open,
// unreleased or changed in the drawing.
#include <map>
#include <string>

#include "../hostdb/DbFacts.h"
#include "DxfFile.h"
#include "KelARXMessages.h"
#include "RecordFixture.h"

namespace {

class RecordFaultTest : public RecordTest {
 protected:
  void TearDown() override {
    HostCallFaults::Instance().Stop();
    RecordTest::TearDown();
  }

  // The drawing held in memory, read again before each run.
  void Keep() { m_strDrawing = DxfWriteString(*db()); }
  void Restore() {
    CString strError;
    ASSERT_EQ(DxfReadString(*db(), m_strDrawing, strError), eOk) << strError.ToUtf8();
  }

  // What a run left behind that it must not: open objects, lists, selection sets.
  void ExpectNothingLeft(long nLists, long nCall) {
    EXPECT_EQ(db()->openObjectCount(), 0) << "call " << nCall;
    EXPECT_EQ(DbLiveRbCount(), nLists) << "call " << nCall;
    EXPECT_EQ(SelectionLiveSets(), 0) << "call " << nCall;
  }

  // The drawing's facts without its registered applications: registering one
  // is no change a user sees, and a record that was not stored may leave it.
  static std::string FactsWithoutApps(OdDbDatabase& database) {
    std::string facts = FactsOf(database), out;
    size_t pos = 0;
    while (pos < facts.size()) {
      size_t end = facts.find('\n', pos);
      if (end == std::string::npos) end = facts.size() - 1;
      if (facts.compare(pos, 4, "app ") != 0) out += facts.substr(pos, end + 1 - pos);
      pos = end + 1;
    }
    return out;
  }

  std::string m_strDrawing;
};

TEST_F(RecordFaultTest, WriterStoresTheWholeRecordOrNothing) {
  const CString strApp = DrawDetail(0, 0);
  Keep();
  Restore();
  const std::string before = FactsWithoutApps(*db());

  HostCallFaults& faults = HostCallFaults::Instance();
  long nCalls = 0;
  {
    CKelARXIF w;
    FillRecord(w, strApp, 50, 5);
    faults.Start();
    ASSERT_EQ(w.WriteFittingRecord(), 1);
    nCalls = faults.Count();
    faults.Stop();
  }
  const std::string stored = FactsWithoutApps(*db());
  ASSERT_NE(stored, before);
  ASSERT_GE(nCalls, 4);  // the carrier's id, opening, registering the application, upgrading, storing

  // Each failing call and the message the writer gives for it.
  const std::map<HostCall, const wchar_t*> messages = {
      {HostCall::kObjectId, KELARX_MSG_OBJECT_ID},    {HostCall::kOpen, KELARX_MSG_OBJECT_OPEN},
      {HostCall::kRegApp, KELARX_MSG_RECORD_FAIL3},   {HostCall::kUpgrade, KELARX_MSG_RECORD_FAIL3},
      {HostCall::kXData, KELARX_MSG_RECORD_FAIL3},
  };
  for (long n = 1; n <= nCalls; ++n) {
    Restore();
    Rec().Clear();
    const long nLists = DbLiveRbCount();
    int nResult = 0;
    {
      CKelARXIF w;
      FillRecord(w, strApp, 50, 5);
      faults.Start(n);
      nResult = w.WriteFittingRecord();
      faults.Stop();
    }
    ASSERT_TRUE(faults.Failed()) << "call " << n;
    ExpectNothingLeft(nLists, n);
    auto it = messages.find(faults.FailedCall());
    ASSERT_NE(it, messages.end()) << "call " << n << " of an unexpected kind";
    EXPECT_EQ(nResult, 0) << "call " << n;
    EXPECT_EQ(Printed(), it->second) << "call " << n;
    EXPECT_EQ(FactsWithoutApps(*db()), before) << "call " << n;
  }
}

TEST_F(RecordFaultTest, ReaderTakesTheWholeRecordOrKeepsItsValues) {
  const CString strApp = DrawDetail(0, 0);
  {
    CKelARXIF w;
    FillRecord(w, strApp, 50, 5);
    ASSERT_EQ(w.WriteFittingRecord(), 1);
  }
  SetShortVar(L"PICKSTYLE", 1);
  const std::string before = FactsOf(*db());

  HostCallFaults& faults = HostCallFaults::Instance();
  long nCalls = 0;
  {
    CKelARXIF r;
    AnswerPoint(50, 5);
    faults.Start();
    ASSERT_EQ(r.ReadFittingRecord(), 1);
    nCalls = faults.Count();
    faults.Stop();
  }
  // The pick, then an id and an opening for each of the detail's four entities.
  ASSERT_EQ(nCalls, 9);

  for (long n = 1; n <= nCalls; ++n) {
    Rec().Clear();
    const long nLists = DbLiveRbCount();
    CKelARXIF r;
    r.m_strDialogType = L"keep";
    r.m_ptPick[0] = -1;
    AnswerPoint(50, 5);
    faults.Start(n);
    const int nResult = r.ReadFittingRecord();
    faults.Stop();
    ASSERT_TRUE(faults.Failed()) << "call " << n;
    ExpectNothingLeft(nLists, n);
    EXPECT_EQ(FactsOf(*db()), before) << "call " << n;
    EXPECT_EQ(r.m_strDialogType, L"keep") << "call " << n;

    switch (faults.FailedCall()) {
      case HostCall::kPrompt:
        EXPECT_EQ(nResult, RTCAN);
        EXPECT_DOUBLE_EQ(r.m_ptPick[0], -1.0);  // nothing was picked
        EXPECT_EQ(Printed(), L"");
        Rec().Clear();  // the answer that the cancelled prompt did not take
        break;
      case HostCall::kObjectId:
        EXPECT_EQ(nResult, RECORD_ERR_OBJECT_ID) << "call " << n;
        EXPECT_EQ(Printed(), KELARX_MSG_OBJECT_ID) << "call " << n;
        EXPECT_DOUBLE_EQ(r.m_ptPick[0], 50.0);
        break;
      case HostCall::kOpen:
        EXPECT_EQ(nResult, RECORD_ERR_OPEN) << "call " << n;
        EXPECT_EQ(Printed(), KELARX_MSG_OBJECT_OPEN) << "call " << n;
        EXPECT_DOUBLE_EQ(r.m_ptPick[0], 50.0);
        break;
      default:
        ADD_FAILURE() << "call " << n << " of an unexpected kind";
    }
  }
}

TEST_F(RecordFaultTest, ReaderOfAGivenEntityThatCannotBeOpened) {
  const CString strApp = DrawDetail(0, 0);
  {
    CKelARXIF w;
    FillRecord(w, strApp, 50, 5);
    ASSERT_EQ(w.WriteFittingRecord(), 1);
  }
  gds_name ent;
  oddbGetAdsName(ent, m_carrier);
  HostCallFaults& faults = HostCallFaults::Instance();
  // The entity's id, then its opening for the pick point.
  for (long n = 1; n <= 2; ++n) {
    CKelARXIF r;
    r.m_ptPick[0] = -1;
    faults.Start(n);
    EXPECT_EQ(r.ReadFittingRecord(ent), RTERROR) << "call " << n;
    faults.Stop();
    EXPECT_DOUBLE_EQ(r.m_ptPick[0], -1.0);
    EXPECT_TRUE(r.m_strDialogType.IsEmpty());
    EXPECT_EQ(db()->openObjectCount(), 0);
  }
}

}  // namespace
