// The text of a private-profile (ini) file with the Windows rules for
// finding a value. Lines keep their original bytes, so an edit changes only
// the line it touches and the rest of the file stays byte for byte.
// UTF-8 (with or without a byte-order mark) and UTF-16LE (with its mark) are
// read and written back in the encoding they came in.
#pragma once

#include <string>
#include <vector>

class KelIniText {
 public:
  // Empty bytes give an empty UTF-8 text.
  explicit KelIniText(const std::string& bytes = std::string());

  // The value of the key in the first section of that name, blanks around it
  // and one pair of matching quotes removed. Names match without regard to case.
  bool Get(const std::wstring& section, const std::wstring& key, std::wstring& value) const;

  // Replaces the value of the key in place, or adds the key at the end of its
  // section, or adds the section at the end of the text.
  void Set(const std::wstring& section, const std::wstring& key, const std::wstring& value);

  std::string Bytes() const;

 private:
  enum class Encoding { kUtf8, kUtf16Le };
  enum class Kind { kOther, kSection, kKey };
  struct Line {
    std::string raw;  // bytes without the line end
    std::string eol;  // the line end's bytes, empty on a last line without one
    Kind kind = Kind::kOther;
    std::wstring name;         // section or key name, trimmed
    std::wstring value;        // key value as read
    size_t valueOffset = 0;    // byte offset of the value in raw
  };

  void Parse(Line& line) const;
  std::string Encode(const std::wstring& text) const;
  std::wstring Decode(const std::string& raw) const;
  Line MakeLine(const std::wstring& text) const;
  int FindSection(const std::wstring& section) const;

  Encoding m_encoding = Encoding::kUtf8;
  std::string m_bom;
  std::string m_newline;  // bytes of the file's line end
  std::vector<Line> m_lines;
};
