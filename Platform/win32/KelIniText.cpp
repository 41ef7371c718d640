#include "KelIniText.h"

#include "CString.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == L'\r'; }

std::wstring Trim(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Names compare as Windows compares them, letters without regard to case
// (ASCII and the full-width Latin letters).
wchar_t Fold(wchar_t c) {
  if (c >= L'a' && c <= L'z') return c - L'a' + L'A';
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0xFF41 + 0xFF21;
  return c;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

}  // namespace

KelIniText::KelIniText(const std::string& bytes) {
  size_t pos = 0, unit = 1;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    m_encoding = Encoding::kUtf16Le;
    m_bom = bytes.substr(0, 2);
    pos = unit = 2;
  } else if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    m_bom = bytes.substr(0, 3);
    pos = 3;
  }
  // Lines end at LF; a CR before it belongs to the line end.
  auto unitAt = [&](size_t i) -> unsigned {
    return unit == 1 ? static_cast<unsigned char>(bytes[i])
                     : static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
  };
  while (pos + unit <= bytes.size()) {
    size_t end = pos;
    while (end + unit <= bytes.size() && unitAt(end) != 0x0A) end += unit;
    Line line;
    if (end + unit <= bytes.size()) {
      size_t contentEnd = end;
      if (contentEnd >= pos + unit && unitAt(contentEnd - unit) == 0x0D) contentEnd -= unit;
      line.raw = bytes.substr(pos, contentEnd - pos);
      line.eol = bytes.substr(contentEnd, end + unit - contentEnd);
      if (m_newline.empty()) m_newline = line.eol;
      pos = end + unit;
    } else {
      line.raw = bytes.substr(pos, end - pos);
      pos = end;
    }
    Parse(line);
    m_lines.push_back(std::move(line));
  }
  if (pos < bytes.size()) {
    // An odd trailing byte of a UTF-16 file is kept as it was.
    if (m_lines.empty() || !m_lines.back().eol.empty()) m_lines.emplace_back();
    m_lines.back().raw += bytes.substr(pos);
  }
  if (m_newline.empty()) m_newline = Encode(L"\n");
}

std::wstring KelIniText::Decode(const std::string& raw) const {
  if (m_encoding == Encoding::kUtf8) return KelUtf8ToWide(raw);
  std::wstring out;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    unsigned c = static_cast<unsigned char>(raw[i]) | static_cast<unsigned char>(raw[i + 1]) << 8;
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < raw.size()) {
      unsigned d = static_cast<unsigned char>(raw[i + 2]) | static_cast<unsigned char>(raw[i + 3]) << 8;
      if (d >= 0xDC00 && d <= 0xDFFF) {
        out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
        i += 2;
        continue;
      }
    }
    out += static_cast<wchar_t>(c);
  }
  return out;
}

std::string KelIniText::Encode(const std::wstring& text) const {
  if (m_encoding == Encoding::kUtf8) return KelWideToUtf8(text);
  std::string out;
  auto put = [&out](unsigned u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (wchar_t wc : text) {
    unsigned c = static_cast<unsigned>(wc);
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

void KelIniText::Parse(Line& line) const {
  const std::wstring text = Decode(line.raw);
  size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  line.kind = Kind::kOther;
  if (b == text.size() || text[b] == L';') return;
  if (text[b] == L'[') {
    size_t close = text.find(L']', b + 1);
    if (close == std::wstring::npos) return;
    line.kind = Kind::kSection;
    line.name = Trim(text.substr(b + 1, close - b - 1));
    return;
  }
  size_t eq = text.find(L'=', b);
  if (eq == std::wstring::npos) return;
  line.name = Trim(text.substr(b, eq - b));
  if (line.name.empty()) return;
  line.kind = Kind::kKey;
  std::wstring value = Trim(text.substr(eq + 1));
  if (value.size() >= 2 && (value[0] == L'"' || value[0] == L'\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  line.value = value;
  // The same position in bytes: '=' and blanks are single units in both encodings.
  const size_t unit = m_encoding == Encoding::kUtf16Le ? 2 : 1;
  size_t off = 0;
  while (off + unit <= line.raw.size() && !(line.raw[off] == '=' && (unit == 1 || line.raw[off + 1] == 0))) off += unit;
  off += unit;
  auto blankAt = [&](size_t i) {
    return (unit == 1 || line.raw[i + 1] == 0) && (line.raw[i] == ' ' || line.raw[i] == '\t' || line.raw[i] == '\v' ||
                                                   line.raw[i] == '\f');
  };
  while (off + unit <= line.raw.size() && blankAt(off)) off += unit;
  line.valueOffset = off;
}

KelIniText::Line KelIniText::MakeLine(const std::wstring& text) const {
  Line line;
  line.raw = Encode(text);
  line.eol = m_newline;
  Parse(line);
  return line;
}

int KelIniText::FindSection(const std::wstring& section) const {
  for (size_t i = 0; i < m_lines.size(); ++i)
    if (m_lines[i].kind == Kind::kSection && SameName(m_lines[i].name, section)) return static_cast<int>(i);
  return -1;
}

bool KelIniText::Get(const std::wstring& section, const std::wstring& key, std::wstring& value) const {
  const std::wstring wanted = Trim(key);
  int s = FindSection(Trim(section));
  if (s < 0) return false;
  for (size_t i = s + 1; i < m_lines.size() && m_lines[i].kind != Kind::kSection; ++i) {
    if (m_lines[i].kind == Kind::kKey && SameName(m_lines[i].name, wanted)) {
      value = m_lines[i].value;
      return true;
    }
  }
  return false;
}

void KelIniText::Set(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
  const std::wstring secName = Trim(section), keyName = Trim(key);
  int s = FindSection(secName);
  size_t insertAt;
  if (s < 0) {
    if (!m_lines.empty() && m_lines.back().eol.empty()) m_lines.back().eol = m_newline;
    m_lines.push_back(MakeLine(L"[" + secName + L"]"));
    insertAt = m_lines.size();
  } else {
    insertAt = s + 1;
    for (size_t i = s + 1; i < m_lines.size() && m_lines[i].kind != Kind::kSection; ++i) {
      if (m_lines[i].kind != Kind::kKey) continue;
      if (SameName(m_lines[i].name, keyName)) {
        Line& line = m_lines[i];
        line.raw = line.raw.substr(0, line.valueOffset) + Encode(value);
        Parse(line);
        return;
      }
      insertAt = i + 1;
    }
    if (m_lines[insertAt - 1].eol.empty()) m_lines[insertAt - 1].eol = m_newline;
  }
  m_lines.insert(m_lines.begin() + insertAt, MakeLine(keyName + L"=" + value));
}

std::string KelIniText::Bytes() const {
  std::string out = m_bom;
  for (const Line& line : m_lines) out += line.raw + line.eol;
  return out;
}
