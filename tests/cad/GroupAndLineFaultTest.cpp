// Host calls of the group and line wrappers failing: a wall line that cannot
// be split stays whole, and a group name that cannot be removed is reported.
#include "CKelARXIF.h"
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

}  // namespace
