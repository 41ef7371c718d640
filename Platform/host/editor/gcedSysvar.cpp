// gcedGetVar/gcedSetVar, gcedFindFile and the user-interface library entries.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "EditorDrawing.h"
#include "DbTestHooks.h"
#include "EditorRecorder.h"
#include "KelPath.h"
#include "Sysvar.h"
#include "gced.h"

namespace {
// Blanks around the name are dropped and case is ignored, so " clayer " also names the current
// layer.
bool IsClayer(const wchar_t* name) { return CString(name).Trim().CompareNoCase(L"CLAYER") == 0; }
// Counts InitGcUiDLL calls; nothing here lowers it.
int g_uiInits = 0;
}  // namespace

int gcedGetVar(const wchar_t* name, resbuf* result) {
  HostCallScope inHost;
  if (!name || !result) return RTERROR;
  if (IsClayer(name)) {
    // Without a database there is no current layer, so CLAYER fails rather than answering with an
    // empty name.
    if (!EditorDrawing::HasDatabase()) return RTERROR;
    result->restype = RTSTR;
    // odutNewString makes a copy that belongs to the caller, who frees it as gced.h says.
    result->resval.rstring = odutNewString(EditorDrawing::CurrentLayer());
    return RTNORM;
  }
  if (!Sysvar::Instance().Has(name)) return RTERROR;
  result->restype = RTSHORT;
  // Every other variable is an integer of Sysvar, narrowed to short to fit the RTSHORT slot.
  result->resval.rint = static_cast<short>(Sysvar::Instance().Get(name));
  return RTNORM;
}

int gcedSetVar(const wchar_t* name, const resbuf* value) {
  HostCallScope inHost;
  if (!name || !value) return RTERROR;
  if (IsClayer(name)) {
    // The layer must come as a non-null string. A missing or frozen layer is refused before
    // SetCurrentLayer runs, so a failure leaves the current layer as it was.
    if (value->restype != RTSTR || !value->resval.rstring) return RTERROR;
    CString layer(value->resval.rstring);
    if (!EditorDrawing::LayerExists(layer) || EditorDrawing::IsLayerFrozen(layer)) return RTERROR;
    return EditorDrawing::SetCurrentLayer(layer) ? RTNORM : RTERROR;
  }
  // Both RTSHORT and RTLONG are accepted. Whether the name exists and the value fits is left to
  // Sysvar::Set, whose answer becomes the result.
  int v = 0;
  if (value->restype == RTSHORT)
    v = value->resval.rint;
  else if (value->restype == RTLONG)
    v = value->resval.rlong;
  else
    return RTERROR;
  return Sysvar::Instance().Set(name, v) ? RTNORM : RTERROR;
}

int gcedFindFile(const wchar_t* name, wchar_t* result, int bufLen) {
  if (!name || !*name || !result || bufLen <= 0) return RTERROR;
  // The name as given is tried first. An absolute path, or one relative to the working folder,
  // therefore wins over the search folders, which follow in the recorder's order.
  std::vector<CString> candidates = {CString(name)};
  for (const CString& folder : EditorRecorder::Instance().SearchFolders()) {
    CString f(folder);
    // A separator is added only when the folder lacks one. An empty folder gives the bare name
    // again.
    if (!f.IsEmpty() && f[f.GetLength() - 1] != L'/' && f[f.GetLength() - 1] != L'\\') f += L"/";
    candidates.push_back(f + name);
  }
  for (const CString& c : candidates) {
    std::string native = KelNativePath(c);
    struct stat st;
    // Only existing regular files count. Folders, missing files and names KelNativePath cannot
    // convert are passed over.
    if (native.empty() || stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // realpath gives the absolute path with links resolved, in a malloc'ed buffer freed just
    // below. When it fails, the native path is used as it is.
    char* real = realpath(native.c_str(), nullptr);
    CString full = CString::FromUtf8(real ? real : native.c_str());
    free(real);
    // A path that does not fit together with its terminator fails the whole search: it is never
    // cut, and later candidates are not tried.
    if (full.GetLength() >= bufLen) return RTERROR;
    for (int i = 0; i < full.GetLength(); ++i) result[i] = full[i];
    result[full.GetLength()] = L'\0';
    return RTNORM;
  }
  return RTERROR;
}

CWnd* gcedGetGcadFrame() { return nullptr; }

void InitGcUiDLL() { ++g_uiInits; }

int InitGcUiDLLCount() { return g_uiInits; }
