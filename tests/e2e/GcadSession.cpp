#include "GcadSession.h"

#include <filesystem>

#include "KelTempDir.h"

GcadRun RunGcad(const std::string& dir, const std::string& script, const std::string& open, bool audit) {
  namespace fs = std::filesystem;
  GcadRun r;
  const std::string path = (fs::path(dir) / "run.scr").string(), out = (fs::path(dir) / "out.dxf").string();
  KelTempDir::WriteBytes(path, script);
  fs::remove(out);
  fs::create_directories(fs::path(dir) / "common");
  fs::create_directories(fs::path(dir) / "user");
  std::string cmd = Bin("gcad") + " --load " + Bin("KelConst.grx") + " --common-data " + (fs::path(dir) / "common").string() +
                    " --user-data " + (fs::path(dir) / "user").string() + " --open " + open + " --save " + out +
                    " --svg " + (fs::path(dir) / "out.svg").string() + " " + path;
  r.out = Capture(cmd, r.code);
  if (r.code != 0) return r;
  r.drawing = ReadDrawing(out);
  if (!audit) return r;
  int code = -1;
  r.auditOut = Capture(std::string(KEL_E2E_PYTHON) + " " + KEL_TEST_SOURCE_DIR + "/tests/e2e/audit_drawing.py " + out, code);
  r.audited = code == 0;
  return r;
}
