// Installing and removing UI drivers in any order: the latest driver still
// installed answers, and one that has ended is never called again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "KelTestUiDriver.h"
#include "KelUiDriver.h"

namespace {

// Answers every message box with its own id.
class NamedDriver : public KelUiDriver {
 public:
  explicit NamedDriver(int id) : m_id(id) {}
  int MessageBox(const CString&, const CString&, UINT) override { return m_id; }
  INT_PTR RunModal(CWnd&) override { return IDCANCEL; }

 private:
  int m_id;
};

// Which driver answers a message box; IDOK when none is installed.
int Answerer() { return KelShowMessageBox(L"x", L"t", 0); }

TEST(UiDriverScope, EveryOrderOfEndingLeavesTheLatestLiveDriver) {
  NamedDriver drivers[3] = {NamedDriver(101), NamedDriver(102), NamedDriver(103)};
  int order[3] = {0, 1, 2};
  do {
    SCOPED_TRACE(testing::Message() << "ended in the order " << order[0] << order[1] << order[2]);
    ASSERT_EQ(KelGetUiDriver(), nullptr);
    std::optional<KelUiDriverScope> scopes[3];
    for (int i = 0; i < 3; ++i) scopes[i].emplace(&drivers[i]);
    EXPECT_EQ(Answerer(), 103);
    bool alive[3] = {true, true, true};
    for (int e : order) {
      scopes[e].reset();
      alive[e] = false;
      int expected = IDOK;
      for (int i = 0; i < 3; ++i)
        if (alive[i]) expected = 101 + i;
      EXPECT_EQ(Answerer(), expected);
    }
    EXPECT_EQ(KelGetUiDriver(), nullptr);
  } while (std::next_permutation(order, order + 3));
}

TEST(UiDriverScope, OneDriverInstalledTwiceStaysUntilBothEnd) {
  NamedDriver a(101), b(102);
  auto outer = std::make_unique<KelUiDriverScope>(&a);
  auto middle = std::make_unique<KelUiDriverScope>(&b);
  auto inner = std::make_unique<KelUiDriverScope>(&a);
  inner.reset();
  EXPECT_EQ(Answerer(), 102);
  middle.reset();
  EXPECT_EQ(Answerer(), 101);
  outer.reset();
  EXPECT_EQ(KelGetUiDriver(), nullptr);
}

// A test driver replaced by another before it ends (the new one is made
// before the old one goes): neither is left behind once both have ended.
TEST(UiDriverScope, ATestDriverReplacedInPlaceLeavesNoneBehind) {
  std::unique_ptr<KelTestUiDriver> ui(new KelTestUiDriver());
  ui.reset(new KelTestUiDriver());
  ui->AnswerMessageBoxes({IDNO});
  EXPECT_EQ(Answerer(), IDNO);
  EXPECT_EQ(ui->TraceOf(L"MessageBox"), (std::vector<CString>{L"MessageBox x"}));
  ui.reset();
  EXPECT_EQ(KelGetUiDriver(), nullptr);
  EXPECT_EQ(Answerer(), IDOK);
}

}  // namespace
