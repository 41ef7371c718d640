// The module's entry points as the host's loader sees them. The commands are
// registered here once the command frame is in place; until then the module
// loads and answers every message with 0.
#include "wintypes.h"

extern "C" {

__attribute__((visibility("default"))) int gcrxEntryPoint(int /*msg*/, void* /*appId*/) { return 0; }
__attribute__((visibility("default"))) void* odrxCreateModuleObject() { return nullptr; }
__attribute__((visibility("default"))) int odrxGetAPIVersion() { return 1; }

}  // extern "C"
