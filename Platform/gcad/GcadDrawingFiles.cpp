#include "GcadDrawingFiles.h"

#include "OdDbDatabase.h"

namespace {
OdDbDatabase* g_db = nullptr;
}

bool GcadOpenDrawing(const std::string& path, std::string& error) {
  g_db = new OdDbDatabase();
  oddbHostApplicationServices()->setWorkingDatabase(g_db);
  if (!path.empty()) {
    error = "cannot read " + path + ": drawing files are not supported yet";
    return false;
  }
  return true;
}

bool GcadSaveDrawing(const std::string& dxfPath, const std::string& svgPath, std::string& error) {
  if (!dxfPath.empty() || !svgPath.empty()) {
    error = "cannot write drawing files yet";
    return false;
  }
  return true;
}

void GcadCloseDrawing() {
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  delete g_db;
  g_db = nullptr;
}
