/*
 * Reads an ASCII DXF text into a fresh database and swaps it into the caller's database only when
 * the whole text was read. A Lexer cuts the text into (group code, value) items and turns
 * non-ASCII values into UTF-8 according to the encoding the header names. A Reader walks the
 * sections, builds the modelled tables, entities, dictionaries and groups, and keeps everything
 * else as raw items so it can be written back. Links between objects are first gathered in Pending
 * entries and resolved after the last section, since a handle may be named before its object.
 * Every error is thrown as a DxfFailure with a line number.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "DbNames.h"
#include "DbObjectHeap.h"
#include "DbRawObject.h"
#include "DxfFile.h"
#include "KelPath.h"
#include "KelTextCodec.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "OdDbMline.h"
#include "OdDbPolyline.h"
#include "OdDbText.h"

namespace {

// Angles in the file are degrees and the entities take radians: 90 * kDegToRad is about 1.5708.
const double kDegToRad = 3.14159265358979323846 / 180.0;

// Thrown by every check of the reader and caught only in ReadText. line is 1-based and is the line
// where reading stopped.
struct DxfFailure {
  int line;
  std::string message;
};

// A value points into the file's text, or into the reader's store for text
// converted from a code page.
struct Item {
  int code;
  // A view, not a copy. It stays valid while the file text and the Lexer's store live, which
  // covers the whole read.
  std::string_view value;
  // The 1-based line of the group code; the value sits on line + 1. Errors about a value therefore
  // report line + 1, and errors about the structure report line.
  int line;
};
// The items of one record, from the code after its (0 TYPE) item up to the next code 0.
typedef std::vector<Item> Record;

// kAuto stays until the header says otherwise. Non-ASCII values then pass when they are
// well-formed UTF-8 and are read as Latin-1 when they are not.
enum class Encoding { kAuto, kUtf8, kCp932 };

// Checks the shape of each sequence: a lead byte of 110xxxxx, 1110xxxx or 11110xxx must be
// followed by one, two or three bytes of 10xxxxxx. For example, C3 A9 passes and C3 41 fails.
bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0) return false;
    for (int k = 1; k <= n; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += static_cast<size_t>(n) + 1;
  }
  return true;
}

// Each byte is taken as the code point of its own value. Bytes below 0x80 are copied, and others
// become two bytes: 0xE9 becomes C3 A9.
std::string latin1ToUtf8(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// \U+XXXX escapes of older files as the characters they stand for.
std::wstring unescape(const std::wstring& w) {
  // Most texts hold no escape, and this returns them without building a copy.
  if (w.find(L"\\U+") == std::wstring::npos && w.find(L"\\u+") == std::wstring::npos) return w;
  std::wstring out;
  for (size_t i = 0; i < w.size(); ++i) {
    // An escape needs a backslash, U or u, a plus sign and four hex digits, so i + 6 must still
    // lie inside the text. Otherwise the backslash is copied as an ordinary character.
    if (w[i] == L'\\' && i + 6 < w.size() && (w[i + 1] == L'U' || w[i + 1] == L'u') && w[i + 2] == L'+') {
      unsigned v = 0;
      bool ok = true;
      for (size_t k = i + 3; k < i + 7; ++k) {
        if (k >= w.size()) {
          ok = false;
          break;
        }
        const wchar_t c = w[k];
        int d = c >= L'0' && c <= L'9'   ? c - L'0'
                : c >= L'A' && c <= L'F' ? c - L'A' + 10
                : c >= L'a' && c <= L'f' ? c - L'a' + 10
                                         : -1;
        if (d < 0) {
          ok = false;
          break;
        }
        v = v * 16 + static_cast<unsigned>(d);
      }
      // \U+00E9, for example, becomes the single character U+00E9, and i skips the six characters
      // after the backslash. A bad digit leaves the whole sequence in the text as it was written.
      if (ok) {
        out += static_cast<wchar_t>(v);
        i += 6;
        continue;
      }
    }
    out += w[i];
  }
  return out;
}

// Reports the value's line (it.line + 1) with at most 40 characters of the value.
DxfFailure notFinite(const Item& it) {
  return DxfFailure{it.line + 1, "the number for group code " + std::to_string(it.code) + " is not finite, found \"" +
                                     std::string(it.value.substr(0, 40)) + "\""};
}

// Group codes whose values are reals.
bool isRealCode(int c) {
  // The real-valued ranges this reader checks: 10-59, 110-149, 210-239, 460-469 and 1010-1059.
  return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
         (c >= 1010 && c <= 1059);
}

// Values kept as text (objects not modelled, header variables) are checked
// too, so that no non-finite number passes through to what is written. A
// finite number holds no letter but an exponent's.
void checkFinite(const Item& it) {
  // Values of real codes are parsed here only when they hold an n or an i in either case, the
  // letters of nan and inf. Plain digits and exponent forms such as 1e5 skip the parse.
  if (!isRealCode(it.code)) return;
  for (char ch : it.value)
    if (ch == 'n' || ch == 'N' || ch == 'i' || ch == 'I') {
      // Blanks and a plus sign are dropped because from_chars takes neither. A value that does not
      // parse at all is not refused here; toReal rejects it where it is read as a number.
      std::string_view s(it.value);
      while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '+')) s.remove_prefix(1);
      double v = 0;
      auto r = std::from_chars(s.data(), s.data() + s.size(), v);
      if (r.ec == std::errc() && !std::isfinite(v)) throw notFinite(it);
      return;
    }
}

// Cuts the text into (code, value) pairs with room for one pushed-back item. Values are views into
// the text or into m_store, so both must outlive every item handed out.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : m_text(text) {}

  // The next (code, value) pair; false at the end of the text.
  bool next(Item& it) {
    // A pushed-back item is handed out again before any more text is read; only one item can wait
    // at a time.
    if (m_havePeek) {
      it = std::move(m_peek);
      m_havePeek = false;
      return true;
    }
    // fast moves nothing when it declines a pair, so the general path starts from the same place.
    if (fast(it)) return true;
    std::string_view codeLine;
    if (!line(codeLine)) return false;
    it.line = m_line;
    std::string_view c = trim(codeLine);
    int code = 0;
    auto r = std::from_chars(c.data(), c.data() + c.size(), code);
    // The whole trimmed line must be an integer: "10x" or an empty line fails.
    if (c.empty() || r.ec != std::errc() || r.ptr != c.data() + c.size())
      throw DxfFailure{m_line, "group code expected, found \"" + std::string(codeLine.substr(0, 40)) + "\""};
    std::string_view value;
    // A code on the last line with no value line after it is an error, not the end of the text.
    if (!line(value)) throw DxfFailure{m_line, "value missing after group code " + std::to_string(code)};
    it.code = code;
    it.value = convert(value);
    checkFinite(it);
    return true;
  }
  void pushBack(Item&& it) {
    m_peek = std::move(it);
    m_havePeek = true;
  }
  int lineNo() const { return m_line; }
  size_t size() const { return m_text.size(); }
  void setEncoding(Encoding e) { m_enc = e; }

 private:
  // The common pair in one pass: a code of digits after spaces, then a line
  // of ASCII text, both ended by a line feed. Anything else is left to the
  // general reading above, which also words the errors.
  bool fast(Item& it) {
    const char* p = m_text.data() + m_pos;
    const char* const last = m_text.data() + m_text.size();
    while (p < last && *p == ' ') ++p;
    const char* const digits = p;
    int code = 0;
    while (p < last && static_cast<unsigned>(*p - '0') < 10u && p - digits < 9) code = code * 10 + (*p++ - '0');
    if (p == digits) return false;
    if (p < last && *p == '\r') ++p;
    // The code must end its line, with an optional carriage return. Trailing blanks send the pair
    // to the general path, which trims them.
    if (p >= last || *p != '\n') return false;
    const char* const value = ++p;
    // A code on the last line with no value is left to the general path, which reports it.
    if (value >= last) return false;
    unsigned char bits = 0;
    while (p < last && *p != '\n') bits |= static_cast<unsigned char>(*p++);
    if (bits & 0x80) return false;
    std::string_view v(value, static_cast<size_t>(p - value));
    if (!v.empty() && v.back() == '\r') v.remove_suffix(1);
    // m_line counts the lines consumed so far. The code is on line m_line + 1 and the value on
    // m_line + 2, so the pair uses two lines.
    it.line = m_line + 1;
    it.code = code;
    it.value = v;
    checkFinite(it);
    m_line += 2;
    // Steps past the line feed, unless the value ran to the very end of the text.
    m_pos = static_cast<size_t>(p - m_text.data()) + (p < last ? 1 : 0);
    return true;
  }
  static std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
  }
  // Returns the line without its line feed or one trailing carriage return; the last line may lack
  // a line feed. It returns false only when the text is used up, and each call counts one line.
  bool line(std::string_view& out) {
    if (m_pos >= m_text.size()) return false;
    // Lines of a drawing are short: a plain scan beats a library call.
    const char* const begin = m_text.data() + m_pos;
    const char* const last = m_text.data() + m_text.size();
    const char* end = begin;
    while (end < last && *end != '\n') ++end;
    out = std::string_view(begin, static_cast<size_t>(end - begin));
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    m_pos = static_cast<size_t>(end - m_text.data()) + (end < last ? 1 : 0);
    ++m_line;
    return true;
  }
  // ASCII values come back as views into the text. Other values are re-encoded to UTF-8 and kept
  // in m_store, so the view returned stays valid.
  std::string_view convert(std::string_view v) {
    bool ascii = true;
    for (char ch : v)
      if (static_cast<unsigned char>(ch) >= 0x80) {
        ascii = false;
        break;
      }
    if (ascii) return v;
    // Once the header names code page 932, every non-ASCII value is decoded from it, even a value
    // that would also pass as UTF-8.
    if (m_enc == Encoding::kCp932) {
      m_store.push_back(KelWideToUtf8(KelDecodeCp932(v.data(), v.size())));
      return m_store.back();
    }
    // kUtf8 and kAuto are handled alike here: well-formed UTF-8 is kept, and anything else is read
    // as Latin-1 rather than refused.
    if (validUtf8(v)) return v;
    m_store.push_back(latin1ToUtf8(v));
    return m_store.back();
  }

  std::string_view m_text;
  size_t m_pos = 0;
  int m_line = 0;
  Encoding m_enc = Encoding::kAuto;
  Item m_peek;
  bool m_havePeek = false;
  // A deque never moves the strings it holds as it grows, so views into earlier entries stay
  // valid.
  std::deque<std::string> m_store;
};

// Blanks and one leading plus sign are dropped, and the rest must be a number throughout. " +1.5 "
// gives 1.5, but "1.5m" fails. inf and nan parse but are refused as not finite.
double toReal(const Item& it) {
  std::string_view s(it.value);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw DxfFailure{it.line + 1, "number expected for group code " + std::to_string(it.code) + ", found \"" +
                                      std::string(it.value.substr(0, 40)) + "\""};
  if (!std::isfinite(v)) throw notFinite(it);
  return v;
}

// Trims like toReal. A value that is not an integer, such as "3.7", is read as a real and cut
// toward zero: 3.7 gives 3 and -3.7 gives -3.
long long toInt(const Item& it) {
  std::string_view s(it.value);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    // Some writers put reals where integers belong; one that no integer can
    // hold is as wrong as any other text there.
    const double d = toReal(it);
    // The bounds of ±9.2e18 stay inside the long long range of about ±9.22e18, so the cast below
    // is always defined; larger values fail.
    if (!(d > -9.2e18 && d < 9.2e18))
      throw DxfFailure{it.line + 1, "integer expected for group code " + std::to_string(it.code) + ", found \"" +
                                        std::string(it.value.substr(0, 40)) + "\""};
    return static_cast<long long>(d);
  }
  return v;
}

// Handles are hexadecimal, with only spaces trimmed: "A3" gives 163. A sign or a "0x" prefix
// fails.
uint64_t toHandle(const Item& it) {
  std::string_view s(it.value);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  uint64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw DxfFailure{it.line + 1, "handle expected for group code " + std::to_string(it.code) + ", found \"" +
                                      std::string(it.value.substr(0, 40)) + "\""};
  return v;
}

// Text of a value as the database keeps it; it ends at a NUL character, as
// the names and texts handed to callers do.
std::wstring wide(std::string_view s) {
  // The value is cut at the first NUL byte and cut again after unescaping, so an escaped \U+0000
  // also ends the text.
  std::wstring w = unescape(KelUtf8ToWide(std::string(s.substr(0, s.find('\0')))));
  return w.substr(0, w.find(L'\0'));
}

// Upper-cases through wide characters, so non-ASCII names also match without case. The result
// serves as a key and as the text compared with "BYLAYER".
std::string folded(const std::string& s) {
  std::wstring w = KelUtf8ToWide(s);
  for (wchar_t& c : w) c = static_cast<wchar_t>(std::towupper(c));
  return KelWideToUtf8(w);
}

// Links between objects are resolved once every object is read. Most
// objects are entities with no links but their layer, so the lists live
// apart and the pending list stays small.
struct PendingLinks {
  // Handles from the object's {ACAD_REACTORS 102 group.
  std::vector<uint64_t> reactors;
  std::vector<std::pair<std::string, uint64_t>> entries;  // dictionaries
  std::vector<uint64_t> members;                          // groups
};
// One entry for each object that still needs its links. obj belongs to the database from the
// moment add has run.
struct Pending {
  OdDbObject* obj = nullptr;
  // The handle of the first 330 outside 102 groups, or 0. For entities it only tells whether they
  // lie in paper space.
  uint64_t owner = 0;
  // Names are kept as views and looked up in resolve, since a record named here may come later in
  // the file.
  std::string_view layer, linetype;  // entities, layers (text of the file or the lexer's store)
  std::unique_ptr<PendingLinks> links;
  bool paper = false;

  PendingLinks& more() {
    if (!links) links = std::make_unique<PendingLinks>();
    return *links;
  }
  void setReactors(std::vector<uint64_t>&& r) {
    // An empty list creates no PendingLinks, so entities without reactors stay small.
    if (!r.empty()) more().reactors = std::move(r);
  }
};

// Used once per text. run reads every section into the database, then resolves the links. The
// highest handle seen and $HANDSEED together set the handle seed.
class Reader {
 public:
  Reader(std::string_view text, OdDbDatabase& db) : m_lex(text), m_db(db) {}
  void run();

 private:
  bool nextItem(Item& it) { return m_lex.next(it); }
  // Like next, except that the end of the text is an error, reported at the last line read.
  Item need() {
    Item it;
    if (!m_lex.next(it)) throw DxfFailure{m_lex.lineNo(), "unexpected end of file"};
    return it;
  }
  // Items up to the next (0 ...) item, which is left for the caller.
  Record record() {
    Record r;
    r.reserve(24);
    record(r);
    return r;
  }
  // The code-0 item is pushed back, so the section loop reads it as the next record's type or as
  // the end marker.
  void record(Record& r) {
    r.clear();
    Item it;
    while (true) {
      it = need();
      if (it.code == 0) {
        m_lex.pushBack(std::move(it));
        return;
      }
      r.push_back(std::move(it));
    }
  }
  void header();
  void rawSection(const std::string& key);
  void tables();
  void entities();
  void objects();
  void resolve();

  OdDbObjectId add(OdDbObject* obj, uint64_t handle, int line);
  // Splits the common parts of a record: handle, owner, 102 groups, xdata.
  struct Parts {
    uint64_t handle = 0;
    uint64_t owner = 0;
    std::vector<uint64_t> reactors;
    DbRawItems appGroups;
    std::vector<DbXApp> xdata;
    Record body;  // the rest, in order
    int line = 0;
  };
  Parts split(Record& r, int line, int handleCode = 5);
  void parseXData(const Record& r, size_t from, std::vector<DbXApp>& out);
  void tableRecords(const std::string& name, OdDbObjectId table);
  void entity(const std::string& type, Record& r, int line);

  Lexer m_lex;
  OdDbDatabase& m_db;
  // split takes m_spareBody as each entity's body list, and entity hands it back, so the list's
  // room is reused from one entity to the next.
  Record m_record, m_spareBody;  // lists kept for their room
  std::deque<Pending, DbHeapAllocator<Pending>> m_pending;  // never moved as it grows
  std::vector<OdDbGroup*> m_groups;
  // Maps a handle to its index in m_pending. resolve uses it to find the root dictionary's
  // entries.
  std::unordered_map<uint64_t, size_t> m_pendingOf;
  uint64_t m_maxHandle = 0;
  // The $HANDSEED of the header, or 0 when there is none.
  uint64_t m_headerSeed = 0;
  std::string m_clayer;
  OdDbObjectId m_blockTable, m_layerTable, m_linetypeTable, m_regAppTable;
  OdDbObjectId m_rootDict;
  // The last raw entity read, which takes the VERTEX, SEQEND and ATTRIB records that follow it. A
  // modelled entity resets it.
  DbRawEntity* m_lastRaw = nullptr;
  bool m_sawEof = false;
  // Built from $UCSORG, $UCSXDIR and $UCSYDIR and given to the database at the end.
  DbUcs m_ucs;
};

OdDbObjectId Reader::add(OdDbObject* obj, uint64_t handle, int line) {
  // A handle that is already in the database is a duplicate: the object is freed and reading
  // stops. Because the object is freed here, callers release their guards before calling.
  if (handle && m_db.getOdDbObjectId(OdDbHandle(handle)).stub()) {
    delete obj;
    throw DxfFailure{line, "handle " + KelWideToUtf8(OdDbHandle(handle).ascii().str()) + " is used twice"};
  }
  // m_maxHandle grows so that the final seed lies above every handle read.
  if (handle > m_maxHandle) m_maxHandle = handle;
  return m_db.dbAddObject(obj, OdDbObjectId(), OdDbHandle(handle));
}

void Reader::parseXData(const Record& r, size_t i, std::vector<DbXApp>& out) {
  // From index i on, everything is extended data. Each 1001 starts an application, items before
  // the first 1001 are skipped, and each other item becomes one DbXItem of the current
  // application.
  for (; i < r.size(); ++i) {
    const Item& it = r[i];
    if (it.code == 1001) {
      out.push_back(DbXApp{wide(it.value), {}});
      continue;
    }
    if (out.empty()) continue;
    DbXItem x;
    x.code = static_cast<short>(it.code);
    const int c = it.code;
    if (c >= 1010 && c <= 1019) {
      x.v[0] = toReal(it);
      // A 1010-1019 point takes its y and z from the next items when their codes are c + 10 and c
      // + 20. 1010, 1020 and 1030 thus make one item; a coordinate that is left out keeps its
      // default.
      if (i + 1 < r.size() && r[i + 1].code == c + 10) x.v[1] = toReal(r[++i]);
      if (i + 1 < r.size() && r[i + 1].code == c + 20) x.v[2] = toReal(r[++i]);
    } else if (c >= 1000 && c <= 1009) {
      x.str = wide(it.value);
    } else if (c >= 1040 && c <= 1059) {
      x.v[0] = toReal(it);
    } else if (c >= 1060 && c <= 1070) {
      // 1060-1070 are narrowed to short before being widened to the 32-bit field, so only 16 bits
      // survive: 70000 becomes 4464.
      x.i = static_cast<int32_t>(static_cast<short>(toInt(it)));
    } else if (c == 1071) {
      x.i = static_cast<int32_t>(toInt(it));
    } else {
      // Any other code after a 1001 stops reading.
      throw DxfFailure{it.line, "extended data item with group code " + std::to_string(c) + " is not valid"};
    }
    out.back().items.push_back(std::move(x));
  }
}

// Sorts the record into its parts: the first handle, the first 330 owner outside 102 groups, the
// 102 groups, and extended data from the first 1001 to the end. Everything else goes to body in
// file order.
Reader::Parts Reader::split(Record& r, int line, int handleCode) {
  Parts p;
  p.line = line;
  // Takes the spare list for its room; entity gives it back when it is done.
  p.body = std::move(m_spareBody);
  p.body.clear();
  p.body.reserve(r.size());
  for (size_t i = 0; i < r.size(); ++i) {
    const Item& it = r[i];
    if (it.code == 1001) {
      parseXData(r, i, p.xdata);
      break;
    }
    if (it.code == handleCode && p.handle == 0) {
      p.handle = toHandle(it);
    } else if (it.code == 102 && it.value.size() > 1 && it.value[0] == '{') {
      // Reactor handles (330 inside {ACAD_REACTORS) are kept to be resolved. Other groups are kept
      // whole, braces included, to be written back.
      const bool reactors = it.value == "{ACAD_REACTORS";
      if (!reactors) p.appGroups.emplace_back(it.code, it.value);
      for (++i; i < r.size() && !(r[i].code == 102 && r[i].value == "}"); ++i) {
        if (reactors && r[i].code == 330)
          p.reactors.push_back(toHandle(r[i]));
        else
          p.appGroups.emplace_back(r[i].code, r[i].value);
      }
      // Running off the end of the record means the closing "}" never came.
      if (i >= r.size()) throw DxfFailure{it.line, "102 group \"" + std::string(it.value) + "\" is not closed"};
      // The closing brace is added only for kept groups, to pair with the opening item added
      // above.
      if (!reactors) p.appGroups.emplace_back(102, "}");
    } else if (it.code == 330 && p.owner == 0) {
      p.owner = toHandle(it);
    } else {
      p.body.push_back(std::move(r[i]));
    }
  }
  if (p.handle > m_maxHandle) m_maxHandle = p.handle;
  return p;
}

void Reader::run() {
  // Nothing read is journalled for undo; resolve turns the journal back on as its last step.
  m_db.journal().setEnabled(false);
  // About one object for every 128 bytes of a drawing of lines: the handle
  // index is then not rebuilt again and again while it is read.
  m_db.dbReserve(m_lex.size() / 128);
  Item it;
  bool any = false;
  while (nextItem(it)) {
    any = true;
    // 999 items are comments and may stand between sections.
    if (it.code == 999) continue;
    if (it.code != 0) throw DxfFailure{it.line, "\"0 SECTION\" expected"};
    // EOF ends reading even when text follows it. A text that has no EOF is still accepted once
    // its last section closes.
    if (it.value == "EOF") {
      m_sawEof = true;
      break;
    }
    if (it.value != "SECTION")
      throw DxfFailure{it.line, "\"0 SECTION\" expected, found \"" + std::string(it.value.substr(0, 40)) + "\""};
    Item name = need();
    if (name.code != 2) throw DxfFailure{name.line, "section name expected"};
    // Modelled sections are read into objects. CLASSES and BLOCKS are kept raw under their own
    // names, and any other section under "SECTION:" plus its name, so all of them can be written
    // back.
    if (name.value == "HEADER")
      header();
    else if (name.value == "TABLES")
      tables();
    else if (name.value == "ENTITIES")
      entities();
    else if (name.value == "OBJECTS")
      objects();
    else if (name.value == "CLASSES" || name.value == "BLOCKS")
      rawSection(std::string(name.value));
    else
      rawSection("SECTION:" + std::string(name.value));
  }
  // Only a text with no item at all is refused; a single comment already counts.
  if (!any) throw DxfFailure{1, "the file holds no drawing"};
  // Runs only after every section has been read, so every handle a link names is known by then.
  resolve();
}

void Reader::header() {
  // Every header item is kept raw and in order, after the reader has noted the few variables it
  // needs.
  DbRawItems& raw = m_db.dbFileHeader();
  std::string var;
  while (true) {
    Item it = need();
    if (it.code == 0) {
      if (it.value != "ENDSEC") throw DxfFailure{it.line, "\"0 ENDSEC\" expected"};
      return;
    }
    if (it.code == 9) {
      // A code 9 names the variable that the following items belong to.
      var = it.value;
    } else if (var == "$ACADVER" && it.code == 1) {
      // Version strings compare as text, so AC1021 and later versions switch to UTF-8 from the
      // next value on, and older files stay in kAuto. Whichever of $ACADVER and $DWGCODEPAGE comes
      // later decides the encoding.
      if (it.value >= "AC1021") m_lex.setEncoding(Encoding::kUtf8);
    } else if (var == "$DWGCODEPAGE" && it.code == 3) {
      std::string cp = folded(std::string(it.value));
      // The code page name is compared upper-cased, so "ansi_932" counts too. Any other code page
      // leaves the encoding as it was.
      if (cp == "ANSI_932" || cp == "DOS932") m_lex.setEncoding(Encoding::kCp932);
    } else if (var == "$HANDSEED" && it.code == 5) {
      m_headerSeed = toHandle(it);
    } else if (var == "$CLAYER" && it.code == 8) {
      m_clayer = it.value;
    } else if (var == "$UCSORG") {
      // Each coordinate is set by its own code; a coordinate the file leaves out keeps its value
      // in DbUcs.
      if (it.code == 10) m_ucs.origin.x = toReal(it);
      if (it.code == 20) m_ucs.origin.y = toReal(it);
      if (it.code == 30) m_ucs.origin.z = toReal(it);
    } else if (var == "$UCSXDIR") {
      if (it.code == 10) m_ucs.xAxis.x = toReal(it);
      if (it.code == 20) m_ucs.xAxis.y = toReal(it);
      if (it.code == 30) m_ucs.xAxis.z = toReal(it);
    } else if (var == "$UCSYDIR") {
      if (it.code == 10) m_ucs.yAxis.x = toReal(it);
      if (it.code == 20) m_ucs.yAxis.y = toReal(it);
      if (it.code == 30) m_ucs.yAxis.z = toReal(it);
    }
    raw.emplace_back(it.code, it.value);
  }
}

// Keeps items in order up to ENDSEC. A new SECTION or an EOF before it means the section was never
// closed.
void Reader::rawSection(const std::string& key) {
  DbRawItems items;
  while (true) {
    Item it = need();
    if (it.code == 0 && it.value == "ENDSEC") break;
    if (it.code == 0 && (it.value == "SECTION" || it.value == "EOF"))
      throw DxfFailure{it.line, "section " + key + " is not closed"};
    if (it.code == 5 || it.code == 105) {
      // Handles kept in raw sections are never given out again.
      try {
        const uint64_t h = toHandle(it);
        if (h > m_maxHandle) m_maxHandle = h;
      } catch (const DxfFailure&) {
      }
    }
    items.emplace_back(it.code, std::move(it.value));
  }
  m_db.dbFileSections().emplace_back(key, std::move(items));
}

void Reader::tables() {
  while (true) {
    Item it = need();
    if (it.code != 0) throw DxfFailure{it.line, "\"0 TABLE\" expected"};
    if (it.value == "ENDSEC") return;
    if (it.value != "TABLE")
      throw DxfFailure{it.line, "\"0 TABLE\" expected, found \"" + std::string(it.value.substr(0, 40)) + "\""};
    const int line = it.line;
    Record head = record();
    std::string name;
    for (const Item& h : head)
      if (h.code == 2) name = h.value;
    // Only the first LAYER, LTYPE, APPID and BLOCK_RECORD tables are modelled. fixed points at the
    // member that remembers each of them.
    OdDbObjectId* fixed = name == "LAYER"          ? &m_layerTable
                          : name == "LTYPE"        ? &m_linetypeTable
                          : name == "APPID"        ? &m_regAppTable
                          : name == "BLOCK_RECORD" ? &m_blockTable
                                                   : nullptr;
    if (!fixed || !fixed->isNull()) {
      // Tables that are not modelled (or a second copy) are kept as read.
      DbRawItems items;
      for (Item& h : head) {
        // Codes 5 and 105 are read as handles here only to raise m_maxHandle.
        if (h.code == 5 || h.code == 105) {
          const uint64_t v = toHandle(h);
          if (v > m_maxHandle) m_maxHandle = v;
        }
        items.emplace_back(h.code, std::move(h.value));
      }
      while (true) {
        Item r = need();
        if (r.code == 0 && r.value == "ENDTAB") break;
        if (r.code == 0 && (r.value == "ENDSEC" || r.value == "TABLE" || r.value == "EOF" || r.value == "SECTION"))
          throw DxfFailure{r.line, "table " + name + " is not closed"};
        if (r.code == 5 || r.code == 105) {
          const uint64_t v = toHandle(r);
          if (v > m_maxHandle) m_maxHandle = v;
        }
        items.emplace_back(r.code, std::move(r.value));
      }
      // A table that is not modelled is kept as a "TABLE:" section. A second copy of a modelled
      // table has been read through to its ENDTAB and is dropped.
      if (!fixed) m_db.dbFileSections().emplace_back("TABLE:" + name, std::move(items));
      continue;
    }
    Parts p = split(head, line);
    // name is one of the four modelled tables here, since fixed is not null.
    OdDbObject* table = name == "LAYER"   ? static_cast<OdDbObject*>(new OdDbLayerTable())
                        : name == "LTYPE" ? static_cast<OdDbObject*>(new OdDbLinetypeTable())
                        : name == "APPID" ? static_cast<OdDbObject*>(new OdDbRegAppTable())
                                          : static_cast<OdDbObject*>(new OdDbBlockTable());
    *fixed = add(table, p.handle, line);
    tableRecords(name, *fixed);
  }
}

void Reader::tableRecords(const std::string& name, OdDbObjectId tableId) {
  OdDbSymbolTable* table = OdDbSymbolTable::cast(tableId.stub()->m_object);
  while (true) {
    Item it = need();
    if (it.code != 0) throw DxfFailure{it.line, "table record expected"};
    if (it.value == "ENDTAB") return;
    if (it.value == "ENDSEC" || it.value == "TABLE" || it.value == "EOF" || it.value == "SECTION")
      throw DxfFailure{it.line, "table " + name + " is not closed"};
    const int line = it.line;
    Record r = record();
    // The record is read in full before being dropped, so reading stays in step with the file.
    if (it.value != name) continue;  // a stray record of another kind: dropped
    Parts p = split(r, line);
    OdDbSymbolTableRecord* rec;
    if (name == "LAYER")
      rec = new OdDbLayerTableRecord();
    else if (name == "LTYPE")
      rec = new OdDbLinetypeTableRecord();
    else if (name == "APPID")
      rec = new OdDbRegAppTableRecord();
    else
      rec = new OdDbBlockTableRecord();
    // guard frees the record if a later check throws, until add takes it over.
    std::unique_ptr<OdDbSymbolTableRecord> guard(rec);
    auto extra = std::make_shared<DbFileExtra>();
    extra->appGroups = p.appGroups;
    std::wstring recName;
    Pending pend;
    for (const Item& b : p.body) {
      if (b.code == 100) continue;
      if (b.code == 2) {
        recName = wide(b.value);
        continue;
      }
      if (name == "LAYER") {
        auto* l = static_cast<OdDbLayerTableRecord*>(rec);
        if (b.code == 70) {
          // Bit 1 freezes the layer and bit 4 locks it: 5 does both. Other bits are dropped.
          const long long f = toInt(b);
          l->setIsFrozen((f & 1) != 0);
          l->setIsLocked((f & 4) != 0);
          continue;
        }
        if (b.code == 62) {
          const long long c = toInt(b);
          l->setIsOff(c < 0);
          // A negative colour turns the layer off and its absolute value is the colour, while 0
          // becomes 7. So -3 gives an off layer with colour 3.
          l->setColorIndex(static_cast<int>(c < 0 ? -c : c == 0 ? 7 : c));
          continue;
        }
        if (b.code == 6) {
          // The linetype is looked up in resolve, since its record may come later in the file.
          pend.linetype = b.value;
          continue;
        }
        if (b.code == 290) {
          l->setIsPlottable(toInt(b) != 0);
          continue;
        }
        if (b.code == 370) {
          l->setLineWeight(static_cast<int>(toInt(b)));
          continue;
        }
      } else if (name == "LTYPE") {
        if (b.code == 70) continue;
        if (b.code == 3) {
          static_cast<OdDbLinetypeTableRecord*>(rec)->setComments(wide(b.value).c_str());
          continue;
        }
      } else if (name == "APPID") {
        if (b.code == 70) continue;
      }
      // Every body item not modelled is kept in own, so it can be written back.
      extra->own.emplace_back(b.code, b.value);
    }
    // A record without a name, or with a name the table already holds, fails the read.
    if (recName.empty()) throw DxfFailure{line, name + " record without a name"};
    if (table->has(recName.c_str()))
      throw DxfFailure{line, name + " \"" + KelWideToUtf8(recName) + "\" is defined twice"};
    rec->setName(recName.c_str());
    rec->dbSetXData(std::move(p.xdata));
    rec->dbSetFileExtra(extra);
    OdDbObjectId id = add(guard.release(), p.handle, line);
    rec->dbSetOwner(tableId);
    // Table records are appended without the open and close of a caller.
    const_cast<std::vector<OdDbObjectId>&>(table->recordIds()).push_back(id);
    pend.obj = rec;
    // The reactors are copied; p is dropped at the end of the loop anyway.
    pend.setReactors(std::vector<uint64_t>(p.reactors));
    m_pendingOf[id.handle().value()] = m_pending.size();
    m_pending.push_back(std::move(pend));
  }
}

void Reader::entities() {
  while (true) {
    Item it = need();
    if (it.code != 0) throw DxfFailure{it.line, "entity expected"};
    if (it.value == "ENDSEC") return;
    if (it.value == "SECTION" || it.value == "EOF") throw DxfFailure{it.line, "section ENTITIES is not closed"};
    const int line = it.line;
    // One record's list serves every entity: no allocation per entity.
    record(m_record);
    entity(std::string(it.value), m_record, line);
  }
}

struct PointAcc {
  double v[3] = {0, 0, 0};
};

void Reader::entity(const std::string& type, Record& r, int line) {
  // Only these six types become modelled entities; every other type is kept as a raw entity.
  const bool modelled =
      type == "LINE" || type == "ARC" || type == "CIRCLE" || type == "TEXT" || type == "LWPOLYLINE" || type == "MLINE";
  if (!modelled) {
    // Parts of a complex entity stay with it.
    if (m_lastRaw && (type == "VERTEX" || type == "SEQEND" || type == "ATTRIB")) {
      DbRawItems& items = const_cast<DbRawItems&>(m_lastRaw->items());
      // The record goes after a (0, type) item into the raw entity's items, so the whole sequence
      // is written back as one. These parts get no object of their own.
      items.emplace_back(0, type);
      for (const Item& i : r) {
        if (i.code == 5) {
          const uint64_t h = toHandle(i);
          if (h > m_maxHandle) m_maxHandle = h;
        }
        items.emplace_back(i.code, i.value);
      }
      return;
    }
    DbRawItems items;
    uint64_t handle = 0, owner = 0;
    std::string_view layer;
    bool paper = false;
    bool inGroup = false;
    for (const Item& i : r) {
      // inGroup is true from a "{" 102 up to the next 102, so a 330 inside a reactor group is not
      // taken as the owner.
      if (i.code == 102) inGroup = !i.value.empty() && i.value[0] == '{';
      if (i.code == 5 && !handle) handle = toHandle(i);
      if (i.code == 330 && !inGroup && !owner) owner = toHandle(i);
      if (i.code == 8 && layer.empty()) layer = i.value;
      // A later 67 overrides an earlier one.
      if (i.code == 67) paper = toInt(i) == 1;
      items.emplace_back(i.code, i.value);
    }
    auto* raw = new DbRawEntity(type, std::move(items));
    OdDbObjectId id = add(raw, handle, line);
    (void)id;
    m_lastRaw = raw;
    Pending pend;
    pend.obj = raw;
    pend.owner = owner;
    pend.layer = layer;
    pend.paper = paper;
    m_pending.push_back(std::move(pend));
    return;
  }
  // A modelled entity ends any complex sequence: a VERTEX after it becomes a raw entity of its
  // own.
  m_lastRaw = nullptr;
  Parts p = split(r, line);
  OdDbEntity* ent = nullptr;
  OdDbLine* lineEnt = nullptr;
  OdDbArc* arc = nullptr;
  OdDbCircle* circle = nullptr;
  OdDbText* text = nullptr;
  OdDbPolyline* pline = nullptr;
  OdDbMline* mline = nullptr;
  if (type == "LINE")
    ent = lineEnt = new OdDbLine();
  else if (type == "ARC")
    ent = arc = new OdDbArc();
  else if (type == "CIRCLE")
    ent = circle = new OdDbCircle();
  else if (type == "TEXT")
    ent = text = new OdDbText();
  else if (type == "LWPOLYLINE")
    ent = pline = new OdDbPolyline();
  else
    ent = mline = new OdDbMline();
  std::unique_ptr<OdDbEntity> guard(ent);
  // extraData stays on the stack and is copied to the heap only when something was kept.
  DbFileExtra extraData;
  DbFileExtra* extra = &extraData;
  extra->appGroups = std::move(p.appGroups);
  Pending pend;
  bool own = false;  // past the entity's own subclass marker
  OdGePoint3d p10, p11;
  double r40 = 0, a50 = 0, a51 = 0, h40 = 0;
  std::wstring str1;
  std::wstring style;
  int h72 = 0, v73 = 0;
  int plFlags = 0;
  double plElev = 0, plWidth = 0;
  std::vector<DbPolyVertex> verts;
  std::vector<OdGePoint3d> mverts;
  const Record& b = p.body;
  for (size_t i = 0; i < b.size(); ++i) {
    const Item& it = b[i];
    const int c = it.code;
    if (c == 100) {
      // Any subclass marker other than AcDbEntity means the items after it belong to the entity's
      // own subclass, so unmodelled ones go to own rather than common.
      if (it.value != "AcDbEntity") own = true;
      continue;
    }
    // Common properties.
    if (c == 8) {
      pend.layer = it.value;
      continue;
    }
    if (c == 6) {
      pend.linetype = it.value;
      continue;
    }
    if (c == 62) {
      const long long v = toInt(it);
      // Colours outside 0 to 257 become 256.
      ent->setColorIndex(static_cast<uint16_t>(v < 0 || v > 257 ? 256 : v));
      continue;
    }
    if (c == 370) {
      // Weights are -3 to 211; anything else in a file means "by layer".
      const long long w = toInt(it);
      ent->setLineWeight(static_cast<OdDb::LineWeight>(w < -3 || w > 211 ? -1 : w));
      continue;
    }
    if (c == 48) {
      const double s = toReal(it);
      // A scale of 0 or less is ignored and leaves the entity's default.
      if (s > 0) ent->setLinetypeScale(s);
      continue;
    }
    if (c == 60) {
      // Any non-zero 60 makes the entity invisible.
      ent->setVisibility(toInt(it) ? OdDb::kInvisible : OdDb::kVisible);
      continue;
    }
    if (c == 67) {
      pend.paper = toInt(it) == 1;
      continue;
    }
    // Reads x from the current item, and y and z from the next items when their codes are c + 10
    // and c + 20, moving i past them. 10, 20, 30 make one point; 10 followed by 11 leaves y and z
    // at 0.
    auto point = [&](OdGePoint3d& pt) {
      pt.x = toReal(it);
      if (i + 1 < b.size() && b[i + 1].code == c + 10) pt.y = toReal(b[++i]);
      if (i + 1 < b.size() && b[i + 1].code == c + 20) pt.z = toReal(b[++i]);
    };
    bool used = true;
    if (mline) {
      // Everything of the multiline is kept; the vertices are read as well.
      if (c == 10) {
        OdGePoint3d pt;
        const size_t at = i;
        point(pt);
        // The items just read, from at up to the new i, are kept as they were written, so the
        // multiline is written back exactly.
        for (size_t k = at; k <= i; ++k) extra->own.emplace_back(b[k].code, b[k].value);
        continue;
      }
      if (c == 11) {
        OdGePoint3d pt;
        const size_t at = i;
        point(pt);
        mverts.push_back(pt);
        // 11 points are the vertices. They are added to the multiline and also kept as they were
        // written.
        for (size_t k = at; k <= i; ++k) extra->own.emplace_back(b[k].code, b[k].value);
        continue;
      }
      used = false;
    } else if (lineEnt) {
      if (c == 10)
        point(p10);
      else if (c == 11)
        point(p11);
      else
        used = false;
    } else if (arc || circle) {
      if (c == 10)
        point(p10);
      else if (c == 40)
        r40 = toReal(it);
      else if (arc && c == 50)
        a50 = toReal(it);
      else if (arc && c == 51)
        a51 = toReal(it);
      else
        used = false;
    } else if (text) {
      if (c == 10)
        point(p10);
      else if (c == 11)
        point(p11);
      else if (c == 40)
        h40 = toReal(it);
      else if (c == 1)
        str1 = wide(it.value);
      else if (c == 50)
        a50 = toReal(it);
      else if (c == 7)
        style = wide(it.value);
      else if (c == 72)
        h72 = static_cast<int>(toInt(it));
      else if (c == 73)
        v73 = static_cast<int>(toInt(it));
      else
        used = false;
    } else if (pline) {
      if (c == 90) {
        // The count is checked only as an integer; the vertices read decide how many there are.
        toInt(it);
      } else if (c == 70) {
        plFlags = static_cast<int>(toInt(it));
      } else if (c == 38) {
        plElev = toReal(it);
      } else if (c == 43) {
        plWidth = toReal(it);
      } else if (c == 10) {
        // A vertex is a 10 with an optional 20 and has no z; the elevation comes from 38. The 40,
        // 41 and 42 after a vertex set its start width, end width and bulge. Before the first
        // vertex they are kept as unmodelled items.
        DbPolyVertex v;
        v.x = toReal(it);
        if (i + 1 < b.size() && b[i + 1].code == 20) v.y = toReal(b[++i]);
        verts.push_back(v);
      } else if ((c == 40 || c == 41 || c == 42) && !verts.empty()) {
        (c == 40 ? verts.back().startWidth : c == 41 ? verts.back().endWidth : verts.back().bulge) = toReal(it);
      } else if (c == 91) {
        // vertex identifiers are not kept
      } else {
        used = false;
      }
    }
    // Unused items go to common before the subclass marker and to own after it, so each one is
    // written back in its place.
    if (!used) (own ? extra->own : extra->common).emplace_back(c, it.value);
  }
  if (lineEnt) {
    lineEnt->setStartPoint(p10);
    lineEnt->setEndPoint(p11);
  } else if (arc) {
    arc->setCenter(p10);
    arc->setRadius(r40 > 0 ? r40 : 0);
    arc->setStartAngle(a50 * kDegToRad);
    arc->setEndAngle(a51 * kDegToRad);
    // The arc is filled before the radius is checked. A missing or non-positive radius then fails
    // the read, and guard frees the arc.
    if (!(r40 > 0)) throw DxfFailure{line, "ARC without a radius"};
  } else if (circle) {
    circle->setCenter(p10);
    if (!(r40 > 0)) throw DxfFailure{line, "CIRCLE without a radius"};
    circle->setRadius(r40);
  } else if (text) {
    text->setPosition(p10);
    // A height of 0 or less keeps the text's default height.
    if (h40 > 0) text->setHeight(h40);
    text->setTextString(str1.c_str());
    text->setRotation(a50 * kDegToRad);
    text->setTextStyleName(style.c_str());
    // Alignment codes 72 and 73 default to 0 and go with the second point, code 11.
    text->setAlignment(h72, v73, p11);
  } else if (pline) {
    for (size_t k = 0; k < verts.size(); ++k)
      pline->addVertexAt(static_cast<unsigned>(k), verts[k].x, verts[k].y, verts[k].bulge, verts[k].startWidth,
                         verts[k].endWidth);
    pline->setFileData(plFlags, plElev, plWidth);
  } else if (mline) {
    for (const OdGePoint3d& v : mverts) mline->appendSeg(v);
  }
  ent->dbSetXData(std::move(p.xdata));
  // The extra is attached only when something was kept.
  if (!extra->appGroups.empty() || !extra->common.empty() || !extra->own.empty())
    ent->dbSetFileExtra(std::make_shared<DbFileExtra>(std::move(extraData)));
  // guard is released before add, because add frees the object itself if its handle is a
  // duplicate.
  add(guard.release(), p.handle, line);
  pend.obj = ent;
  pend.owner = p.owner;
  pend.setReactors(std::move(p.reactors));
  m_pending.push_back(std::move(pend));
  // Hands the body's room back to split for the next entity.
  m_spareBody = std::move(p.body);
}

void Reader::objects() {
  // The first object of the section becomes the root dictionary, but only when it is a DICTIONARY.
  bool first = true;
  while (true) {
    Item it = need();
    if (it.code != 0) throw DxfFailure{it.line, "object expected"};
    if (it.value == "ENDSEC") return;
    if (it.value == "SECTION" || it.value == "EOF") throw DxfFailure{it.line, "section OBJECTS is not closed"};
    const int line = it.line;
    Record r = record();
    const std::string type(it.value);
    if (type == "DICTIONARY") {
      Parts p = split(r, line);
      auto* d = new OdDbDictionary();
      std::unique_ptr<OdDbDictionary> guard(d);
      auto extra = std::make_shared<DbFileExtra>();
      extra->appGroups = std::move(p.appGroups);
      Pending pend;
      bool hard = false;
      int cloning = 1;
      for (size_t i = 0; i < p.body.size(); ++i) {
        const Item& b = p.body[i];
        if (b.code == 100) continue;
        if (b.code == 3) {
          // Each 3 name must be followed at once by a 350 or 360 handle, for example 3 ACAD_GROUP
          // and then 350 D. A name without one fails the read.
          if (i + 1 >= p.body.size() || (p.body[i + 1].code != 350 && p.body[i + 1].code != 360))
            throw DxfFailure{b.line, "dictionary entry without an object"};
          // hard records whether any entry used 360. It goes to dbSetFileFlags together with the
          // cloning value from 281, which defaults to 1.
          hard = hard || p.body[i + 1].code == 360;
          pend.more().entries.emplace_back(std::string(b.value), toHandle(p.body[i + 1]));
          ++i;
          continue;
        }
        if (b.code == 281) {
          cloning = static_cast<int>(toInt(b));
          continue;
        }
        // 280 is neither modelled nor kept.
        if (b.code == 280) continue;
        extra->own.emplace_back(b.code, b.value);
      }
      d->dbSetFileFlags(hard, cloning);
      d->dbSetXData(std::move(p.xdata));
      if (!extra->appGroups.empty() || !extra->own.empty()) d->dbSetFileExtra(extra);
      OdDbObjectId id = add(guard.release(), p.handle, line);
      if (first) m_rootDict = id;
      pend.obj = d;
      pend.owner = p.owner;
      pend.setReactors(std::move(p.reactors));
      m_pendingOf[id.handle().value()] = m_pending.size();
      m_pending.push_back(std::move(pend));
    } else if (type == "GROUP") {
      Parts p = split(r, line);
      auto* g = new OdDbGroup();
      std::unique_ptr<OdDbGroup> guard(g);
      auto extra = std::make_shared<DbFileExtra>();
      extra->appGroups = std::move(p.appGroups);
      Pending pend;
      // Only 300, 70, 71 and 340 are read from a group's body; members are gathered as handles and
      // resolved later.
      for (const Item& b : p.body) {
        if (b.code == 300)
          g->setDescription(wide(b.value).c_str());
        else if (b.code == 70)
          g->dbSetAnonymous(toInt(b) != 0);
        else if (b.code == 71)
          g->setSelectable(toInt(b) != 0);
        else if (b.code == 340)
          pend.more().members.push_back(toHandle(b));
      }
      g->dbSetXData(std::move(p.xdata));
      if (!extra->appGroups.empty()) g->dbSetFileExtra(extra);
      OdDbObjectId id = add(guard.release(), p.handle, line);
      m_groups.push_back(g);
      pend.obj = g;
      pend.owner = p.owner;
      m_pendingOf[id.handle().value()] = m_pending.size();
      m_pending.push_back(std::move(pend));
    } else {
      DbRawItems items;
      uint64_t handle = 0;
      for (const Item& b : r) {
        if (b.code == 5 && !handle) handle = toHandle(b);
        items.emplace_back(b.code, b.value);
      }
      // A raw object gets no Pending entry, so its owner and reactors stay only in its raw items.
      add(new DbRawObject(type, std::move(items)), handle, line);
    }
    first = false;
  }
}

void Reader::resolve() {
  // Set before resolution adds any record, so new handles lie above every handle read. With
  // $HANDSEED 20 and a largest handle of 2F, the seed is 30.
  m_db.dbSetHandseed(std::max(m_headerSeed, m_maxHandle + 1));
  OdDbObjectId groupDict, modelSpace, paperSpace;
  // The group dictionary is the root's "ACAD_GROUP" entry.
  if (!m_rootDict.isNull()) {
    // Finds the root dictionary's pending entries through m_pendingOf.
    const Pending& root = m_pending[m_pendingOf[m_rootDict.handle().value()]];
    if (root.links)
      for (const auto& e : root.links->entries)
        if (e.first == "ACAD_GROUP") {
          OdDbObjectId g = m_db.getOdDbObjectId(OdDbHandle(e.second));
          // The ACAD_GROUP entry is taken only when its handle names a dictionary.
          if (g.stub() && OdDbDictionary::cast(g.stub()->m_object)) groupDict = g;
        }
  }
  if (!m_blockTable.isNull()) {
    OdDbSymbolTable* bt = OdDbSymbolTable::cast(m_blockTable.stub()->m_object);
    bt->getAt(ODDB_MODEL_SPACE, modelSpace);
    bt->getAt(L"*Paper_Space", paperSpace);
  }
  m_db.dbSetFixedIds(m_blockTable, m_layerTable, m_regAppTable, m_linetypeTable, m_rootDict, groupDict, modelSpace,
                     paperSpace);
  // Handles for what the writer would add are kept only when the file lacks it.
  bool complete = true;
  // Each of these counts only when it was kept as a raw section. If any is missing,
  // dbCompleteDefaults is told that the file is incomplete.
  for (const char* k : {"TABLE:VPORT", "TABLE:STYLE", "TABLE:VIEW", "TABLE:UCS", "TABLE:DIMSTYLE", "BLOCKS"}) {
    bool found = false;
    for (const auto& sec : m_db.dbFileSections()) found = found || sec.first == k;
    complete = complete && found;
  }
  m_db.dbCompleteDefaults(!complete);
  modelSpace = m_db.modelSpaceId();
  paperSpace = m_db.paperSpaceId();
  auto* ms = OdDbBlockTableRecord::cast(modelSpace.stub()->m_object);
  auto* ps = OdDbBlockTableRecord::cast(paperSpace.stub()->m_object);

  // Handle 0 stands for no object.
  auto idOf = [&](uint64_t h) { return h ? m_db.getOdDbObjectId(OdDbHandle(h)) : OdDbObjectId(); };
  std::unordered_map<std::string, OdDbObjectId> layers, linetypes;
  // cache maps folded names, so "Walls" and "WALLS" share one record. exact maps a layer name's
  // bytes as written, which spares the folding for the many entities that repeat one spelling.
  std::unordered_map<std::string_view, OdDbObjectId> exact;
  auto named = [&](std::unordered_map<std::string, OdDbObjectId>& cache, OdDbObjectId tableId, std::string_view name,
                   bool layer) {
    if (layer) {
      auto hit = exact.find(name);
      if (hit != exact.end()) return hit->second;
    }
    const std::string key = folded(std::string(name));
    auto it = cache.find(key);
    if (it != cache.end()) {
      if (layer) exact.emplace(name, it->second);
      return it->second;
    }
    OdDbSymbolTable* table = OdDbSymbolTable::cast(tableId.stub()->m_object);
    OdDbObjectId id;
    const std::wstring w = wide(name);
    // An empty name, once cut at a NUL, stands for layer 0 or the continuous linetype.
    if (w.empty()) return layer ? m_db.layerZero() : m_db.continuousLinetype();
    if (table->getAt(w.c_str(), id) != eOk) {
      // Names used but not defined get a record, as a CAD program does on loading.
      OdDbSymbolTableRecord* rec = layer ? static_cast<OdDbSymbolTableRecord*>(new OdDbLayerTableRecord())
                                         : static_cast<OdDbSymbolTableRecord*>(new OdDbLinetypeTableRecord());
      rec->setName(w.c_str());
      id = m_db.dbAddObject(rec, tableId);
      const_cast<std::vector<OdDbObjectId>&>(table->recordIds()).push_back(id);
    }
    // Found and newly made records alike are cached, so a name that is not defined gets exactly
    // one record.
    cache.emplace(key, id);
    if (layer) exact.emplace(name, id);
    return id;
  };

  // Objects without links share this empty list, so none needs an allocation.
  static const PendingLinks kNoLinks;
  for (Pending& p : m_pending) {
    OdDbObject* obj = p.obj;
    const PendingLinks& links = p.links ? *p.links : kNoLinks;
    // Filling in: the object takes changes as if open for writing.
    obj->stub()->m_writer = true;
    // Clears m_writer whenever this pass ends, whether by continue, by the end of the loop body or
    // by an exception.
    struct Close {
      DbStub* s;
      ~Close() { s->m_writer = false; }
    } close{obj->stub()};
    // A reactor that is a group is linked to the object. Any other non-zero handle, found or not,
    // is kept as text in a fresh copy of the object's extra so it can be written back.
    for (uint64_t h : links.reactors) {
      OdDbObjectId r = idOf(h);
      if (r.stub() && OdDbGroup::cast(r.stub()->m_object))
        obj->dbAddReactor(r);
      else if (r.stub() || h) {
        auto extra = std::make_shared<DbFileExtra>(obj->fileExtra() ? *obj->fileExtra() : DbFileExtra());
        extra->reactors.emplace_back(330, KelWideToUtf8(OdDbHandle(h).ascii().str()));
        obj->dbSetFileExtra(extra);
      }
    }
    if (OdDbEntity* ent = OdDbEntity::cast(obj)) {
      // An entity is in paper space when it had 67 = 1 or its owner is the paper space record.
      // Every other entity goes to model space, whatever owner the file named.
      const bool paper = p.paper || (p.owner && paperSpace.handle().value() == p.owner);
      ent->dbSetOwner(paper ? paperSpace : modelSpace);
      (paper ? ps : ms)->dbAppendId(ent->objectId());
      // Modelled entities always get a layer, "0" when none was named, and a BYLAYER linetype in
      // any case is left unset. Raw entities get a layer only when their record names one.
      if (!DbRawEntity::cast(obj)) {
        ent->setLayer(named(layers, m_db.layerTableId(), p.layer.empty() ? std::string_view("0") : p.layer, true));
        if (!p.linetype.empty() && folded(std::string(p.linetype)) != "BYLAYER")
          ent->setLinetype(wide(p.linetype).c_str());
      } else if (!p.layer.empty()) {
        ent->setLayer(named(layers, m_db.layerTableId(), p.layer, true));
      }
      continue;
    }
    // Objects other than entities take the owner the file named, or a null id if that handle is
    // unknown.
    if (p.owner) obj->dbSetOwner(idOf(p.owner));
    if (OdDbDictionary* d = OdDbDictionary::cast(obj)) {
      for (const auto& e : links.entries) {
        OdDbObjectId id = idOf(e.second);
        // Entries whose handle names no object are dropped.
        if (id.stub()) d->dbAddEntry(wide(e.first), id);
      }
    } else if (OdDbGroup* g = OdDbGroup::cast(obj)) {
      for (uint64_t h : links.members) {
        OdDbObjectId id = idOf(h);
        // A member named twice is added once.
        if (id.stub() && !g->has(id)) g->dbAddMember(id);
      }
      // A group that the file gave no owner is put under the group dictionary.
      if (obj->ownerId().isNull()) obj->dbSetOwner(m_db.groupDictionaryId());
    } else if (OdDbLayerTableRecord* l = OdDbLayerTableRecord::cast(obj)) {
      if (!p.linetype.empty()) l->setLinetypeObjectId(named(linetypes, m_db.linetypeTableId(), p.linetype, false));
    }
  }
  // Group links the file left out are made from the groups' member lists.
  for (OdDbGroup* g : m_groups)
    for (const OdDbObjectId& m : g->dbMembers())
      if (m.stub()->m_object) m.stub()->m_object->dbAddReactor(g->objectId());
  // An unknown $CLAYER name leaves the database's current layer as it was.
  if (!m_clayer.empty()) {
    OdDbObjectId cl = m_db.layerId(wide(m_clayer).c_str());
    if (!cl.isNull()) m_db.setClayer(cl);
  }
  m_db.dbKeepCurrentLayerThawed();
  m_db.setUcs(m_ucs);
  // Set again because named may have added layer and linetype records during resolution.
  m_db.dbSetHandseed(std::max(m_headerSeed, m_maxHandle + 1));
  m_db.journal().setEnabled(true);
}

}  // namespace

namespace {

// Reads into a fresh empty database and swaps it in only on success, so a failed read leaves db
// untouched. DxfFailure and any std::exception both become eInvalidDxfFile with a message.
OdResult ReadText(OdDbDatabase& db, std::string_view text, CString& error) {
  // Only the first 18 bytes are compared with the binary signature.
  if (text.substr(0, 18) == "AutoCAD Binary DXF") {
    error = L"line 1: binary DXF files are not read";
    return eInvalidDxfFile;
  }
  // The extra parentheses make this a variable definition rather than a function declaration.
  OdDbDatabase fresh((OdDbDatabase::Empty()));
  try {
    Reader r(text, fresh);
    r.run();
  } catch (const DxfFailure& f) {
    // Formats the message as "line N: message", as DxfFile.h promises.
    error = CString(KelUtf8ToWide("line " + std::to_string(f.line) + ": " + f.message).c_str());
    return eInvalidDxfFile;
  } catch (const std::exception& e) {
    error = CString(KelUtf8ToWide(std::string("cannot read the drawing: ") + e.what()).c_str());
    return eInvalidDxfFile;
  }
  db.dbSwap(fresh);
  return eOk;
}

// The text of a file, read whole. A regular file is mapped, its pages made
// at once: reading a large drawing otherwise costs a copy of its text and a
// page fault for every page that copy fills. Other files (pipes) are read.
// (A program that shortens the file while it is mapped ends this one with a
// bus error; a drawing is only read when gcad starts, before any work.)
class FileText {
 public:
  ~FileText() {
    if (m_map) ::munmap(m_map, m_size);
  }
  // False with errno set when the file cannot be read.
  bool read(int fd) {
    struct stat st;
    // Only non-empty regular files are mapped. An empty file, a pipe or a failed mapping falls
    // back to read().
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
      void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (p != MAP_FAILED) {
        m_map = static_cast<char*>(p);
        m_size = static_cast<size_t>(st.st_size);
        return true;
      }
    }
    char buf[1 << 16];
    while (true) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      // A read interrupted by a signal is simply retried.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      // A read of 0 bytes is the end of the file. An empty file yields empty text, which run then
      // refuses.
      if (n == 0) return true;
      m_text.append(buf, static_cast<size_t>(n));
    }
  }
  // The view is valid only while this FileText lives, which covers the whole of ReadText.
  std::string_view text() const { return m_map ? std::string_view(m_map, m_size) : std::string_view(m_text); }

 private:
  char* m_map = nullptr;
  size_t m_size = 0;
  std::string m_text;
};

}  // namespace

OdResult DxfReadString(OdDbDatabase& db, const std::string& text, CString& error) { return ReadText(db, text, error); }

OdResult DxfReadFile(OdDbDatabase& db, const wchar_t* path, CString& error) {
  const std::string native = KelNativePath(path);
  // A path KelNativePath cannot convert is treated like a file that cannot be opened. O_CLOEXEC
  // keeps the descriptor out of child processes.
  const int fd = native.empty() ? -1 : ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = CString(L"cannot open ") + CString(path ? path : L"");
    return eFileAccessErr;
  }
  FileText file;
  const bool ok = file.read(fd);
  ::close(fd);
  if (!ok) {
    error = CString(L"cannot read ") + CString(path ? path : L"");
    return eFileAccessErr;
  }
  return ReadText(db, file.text(), error);
}
