// Template reader fuzzer: any bytes must load or be refused without a crash,
// a leak or undue memory; whatever loads must recompute safely and store
// back to bytes that load again into the same template.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "KelImportParametric.h"
#include "KelModelClasses.h"

namespace {

std::unique_ptr<KelManager> Read(const uint8_t* data, size_t size) {
  CMemFile f(data, static_cast<UINT>(size));
  CArchive ar(&f, CArchive::load);
  BYTE old = 0;
  return std::unique_ptr<KelManager>(KelImportParametric::ReadManager(ar, old));
}

std::vector<BYTE> Store(KelManager* m) {
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  ar.WriteObject(m);
  ar.Close();
  if (ar.GetError() != CArchive::errNone) abort();
  return f.GetBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KelRegisterModelClasses();
  std::unique_ptr<KelManager> m = Read(data, size);
  if (!m) return 0;

  std::vector<BYTE> once = Store(m.get());
  std::unique_ptr<KelManager> again = Read(once.data(), once.size());
  if (!again || Store(again.get()) != once) abort();

  CStringArray values;
  values.Add(L"W=900.000000");
  values.Add(L"H=1200.000000");
  values.Add(L"W1=400.000000");
  values.Add(L"t1=25.000000");
  if (m->SetParameters(&values)) {
    m->Compute();
    m->Compute();
  }
  return 0;
}
