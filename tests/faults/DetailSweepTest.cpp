// Every host call of drawing one detail failed in turn, for each type family:
// the detail is drawn as the draw driver draws it (one undo group, the wall
// group exploded, the fitting record written, the layers restored), inside
// one top-level command run, from a drawing held in memory.
#include <iostream>

#include "CommandProcessor.h"
#include "DrawFixture.h"
#include "FaultSweep.h"
#include "KelFolders.h"

namespace {

// A fitting 800 along the wall and 50 into it, for types F, G and H: side
// digit 1 runs along +y of the template, 0 along -y.
std::string SectionTemplate(int nSideDigit) {
  const char* y = nSideDigit == 1 ? "800" : "-800";
  return std::string("line 0 0 0 ") + y + " 1\nline 0 0 50 0 1\nline 50 0 50 " + y + " 1\nline 0 " + y + " 50 " + y +
         " 1\n";
}

struct SweepCase {
  const char* name;
  int type;  // 1 A, 2 C, 3 E, 4 F, 5 G, 6 H
  int number;
  int finish;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class DetailSweepTest : public DrawFixture, public ::testing::WithParamInterface<SweepCase> {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    WriteTemplate("c11-1.prm", kTemplateA);
    WriteTemplate("e4-1.prm", kTemplateA);
    for (const char* stem : {"f1", "g3", "h1"}) {
      WriteTemplate(std::string(stem) + "-0-1.prm", SectionTemplate(0));
      WriteTemplate(std::string(stem) + "-1-1.prm", SectionTemplate(1));
    }
    g_strPrmDir = CString(m_dir.Path().wstring());
    // A wall 150 thick along x.
    AddWallLine(0, 0, 5000, 0);
    AddWallLine(0, 150, 5000, 150);
  }
  void TearDown() override {
    g_strPrmDir.Empty();
    DrawFixture::TearDown();
  }

  // The controller's input for one detail, as the draw driver copies it.
  void Fill(const SweepCase& c) {
    m_ctrl.reset(new KelDrawCtrl);
    FillA(c.number, c.finish);
    KelDrawCtrl& k = *m_ctrl;
    k.m_nType = c.type;
    if (c.type == 3 && c.number >= 25) {
      k.m_strL1 = L"40";
      k.m_strL2 = L"30";
      k.m_strW = L"1000";
    }
    if (c.type >= 4) {
      k.m_strH = L"800";
      k.m_strT1 = L"20";
      k.m_strT2 = L"0";
      k.m_strT5 = L"20";
      k.m_strG = L"30";
      k.m_strL4 = L"30";
      k.m_strL5 = L"20";
    }
  }

  // Steps 9 to 15 of the draw driver for one accepted sheet.
  void DrawAsTheDriver() {
    CommandProcessor::RunAsUnit([&] {
      gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
      gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
      CString wallGroup;
      const bool ok = m_ctrl->Draw(wallGroup);
      if (ok && !wallGroup.IsEmpty()) gcedCommand(RTSTR, L"-GROUP", RTSTR, L"E", RTSTR, (LPCWSTR)wallGroup, 0);
      if (ok) {
        CKelARXIF record;
        static const wchar_t* const letters[] = {L"A", L"C", L"E", L"F", L"G", L"H"};
        record.m_strDialogType.Format(L"%s%d", letters[m_ctrl->m_nType - 1], m_ctrl->m_nNumber);
        record.m_strFitting = L"FIT";
        record.m_strFrame1 = L"FR1";
        record.m_strFrame2 = L"FR2";
        record.m_strListDst = L"WALL";
        record.m_strAppName = m_ctrl->m_strGroupName;
        const DetailPlacement& p = m_ctrl->m_placement;
        for (int i = 0; i < 2; ++i) {
          record.m_ptPreBase[i] = p.m_ptBase[i];
          record.m_ptPreIns[i] = p.m_ptInsert[i];
          record.m_ptPreInd[i] = p.m_ptDirection[i];
          record.m_ptPreBreakS[i] = p.m_ptBreakStart[i];
          record.m_ptPreBreakE[i] = p.m_ptBreakEnd[i];
        }
        record.m_dPreMove = p.m_dMove;
        record.m_nPreSide = p.m_nSide;
        record.m_dPreObjAng = p.m_dWallAngle;
        record.WriteFittingRecord();
      }
      m_ctrl->RestoreLayers();
      m_ctrl->ReleaseManager();
      gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
    });
  }
};

TEST_P(DetailSweepTest, EveryFailingCallLeavesTheDrawingWholeOrAsBefore) {
  const SweepCase& c = GetParam();
  // The fitting layer is locked and a frame layer frozen, so the drawers
  // unlock and thaw them and must put them back.
  SetLayerFlags(L"FIT", false, true);
  SetLayerFlags(L"FR2", true, false);

  FaultSweep sweep;
  sweep.m_wallLayers = {L"WALL"};
  sweep.m_prepare = [&] {
    Fill(c);
    Script({{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, 300}});
  };
  sweep.m_run = [&] { DrawAsTheDriver(); };
  const FaultSweep::Report report = sweep.Run(c.name);
  std::cout << report.Summary() << std::endl << report.PartialKinds();
  for (const FaultSweep::Point& p : report.faults)
    ADD_FAILURE() << c.name << ": call " << p.call << " (" << FaultSweep::KindName(p.kind) << "):" << p.what;
}

const SweepCase kCases[] = {
    {"A11", 1, 11, 1}, {"C11", 2, 11, 0}, {"E4", 3, 4, 1},  {"E25", 3, 25, 0}, {"E26", 3, 26, 0},
    {"E27", 3, 27, 0}, {"F1", 4, 1, 1},   {"G3", 5, 3, 0},  {"H1", 6, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Types, DetailSweepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SweepCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

class RestoreLayersTest : public DrawFixture {};

// A layer the host refuses to lock again does not keep the other layers of
// the detail unlocked or thawed.
TEST_F(RestoreLayersTest, EveryLayerIsTriedWhenOneIsRefused) {
  AddWallLine(0, 0, 5000, 0);
  AddWallLine(0, 150, 5000, 150);
  SetLayerFlags(L"FIT", false, true);
  SetLayerFlags(L"FR2", true, false);
  ASSERT_TRUE(DrawOne({{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, 300}}));
  bool frozen = false, locked = false;
  ASSERT_TRUE(LayerFlags(L"FR2", frozen, locked));
  ASSERT_FALSE(frozen);

  HostCallFaults& faults = HostCallFaults::Instance();
  faults.Start(1);  // "-layer" "LO" of the first layer to lock again
  EXPECT_FALSE(m_ctrl->RestoreLayers());
  faults.Stop();
  ASSERT_EQ(faults.FailedCall(), HostCall::kCommand);
  ASSERT_TRUE(LayerFlags(L"FR2", frozen, locked));
  EXPECT_TRUE(frozen);
  ASSERT_TRUE(LayerFlags(L"FIT", frozen, locked));
  EXPECT_FALSE(locked);  // the one the host refused
}

}  // namespace
