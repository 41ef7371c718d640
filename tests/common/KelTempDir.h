// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

// Owns one folder made by mkdtemp under the system temporary folder. If mkdtemp fails, the path
// stays empty and the destructor removes nothing. Copying is deleted so only one object removes
// the folder.
class KelTempDir {
 public:
  KelTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "keltest.XXXXXX").string();
    // mkdtemp writes the unique name over the XXXXXX in the buffer, so pattern holds the final
    // path.
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~KelTempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  KelTempDir(const KelTempDir&) = delete;
  KelTempDir& operator=(const KelTempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // A path below the folder, as text.
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    // Opens in binary mode and truncates any existing file, so the file holds exactly these bytes.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path m_path;
};
