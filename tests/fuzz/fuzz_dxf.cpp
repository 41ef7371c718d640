// Fuzzes the drawing-file reader: any input either fails with a message and
// leaves the drawing as it was, or gives a drawing that writes and reads
// back again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DxfFile.h"
#include "dbhost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static OdDbDatabase* db = [] {
    auto* d = new OdDbDatabase();
    oddbHostApplicationServices()->setWorkingDatabase(d);
    return d;
  }();
  const std::string before = DxfWriteString(*db);
  CString error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (DxfReadString(*db, text, error) != eOk) {
    if (error.IsEmpty() || DxfWriteString(*db) != before) std::abort();
    return 0;
  }
  // What was read is a whole drawing: its file reads back.
  const std::string written = DxfWriteString(*db);
  OdDbDatabase again;
  if (DxfReadString(again, written, error) != eOk) std::abort();
  // Walk the data lists, as the callers do.
  const auto* ms = OdDbBlockTableRecord::cast(db->modelSpaceId().stub()->m_object);
  for (const OdDbObjectId& id : ms->entityIds()) {
    gds_name n;
    oddbGetAdsName(n, id);
    odutRelRb(gcdbEntGet(n));
  }
  SvgWriteString(*db);
  // Start the next input from an empty drawing.
  OdDbDatabase fresh;
  db->dbSwap(fresh);
  return 0;
}
