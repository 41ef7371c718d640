#include "GcadDrawingFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "DxfFile.h"
#include "OdDbDatabase.h"
#include "SvgFile.h"

namespace {
OdDbDatabase* g_db = nullptr;
}

bool GcadOpenDrawing(const std::string& path, std::string& error) {
  g_db = new OdDbDatabase();
  oddbHostApplicationServices()->setWorkingDatabase(g_db);
  if (path.empty()) return true;
  // What the system says of a path that names no readable file.
  struct stat st;
  int err = 0;
  if (::stat(path.c_str(), &st) != 0)
    err = errno;
  else if (S_ISDIR(st.st_mode))
    err = EISDIR;
  else if (::access(path.c_str(), R_OK) != 0)
    err = errno;
  if (err != 0) {
    error = "cannot open " + path + ": " + std::strerror(err);
    return false;
  }
  CString why;
  if (DxfReadFile(*g_db, CString::FromUtf8(path), why) != eOk) {
    error = "cannot open " + path + ": " + why.ToUtf8();
    return false;
  }
  // Opening is not a change the user could undo.
  g_db->journal().clear();
  return true;
}

bool GcadSaveDrawing(const std::string& dxfPath, const std::string& svgPath, std::string& error) {
  if (!dxfPath.empty()) {
    CString why;
    if (DxfWriteFile(*g_db, CString::FromUtf8(dxfPath), why) != eOk) {
      error = "cannot save " + dxfPath + ": " + why.ToUtf8();
      return false;
    }
  }
  if (!svgPath.empty()) {
    CString why;
    if (SvgWriteFile(*g_db, CString::FromUtf8(svgPath), why) != eOk) {
      error = "cannot write " + svgPath + ": " + why.ToUtf8();
      return false;
    }
  }
  return true;
}

void GcadCloseDrawing() {
  // The run is over: the drawing is let go whole, not taken apart object by
  // object, as the system takes back the process's memory at once. It stays
  // reachable, so leak checkers do not count it.
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
}
