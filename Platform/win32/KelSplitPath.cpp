/*
 * Splits a wide path by taking the drive off the front, then the folder and the extension, leaving
 * the name. It writes into the caller's buffers only after every part is known to fit.
 */
#include "KelSplitPath.h"

#include <errno.h>

#include <string>

namespace {

struct Part {
  wchar_t* buffer;
  size_t size;
  std::wstring text;
};

}  // namespace

errno_t _wsplitpath_s(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* dir, size_t dirSize,
                      wchar_t* fname, size_t fnameSize, wchar_t* ext, size_t extSize) {
  Part parts[] = {{drive, driveSize, {}}, {dir, dirSize, {}}, {fname, fnameSize, {}}, {ext, extSize, {}}};
  // A buffer without a size, or a size without a buffer, is refused before anything is written.
  for (const Part& p : parts)
    if ((p.buffer == nullptr) != (p.size == 0)) return EINVAL;
  auto clear = [&parts] {
    for (Part& p : parts)
      if (p.buffer) p.buffer[0] = L'\0';
  };
  if (!path) {
    clear();
    return EINVAL;
  }
  std::wstring rest(path);
  if (rest.size() >= 2 && rest[1] == L':') {
    parts[0].text = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  const size_t slash = rest.find_last_of(L"\\/");
  if (slash != std::wstring::npos) {
    parts[1].text = rest.substr(0, slash + 1);
    rest.erase(0, slash + 1);
  }
  // The dot is searched for only in the name, so "C:\\d.x\\f.tar.gz" gives "C:", "\\d.x\\",
  // "f.tar" and ".gz".
  const size_t dot = rest.rfind(L'.');
  if (dot != std::wstring::npos) {
    parts[3].text = rest.substr(dot);
    rest.erase(dot);
  }
  parts[2].text = rest;
  for (const Part& p : parts) {
    // A size counts the terminator, so each part must be shorter than its size.
    if (p.buffer && p.text.size() >= p.size) {
      clear();
      return ERANGE;
    }
  }
  for (Part& p : parts) {
    if (!p.buffer) continue;
    p.text.copy(p.buffer, p.text.size());
    p.buffer[p.text.size()] = L'\0';
  }
  return 0;
}
