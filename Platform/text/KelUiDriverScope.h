// Installs a UI driver for as long as it lives. Scopes may end in any order:
// the driver of the latest scope still alive answers, and a driver whose scope
// has ended is never called again, so no test depends on which ran before it.
//
//   KelUiDriverScope installed(&driver);
#pragma once

class KelUiDriver;

class KelUiDriverScope {
 public:
  explicit KelUiDriverScope(KelUiDriver* driver);
  ~KelUiDriverScope();
  KelUiDriverScope(const KelUiDriverScope&) = delete;
  KelUiDriverScope& operator=(const KelUiDriverScope&) = delete;
};
