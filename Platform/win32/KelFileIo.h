// Whole-file reads and writes on native paths. A write goes to a temporary
// file in the same folder that is then renamed over the target, so a failed
// write leaves the old file as it was.
#pragma once

#include <string>

// The path with links and "." resolved, or the path itself when it does not resolve.
std::string KelRealPath(const std::string& nativePath);

// True when something exists at the path (file, folder or other).
bool KelPathExists(const std::string& nativePath);

// False when the file is missing or unreadable.
bool KelReadFile(const std::string& nativePath, std::string& bytes);

// Replaces (or creates) the file with these bytes. Fails when the folder is
// missing or the existing file is read-only; keeps the file's permissions.
bool KelReplaceFile(const std::string& nativePath, const std::string& bytes);

// Creates the file with these bytes only when nothing exists at the path; a
// failed write leaves no partial file. mode is reduced by the umask.
bool KelCreateFile(const std::string& nativePath, const std::string& bytes, unsigned mode = 0666);
