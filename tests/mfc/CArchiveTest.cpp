// The archive against hand-written bytes. The classes here stand in for the
// template classes: they carry the same registered names and layouts, so the
// platform is checked on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <string>
#include <vector>

#include "KelTemplateBytes.h"
#include "afx.h"

namespace {

using keltest::Bytes;
using keltest::Cat;
using keltest::Hex;

// A null expected class lets Load accept a root object of any class.
const CRuntimeClass* kNoClass = nullptr;

// Stores its int and then a reference to the next node. When loading it asks ReadObject for its
// own class, so a next object of another class fails with errBadClass (see ReadingChecks).
class StandInNode : public CObject {
 public:
  static const CRuntimeClass classStandInNode;
  static CObject* Create() { return new StandInNode; }
  const CRuntimeClass* GetRuntimeClass() const override { return &classStandInNode; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_value;
      ar.WriteObject(m_pNext);
    } else {
      ar >> m_value;
      m_pNext = static_cast<StandInNode*>(ar.ReadObject(&classStandInNode));
    }
  }
  int m_value = 0;
  StandInNode* m_pNext = nullptr;
};
// Schema 3 is not versionable, so stored bytes with another schema fail as errBadSchema instead of
// reaching Serialize.
const CRuntimeClass StandInNode::classStandInNode = {"Node", 3, &StandInNode::Create, &CObject::classCObject};

// Has a registered name but no Serialize of its own. It is used as a second class in the index
// tests.
class StandInOther : public CObject {
 public:
  static const CRuntimeClass classStandInOther;
  static CObject* Create() { return new StandInOther; }
  const CRuntimeClass* GetRuntimeClass() const override { return &classStandInOther; }
};
const CRuntimeClass StandInOther::classStandInOther = {"Other", 0, &StandInOther::Create, &CObject::classCObject};

class StandInLine : public CObject {
 public:
  static const CRuntimeClass classStandInLine;
  static CObject* Create() { return new StandInLine; }
  const CRuntimeClass* GetRuntimeClass() const override { return &classStandInLine; }
  // Load and store must keep exactly this field order: nine fields, value and radius, three object
  // references, then 18 doubles. A change to one side alone shifts every later read.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_type << m_driven << m_int1 << m_str << m_int2 << m_layer << m_linetype << m_attrInt << m_attrReal;
      ar << m_value << m_radius;
      ar.WriteObject(nullptr);
      ar.WriteObject(nullptr);
      ar.WriteObject(nullptr);
      for (double d : m_coords) ar << d;
    } else {
      ar >> m_type >> m_driven >> m_int1 >> m_str >> m_int2 >> m_layer >> m_linetype >> m_attrInt >> m_attrReal;
      ar >> m_value >> m_radius;
      // The references are read with no expected class, so any class, or null, is accepted here.
      for (int i = 0; i < 3; ++i) m_refs[i] = ar.ReadObject(nullptr);
      for (double& d : m_coords) ar >> d;
    }
  }
  int m_type = 0, m_driven = 0, m_int1 = 0, m_int2 = 0, m_attrInt = 0, m_radius = 0;
  CString m_str, m_layer, m_linetype;
  double m_attrReal = 0, m_value = 0;
  CObject* m_refs[3] = {nullptr, nullptr, nullptr};
  double m_coords[18] = {0};
};
const CRuntimeClass StandInLine::classStandInLine = {"KelFigureLine", 0, &StandInLine::Create, &CObject::classCObject};

class StandInManager : public CObject {
 public:
  static const CRuntimeClass classStandInManager;
  static CObject* Create() { return new StandInManager; }
  const CRuntimeClass* GetRuntimeClass() const override { return &classStandInManager; }
  // On load, the schema stored in the archive decides. Any schema but 1 marks the manager invalid
  // and returns before the lists are read, leaving the rest of the stream unread. On store, all
  // five lists are always written.
  void Serialize(CArchive& ar) override {
    if (ar.IsLoading()) {
      m_valid = 1;
      m_schema = ar.GetObjectSchema();
      if (m_schema != 1) {
        m_valid = 0;
        return;
      }
    }
    for (CObArray& a : m_lists) KelSerializeArray(ar, a);
  }
  BYTE m_valid = 1;
  UINT m_schema = 0;
  CObArray m_lists[5];
};
// VERSIONABLE_SCHEMA lets a stored schema other than 1 reach Serialize through GetObjectSchema
// instead of failing, as VersionableClassGetsTheStoredSchema checks.
const CRuntimeClass StandInManager::classStandInManager = {"KelManager", 1 | VERSIONABLE_SCHEMA, &StandInManager::Create,
                                                           &CObject::classCObject};

class ArchiveTest : public ::testing::Test {
 protected:
  // Done once per suite so that class names read from the bytes can be matched to these classes.
  static void SetUpTestSuite() {
    KelRegisterRuntimeClass(&StandInNode::classStandInNode);
    KelRegisterRuntimeClass(&StandInOther::classStandInOther);
    KelRegisterRuntimeClass(&StandInLine::classStandInLine);
    KelRegisterRuntimeClass(&StandInManager::classStandInManager);
  }
  void TearDown() override { DeleteLoaded(); }

  // Reads one root object from the bytes; the archive stays for inspection.
  CObject* Load(const Bytes& b, const CRuntimeClass* pExpected = kNoClass) {
    DeleteLoaded();
    m_bytes = b;
    m_file.reset(new CMemFile(m_bytes.data(), static_cast<UINT>(m_bytes.size())));
    m_ar.reset(new CArchive(m_file.get(), CArchive::load));
    CObject* p = m_ar->ReadObject(pExpected);
    m_loaded = m_ar->GetLoadedObjects();
    return p;
  }
  int Error() const { return m_ar->GetError(); }
  // Deletes the loaded objects, then resets the archive before the file it reads from.
  void DeleteLoaded() {
    for (CObject* p : m_loaded) delete p;
    m_loaded.clear();
    m_ar.reset();
    m_file.reset();
  }

  Bytes m_bytes;
  std::unique_ptr<CMemFile> m_file;
  std::unique_ptr<CArchive> m_ar;
  std::vector<CObject*> m_loaded;
};

// The archive lives in an inner scope, so the bytes are taken from the file only after the archive
// is finished with it.
template <class F>
Bytes Store(F body) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    body(ar);
  }
  return f.GetBytes();
}

// Loads the 249 golden bytes with no bytes left over. Writing the loaded manager back must
// reproduce them byte for byte.
TEST_F(ArchiveTest, ReadsAndWritesTheOneLineManager) {
  Bytes golden = Hex(keltest::OneLineManagerHex());
  ASSERT_EQ(golden.size(), 249u);
  auto* m = static_cast<StandInManager*>(Load(golden, &StandInManager::classStandInManager));
  ASSERT_EQ(Error(), CArchive::errNone);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->m_valid, 1);
  EXPECT_EQ(m->m_schema, 1u);
  ASSERT_EQ(m->m_lists[0].GetSize(), 1);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(m->m_lists[i].GetSize(), 0);
  auto* line = static_cast<StandInLine*>(m->m_lists[0].GetAt(0));
  ASSERT_TRUE(line->IsKindOf(&StandInLine::classStandInLine));
  EXPECT_EQ(line->m_type, 1);
  EXPECT_TRUE(line->m_layer == L"1");
  EXPECT_TRUE(line->m_linetype.IsEmpty());
  EXPECT_EQ(line->m_coords[3], 100.0);
  EXPECT_EQ(line->m_coords[9], 100.0);
  EXPECT_EQ(m_ar->GetRemaining(), 0u);

  Bytes written = Store([m](CArchive& ar) { ar.WriteObject(m); });
  EXPECT_EQ(written, golden);
}

// Each value is stored low byte first. "34 12" reads as 0x1234, "FE FF FF FF" as int -2, and the
// last eight bytes as 1.5. Writing the same values back gives the same bytes.
TEST_F(ArchiveTest, PrimitivesAreLittleEndian) {
  Bytes b = Hex("7F 34 12 78 56 34 12 EF CD AB 89 67 45 23 01 FE FF FF FF 00 00 00 00 00 00 F8 3F");
  CMemFile f(b.data(), static_cast<UINT>(b.size()));
  CArchive ar(&f, CArchive::load);
  BYTE by;
  WORD w;
  DWORD dw;
  ULONGLONG q;
  int i;
  double d;
  ar >> by >> w >> dw >> q >> i >> d;
  EXPECT_EQ(ar.GetError(), CArchive::errNone);
  EXPECT_EQ(by, 0x7F);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(dw, 0x12345678u);
  EXPECT_EQ(q, 0x0123456789ABCDEFull);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(d, 1.5);
  Bytes back = Store([&](CArchive& o) { o << by << w << dw << q << i << d; });
  EXPECT_EQ(back, b);
  // One read past the end sets errEndOfFile and zeroes the target.
  ar >> by;
  EXPECT_EQ(ar.GetError(), CArchive::errEndOfFile);
  EXPECT_EQ(by, 0);
}

struct StringCase {
  const char* name;
  Bytes bytes;
  std::wstring text;
  bool writerMakesSame;  // our writer (always Unicode) produces these bytes
};

TEST_F(ArchiveTest, StringLengthForms) {
  std::wstring s300(300, L'x'), s70000(70000, L'y'), s254(254, L'a'), s255(255, L'b'), sFFFD(0xFFFD, L'c'),
      sFFFE(0xFFFE, L'd');
  // Two bytes per character, low byte first, as Unicode strings are stored.
  auto units = [](const std::wstring& s) {
    Bytes b;
    for (wchar_t c : s) {
      b.push_back(static_cast<BYTE>(c));
      b.push_back(static_cast<BYTE>(c >> 8));
    }
    return b;
  };
  // A Unicode string starts with "FF FE FF", and its length byte FF escapes to a WORD. So 254 fits
  // in "FE", while 255 needs "FF FF 00" and 300 needs "FF 2C 01". In the WORD, FFFF escapes to a
  // DWORD, so 0xFFFE is "FF FF FE FF 00 00" and 70000 is "70 11 01 00". In the DWORD, FFFFFFFF
  // escapes to a QWORD. In the bad 8-bit cases the length still consumes both bytes while the text
  // gets U+FFFD.
  std::vector<StringCase> cases = {
      {"empty Unicode", Hex("FF FE FF 00"), L"", true},
      {"empty 8-bit", Hex("00"), L"", false},
      {"short Unicode", Hex("FF FE FF 03 41 00 E5 65 2C 67"), L"A日本", true},
      {"short 8-bit", Hex("03 \"W-1\""), L"W-1", false},
      {"8-bit code page 932", Hex("03 93 FA B1"), L"日ｱ", false},
      {"8-bit invalid byte", Hex("02 41 80"), L"A\uFFFD", false},
      {"8-bit cut double-byte", Hex("02 41 93"), L"A\uFFFD", false},
      {"254 Unicode", Cat({Hex("FF FE FF FE"), units(s254)}), s254, true},
      {"255 Unicode", Cat({Hex("FF FE FF FF FF 00"), units(s255)}), s255, true},
      {"300 Unicode", Cat({Hex("FF FE FF FF 2C 01"), units(s300)}), s300, true},
      {"300 8-bit", Cat({Hex("FF 2C 01"), Bytes(300, 'x')}), s300, false},
      {"0xFFFD Unicode", Cat({Hex("FF FE FF FF FD FF"), units(sFFFD)}), sFFFD, true},
      {"0xFFFE Unicode", Cat({Hex("FF FE FF FF FF FF FE FF 00 00"), units(sFFFE)}), sFFFE, true},
      {"70000 Unicode", Cat({Hex("FF FE FF FF FF FF 70 11 01 00"), units(s70000)}), s70000, true},
      {"QWORD form", Hex("FF FE FF FF FF FF FF FF FF FF 02 00 00 00 00 00 00 00 41 00 42 00"), L"AB", false},
      {"surrogate pair", Hex("FF FE FF 02 3D D8 00 DE"), L"\U0001F600", true},
      {"lone surrogate", Hex("FF FE FF 01 00 D8"), std::wstring(1, static_cast<wchar_t>(0xD800)), true},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    CMemFile f(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
    CArchive ar(&f, CArchive::load);
    CString s;
    ar >> s;
    EXPECT_EQ(ar.GetError(), CArchive::errNone);
    EXPECT_TRUE(s.str() == c.text);
    // No bytes may remain, so the length form consumed exactly the string's bytes.
    EXPECT_EQ(ar.GetRemaining(), 0u);
    if (c.writerMakesSame) {
      CString text(c.text);
      EXPECT_EQ(Store([&](CArchive& o) { o << text; }), c.bytes);
    }
  }
}

// Every failure must leave the string empty. Lengths far beyond the data fail as errEndOfFile, and
// a repeated Unicode marker fails as errBadFormat.
TEST_F(ArchiveTest, MalformedStringsAreUnreadable) {
  struct {
    const char* name;
    Bytes bytes;
    int error;
  } cases[] = {
      {"ends inside the characters", Hex("FF FE FF 03 41 00 42"), CArchive::errEndOfFile},
      {"ends inside the length", Hex("FF FE FF FF 2C"), CArchive::errEndOfFile},
      {"8-bit length beyond the data", Hex("05 41 42"), CArchive::errEndOfFile},
      {"huge DWORD length", Hex("FF FE FF FF FF FF FE FF FF 7F 41 00"), CArchive::errEndOfFile},
      {"huge QWORD length", Hex("FF FE FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 40 41 00"), CArchive::errEndOfFile},
      {"two Unicode markers", Hex("FF FE FF FF FE FF 00"), CArchive::errBadFormat},
      {"empty", Bytes(), CArchive::errEndOfFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMemFile f(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
    CArchive ar(&f, CArchive::load);
    CString s;
    ar >> s;
    EXPECT_EQ(ar.GetError(), c.error);
    EXPECT_TRUE(s.IsEmpty());
  }
}

// A count is a WORD. FFFF escapes to a DWORD, and FFFFFFFF to a QWORD, so 0xFFFF itself already
// needs the escape. Each form must both write and read.
TEST_F(ArchiveTest, CountForms) {
  struct {
    Bytes bytes;
    ULONGLONG n;
  } cases[] = {
      {Hex("00 00"), 0},
      {Hex("FE FF"), 0xFFFE},
      {Hex("FF FF FF FF 00 00"), 0xFFFF},
      {Hex("FF FF 70 11 01 00"), 70000},
      {Hex("FF FF FF FF FF FF 00 00 00 00 01 00 00 00"), 0x100000000ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Store([&](CArchive& o) { o.WriteCount(c.n); }), c.bytes);
    CMemFile f(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
    CArchive ar(&f, CArchive::load);
    EXPECT_EQ(ar.ReadCount(0), c.n);
    EXPECT_EQ(ar.GetError(), CArchive::errNone);
  }
  // A count is checked against what remains before any element is read.
  Bytes big = Hex("FF FF 70 11 01 00 00 00");
  CMemFile f(big.data(), static_cast<UINT>(big.size()));
  CArchive ar(&f, CArchive::load);
  EXPECT_EQ(ar.ReadCount(2), 0u);
  EXPECT_EQ(ar.GetError(), CArchive::errEndOfFile);
}

TEST_F(ArchiveTest, ArraysOfStringsAndObjects) {
  // Count 2, then one Unicode string and one 8-bit string. The array reader accepts both forms in
  // one array.
  Bytes strings = Hex("02 00 FF FE FF 03 57 00 3D 00 31 00 02 \"H=\"");
  CMemFile f(strings.data(), static_cast<UINT>(strings.size()));
  CArchive ar(&f, CArchive::load);
  CStringArray arr;
  KelSerializeArray(ar, arr);
  ASSERT_EQ(ar.GetError(), CArchive::errNone);
  ASSERT_EQ(arr.GetSize(), 2);
  EXPECT_TRUE(arr[0] == L"W=1");
  EXPECT_TRUE(arr[1] == L"H=");

  // A string array of 70000 empty strings uses the long count form.
  Bytes many = Cat({Hex("FF FF 70 11 01 00"), Bytes(70000, 0)});
  CMemFile f2(many.data(), static_cast<UINT>(many.size()));
  CArchive ar2(&f2, CArchive::load);
  KelSerializeArray(ar2, arr);
  EXPECT_EQ(ar2.GetError(), CArchive::errNone);
  EXPECT_EQ(arr.GetSize(), 70000);
}

TEST_F(ArchiveTest, ObjectReferenceForms) {
  // Node 7 -> Node 8 (new object of class 1 by 0x8001) -> back to object 2.
  Bytes b = Hex("FF FF 03 00 04 00 \"Node\" 07 00 00 00 01 80 08 00 00 00 02 00");
  auto* n = static_cast<StandInNode*>(Load(b, &StandInNode::classStandInNode));
  ASSERT_EQ(Error(), CArchive::errNone);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->m_value, 7);
  ASSERT_NE(n->m_pNext, nullptr);
  EXPECT_EQ(n->m_pNext->m_value, 8);
  EXPECT_EQ(n->m_pNext->m_pNext, n);
  // The back reference makes no third object. Storing the root again gives the same short tags.
  EXPECT_EQ(m_loaded.size(), 2u);
  EXPECT_EQ(Store([n](CArchive& ar) { ar.WriteObject(n); }), b);

  // The same graph through the 0x7FFF forms: a new object of class 1 and a
  // back reference to object 2.
  Bytes big = Hex("FF FF 03 00 04 00 \"Node\" 07 00 00 00 FF 7F 01 00 00 80 08 00 00 00 FF 7F 02 00 00 00");
  n = static_cast<StandInNode*>(Load(big, &StandInNode::classStandInNode));
  ASSERT_EQ(Error(), CArchive::errNone);
  EXPECT_EQ(n->m_pNext->m_value, 8);
  EXPECT_EQ(n->m_pNext->m_pNext, n);

  // A null reference.
  EXPECT_EQ(Load(Hex("00 00")), nullptr);
  EXPECT_EQ(Error(), CArchive::errNone);
}

// Each case is loaded as a Node. Truncation gives errEndOfFile. Unknown, miscased or over-long
// names, and a class that does not match, give errBadClass. A tag pointing at the wrong kind of
// entry, or past the end, gives errBadIndex.
TEST_F(ArchiveTest, ReadingChecks) {
  const std::string node = "FF FF 03 00 04 00 \"Node\" ";
  struct {
    const char* name;
    std::string hex;
    int error;
  } cases[] = {
      {"unknown class", "FF FF 00 00 05 00 \"Nodes\" 00 00 00 00 00 00", CArchive::errBadClass},
      {"class name in the wrong case", "FF FF 03 00 04 00 \"node\" 00 00 00 00 00 00", CArchive::errBadClass},
      {"class name of 64 characters", "FF FF 00 00 40 00", CArchive::errBadClass},
      {"other schema", "FF FF 02 00 04 00 \"Node\" 00 00 00 00 00 00", CArchive::errBadSchema},
      {"object of another class", "FF FF 00 00 05 00 \"Other\"", CArchive::errBadClass},
      {"nested object of another class", node + "01 00 00 00 FF FF 00 00 05 00 \"Other\"", CArchive::errBadClass},
      {"back reference to another class", node + "01 00 00 00 01 80 02 00 00 00 FF FF 00 00 05 00 \"Other\"",
       CArchive::errBadClass},
      {"class tag 0x8000", node + "01 00 00 00 00 80", CArchive::errBadIndex},
      {"back reference past the end", node + "01 00 00 00 03 00", CArchive::errBadIndex},
      {"back reference naming a class", node + "01 00 00 00 01 00", CArchive::errBadIndex},
      {"new object of an object", node + "01 00 00 00 02 80", CArchive::errBadIndex},
      {"big back reference naming a class", node + "01 00 00 00 FF 7F 01 00 00 00", CArchive::errBadIndex},
      {"big new object of an object", node + "01 00 00 00 FF 7F 02 00 00 80", CArchive::errBadIndex},
      {"big index 0", node + "01 00 00 00 FF 7F 00 00 00 00", CArchive::errBadIndex},
      {"first tag is a back reference", "01 00", CArchive::errBadIndex},
      {"ends in the class name", "FF FF 03 00 04 00 \"No\"", CArchive::errEndOfFile},
      {"ends in the layout", node + "01 00", CArchive::errEndOfFile},
      {"ends before a reference", node + "01 00 00 00", CArchive::errEndOfFile},
      {"empty", "", CArchive::errEndOfFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Hex(c.hex), &StandInNode::classStandInNode);
    EXPECT_EQ(Error(), c.error);
  }
}

TEST_F(ArchiveTest, VersionableClassGetsTheStoredSchema) {
  for (int schema : {0, 2}) {
    SCOPED_TRACE(schema);
    // Nothing follows the name: the manager decides from the schema alone.
    Bytes b = Hex("FF FF 00 00 0A 00 \"KelManager\"");
    // Overwrites the schema's low byte, turning the stored schema into 0 or 2. Both still load
    // without error, and the manager alone marks itself invalid.
    b[2] = static_cast<BYTE>(schema);
    auto* m = static_cast<StandInManager*>(Load(b, &StandInManager::classStandInManager));
    EXPECT_EQ(Error(), CArchive::errNone);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_schema, static_cast<UINT>(schema));
    EXPECT_EQ(m->m_valid, 0);
  }
}

TEST_F(ArchiveTest, NestingIsLimited) {
  // A Node with value 0, then depth - 1 further "01 80" new Nodes each with value 0, ending with a
  // null reference. So depth is the number of nested objects.
  auto chain = [](int depth) {
    Bytes b = Hex("FF FF 03 00 04 00 \"Node\" 00 00 00 00");
    for (int i = 1; i < depth; ++i) {
      Bytes more = Hex("01 80 00 00 00 00");
      b.insert(b.end(), more.begin(), more.end());
    }
    Bytes end = Hex("00 00");
    b.insert(b.end(), end.begin(), end.end());
    return b;
  };
  Load(chain(CArchive::kMaxDepth), &StandInNode::classStandInNode);
  EXPECT_EQ(Error(), CArchive::errNone);
  EXPECT_EQ(m_loaded.size(), static_cast<size_t>(CArchive::kMaxDepth));
  Load(chain(CArchive::kMaxDepth + 1), &StandInNode::classStandInNode);
  EXPECT_EQ(Error(), CArchive::errTooDeep);
}

TEST_F(ArchiveTest, WriterUsesBigFormsFromIndex0x7FFF) {
  // Class "Node" takes index 1 and the objects 2, 3, ...: a chain long
  // enough to reach index 0x7FFF is written through a flat array instead.
  const int n = 0x8002;
  std::vector<StandInNode> nodes(n);
  StandInManager m;
  // Every node is written in full once in list 0. Lists 1 and 2 then refer to the same nodes by
  // back reference, and from index 0x7FFF on those need the big form.
  for (auto& node : nodes) m.m_lists[0].Add(&node);
  m.m_lists[1].Add(&nodes[0]);
  m.m_lists[1].Add(&nodes[n - 1]);
  for (auto& node : nodes) m.m_lists[2].Add(&node);
  Bytes b = Store([&](CArchive& ar) { ar.WriteObject(&m); });
  // Manager class 1, manager 2, Node class 3, nodes from 4: the last node's
  // index is 0x8005, so its back reference is FF 7F 05 80 00 00.
  Bytes lastRef = Hex("FF 7F 05 80 00 00");
  EXPECT_NE(std::search(b.begin(), b.end(), lastRef.begin(), lastRef.end()), b.end());

  m.m_lists[0].RemoveAll();
  m.m_lists[1].RemoveAll();
  m.m_lists[2].RemoveAll();
  auto* r = static_cast<StandInManager*>(Load(b, &StandInManager::classStandInManager));
  ASSERT_EQ(Error(), CArchive::errNone);
  ASSERT_EQ(r->m_lists[0].GetSize(), n);
  // After loading, the back references must resolve to the same objects as the first list.
  EXPECT_EQ(r->m_lists[1].GetAt(1), r->m_lists[0].GetAt(n - 1));
  EXPECT_EQ(r->m_lists[2].GetAt(n - 1), r->m_lists[0].GetAt(n - 1));
}

TEST_F(ArchiveTest, WriterUsesBigClassForm) {
  // Enough objects before a second class that the class index passes 0x7FFE.
  const int n = 0x7FFF;
  std::vector<StandInNode> nodes(n);
  StandInOther other1, other2;
  StandInManager m;
  for (auto& node : nodes) m.m_lists[0].Add(&node);
  m.m_lists[1].Add(&other1);
  m.m_lists[1].Add(&other2);
  Bytes b = Store([&](CArchive& ar) { ar.WriteObject(&m); });
  // "Other" is class 0x7FFF + 4 = 0x8003; the second Other is FF 7F 03 80 00 80.
  Bytes tag = Hex("FF 7F 03 80 00 80");
  // The second Other's tag sits just before the last six bytes, the empty counts of the three
  // lists after list 1. FF 7F escapes to a DWORD whose high bit marks a new object of class
  // 0x8003.
  EXPECT_EQ(Bytes(b.end() - 6 - 6, b.end() - 6), tag);
  auto* r = static_cast<StandInManager*>(Load(b, &StandInManager::classStandInManager));
  ASSERT_EQ(Error(), CArchive::errNone);
  ASSERT_EQ(r->m_lists[1].GetSize(), 2);
  EXPECT_TRUE(r->m_lists[1].GetAt(1)->IsKindOf(&StandInOther::classStandInOther));
  // The big class tag must build a new object, not refer back to the first Other.
  EXPECT_NE(r->m_lists[1].GetAt(0), r->m_lists[1].GetAt(1));
}

TEST(RuntimeClassTest, RegistryAndDerivation) {
  KelRegisterRuntimeClass(&StandInNode::classStandInNode);
  EXPECT_EQ(CRuntimeClass::FromName("Node"), &StandInNode::classStandInNode);
  EXPECT_EQ(CRuntimeClass::FromName("node"), nullptr);
  // Registering the same class again returns true. A different class under a taken name is
  // refused, and the registry keeps the first one.
  EXPECT_TRUE(KelRegisterRuntimeClass(&StandInNode::classStandInNode));
  static const CRuntimeClass impostor = {"Node", 0, nullptr, &CObject::classCObject};
  EXPECT_FALSE(KelRegisterRuntimeClass(&impostor));
  EXPECT_EQ(CRuntimeClass::FromName("Node"), &StandInNode::classStandInNode);
  StandInNode node;
  EXPECT_TRUE(node.IsKindOf(&CObject::classCObject));
  EXPECT_TRUE(node.IsKindOf(&StandInNode::classStandInNode));
  EXPECT_FALSE(node.IsKindOf(&StandInOther::classStandInOther));
  EXPECT_TRUE(StandInManager::classStandInManager.IsVersionable());
  EXPECT_EQ(StandInManager::classStandInManager.GetSchemaNumber(), 1u);
  CObject* made = StandInNode::classStandInNode.CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(&StandInNode::classStandInNode));
  delete made;
}

}  // namespace
