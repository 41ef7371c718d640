// Host calls of the group and line wrappers failing: a wall line that cannot
// be split stays whole, and a group name that cannot be removed is reported.
#include <cmath>

#include "CKelARXIF.h"
#include "CommandProcessor.h"
#include "DxfFile.h"
#include "CadFixture.h"

namespace {

class GroupAndLineFaultTest : public CadFixture {
 protected:
  void TearDown() override {
    HostCallFaults::Instance().Stop();
    CadFixture::TearDown();
  }
};

TEST_F(GroupAndLineFaultTest, ALineThatCannotBeSplitStaysWhole) {
  AddLayer(L"KABE");
  AddLine(0, 0, 100, 0, L"KABE");
  const double p1[3] = {0, 0, 0}, p2[3] = {100, 0, 0}, a[3] = {40, 0, 0}, b[3] = {60, 0, 0};
  HostCallFaults& faults = HostCallFaults::Instance();
  // Opening the block table, model space, the line; then the far piece is appended.
  faults.Start(4);
  CKelARXIF f;
  EXPECT_EQ(f.BreakLine(p1, p2, a, b), RTNORM);
  faults.Stop();
  ASSERT_TRUE(faults.Failed());
  ASSERT_EQ(faults.FailedCall(), HostCall::kAppend);
  const std::vector<Seg> lines = Lines(L"KABE");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].x1, 0.0);
  EXPECT_DOUBLE_EQ(lines[0].x2, 100.0);
}

// Every host call of joining two pieces of a wall line failed in turn: the
// join is made, or it is reported, and the caller's undo group taken back
// gives the pieces as they were.
TEST_F(GroupAndLineFaultTest, AJoinThatCannotBeMadeIsReported) {
  AddLayer(L"KABE");
  AddLine(0, 0, 40, 0, L"KABE");
  AddLine(60, 0, 100, 0, L"KABE");
  const double c1[3] = {-10, -10, 0}, c2[3] = {110, 10, 0};
  const std::string keep = DxfWriteString(*db());
  auto join = [&](long failAt) {
    CKelARXIF f;
    f.CKelARXObject::m_arrLayerNames.Add(L"KABE");
    CommandProcessor::RunAsUnit([&] {
      gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
      HostCallFaults::Instance().Start(failAt);
      const int r = f.MergeCollinearLines(c1, c2);
      HostCallFaults::Instance().Stop();
      gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
      if (r != 1) gcedCommand(RTSTR, L"_u", 0);
      EXPECT_TRUE(r == 1 || r == RTERROR) << "call " << failAt;
    });
  };
  HostCallFaults& faults = HostCallFaults::Instance();
  join(0);
  const long n = faults.Count();
  ASSERT_EQ(Lines(L"KABE").size(), 1u);
  for (long i = 1; i <= n; ++i) {
    CString error;
    ASSERT_EQ(DxfReadString(*db(), keep, error), eOk);
    Rec().Clear();
    join(i);
    const std::vector<Seg> lines = Lines(L"KABE");
    // Joined whole, or both pieces as they were: never one piece alone.
    ASSERT_TRUE(lines.size() == 1u || lines.size() == 2u) << "call " << i;
    if (lines.size() == 1u) {
      EXPECT_DOUBLE_EQ(std::fabs(lines[0].x2 - lines[0].x1), 100.0) << "call " << i;
    } else {
      EXPECT_DOUBLE_EQ(std::fabs(lines[0].x2 - lines[0].x1), 40.0) << "call " << i;
      EXPECT_DOUBLE_EQ(std::fabs(lines[1].x2 - lines[1].x1), 40.0) << "call " << i;
    }
  }
}

TEST_F(GroupAndLineFaultTest, AGroupNameThatCannotBeRemovedIsReported) {
  CKelARXIF f;
  f.CreateGroup(L"KEL_FIT");
  HostCallFaults& faults = HostCallFaults::Instance();
  // Opening the dictionary, then removing the entry.
  for (long n = 1; n <= 2; ++n) {
    faults.Start(n);
    EXPECT_FALSE(f.RemoveGroupName(L"KEL_FIT")) << "call " << n;
    faults.Stop();
    EXPECT_FALSE(GroupNamed(L"KEL_FIT").isNull()) << "call " << n;
  }
  EXPECT_TRUE(f.RemoveGroupName(L"KEL_FIT"));
  EXPECT_TRUE(GroupNamed(L"KEL_FIT").isNull());
  // A name that is not there is gone already.
  EXPECT_TRUE(f.RemoveGroupName(L"KEL_FIT"));
}

TEST_F(GroupAndLineFaultTest, AnEntityThatCannotJoinItsGroupIsNotLeftBehind) {
  CKelARXIF f;
  f.CreateGroup(L"KEL_FIT");
  const OdDbObjectId a = AddLine(0, 0, 10, 0);
  const OdDbObjectId b = AddLine(0, 5, 10, 5);
  f.AppendToGroup(a);
  HostCallFaults& faults = HostCallFaults::Instance();
  // Opening the group, then appending the member.
  for (long n = 1; n <= 2; ++n) {
    ASSERT_TRUE(IsLive(b));
    faults.Start(n);
    f.AppendToGroup(b);
    faults.Stop();
    EXPECT_FALSE(IsLive(b)) << "call " << n;
    EXPECT_EQ(Members(GroupNamed(L"KEL_FIT")), std::vector<OdDbObjectId>{a}) << "call " << n;
    // Taken back for the next round.
    OdDbObject* obj = nullptr;
    ASSERT_EQ(oddbOpenOdDbObject(obj, b, OdDb::kForWrite, true), eOk);
    obj->erase(false);
    obj->close();
  }
  // A member appended again stays.
  f.AppendToGroup(a);
  EXPECT_TRUE(IsLive(a));
}

}  // namespace
