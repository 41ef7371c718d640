#include "KelUiDriver.h"

namespace {
KelUiDriver* g_driver = nullptr;
std::function<void(const CString&, const CString&)>& Sink() {
  static std::function<void(const CString&, const CString&)> sink;
  return sink;
}
}  // namespace

KelUiDriver* KelGetUiDriver() { return g_driver; }
void KelSetUiDriver(KelUiDriver* driver) { g_driver = driver; }

void KelSetMessageBoxSink(std::function<void(const CString&, const CString&)> sink) { Sink() = std::move(sink); }

int KelShowMessageBox(const CString& text, const CString& caption, UINT type) {
  KelUiTrace(L"MessageBox " + text);
  if (Sink()) Sink()(text, caption);
  return g_driver ? g_driver->MessageBox(text, caption, type) : IDOK;
}

void KelUiTrace(const CString& event) {
  if (g_driver) g_driver->OnUiEvent(event);
}
