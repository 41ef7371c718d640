// Hand-written template bytes for tests: written from the file format itself,
// never produced by our archive writer, so reader and writer cannot share a
// mistake.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace keltest {

typedef std::vector<uint8_t> Bytes;

// "FF FE 41 00" -> bytes; text in double quotes is taken as 8-bit bytes.
inline Bytes Hex(const std::string& text) {
  Bytes out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ') {
      ++i;
    } else if (c == '"') {
      size_t e = text.find('"', i + 1);
      for (size_t k = i + 1; k < e; ++k) out.push_back(static_cast<uint8_t>(text[k]));
      i = e + 1;
    } else {
      out.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
      i += 2;
    }
  }
  return out;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Bytes LE(uint64_t v, int n) {
  Bytes b;
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return b;
}
inline Bytes W16(unsigned v) { return LE(v, 2); }
inline Bytes I32(int v) { return LE(static_cast<uint32_t>(v), 4); }
inline Bytes F64(double d) {
  uint64_t q;
  std::memcpy(&q, &d, 8);
  return LE(q, 8);
}
// A short string with the Unicode marker (ASCII text only).
inline Bytes Str(const std::string& s) {
  Bytes b = Hex("FF FE FF");
  b.push_back(static_cast<uint8_t>(s.size()));
  for (char c : s) {
    b.push_back(static_cast<uint8_t>(c));
    b.push_back(0);
  }
  return b;
}
// A new class and a new object of it: tag, schema, name.
inline Bytes NewClass(const std::string& name, unsigned schema = 0) {
  Bytes b = Cat({Hex("FF FF"), W16(schema), W16(static_cast<unsigned>(name.size()))});
  b.insert(b.end(), name.begin(), name.end());
  return b;
}
inline Bytes Coord(double x, double y, double z = 0) { return Cat({F64(x), F64(y), F64(z)}); }

// The manager with one line on key "1" from (0,0,0) to (100,0,0) and every
// other list empty: 249 bytes.
inline const char* OneLineManagerHex() {
  return "FF FF 01 00 0A 00 \"KelManager\" 01 00 "
         "FF FF 00 00 0D 00 \"KelFigureLine\" "
         "01 00 00 00 00 00 00 00 00 00 00 00 FF FE FF 00 00 00 00 00 "
         "FF FE FF 01 31 00 FF FE FF 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 59 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 59 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00";
}

}  // namespace keltest
