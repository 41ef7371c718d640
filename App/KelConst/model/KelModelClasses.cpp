/*
 * Registers each model class that a template archive may hold with the archive's class registry,
 * once per process: std::call_once runs the list a single time, however often and from however
 * many threads the function is called.
 */
#include "KelModelClasses.h"

#include <mutex>

#include "KelManager.h"

void KelRegisterModelClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(KelCoordinate),       RUNTIME_CLASS(KelFigureAttribute),
        RUNTIME_CLASS(KelAngle),            RUNTIME_CLASS(KelFigure),
        RUNTIME_CLASS(KelFigureArc),        RUNTIME_CLASS(KelManager),
        RUNTIME_CLASS(KelFigureLine),       RUNTIME_CLASS(KelParam),
        RUNTIME_CLASS(KelSlaveLinkManagerBase), RUNTIME_CLASS(KelFigureDimension),
        RUNTIME_CLASS(KelSlaveLinkManager), RUNTIME_CLASS(KelFigurePoint),
    };
    for (const CRuntimeClass* c : classes) KelRegisterRuntimeClass(c);
  });
}
