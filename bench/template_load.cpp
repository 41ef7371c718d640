// Loading and recomputing generated templates of 10^3, 10^4 and 10^5
// figures: rows of W x H rectangles whose lines are driven by W and H.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KelImportParametric.h"
#include "KelModelClasses.h"

namespace {

// Builds one line from (x1,y1) to (x2,y2) at z 0 and marks it driven. It adds the line to the
// manager at index -1 and returns the pointer, so links made afterwards can name the line as their
// slave.
KelFigureLine* AddLine(KelManager& m, double x1, double y1, double x2, double y2) {
  auto* l = new KelFigureLine(KelCoordinate(x1, y1, 0), KelCoordinate(x2, y2, 0), 0);
  l->SetType(FIGTYPE_LINE);
  l->SetAttribute(KelFigureAttribute(L"1", L"", 0, 0));
  l->SetDriven(1);
  l->Reset();
  m.AddFigure(l, -1);
  return l;
}

// Wraps a slave line in a new link and adds that link to the manager. When a parent is given, the
// link also becomes the parent's child, so nested calls build chains such as bottom, then right,
// then top.
KelSlaveLinkManager* AddLink(KelManager& m, KelFigureLine* slave, KelSlaveLinkManager* parent) {
  auto* k = new KelSlaveLinkManager(0);
  k->SetSlave(slave);
  m.AddLink(k, -1);
  if (parent) parent->AddChild(k, -1);
  return k;
}

// The parameter's name is its dimension text. BM_TemplateCompute later sets it by that name, as in
// "W=900.000000".
KelParam* AddParam(KelManager& m, const wchar_t* name) {
  auto* p = new KelParam;
  KelFigureDimension d;
  d.SetText(name);
  p->SetDimension(d);
  m.AddParam(p, -1);
  return p;
}

// The template's bytes, made once per size.
const std::vector<BYTE>& TemplateBytes(int figures) {
  // Each size is built and serialized only once, so the timed loops never include building. The
  // returned reference stays valid because std::map nodes do not move when others are inserted.
  static std::map<int, std::vector<BYTE>> cache;
  auto it = cache.find(figures);
  if (it != cache.end()) return it->second;
  KelRegisterModelClasses();
  KelManager m;
  KelParam* w = AddParam(m, L"W");
  KelParam* h = AddParam(m, L"H");
  // Each cell has four lines, so 1000 figures give 250 cells. There are 50 cells to a row, spaced
  // 2000 apart in x and 1000 in y: cell 120 sits at x 40000, y 2000.
  const int cells = figures / 4, columns = 50;
  for (int i = 0; i < cells; ++i) {
    double x = (i % columns) * 2000.0, y = (i / columns) * 1000.0;
    KelFigureLine* bottom = AddLine(m, x, y, x + 1000, y);
    KelFigureLine* right = AddLine(m, x + 1000, y, x + 1000, y + 500);
    KelFigureLine* top = AddLine(m, x, y + 500, x + 1000, y + 500);
    KelFigureLine* left = AddLine(m, x, y, x, y + 500);
    // W drives the bottom line, with right and then top chained beneath it, and also drives the
    // top line alone. H drives the left and right lines.
    KelSlaveLinkManager* b = AddLink(m, bottom, nullptr);
    AddLink(m, top, AddLink(m, right, b));
    w->AddLink(b, -1);
    w->AddLink(AddLink(m, top, nullptr), -1);
    h->AddLink(AddLink(m, left, nullptr), -1);
    h->AddLink(AddLink(m, right, nullptr), -1);
  }
  CMemFile f;
  {
    // The inner scope ends the archive before the bytes are taken, so everything the archive
    // buffered has reached the memory file.
    CArchive ar(&f, CArchive::store);
    ar.WriteObject(&m);
  }
  return cache[figures] = f.GetBytes();
}

std::string TemplateFile(int figures) {
  // The process id and the size go into the name, so separate processes and sizes never share a
  // file.
  std::string path = "/tmp/kel_bench_" + std::to_string(getpid()) + "_" + std::to_string(figures) + ".prm";
  const std::vector<BYTE>& bytes = TemplateBytes(figures);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// The inverted iteration-invariant rate reports time per figure instead of figures per second.
void PerFigure(benchmark::State& state, int figures) {
  state.counters["figures"] = figures;
  state.counters["time_per_figure"] =
      benchmark::Counter(figures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Each iteration builds a new loader and reads the file from disk. The file is written before the
// loop and removed after it.
void BM_TemplateLoad(benchmark::State& state) {
  int figures = static_cast<int>(state.range(0));
  std::string path = TemplateFile(figures);
  for (auto _ : state) {
    KelImportParametric loader;
    loader.m_strPath = CString::FromUtf8(path);
    std::unique_ptr<KelManager> m(loader.Load());
    if (!m) state.SkipWithError("the template did not load");
    benchmark::DoNotOptimize(m.get());
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * TemplateBytes(figures).size());
  PerFigure(state, figures);
}

// The template is deserialized and W and H are set once, outside the loop, so only Compute is
// timed.
void BM_TemplateCompute(benchmark::State& state) {
  int figures = static_cast<int>(state.range(0));
  const std::vector<BYTE>& bytes = TemplateBytes(figures);
  CMemFile f(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&f, CArchive::load);
  BYTE old = 0;
  std::unique_ptr<KelManager> m(KelImportParametric::ReadManager(ar, old));
  CStringArray values;
  values.Add(L"W=900.000000");
  values.Add(L"H=1200.000000");
  if (!m || !m->SetParameters(&values)) state.SkipWithError("the template did not load");
  for (auto _ : state) {
    if (!m->Compute()) state.SkipWithError("the recompute failed");
  }
  PerFigure(state, figures);
}

}  // namespace

// Load runs for at least two seconds per size.
BENCHMARK(BM_TemplateLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TemplateCompute)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
