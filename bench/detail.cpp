// One type A detail drawn through the controller into a plan that holds
// 10,000, 100,000 or 1,000,000 other lines (the argument), then undone,
// repeated; and 1,000 details drawn one after another into one drawing, with
// the CPU time of each hundred.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EditorRecorder.h"
#include "KelDrawCtrl.h"
#include "KelModelClasses.h"
#include "KelTemplateBuilder.h"
#include "dbhost.h"
#include "gchost.h"

namespace {

const char* const kTemplate =
    "line 0 0 600 0 1\n"
    "line 600 0 1000 0 1\n"
    "line 0 0 0 100 2\n"
    "line 1000 0 1000 100 2\n"
    "line 0 100 1000 100 3 HIDDEN\n"
    "line 1000 100 1000 200 2\n"
    "arc 1000 100 100 90 180 2\n"
    "dim PW W\n"
    "point PW 500 100\n";

const double kWallLength = 2000000.0;

std::string TemplateFolder() {
  static std::string folder;
  if (!folder.empty()) return folder;
  folder = (std::filesystem::temp_directory_path() / "kel_bench_detail").string();
  std::filesystem::create_directories(folder);
  KelRegisterModelClasses();
  std::string error;
  std::unique_ptr<KelManager> m(KelBuildTemplate(kTemplate, &error));
  if (!m || !KelStoreTemplateFile(m.get(), folder + "/a11-1.prm")) folder.clear();
  return folder;
}

void AddLayer(OdDbDatabase& db, const wchar_t* name) {
  OdDbLayerTable* lt = nullptr;
  db.getLayerTable(lt, OdDb::kForWrite);
  auto* rec = new OdDbLayerTableRecord();
  rec->setName(name);
  lt->add(rec);
  rec->close();
  lt->close();
}

void AddLine(OdDbBlockTableRecord* ms, double x1, double y1, double x2, double y2, const wchar_t* layer) {
  auto* line = new OdDbLine(OdGePoint3d(x1, y1, 0), OdGePoint3d(x2, y2, 0));
  ms->appendOdDbEntity(line);
  line->setLayer(layer);
  line->close();
}

// A drawing with the detail layers, a wall 150 thick along x and `others`
// lines that the detail does not touch: the walls of rooms 3,600 by 2,700
// laid out over the sheet above the wall, as many rooms to a row as to a
// column.
std::unique_ptr<OdDbDatabase> MakeDrawing(int others) {
  std::unique_ptr<OdDbDatabase> db(new OdDbDatabase());
  for (const wchar_t* name : {L"FIT", L"FR1", L"FR2", L"WALL"}) AddLayer(*db, name);
  OdDbBlockTable* bt = nullptr;
  db->getBlockTable(bt, OdDb::kForRead);
  OdDbBlockTableRecord* ms = nullptr;
  bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite);
  bt->close();
  AddLine(ms, 0, 0, kWallLength, 0, L"WALL");
  AddLine(ms, 0, 150, kWallLength, 150, L"WALL");
  const int rooms = (others + 3) / 4;
  const int perRow = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rooms)))));
  const double w = 3600.0, h = 2700.0, gap = 150.0;
  for (int i = 0; i < others; ++i) {
    const int room = i / 4;
    const double x = (room % perRow) * (w + gap), y = 1000.0 + (room / perRow) * (h + gap);
    switch (i % 4) {
      case 0: AddLine(ms, x, y, x + w, y, L"0"); break;
      case 1: AddLine(ms, x + w, y, x + w, y + h, L"0"); break;
      case 2: AddLine(ms, x + w, y + h, x, y + h, L"0"); break;
      default: AddLine(ms, x, y + h, x, y, L"0"); break;
    }
  }
  ms->close();
  return db;
}

void Fill(KelDrawCtrl& c, const std::string& folder) {
  c.m_strPrmDir = CString(folder.c_str());
  c.m_nType = 1;
  c.m_nNumber = 11;
  c.m_nFinish = 1;
  c.m_nLWin = 1;
  for (LPCWSTR name : {L"0", L"FIT", L"FR1", L"FR2"}) c.m_arrLayers.Add(name);
  c.m_arrWallLayers.Add(L"WALL");
  c.m_strW = L"1000";
  c.m_strH = L"100";
  c.m_strD = L"100";
  c.m_strN = L"50";
  c.m_strG = L"20";
  c.m_strT1 = L"30";
  c.m_strT2 = L"10";
}

// The prompts of one detail whose opening starts at x.
void Script(double x) {
  EditorRecorder& rec = EditorRecorder::Instance();
  rec.PushAnswer(EditorAnswer::Point(x, 0));
  rec.PushAnswer(EditorAnswer::Point(x + 100, -50));
  rec.PushAnswer(EditorAnswer::Point(x + 200, 200));
  rec.PushAnswer(EditorAnswer::Enter());
  rec.PushAnswer(EditorAnswer::Point(x + 500, -100));
}

bool DrawDetail(KelDrawCtrl& ctrl, double x) {
  Script(x);
  gcedCommand(RTSTR, L"_undo", RTSTR, L"m", 0);
  gcedCommand(RTSTR, L"_undo", RTSTR, L"g", 0);
  CString wallGroup;
  const bool ok = ctrl.Draw(wallGroup);
  gcedCommand(RTSTR, L"_undo", RTSTR, L"e", 0);
  ctrl.ReleaseManager();
  return ok;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_DetailDrawnAndUndone(benchmark::State& state) {
  const std::string folder = TemplateFolder();
  std::unique_ptr<OdDbDatabase> db = MakeDrawing(static_cast<int>(state.range(0)));
  oddbHostApplicationServices()->setWorkingDatabase(db.get());
  KelDrawCtrl ctrl;
  Fill(ctrl, folder);
  // One detail before the clock starts: what a drawing builds once, on its
  // first selection, is not the cost of a detail.
  if (DrawDetail(ctrl, 1000.0)) gcedCommand(RTSTR, L"_u", 0);
  EditorRecorder::Instance().Clear();
  for (auto _ : state) {
    if (!DrawDetail(ctrl, 1000.0)) {
      fprintf(stderr, "%s\n", EditorRecorder::Instance().Transcript().ToUtf8().c_str());
      state.SkipWithError("the detail was not drawn");
      break;
    }
    gcedCommand(RTSTR, L"_u", 0);
    EditorRecorder::Instance().Clear();
  }
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_DetailDrawnAndUndone)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// 1,000 details along one wall: the CPU time of the first and the last
// hundred, and their ratio.
void BM_ThousandDetails(benchmark::State& state) {
  const std::string folder = TemplateFolder();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<OdDbDatabase> db = MakeDrawing(10000);
    oddbHostApplicationServices()->setWorkingDatabase(db.get());
    KelDrawCtrl ctrl;
    Fill(ctrl, folder);
    state.ResumeTiming();

    std::vector<double> hundreds;
    double start = CpuSeconds();
    for (int i = 0; i < 1000; ++i) {
      if (!DrawDetail(ctrl, 1000.0 + i * 1500.0)) {
        state.SkipWithError("a detail was not drawn");
        break;
      }
      EditorRecorder::Instance().Clear();
      if (i % 100 == 99) {
        const double now = CpuSeconds();
        hundreds.push_back(now - start);
        start = now;
      }
    }
    if (hundreds.size() == 10) {
      state.counters["first100_ms"] = hundreds.front() * 1000.0;
      state.counters["last100_ms"] = hundreds.back() * 1000.0;
      state.counters["last_over_first"] = hundreds.back() / hundreds.front();
    }

    state.PauseTiming();
    oddbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThousandDetails)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
