#include "KelUiDriver.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "KelUiDriverScope.h"

namespace {
// The scopes alive, oldest first, each with its driver; the last answers.
std::vector<std::pair<const KelUiDriverScope*, KelUiDriver*>>& Installed() {
  static std::vector<std::pair<const KelUiDriverScope*, KelUiDriver*>> installed;
  return installed;
}
std::function<void(const CString&, const CString&)>& Sink() {
  static std::function<void(const CString&, const CString&)> sink;
  return sink;
}
}  // namespace

KelUiDriver* KelGetUiDriver() { return Installed().empty() ? nullptr : Installed().back().second; }

KelUiDriverScope::KelUiDriverScope(KelUiDriver* driver) { Installed().emplace_back(this, driver); }

// Only this scope's own entry goes, wherever it stands: a scope that ends
// before a later one neither uninstalls the later driver nor is brought back.
KelUiDriverScope::~KelUiDriverScope() {
  auto& installed = Installed();
  installed.erase(std::remove_if(installed.begin(), installed.end(),
                                 [this](const auto& entry) { return entry.first == this; }),
                  installed.end());
}

std::function<void(const CString&, const CString&)> KelSetMessageBoxSink(
    std::function<void(const CString&, const CString&)> sink) {
  std::swap(Sink(), sink);
  return sink;
}

int KelShowMessageBox(const CString& text, const CString& caption, UINT type) {
  KelUiTrace(L"MessageBox " + text);
  if (Sink()) Sink()(text, caption);
  KelUiDriver* driver = KelGetUiDriver();
  return driver ? driver->MessageBox(text, caption, type) : IDOK;
}

void KelUiTrace(const CString& event) {
  if (KelUiDriver* driver = KelGetUiDriver()) driver->OnUiEvent(event);
}
