/*
 * Turns an in-memory drawing database into DXF text, either as one string or as a file on disk.
 * Writer::run writes the sections in order: header and classes, tables, blocks, entities, objects,
 * then any extra sections kept from a file that was read. It hands the text to a sink in pieces.
 * DxfOut formats each group code and value pair and keeps the first failure caused by a number
 * that is not finite. Handles for records the database lacks are made while the tables and blocks
 * are written, so the header that comes before them can state the next free handle. DxfWriteFile
 * writes to a temporary file beside the target and renames it into place only once the whole text
 * is written.
 */
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <vector>

#include "DbRawObject.h"
#include "DxfFile.h"
#include "KelPath.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "OdDbMline.h"
#include "OdDbPolyline.h"
#include "OdDbText.h"

namespace {

// Converts the stored radian angles to the degrees DXF uses; for example, π/2 becomes 90.
const double kRadToDeg = 180.0 / 3.14159265358979323846;

// Builds DXF text as lines of group codes and values in s. It records only the first number that
// is not finite, but it still writes that number so the text stays complete.
class DxfOut {
 public:
  // Receives successive pieces of the file text, in file order.
  typedef std::function<void(const std::string&)> Sink;

  // Text not yet handed to a sink; spill clears it.
  std::string s;
  // Why the text cannot be a drawing file (a number that is not finite), or empty.
  std::string failure;

  // Hands the text made so far to the sink once it is large, between
  // objects: a large drawing is written in pieces, not held whole.
  void spill(const Sink& sink) {
    // The threshold is 1,048,576 bytes, and below it the text is kept.
    if (s.size() < (1u << 20)) return;
    sink(s);
    s.clear();
  }

  // Writes a code right-aligned in three columns with its own line; for example, 8 becomes "  8"
  // and 330 becomes "330". Codes outside 0..1071 are formatted on each call instead of taken from
  // the table.
  void code(int c) {
    // Group codes as a right-aligned field of three, from a table.
    static const std::vector<std::string> kCodes = [] {
      // The table is built once, on the first call.
      std::vector<std::string> t(1072);
      for (int i = 0; i < 1072; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%3d\n", i);
        t[i] = buf;
      }
      return t;
    }();
    if (c >= 0 && c < 1072) {
      s += kCodes[c];
      return;
    }
    char buf[16];
    s.append(buf, static_cast<size_t>(std::snprintf(buf, sizeof buf, "%3d\n", c)));
  }
  void str(int c, const std::string& v) {
    code(c);
    s += v;
    s += '\n';
  }
  void str(int c, const char* v) {
    code(c);
    s += v;
    s += '\n';
  }
  void wstr(int c, const std::wstring& v) { str(c, KelWideToUtf8(v)); }
  // Only the first code that is not finite is recorded in failure; later ones still write their
  // text.
  void real(int c, double v) {
    if (!std::isfinite(v) && failure.empty()) failure = notFinite(c);
    code(c);
    char buf[40];
    s.append(buf, formatReal(buf, v));
    s += '\n';
  }
  // Shortest text that reads back as v, with a decimal point. Values with
  // few decimals (most coordinates) take a fast exact path.
  static size_t formatReal(char* buf, double v) {
    static const double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double a = std::fabs(v);
    if (a < 1e9) {
      for (int k = 0; k <= 8; ++k) {
        const double scaled = a * kPow10[k];
        // Past 2^53, doubles skip integers, so the whole-number test below could pass without
        // being exact.
        if (scaled >= 9007199254740992.0) break;
        const double n = std::floor(scaled);
        // Both tests must hold: a times 10^k is whole, and dividing back gives exactly a. For 2.5,
        // k=0 fails, while k=1 gives 25 and 25/10 = 2.5.
        if (n != scaled || n / kPow10[k] != a) continue;
        unsigned long long digits = static_cast<unsigned long long>(n);
        char tmp[32];
        int len = 0;
        // Digits are stored lowest first and reversed at the end, so the k fractional digits come
        // out before the point.
        for (int i = 0; i < k; ++i) {
          tmp[len++] = static_cast<char>('0' + digits % 10);
          digits /= 10;
        }
        // A whole value gets the fraction "0", so 12 becomes "12.0".
        if (k == 0) tmp[len++] = '0';
        tmp[len++] = '.';
        // A do-while so that a value below one still gets a "0" before the point.
        do {
          tmp[len++] = static_cast<char>('0' + digits % 10);
          digits /= 10;
        } while (digits);
        size_t out = 0;
        if (std::signbit(v)) buf[out++] = '-';
        while (len > 0) buf[out++] = tmp[--len];
        return out;
      }
    }
    // Gives the shortest text that reads back as v. Text with an exponent, "nan" or "inf" gets
    // nothing added, and any other result has ".0" appended.
    auto r = std::to_chars(buf, buf + 32, v);
    size_t out = static_cast<size_t>(r.ptr - buf);
    bool hasDot = false;
    for (size_t i = 0; i < out; ++i)
      if (buf[i] == '.' || buf[i] == 'e' || buf[i] == 'n' || buf[i] == 'i') hasDot = true;
    if (!hasDot) {
      buf[out++] = '.';
      buf[out++] = '0';
    }
    return out;
  }
  // Names the object being written by its handle, the last one written.
  std::string notFinite(int c) const {
    size_t at = std::string::npos;
    for (const char* tag : {"\n  5\n", "\n105\n"}) {
      const size_t found = s.rfind(tag);
      if (found != std::string::npos && (at == std::string::npos || found > at)) at = found;
    }
    std::string where;
    if (at != std::string::npos) where = s.substr(at + 5, s.find('\n', at + 5) - (at + 5));
    return "a number that is not finite (group code " + std::to_string(c) + (where.empty() ? "" : " of object " + where) +
           ") cannot be written";
  }
  void integer(int c, long long v) {
    code(c);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
    s += '\n';
  }
  // Writes the handle in upper-case hexadecimal; for example, 42 becomes "2A".
  void handle(int c, OdDbHandle h) {
    code(c);
    char buf[24];
    char* e = std::to_chars(buf, buf + sizeof buf, h.value(), 16).ptr;
    for (char* p = buf; p < e; ++p)
      if (*p >= 'a') *p = static_cast<char>(*p - 'a' + 'A');
    s.append(buf, e);
    s += '\n';
  }
  // Writes x, y and z under c, c+10 and c+20; for example, 10, 20 and 30.
  void point(int c, const OdGePoint3d& p) {
    real(c, p.x);
    real(c + 10, p.y);
    real(c + 20, p.z);
  }
  // Writes stored items verbatim, in their stored order.
  void raw(const DbRawItems& items) {
    for (const auto& it : items) str(it.first, it.second);
  }
};

// An id counts only if it is valid and its object is not erased.
bool live(OdDbObjectId id) { return id.isValid() && !id.isErased(); }

// Writes one database as DXF. Handles it makes come first from the reserved range and then from
// the handle seed, which the header then reports.
class Writer {
 public:
  explicit Writer(const OdDbDatabase& db) : m_db(db), m_next(db.dbReservedHandles()), m_seed(db.handseed()) {}
  // Gives the file's text to the sink in pieces, in order; false when it
  // cannot be written (see failure()), the text given so far then useless.
  bool run(const DxfOut::Sink& sink);
  const std::string& failure() const { return m_failure; }

 private:
  // Uses the next handle from the reserved range while one is left. After that, or when the
  // reserved start is zero, it takes the seed and advances it.
  OdDbHandle newHandle() {
    if (m_next && m_next < m_db.dbReservedHandles() + OdDbDatabase::kReservedHandles) return OdDbHandle(m_next++);
    return OdDbHandle(m_seed++);
  }
  // Returns the first kept file section with exactly this name, or null.
  const DbRawItems* section(const std::string& name) const {
    for (const auto& s : m_db.dbFileSections())
      if (s.first == name) return &s.second;
    return nullptr;
  }
  void header(DxfOut& o);
  void tables(DxfOut& o);
  void blocks(DxfOut& o);
  void entities(DxfOut& o, const DxfOut::Sink& sink);
  void objects(DxfOut& o, const DxfOut::Sink& sink);
  void objectStart(DxfOut& o, const char* type, const OdDbObject* obj, OdDbObjectId owner, int handleCode = 5);
  void xdata(DxfOut& o, const OdDbObject* obj);
  void entity(DxfOut& o, const OdDbEntity* ent);
  template <class F>
  void table(DxfOut& o, const char* name, OdDbObjectId tableId, const char* subclass, F record);
  void generatedTable(DxfOut& o, const char* name, std::vector<std::string> recordNames);

  const OdDbDatabase& m_db;
  void findMlineStyle();
  const std::string& recordName(OdDbObjectId id);
  // Caches record names, including "0" for ids with no live record, so each record is converted
  // only once.
  std::unordered_map<const DbStub*, std::string> m_names;
  // Caches the DXF type name for each entity class.
  std::unordered_map<const OdRxClass*, std::string> m_types;
  // Next handle to take from the reserved range.
  uint64_t m_next;
  // Next handle to take from the seed; the header writes it as $HANDSEED.
  uint64_t m_seed;
  std::string m_failure;
  std::string m_mlineStyle = "0";  // handle of the style program-made multilines use
  // These stay null unless findMlineStyle had to make a style dictionary and style.
  OdDbHandle m_genStyleDict, m_genStyle;
};

// Multilines built by a program name the drawing's "Standard" style; a
// drawing without multiline styles gets one.
void Writer::findMlineStyle() {
  // Only model space is scanned. A multiline with kept own items already names its style.
  bool needed = false;
  const auto* ms = OdDbBlockTableRecord::cast(m_db.modelSpaceId().stub()->m_object);
  for (const OdDbObjectId& id : ms->entityIds())
    if (live(id))
      if (const OdDbMline* m = OdDbMline::cast(id.stub()->m_object))
        if (!m->fileExtra() || m->fileExtra()->own.empty()) needed = true;
  if (!needed) return;
  const auto* root = OdDbDictionary::cast(m_db.namedObjectsDictionaryId().stub()->m_object);
  OdDbObjectId dictId;
  // The style dictionary is used only if it is live and was kept as raw items.
  if (root->getAt(L"ACAD_MLINESTYLE", dictId) == eOk && live(dictId)) {
    if (const DbRawObject* raw = DbRawObject::cast(dictId.stub()->m_object)) {
      const DbRawItems& items = raw->items();
      // Items are read as name (3) and handle (350 or 360) pairs. Each pair overwrites the choice
      // until a Standard name stops the scan, so with entries A then B and no Standard, B wins.
      for (size_t i = 0; i + 1 < items.size(); ++i)
        if (items[i].first == 3 && (items[i + 1].first == 350 || items[i + 1].first == 360)) {
          m_mlineStyle = items[i + 1].second;
          if (items[i].second == "Standard" || items[i].second == "STANDARD") break;
        }
    }
    // The existing dictionary is reused even if no pair matched, in which case the style stays
    // "0".
    return;
  }
  // The dictionary takes the first new handle and the style takes the second.
  m_genStyleDict = newHandle();
  m_genStyle = newHandle();
  m_mlineStyle = KelWideToUtf8(m_genStyle.ascii().str());
}

// Writes the opening shared by every object: type, handle, the reactors group if any, kept
// application groups, and then the owner. A caller passes handleCode 105 where a type needs it.
void Writer::objectStart(DxfOut& o, const char* type, const OdDbObject* obj, OdDbObjectId owner, int handleCode) {
  o.str(0, type);
  o.handle(handleCode, obj->handle());
  const DbFileExtra* f = obj->fileExtra();
  // Group reactors count only when live. Live groups are written first, then reactors kept from
  // the file.
  bool any = f && !f->reactors.empty();
  for (const OdDbObjectId& g : obj->groupReactors()) any = any || live(g);
  if (any) {
    o.str(102, "{ACAD_REACTORS");
    for (const OdDbObjectId& g : obj->groupReactors())
      if (live(g)) o.handle(330, g.handle());
    if (f) o.raw(f->reactors);
    o.str(102, "}");
  }
  if (f) o.raw(f->appGroups);
  o.handle(330, owner.handle());
}

void Writer::xdata(DxfOut& o, const OdDbObject* obj) {
  for (const DbXApp& app : obj->xDataApps()) {
    o.wstr(1001, app.app);
    for (const DbXItem& it : app.items) {
      // Kinds other than string, point and real are written from the integer field.
      switch (DbKindOfCode(it.code)) {
        case DbValueKind::kString:
          o.wstr(it.code, it.str);
          break;
        case DbValueKind::kPoint:
          o.real(it.code, it.v[0]);
          o.real(it.code + 10, it.v[1]);
          o.real(it.code + 20, it.v[2]);
          break;
        case DbValueKind::kReal:
          o.real(it.code, it.v[0]);
          break;
        default:
          o.integer(it.code, it.i);
          break;
      }
    }
  }
}

bool Writer::run(const DxfOut::Sink& sink) {
  // Handles are made for what the drawing lacks while the tables and blocks
  // are written; the header, first in the file, names the next one.
  findMlineStyle();
  // Tables and blocks go into their own buffer first, because the handles they make must be known
  // before the header is written.
  DxfOut start;
  tables(start);
  blocks(start);
  DxfOut head;
  header(head);
  if (const DbRawItems* classes = section("CLASSES")) {
    head.str(0, "SECTION");
    head.str(2, "CLASSES");
    head.raw(*classes);
    head.str(0, "ENDSEC");
  }
  // A header failure takes precedence. On either failure nothing has reached the sink yet.
  m_failure = !head.failure.empty() ? head.failure : start.failure;
  if (!m_failure.empty()) return false;
  sink(head.s);
  sink(start.s);
  // Room for twice the spill threshold.
  DxfOut body;
  body.s.reserve(1u << 21);
  entities(body, sink);
  objects(body, sink);
  // Checked only after entities and objects, when pieces may already have been handed to the sink.
  m_failure = body.failure;
  if (!m_failure.empty()) return false;
  for (const auto& sec : m_db.dbFileSections()) {
    // A section kept as "SECTION:X" is written back as section X.
    if (sec.first.compare(0, 8, "SECTION:") != 0) continue;
    body.str(0, "SECTION");
    body.str(2, sec.first.substr(8));
    body.raw(sec.second);
    body.str(0, "ENDSEC");
  }
  body.s += "  0\nEOF\n";
  sink(body.s);
  return true;
}

void Writer::header(DxfOut& o) {
  // The version and code page are fixed values; the handle seed is the value after tables and
  // blocks made their handles.
  o.str(0, "SECTION");
  o.str(2, "HEADER");
  o.str(9, "$ACADVER");
  o.str(1, "AC1021");
  o.str(9, "$DWGCODEPAGE");
  o.str(3, "ANSI_1252");
  o.str(9, "$HANDSEED");
  o.handle(5, OdDbHandle(m_seed));
  o.str(9, "$CLAYER");
  const OdDbObjectId cl = m_db.clayer();
  // Falls back to layer "0" when the current layer is gone.
  const OdDbLayerTableRecord* rec = live(cl) ? OdDbLayerTableRecord::cast(cl.stub()->m_object) : nullptr;
  o.wstr(8, rec ? rec->name() : std::wstring(L"0"));
  const DbUcs& u = m_db.ucs();
  o.str(9, "$UCSORG");
  o.point(10, u.origin);
  o.str(9, "$UCSXDIR");
  o.point(10, OdGePoint3d(u.xAxis.x, u.xAxis.y, u.xAxis.z));
  o.str(9, "$UCSYDIR");
  o.point(10, OdGePoint3d(u.yAxis.x, u.yAxis.y, u.yAxis.z));
  // Other variables of a drawing that was read, as they were.
  static const char* const kOwn[] = {"$ACADVER", "$DWGCODEPAGE", "$HANDSEED", "$CLAYER",
                                     "$UCSORG",  "$UCSXDIR",     "$UCSYDIR"};
  // A code 9 item starts a variable, and skip holds until the next code 9, so a variable written
  // above is dropped together with its values. Items before the first 9 are kept.
  bool skip = false;
  for (const auto& it : m_db.dbFileHeader()) {
    if (it.first == 9) {
      skip = false;
      for (const char* k : kOwn)
        if (it.second == k) skip = true;
    }
    if (!skip) o.str(it.first, it.second);
  }
  o.str(0, "ENDSEC");
}

template <class F>
void Writer::table(DxfOut& o, const char* name, OdDbObjectId tableId, const char* subclass, F record) {
  const OdDbSymbolTable* t = OdDbSymbolTable::cast(tableId.stub()->m_object);
  std::vector<const OdDbSymbolTableRecord*> recs;
  for (const OdDbObjectId& id : t->recordIds())
    if (live(id)) recs.push_back(OdDbSymbolTableRecord::cast(id.stub()->m_object));
  o.str(0, "TABLE");
  o.str(2, name);
  o.handle(5, t->handle());
  // Tables are written with owner "0".
  o.str(330, "0");
  o.str(100, "AcDbSymbolTable");
  o.integer(70, static_cast<long long>(recs.size()));
  for (const OdDbSymbolTableRecord* r : recs) {
    objectStart(o, name, r, tableId);
    o.str(100, "AcDbSymbolTableRecord");
    o.str(100, subclass);
    o.wstr(2, r->name());
    // The type-specific fields come before the items kept from the file.
    record(r);
    if (r->fileExtra()) o.raw(r->fileExtra()->own);
    xdata(o, r);
  }
  o.str(0, "ENDTAB");
}

// The table takes a handle first, then each record takes one in order. VIEW and UCS get empty
// tables with count 0.
void Writer::generatedTable(DxfOut& o, const char* name, std::vector<std::string> recordNames) {
  const OdDbHandle th = newHandle();
  o.str(0, "TABLE");
  o.str(2, name);
  o.handle(5, th);
  o.str(330, "0");
  o.str(100, "AcDbSymbolTable");
  // DIMSTYLE records carry their handle under code 105 and the table has an extra subclass marker.
  const bool dim = std::string(name) == "DIMSTYLE";
  o.integer(70, static_cast<long long>(recordNames.size()));
  if (dim) o.str(100, "AcDbDimStyleTable");
  for (const std::string& rn : recordNames) {
    o.str(0, name);
    o.handle(dim ? 105 : 5, newHandle());
    o.handle(330, th);
    o.str(100, "AcDbSymbolTableRecord");
    if (std::string(name) == "VPORT") {
      o.str(100, "AcDbViewportTableRecord");
      o.str(2, rn);
      o.integer(70, 0);
      o.real(10, 0.0);
      o.real(20, 0.0);
      o.real(11, 1.0);
      o.real(21, 1.0);
      o.real(12, 0.0);
      o.real(22, 0.0);
      o.real(40, 1000.0);
      o.real(41, 1.5);
    } else if (std::string(name) == "STYLE") {
      o.str(100, "AcDbTextStyleTableRecord");
      o.str(2, rn);
      o.integer(70, 0);
      o.real(40, 0.0);
      o.real(41, 1.0);
      o.real(50, 0.0);
      o.integer(71, 0);
      o.real(42, 2.5);
      o.str(3, "txt");
      o.str(4, "");
    } else if (dim) {
      o.str(100, "AcDbDimStyleTableRecord");
      o.str(2, rn);
      o.integer(70, 0);
    }
  }
  o.str(0, "ENDTAB");
}

void Writer::tables(DxfOut& o) {
  o.str(0, "SECTION");
  o.str(2, "TABLES");
  // Writes a table kept from the file verbatim, or else generates one with the given record names.
  auto rawOr = [&](const char* name, std::vector<std::string> defaults) {
    if (const DbRawItems* t = section(std::string("TABLE:") + name)) {
      o.str(0, "TABLE");
      o.raw(*t);
      o.str(0, "ENDTAB");
    } else {
      generatedTable(o, name, std::move(defaults));
    }
  };
  // The tables are written in this fixed order.
  rawOr("VPORT", {"*Active"});
  table(o, "LTYPE", m_db.linetypeTableId(), "AcDbLinetypeTableRecord", [&](const OdDbSymbolTableRecord* r) {
    const auto* lt = static_cast<const OdDbLinetypeTableRecord*>(r);
    o.integer(70, 0);
    o.wstr(3, lt->comments().str());
    // A minimal empty pattern is written only when the file kept no items for the linetype.
    if (!lt->fileExtra() || lt->fileExtra()->own.empty()) {
      o.integer(72, 65);
      o.integer(73, 0);
      o.real(40, 0.0);
    }
  });
  table(o, "LAYER", m_db.layerTableId(), "AcDbLayerTableRecord", [&](const OdDbSymbolTableRecord* r) {
    const auto* l = static_cast<const OdDbLayerTableRecord*>(r);
    // Frozen adds 1 and locked adds 4, so a frozen and locked layer gives 5.
    o.integer(70, (l->isFrozen() ? 1 : 0) | (l->isLocked() ? 4 : 0));
    // An off layer writes its color negated; for example, color 3 becomes -3.
    o.integer(62, l->isOff() ? -l->colorIndex() : l->colorIndex());
    // A missing linetype falls back to the continuous one.
    const OdDbObjectId lt = live(l->linetypeObjectId()) ? l->linetypeObjectId() : m_db.continuousLinetype();
    o.wstr(6, OdDbSymbolTableRecord::cast(lt.stub()->m_object)->name());
    // Code 290 is written only for a layer that does not plot.
    if (!l->isPlottable()) o.integer(290, 0);
    o.integer(370, l->lineWeight());
    // A plot style link is required by some readers; reuse one read from the file.
    bool hasPlotStyle = false;
    if (l->fileExtra())
      for (const auto& it : l->fileExtra()->own) hasPlotStyle = hasPlotStyle || it.first == 390;
    if (!hasPlotStyle) o.str(390, "0");
  });
  rawOr("STYLE", {"Standard"});
  rawOr("VIEW", {});
  rawOr("UCS", {});
  table(o, "APPID", m_db.regAppTableId(), "AcDbRegAppTableRecord",
        [&](const OdDbSymbolTableRecord*) { o.integer(70, 0); });
  rawOr("DIMSTYLE", {"Standard"});
  table(o, "BLOCK_RECORD", m_db.blockTableId(), "AcDbBlockTableRecord", [&](const OdDbSymbolTableRecord*) {});
  o.str(0, "ENDSEC");
}

void Writer::blocks(DxfOut& o) {
  o.str(0, "SECTION");
  o.str(2, "BLOCKS");
  // Kept blocks are written verbatim. Otherwise each of the two spaces gets an empty BLOCK and
  // ENDBLK pair, taking two new handles each.
  if (const DbRawItems* b = section("BLOCKS")) {
    o.raw(*b);
  } else {
    for (OdDbObjectId id : {m_db.modelSpaceId(), m_db.paperSpaceId()}) {
      const auto* btr = OdDbBlockTableRecord::cast(id.stub()->m_object);
      const std::string name = KelWideToUtf8(btr->name());
      o.str(0, "BLOCK");
      o.handle(5, newHandle());
      o.handle(330, id.handle());
      o.str(100, "AcDbEntity");
      o.str(8, "0");
      o.str(100, "AcDbBlockBegin");
      o.str(2, name);
      o.integer(70, 0);
      o.point(10, OdGePoint3d());
      o.str(3, name);
      o.str(1, "");
      o.str(0, "ENDBLK");
      o.handle(5, newHandle());
      o.handle(330, id.handle());
      o.str(100, "AcDbEntity");
      o.str(8, "0");
      o.str(100, "AcDbBlockEnd");
    }
  }
  o.str(0, "ENDSEC");
}

// Uses the cache by stub, storing "0" for ids with no live record. The returned reference stays
// valid because unordered_map does not move its elements.
const std::string& Writer::recordName(OdDbObjectId id) {
  auto it = m_names.find(id.stub());
  if (it != m_names.end()) return it->second;
  const OdDbSymbolTableRecord* r = live(id) ? OdDbSymbolTableRecord::cast(id.stub()->m_object) : nullptr;
  return m_names[id.stub()] = r ? KelWideToUtf8(r->name()) : std::string("0");
}

void Writer::entity(DxfOut& o, const OdDbEntity* ent) {
  // Entities kept in read form are written verbatim, with no opening or xdata added here.
  if (const DbRawEntity* raw = DbRawEntity::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(0, raw->dxfType());
    o.raw(raw->items());
    return;
  }
  std::string& typeName = m_types[ent->isA()];
  if (typeName.empty()) typeName = KelWideToUtf8(ent->isA()->dxfName());
  objectStart(o, typeName.c_str(), ent, ent->ownerId());
  o.str(100, "AcDbEntity");
  // Code 67 marks entities owned by paper space.
  if (ent->ownerId() == m_db.paperSpaceId()) o.integer(67, 1);
  o.str(8, recordName(ent->layerId()));
  if (!ent->linetypeId().isNull()) o.str(6, recordName(ent->linetypeId()));
  // The color, lineweight, scale and visibility lines are left out at their default values, such
  // as color 256.
  if (ent->colorIndex() != 256) o.integer(62, ent->colorIndex());
  if (ent->lineWeight() != OdDb::kLnWtByLayer) o.integer(370, ent->lineWeight());
  if (ent->linetypeScale() != 1.0) o.real(48, ent->linetypeScale());
  if (ent->visibility() == OdDb::kInvisible) o.integer(60, 1);
  const DbFileExtra* f = ent->fileExtra();
  if (f) o.raw(f->common);
  if (const OdDbLine* l = OdDbLine::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(100, "AcDbLine");
    o.point(10, l->startPoint());
    o.point(11, l->endPoint());
    if (f) o.raw(f->own);
  } else if (const OdDbArc* a = OdDbArc::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(100, "AcDbCircle");
    o.point(10, a->center());
    o.real(40, a->radius());
    if (f) o.raw(f->own);
    o.str(100, "AcDbArc");
    o.real(50, a->startAngle() * kRadToDeg);
    o.real(51, a->endAngle() * kRadToDeg);
  } else if (const OdDbCircle* c = OdDbCircle::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(100, "AcDbCircle");
    o.point(10, c->center());
    o.real(40, c->radius());
    if (f) o.raw(f->own);
  } else if (const OdDbText* t = OdDbText::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(100, "AcDbText");
    o.point(10, t->position());
    o.real(40, t->height());
    o.wstr(1, t->textString().str());
    if (t->rotation() != 0.0) o.real(50, t->rotation() * kRadToDeg);
    o.wstr(7, t->textStyleName().str());
    if (f) o.raw(f->own);
    // Code 72 comes before the alignment point; code 73 follows a second AcDbText marker.
    if (t->horizontalMode() != 0) o.integer(72, t->horizontalMode());
    if (t->horizontalMode() != 0 || t->verticalMode() != 0) o.point(11, t->alignmentPoint());
    o.str(100, "AcDbText");
    if (t->verticalMode() != 0) o.integer(73, t->verticalMode());
  } else if (const OdDbPolyline* p = OdDbPolyline::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(100, "AcDbPolyline");
    o.integer(90, p->numVerts());
    o.integer(70, p->flags());
    if (p->constantWidth() != 0.0) o.real(43, p->constantWidth());
    if (p->elevation() != 0.0) o.real(38, p->elevation());
    if (f) o.raw(f->own);
    // Widths are written only when either one is non-zero; the bulge is written only when
    // non-zero.
    for (const DbPolyVertex& v : p->vertices()) {
      o.real(10, v.x);
      o.real(20, v.y);
      if (v.startWidth != 0.0 || v.endWidth != 0.0) {
        o.real(40, v.startWidth);
        o.real(41, v.endWidth);
      }
      if (v.bulge != 0.0) o.real(42, v.bulge);
    }
  } else if (const OdDbMline* m = OdDbMline::cast(const_cast<OdDbEntity*>(ent))) {
    o.str(100, "AcDbMline");
    // Replays the kept items but puts in the current vertices for the first code 10 point and for
    // the code 11 points up to the vertex count. Later code 11 items are written verbatim.
    if (f && !f->own.empty()) {
      // Vertices come from the entity (it may have moved); the rest as read.
      size_t v10 = 0, v11 = 0;
      const auto& items = f->own;
      for (size_t i = 0; i < items.size(); ++i) {
        const int c = items[i].first;
        if ((c == 10 || c == 11) && (c == 10 ? v10 < 1 : v11 < m->vertices().size())) {
          const OdGePoint3d p = c == 10 ? m->vertexAt(0) : m->vertices()[v11];
          o.point(c, p);
          if (c == 10)
            ++v10;
          else
            ++v11;
          // skip the y and z items that follow
          while (i + 1 < items.size() && (items[i + 1].first == c + 10 || items[i + 1].first == c + 20)) ++i;
          continue;
        }
        o.str(c, items[i].second);
      }
    } else {
      // A multiline made by a program uses the Standard style, one segment point per vertex, and
      // two elements.
      const int n = m->numVertices();
      o.str(2, "Standard");
      o.str(340, m_mlineStyle);
      o.real(40, 1.0);
      o.integer(70, 0);
      o.integer(71, 1);
      o.integer(72, n);
      o.integer(73, 2);
      o.point(10, m->vertexAt(0));
      o.point(210, OdGePoint3d(0, 0, 1));
      for (int i = 0; i < n; ++i) {
        const OdGePoint3d p = m->vertexAt(i);
        // The direction points to the next vertex, or from the previous one at the last vertex.
        // For vertices (0,0) and (3,4) it is (0.6,0.8).
        const OdGePoint3d q = m->vertexAt(i + 1 < n ? i + 1 : i);
        OdGeVector3d d = i + 1 < n ? q - p : (i > 0 ? p - m->vertexAt(i - 1) : OdGeVector3d(1, 0, 0));
        const double len = d.length();
        d = len > 0 ? d * (1.0 / len) : OdGeVector3d(1, 0, 0);
        o.point(11, p);
        o.point(12, OdGePoint3d(d.x, d.y, d.z));
        // The miter is the direction turned a quarter turn in the XY plane; (0.6,0.8) gives
        // (-0.8,0.6,0).
        o.point(13, OdGePoint3d(-d.y, d.x, 0));
        // For each of the two elements: two zero parameters and no fill parameters.
        for (int e = 0; e < 2; ++e) {
          o.integer(74, 2);
          o.real(41, 0.0);
          o.real(41, 0.0);
          o.integer(75, 0);
        }
      }
    }
  }
  xdata(o, ent);
}

// Model space is written before paper space. spill runs before each entity, so pieces break only
// between entities.
void Writer::entities(DxfOut& o, const DxfOut::Sink& sink) {
  o.str(0, "SECTION");
  o.str(2, "ENTITIES");
  for (OdDbObjectId bid : {m_db.modelSpaceId(), m_db.paperSpaceId()}) {
    const auto* btr = OdDbBlockTableRecord::cast(bid.stub()->m_object);
    for (const OdDbObjectId& id : btr->entityIds()) {
      if (!live(id)) continue;
      o.spill(sink);
      entity(o, OdDbEntity::cast(id.stub()->m_object));
    }
  }
  o.str(0, "ENDSEC");
}

void Writer::objects(DxfOut& o, const DxfOut::Sink& sink) {
  o.str(0, "SECTION");
  o.str(2, "OBJECTS");
  // Hard-owner dictionaries use code 360 for their entries and others use 350; dead entries are
  // skipped.
  auto dictionary = [&](const OdDbDictionary* d) {
    objectStart(o, "DICTIONARY", d, d->ownerId());
    o.str(100, "AcDbDictionary");
    if (d->isHardOwner()) o.integer(280, 1);
    o.integer(281, d->mergeStyle());
    if (d->fileExtra()) o.raw(d->fileExtra()->own);
    for (const auto& e : d->entries()) {
      if (!live(e.second)) continue;
      o.wstr(3, e.first);
      o.handle(d->isHardOwner() ? 360 : 350, e.second.handle());
    }
    // Only the root dictionary, and only when a style was generated, gets an ACAD_MLINESTYLE
    // entry.
    if (d->objectId() == m_db.namedObjectsDictionaryId() && !m_genStyleDict.isNull()) {
      o.str(3, "ACAD_MLINESTYLE");
      o.handle(350, m_genStyleDict);
    }
    xdata(o, d);
  };
  dictionary(OdDbDictionary::cast(m_db.namedObjectsDictionaryId().stub()->m_object));
  // The generated dictionary and its single Standard style, with two elements at offsets 0.5 and
  // -0.5.
  if (!m_genStyleDict.isNull()) {
    o.str(0, "DICTIONARY");
    o.handle(5, m_genStyleDict);
    o.handle(330, m_db.namedObjectsDictionaryId().handle());
    o.str(100, "AcDbDictionary");
    o.integer(281, 1);
    o.str(3, "Standard");
    o.handle(350, m_genStyle);
    o.str(0, "MLINESTYLE");
    o.handle(5, m_genStyle);
    o.handle(330, m_genStyleDict);
    o.str(100, "AcDbMlineStyle");
    o.str(2, "Standard");
    o.integer(70, 0);
    o.str(3, "");
    o.integer(62, 256);
    o.real(51, 90.0);
    o.real(52, 90.0);
    o.integer(71, 2);
    for (double off : {0.5, -0.5}) {
      o.real(49, off);
      o.integer(62, 256);
      o.str(6, "BYLAYER");
    }
  }
  // Every other non-erased, non-entity object, in stub order. The root dictionary was written
  // first, and types other than dictionary, group or raw object write nothing.
  for (const DbStub& s : m_db.dbStubs()) {
    const OdDbObject* obj = s.m_object;
    if (!obj || obj->isErased() || OdDbEntity::cast(const_cast<OdDbObject*>(obj))) continue;
    if (&s == m_db.namedObjectsDictionaryId().stub()) continue;
    o.spill(sink);
    if (const OdDbDictionary* d = OdDbDictionary::cast(const_cast<OdDbObject*>(obj))) {
      dictionary(d);
    } else if (const OdDbGroup* g = OdDbGroup::cast(const_cast<OdDbObject*>(obj))) {
      o.str(0, "GROUP");
      o.handle(5, g->handle());
      // A group lists its owner as its reactor and as its owner; only live members are written.
      o.str(102, "{ACAD_REACTORS");
      o.handle(330, g->ownerId().handle());
      o.str(102, "}");
      if (g->fileExtra()) o.raw(g->fileExtra()->appGroups);
      o.handle(330, g->ownerId().handle());
      o.str(100, "AcDbGroup");
      o.wstr(300, g->description().str());
      o.integer(70, g->isAnonymous() ? 1 : 0);
      o.integer(71, g->isSelectable() ? 1 : 0);
      for (const OdDbObjectId& m : g->dbMembers())
        if (live(m)) o.handle(340, m.handle());
      xdata(o, g);
    } else if (const DbRawObject* r = DbRawObject::cast(const_cast<OdDbObject*>(obj))) {
      o.str(0, r->dxfType());
      o.raw(r->items());
    }
  }
  o.str(0, "ENDSEC");
}

}  // namespace

// Returns an empty string on failure, and the failure text is not passed on.
std::string DxfWriteString(const OdDbDatabase& db) {
  std::string text;
  if (!Writer(db).run([&](const std::string& piece) { text += piece; })) return std::string();
  return text;
}

// Fills error and returns eFileAccessErr for a path or I/O problem, or eInvalidInput when the
// drawing holds a number that is not finite.
OdResult DxfWriteFile(const OdDbDatabase& db, const wchar_t* path, CString& error) {
  const std::string native = KelNativePath(path);
  if (native.empty()) {
    error = L"cannot write a drawing without a folder";
    return eFileAccessErr;
  }
  // Written beside the file and put in its place only when whole.
  const std::string tmp = native + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = CString(L"cannot write ") + CString(KelUtf8ToWide(native));
    return eFileAccessErr;
  }
  bool written = true;
  Writer writer(db);
  const bool made = writer.run([&](const std::string& piece) {
    // After the first short write, later pieces are skipped, but the run still completes.
    if (written && std::fwrite(piece.data(), 1, piece.size(), f) != piece.size()) written = false;
  });
  // A failing close also counts as a failed write.
  written = std::fclose(f) == 0 && written;
  if (!made || !written) {
    ::unlink(tmp.c_str());
    if (!made) {
      error = CString(KelUtf8ToWide(writer.failure()));
      return eInvalidInput;
    }
    error = CString(L"cannot write ") + CString(KelUtf8ToWide(native));
    return eFileAccessErr;
  }
  // The target is replaced only by this rename; on any earlier failure the temporary file is
  // removed.
  if (std::rename(tmp.c_str(), native.c_str()) != 0) {
    ::unlink(tmp.c_str());
    error = CString(L"cannot write ") + CString(KelUtf8ToWide(native));
    return eFileAccessErr;
  }
  return eOk;
}
