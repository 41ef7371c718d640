// Reading and writing drawings of n lines (10,000 to 100,000): time per
// run, and the process's peak resident memory as a counter. The 100,000-line
// file is left in the temporary folder for bench/dxf_io_ezdxf.py, which does
// the same work with ezdxf.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "DxfFile.h"
#include "dbhost.h"

namespace {

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes; it is the process's
  // peak so far, not one benchmark's.
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

std::unique_ptr<OdDbDatabase> MakeDrawing(int n) {
  std::unique_ptr<OdDbDatabase> db(new OdDbDatabase());
  OdDbLayerTable* lt = nullptr;
  db->getLayerTable(lt, OdDb::kForWrite);
  // Two of the layer names are not ASCII, so the files carry non-ASCII text.
  for (const wchar_t* name : {L"壁", L"W2", L"建具"}) {
    auto* rec = new OdDbLayerTableRecord();
    rec->setName(name);
    lt->add(rec);
    rec->close();
  }
  lt->close();
  db->journal().setEnabled(false);
  OdDbBlockTable* bt = nullptr;
  db->getBlockTable(bt, OdDb::kForRead);
  OdDbBlockTableRecord* ms = nullptr;
  bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite);
  bt->close();
  const wchar_t* layers[] = {L"壁", L"W2", L"建具", L"0"};
  for (int i = 0; i < n; ++i) {
    // Example: i = 1000 runs from (500, 0) to (600, 2.25). The y values repeat every 1000 and
    // every 997 lines, so the lines differ while staying near the sheet.
    auto* line =
        new OdDbLine(OdGePoint3d(i * 0.5, i % 1000 * 1.25, 0), OdGePoint3d(i * 0.5 + 100.0, i % 997 * 0.75, 0));
    // The layers take turns, so each gets a quarter of the lines.
    line->setLayer(db->layerId(layers[i % 4]));
    ms->appendOdDbEntity(line);
    line->close();
  }
  ms->close();
  db->journal().setEnabled(true);
  return db;
}

// Both benchmarks use this path for a given n, and nothing here deletes the file.
std::string TempPath(int n) { return "/tmp/kel_bench_" + std::to_string(n) + ".dxf"; }

void BM_WriteDxf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<OdDbDatabase> db = MakeDrawing(n);
  const std::wstring path = KelUtf8ToWide(TempPath(n));
  CString err;
  for (auto _ : state) {
    if (DxfWriteFile(*db, path.c_str(), err) != eOk) state.SkipWithError("write failed");
  }
  // Each run handles n lines, so the reported rate is lines per second.
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["peak_rss_MB"] = PeakRssMb();
}

void BM_ReadDxf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::wstring path = KelUtf8ToWide(TempPath(n));
  {
    std::unique_ptr<OdDbDatabase> db = MakeDrawing(n);
    CString err;
    DxfWriteFile(*db, path.c_str(), err);
  }
  CString err;
  for (auto _ : state) {
    // Each run reads into a fresh, empty database, so the time also includes destroying it.
    OdDbDatabase db;
    if (DxfReadFile(db, path.c_str(), err) != eOk) state.SkipWithError("read failed");
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["peak_rss_MB"] = PeakRssMb();
}

BENCHMARK(BM_WriteDxf)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDxf)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
