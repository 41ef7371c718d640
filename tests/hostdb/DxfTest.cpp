// Drawing files: round trips keep every fact, files of an independent
// program are read, malformed files fail cleanly and change nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <thread>

#include "DbFacts.h"
#include "DbFixture.h"
#include "DxfFile.h"
#include "SvgFile.h"

namespace {

// The path is built by joining string literals, so KEL_TEST_SOURCE_DIR has to expand to a string
// literal.
std::string Fixture(const char* name) {
  return std::string(KEL_TEST_SOURCE_DIR "/tests/hostdb/data/") + name;
}

// Adds a builder that fills the drawing with layers, entities, extended data, groups and header
// values, so each file test has plenty to lose.
class DxfTest : public DbTest {
 protected:
  // A drawing with every kind of fact the database keeps.
  void buildRichDrawing() {
    // Layer names that are not ASCII, together with frozen, off and coloured layers, test how
    // names and flags are written.
    OdDbObjectId wallLayer = addLayer(L"壁");
    addLayer(L"FROZEN", true, false);
    OdDbObjectId off = addLayer(L"Off");
    OdDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(oddbOpenObject(rec, off, OdDb::kForWrite), eOk);
    rec->setIsOff(true);
    rec->setColorIndex(5);
    rec->close();
    ASSERT_EQ(gcdbRegApp(L"KELVRA"), RTNORM);
    ASSERT_EQ(gcdbRegApp(L"1A2B"), RTNORM);
    // 1e6 / 3 has no short decimal form, so it only comes back equal if the writer keeps enough
    // digits.
    OdDbObjectId l1 = addLine(0.1, 0.2, 1e6 / 3, -7.25, L"壁");
    OdDbObjectId l2 = addLine(1, 1, 2, 2, L"FROZEN");
    OdDbLine* line = nullptr;
    // This line gets a linetype, colour, lineweight and linetype scale, so entity properties other
    // than the layer are also checked.
    ASSERT_EQ(oddbOpenObject(line, l2, OdDb::kForWrite), eOk);
    line->setLinetype(L"HIDDEN");
    line->setColorIndex(1);
    line->setLineWeight(OdDb::kLnWt050);
    line->setLinetypeScale(2.5);
    line->close();
    // The arc, circle, text, bulged closed polyline and mline each bring their own entity record
    // to the file.
    OdDbObjectId arc = addEntity(new OdDbArc(OdGePoint3d(5, 5, 0), 3, 0.25, 4.5));
    OdDbObjectId circle = addEntity(new OdDbCircle(OdGePoint3d(-5, 5, 0), 2));
    addEntity(new OdDbText(OdGePoint3d(3, 4, 0), L"詳細建具 A11 %", 2.5, 0.5));
    OdDbPolyline* pl = new OdDbPolyline();
    pl->addVertexAt(0, 0, 0, 0.5);
    pl->addVertexAt(1, 10, 0);
    pl->addVertexAt(2, 10, 10);
    pl->setClosed(true);
    addEntity(pl);
    OdDbMline* ml = new OdDbMline();
    ml->appendSeg(OdGePoint3d(0, 20, 0));
    ml->appendSeg(OdGePoint3d(30, 20, 0));
    addEntity(ml);
    // This list is built by hand because StrList makes only string items. After the three string
    // items come a brace pair enclosing a short, a long, a real and a point, so every extended
    // data kind is present.
    resbuf* x = StrList({{1001, L"KELVRA"}, {1000, L"TORVASK"}, {1002, L"{"}});
    resbuf* t = x;
    while (t->rbnext) t = t->rbnext;
    t->rbnext = DbNewShortRb(1070, 287);
    t->rbnext->rbnext = DbNewLongRb(1071, 123456);
    t->rbnext->rbnext->rbnext = DbNewRealRb(1040, 0.1);
    t->rbnext->rbnext->rbnext->rbnext = DbNewPointRb(1010, 1.5, 2.5, 3.5);
    t->rbnext->rbnext->rbnext->rbnext->rbnext = DbNewStringRb(1002, L"}");
    setXData(l1, x);
    // A second list under a different application, given after the first, puts two applications'
    // data on the same line.
    setXData(l1, StrList({{1001, L"1A2B"}, {1000, L"DIALOGTYPE=A11"}, {1000, L"寸法=幅"}}));
    OdDbObjectId g1 = addGroup(L"KEL_FRAME", L"Kelvra-VEX5", {l1, arc});
    // This group's name matches a registered application name, and l1 ends up in two groups.
    addGroup(L"1A2B", L"1A2B", {circle, l1});
    OdDbObjectId tmp = addGroup(L"KEL_FIT", L"グループ説明", {l2});
    OdDbDictionary* dict = nullptr;
    ASSERT_EQ(db()->getGroupDictionary(dict, OdDb::kForWrite), eOk);
    dict->remove(L"KEL_FIT");  // a group without a name stays with its members
    dict->close();
    (void)g1;
    (void)tmp;
    // The current layer is set to a layer that is off, a header value the file must carry.
    db()->setClayer(off);
    // The wall layer is locked only after the line on it has its extended data.
    ASSERT_EQ(oddbOpenObject(rec, wallLayer, OdDb::kForWrite), eOk);
    rec->setIsLocked(true);
    rec->close();
    // A turned UCS gives the header a value that differs from the default.
    db()->setUcs(db()->ucs().rotatedZ(0.7));
  }
  std::string facts() { return FactsOf(*db()); }
};

// Writes the drawing out, reads it into a separate drawing and compares facts. Writing the copy
// again must then give the same bytes.
TEST_F(DxfTest, RoundTripKeepsEveryFact) {
  buildRichDrawing();
  const std::string before = facts();
  const std::string text = DxfWriteString(*db());
  OdDbDatabase other;
  CString err;
  ASSERT_EQ(DxfReadString(other, text, err), eOk) << err.GetString();
  EXPECT_EQ(FactsOf(other), before);
  // Writing what was read gives the same file.
  const std::string again = DxfWriteString(other);
  EXPECT_EQ(again, text);
  // On a mismatch, both texts are left in /tmp so they can be compared by hand.
  if (again != text) {
    std::ofstream("/tmp/kel_rt1.dxf") << text;
    std::ofstream("/tmp/kel_rt2.dxf") << again;
  }
}

// The same drawing written the ways other programs write it: line ends,
// codes aligned or not, blanks around codes. Common lines and the rest are
// read by different paths; every way gives the same facts.
TEST_F(DxfTest, EveryWayOfWritingTheLinesReadsTheSame) {
  buildRichDrawing();
  const std::string before = facts();
  const std::string text = DxfWriteString(*db());
  // Lines alternate code and value, starting with a code, which is what code tracks. getline
  // strips the '\n', and each f puts its own line end back.
  auto eachLine = [&](const std::function<std::string(const std::string&, bool code)>& f) {
    std::string out;
    std::istringstream in(text);
    std::string line;
    for (bool code = true; std::getline(in, line); code = !code) out += f(line, code);
    return out;
  };
  const struct {
    const char* name;
    std::string text;
  } ways[] = {
      {"CRLF", eachLine([](const std::string& l, bool) { return l + "\r\n"; })},
      {"codes not aligned",
       eachLine([](const std::string& l, bool code) { return (code ? l.substr(l.find_first_not_of(' ')) : l) + "\n"; })},
      {"blanks around codes", eachLine([](const std::string& l, bool code) { return code ? "\t" + l + " \n" : l + "\n"; })},
      {"no line end at the end", text.substr(0, text.size() - 1)},
  };
  // ASSERT stops at the first way that fails to read, and the way's name is reported with the
  // reader's message.
  for (const auto& w : ways) {
    OdDbDatabase other;
    CString err;
    ASSERT_EQ(DxfReadString(other, w.text, err), eOk) << w.name << ": " << err.ToUtf8();
    EXPECT_EQ(FactsOf(other), before) << w.name;
  }
}

// A drawing larger than the pieces the writer hands to the file: written
// and read through files (a pipe too) it keeps every fact.
TEST_F(DxfTest, ALargeDrawingGoesToTheFileInPiecesAndComesBackWhole) {
  buildRichDrawing();
  // 30000 more lines on the wall layer, plus a last line with extended data, make the file large
  // enough that its end is only right if every piece arrived.
  for (int i = 0; i < 30000; ++i) addLine(i * 0.5, i % 1000 * 1.25, i * 0.5 + 100, i % 997 * 0.75, L"壁");
  OdDbObjectId last = addLine(1, 2, 3, 4);
  setXData(last, StrList({{1001, L"KELVRA"}, {1000, L"最後"}}));
  const std::string before = facts();
  const std::string text = DxfWriteString(*db());
  // 3u << 20 is 3145728 bytes, more than 3 MiB.
  ASSERT_GT(text.size(), 3u << 20);
  // mkdtemp replaces the XXXXXX in dir itself, so the template must be a writable array.
  char dir[] = "/tmp/kel_dxf_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/large.dxf";
  CString err;
  ASSERT_EQ(DxfWriteFile(*db(), KelUtf8ToWide(path).c_str(), err), eOk) << err.ToUtf8();
  std::ifstream in(path, std::ios::binary);
  // The file written to disk must match DxfWriteString byte for byte.
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) == text);
  OdDbDatabase read;
  ASSERT_EQ(DxfReadFile(read, KelUtf8ToWide(path).c_str(), err), eOk) << err.ToUtf8();
  EXPECT_EQ(FactsOf(read), before);

  const std::string fifo = std::string(dir) + "/pipe.dxf";
  // A pipe cannot be sought or sized, so this read only works if the reader goes through the input
  // once in order.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a fifo for writing blocks until the reader opens it, so the writer runs on its own
  // thread and is joined only after the read has returned.
  std::thread feed([&] { std::ofstream(fifo, std::ios::binary) << text; });
  OdDbDatabase piped;
  EXPECT_EQ(DxfReadFile(piped, KelUtf8ToWide(fifo).c_str(), err), eOk) << err.ToUtf8();
  feed.join();
  EXPECT_EQ(FactsOf(piped), before);

  // No file named path plus ".tmp" may remain beside the written drawing.
  EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
  // Removes the directory with both files and the fifo.
  std::system((std::string("rm -rf ") + dir).c_str());
}

TEST_F(DxfTest, ReadIntoTheWorkingDrawingThroughAFile) {
  buildRichDrawing();
  const std::string before = facts();
  char dir[] = "/tmp/kel_dxf_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  // The file name itself is not ASCII, so the UTF-8 to wide conversion is part of the test.
  const std::wstring path = KelUtf8ToWide(std::string(dir) + "/図面.dxf");
  CString err;
  ASSERT_EQ(DxfWriteFile(*db(), path.c_str(), err), eOk) << err.GetString();
  OdDbDatabase fresh;
  // The drawing being read into is made the working drawing, as it would be when opening a file in
  // the editor.
  oddbHostApplicationServices()->setWorkingDatabase(&fresh);
  ASSERT_EQ(DxfReadFile(fresh, path.c_str(), err), eOk) << err.GetString();
  EXPECT_EQ(FactsOf(fresh), before);
  // New objects after reading get handles beyond everything in the file.
  OdDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(oddbOpenObject(ms, fresh.modelSpaceId(), OdDb::kForWrite), eOk);
  OdDbObjectId id;
  OdDbLine* l = new OdDbLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  ASSERT_EQ(ms->appendOdDbEntity(id, l), eOk);
  l->close();
  ms->close();
  // The new handle must be at least the source drawing's handle seed, so it cannot repeat a handle
  // that came from the file.
  EXPECT_GE(id.handle().value(), db()->handseed());
  // The fixture's drawing is made working again before fresh is destroyed, and TearDown relies on
  // that.
  oddbHostApplicationServices()->setWorkingDatabase(db());
  // A path that cannot be opened gives eFileAccessErr.
  EXPECT_EQ(DxfReadFile(fresh, L"/nonexistent/x.dxf", err), eFileAccessErr);
  std::system((std::string("rm -rf ") + dir).c_str());
}

// A file whose current layer is frozen opens with "0" current, thawed if
// the file froze it too; the frozen layer stays frozen.
TEST_F(DxfTest, AFrozenCurrentLayerInTheFileGivesWayToLayerZero) {
  // Runs once with layer 0 thawed in the file and once with it frozen there.
  for (const bool zeroFrozen : {false, true}) {
    // The header names FRZ as current through group 8. Layer 0's group 70 is "0" or "1" depending
    // on the case, and FRZ always has 70 set to 1. There is no ENTITIES section.
    const std::string text = std::string("  0\nSECTION\n  2\nHEADER\n  9\n$CLAYER\n  8\nFRZ\n  0\nENDSEC\n") +
                             "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n" + "  0\nLAYER\n  2\n0\n 70\n" +
                             (zeroFrozen ? "1" : "0") + "\n  0\nLAYER\n  2\nFRZ\n 70\n1\n  0\nENDTAB\n  0\nENDSEC\n" +
                             "  0\nEOF\n";
    OdDbDatabase read;
    CString err;
    ASSERT_EQ(DxfReadString(read, text, err), eOk) << err.GetString();
    // In both cases the current layer after reading is layer 0, and layer 0 is thawed even when
    // the file froze it.
    EXPECT_EQ(read.clayer(), read.layerZero()) << zeroFrozen;
    OdDbLayerTableRecord* zero = openRead<OdDbLayerTableRecord>(read.layerZero());
    EXPECT_FALSE(zero->isFrozen());
    zero->close();
    OdDbLayerTableRecord* frz = openRead<OdDbLayerTableRecord>(read.layerId(L"FRZ"));
    EXPECT_TRUE(frz->isFrozen());
    frz->close();
    // A frozen layer cannot be made current directly either.
    EXPECT_EQ(read.setClayer(read.layerId(L"FRZ")), eInvalidInput);
    // The written header must name 0 as current, not FRZ.
    EXPECT_NE(DxfWriteString(read).find("$CLAYER\n  8\n0\n"), std::string::npos);
  }
}

// Reads a fixture file from another program and checks layers, entity order, geometry, extended
// data and groups. It then checks that the result survives its own round trip.
TEST_F(DxfTest, ReadsWhatEzdxfWrites) {
  CString err;
  ASSERT_EQ(DxfReadFile(*db(), KelUtf8ToWide(Fixture("ezdxf_r2000.dxf")).c_str(), err), eOk) << err.GetString();
  // Layers with their flags, Japanese names included.
  EXPECT_FALSE(db()->layerId(L"壁").isNull());
  OdDbLayerTableRecord* locked = openRead<OdDbLayerTableRecord>(db()->layerId(L"LOCKED"));
  EXPECT_TRUE(locked->isLocked());
  EXPECT_FALSE(locked->isFrozen());
  locked->close();
  OdDbLayerTableRecord* frozen = openRead<OdDbLayerTableRecord>(db()->layerId(L"FROZEN"));
  EXPECT_TRUE(frozen->isFrozen());
  frozen->close();
  // Entities in order, modelled or kept.
  std::vector<std::string> types;
  OdDbBlockTableRecord* ms = openRead<OdDbBlockTableRecord>(db()->modelSpaceId());
  std::vector<OdDbObjectId> ids = ms->entityIds();
  ms->close();
  for (OdDbObjectId id : ids) {
    // The object is reached through its stub without opening it, so nothing is left open for
    // TearDown's check.
    OdDbObject* o = id.stub()->m_object;
    // Entities the reader does not model are kept as DbRawEntity with their DXF type, and appear
    // here with a "raw " prefix.
    types.push_back(DbRawEntity::cast(o) ? "raw " + DbRawEntity::cast(o)->dxfType()
                                         : KelWideToUtf8(o->isA()->dxfName()));
  }
  EXPECT_EQ(types, (std::vector<std::string>{"LINE", "LINE", "ARC", "CIRCLE", "TEXT", "LWPOLYLINE", "raw SPLINE",
                                             "raw MTEXT", "raw INSERT", "raw POLYLINE"}));
  OdDbLine* wall = openRead<OdDbLine>(ids[0]);
  EXPECT_EQ(wall->layer(), CString(L"壁"));
  EXPECT_TRUE(wall->endPoint().isEqualTo(OdGePoint3d(100, 0, 0)));
  resbuf* x = wall->xData(L"KELVRA");
  ASSERT_NE(x, nullptr);
  // Only these five codes are expected in this order; the string, the 1070 value and the point's z
  // are checked below.
  EXPECT_EQ(Codes(x), (std::vector<int>{1001, 1000, 1070, 1040, 1010}));
  EXPECT_STREQ(x->rbnext->resval.rstring, L"寸法=1");
  EXPECT_EQ(x->rbnext->rbnext->resval.rint, 287);
  // rpoint[2] is the z coordinate of the 1010 point.
  EXPECT_DOUBLE_EQ(x->rbnext->rbnext->rbnext->rbnext->resval.rpoint[2], 3.0);
  odutRelRb(x);
  wall->close();
  OdDbLine* dashed = openRead<OdDbLine>(ids[1]);
  EXPECT_EQ(dashed->linetype(), CString(L"DASHED"));
  dashed->close();
  OdDbArc* arc = openRead<OdDbArc>(ids[2]);
  // Angles are held in radians: 30 degrees is about 0.5236 and 120 is about 2.0944.
  EXPECT_NEAR(arc->startAngle(), 30 * 3.14159265358979323846 / 180, 1e-12);
  EXPECT_NEAR(arc->endAngle(), 120 * 3.14159265358979323846 / 180, 1e-12);
  EXPECT_EQ(arc->layer(), CString(L"FROZEN"));
  arc->close();
  OdDbText* text = openRead<OdDbText>(ids[4]);
  EXPECT_EQ(text->textString(), CString(L"日本語"));
  text->close();
  OdDbPolyline* pl = openRead<OdDbPolyline>(ids[5]);
  EXPECT_EQ(pl->numVerts(), 3u);
  EXPECT_TRUE(pl->isClosed());
  EXPECT_DOUBLE_EQ(pl->vertices()[0].bulge, 0.5);
  pl->close();
  // Groups through the host functions, as the picker walks them.
  gds_name nod, line;
  // Groups are reached through the host dictionary calls. In the list for ACAD_GROUP, code 3 items
  // are the entry names, in file order.
  ASSERT_EQ(gcdbNamedObjDict(nod), RTNORM);
  resbuf* groups = gcdbDictSearch(nod, L"ACAD_GROUP");
  std::vector<std::wstring> names;
  for (resbuf* r = groups; r; r = r->rbnext)
    if (r->restype == 3) names.push_back(r->resval.rstring);
  odutRelRb(groups);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"WALLS", L"CURVES"}));
  oddbGetAdsName(line, ids[1]);
  resbuf* list = gcdbEntGet(line);
  ASSERT_NE(list, nullptr);
  const resbuf* first330 = list;
  while (first330 && first330->restype != 330) first330 = first330->rbnext;
  ASSERT_NE(first330, nullptr);
  resbuf* group = gcdbEntGet(first330->resval.rlname);
  ASSERT_NE(group, nullptr);
  // The second item of the group's list carries the object's type name.
  EXPECT_STREQ(group->rbnext->resval.rstring, L"GROUP");
  for (resbuf* r = group; r; r = r->rbnext)
    if (r->restype == 300) {
      EXPECT_STREQ(r->resval.rstring, L"壁グループ");
    }
  odutRelRb(group);
  odutRelRb(list);
  // Everything else comes back unchanged when written and read again.
  const std::string before = facts();
  OdDbDatabase again;
  ASSERT_EQ(DxfReadString(again, DxfWriteString(*db()), err), eOk) << err.GetString();
  EXPECT_EQ(FactsOf(again), before);
}

// One malformed file, its name for the test and the start of the message expected when it is read.
struct BadFile {
  const char* name;
  const char* text;
  const char* error;  // the start of the message
};

class DxfBadInputTest : public DxfTest, public ::testing::WithParamInterface<BadFile> {};

// The bad file is read into a drawing that already holds data, so a failed read must leave its
// facts and its handle seed untouched.
TEST_P(DxfBadInputTest, FailsWithTheLineAndLeavesTheDrawing) {
  buildRichDrawing();
  const std::string before = facts();
  const uint64_t seed = db()->handseed();
  CString err;
  EXPECT_EQ(DxfReadString(*db(), GetParam().text, err), eInvalidDxfFile);
  EXPECT_EQ(err.ToUtf8().substr(0, std::string(GetParam().error).size()), GetParam().error) << err.ToUtf8();
  EXPECT_EQ(facts(), before);
  EXPECT_EQ(db()->handseed(), seed);
}

#define ENT "  0\nSECTION\n  2\nENTITIES\n"
const BadFile kBadFiles[] = {
    {"NotANumber", ENT "  0\nLINE\n  8\n0\n 10\nabc\n  0\nENDSEC\n", "line 10: number expected for group code 10"},
    {"ValueMissing", ENT "  0\nLINE\n  8\n", "line 7: value missing after group code 8"},
    {"NotAGroupCode", "garbage\nmore\n", "line 1: group code expected"},
    {"SectionNotClosed", ENT, "line 4: unexpected end of file"},
    {"EntityOutsideSection", "  0\nLINE\n", "line 1: \"0 SECTION\" expected"},
    {"HandleTwice", ENT "  0\nLINE\n  5\n1F\n  0\nLINE\n  5\n1F\n  0\nENDSEC\n  0\nEOF\n",
     "line 9: handle 1F is used twice"},
    {"BadHandle", ENT "  0\nLINE\n  5\nXYZ\n  0\nENDSEC\n", "line 8: handle expected"},
    {"ReactorsNotClosed", ENT "  0\nLINE\n102\n{ACAD_REACTORS\n330\n1\n  0\nENDSEC\n", "line 7: 102 group"},
    {"ArcWithoutRadius", ENT "  0\nARC\n 10\n0\n 20\n0\n  0\nENDSEC\n", "line 5: ARC without a radius"},
    {"BadExtendedData", ENT "  0\nLINE\n1001\nAPP\n1099\nx\n  0\nENDSEC\n", "line 9: extended data item"},
    {"LayerTwice",
     "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n  0\nLAYER\n  2\na\n  0\nENDTAB\n",
     "line 13: LAYER \"a\" is defined twice"},
    {"DictionaryEntryWithoutObject", "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  3\nACAD_GROUP\n  0\nENDSEC\n",
     "line 7: dictionary entry without an object"},
    {"Empty", "", "line 1: the file holds no drawing"},
    {"Binary", "AutoCAD Binary DXF\r\n\x1a", "line 1: binary DXF files are not read"},
    {"NotFiniteCoordinate", ENT "  0\nLINE\n  8\n0\n 10\nnan\n  0\nENDSEC\n",
     "line 10: the number for group code 10 is not finite"},
    {"NotFiniteInAnObjectKeptAsRead", ENT "  0\nSPLINE\n 10\n-inf\n  0\nENDSEC\n",
     "line 8: the number for group code 10 is not finite"},
    {"NotFiniteExtendedData", ENT "  0\nLINE\n1001\nAPP\n1040\nINF\n  0\nENDSEC\n",
     "line 10: the number for group code 1040 is not finite"},
    {"IntegerTooLarge", ENT "  0\nLINE\n 62\n-3.1e105\n  0\nENDSEC\n", "line 8: integer expected for group code 62"},
};
#undef ENT

// Each case's test is named after its name field.
INSTANTIATE_TEST_SUITE_P(Files, DxfBadInputTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

// No number that is not finite gets into the drawing: every setter, the
// append of an entity built with one, a move or turn whose result would hold
// one, and extended data holding one fail and store nothing, so both writers
// can always write the drawing.
TEST_F(DxfTest, NumbersThatAreNotFiniteNeverGetIntoTheDrawing) {
  // Checks that non-finite numbers are refused, both as arguments and when a change would produce
  // them from finite arguments.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Only the y coordinate is infinite, so a check of x alone is not enough.
  const OdGePoint3d bad(1, inf, 0);
  OdDbObjectId line = addLine(0, 0, 10, 0);
  OdDbObjectId arc = addEntity(new OdDbArc(OdGePoint3d(5, 5, 0), 2, 0, 1));
  OdDbObjectId circle = addEntity(new OdDbCircle(OdGePoint3d(5, 5, 0), OdGeVector3d(0, 0, 1), 3));
  OdDbObjectId text = addEntity(new OdDbText(OdGePoint3d(1, 1, 0), L"T"));
  OdDbPolyline* poly = new OdDbPolyline();
  poly->addVertexAt(0, 0, 0);
  poly->addVertexAt(1, 4, 4);
  OdDbObjectId polyline = addEntity(poly);
  ASSERT_EQ(gcdbRegApp(L"KELVRA"), RTNORM);
  const std::string before = facts();
  // Both writers' output is taken before any change and compared at the end.
  const std::string dxf = DxfWriteString(*db()), svg = SvgWriteString(*db());
  ASSERT_FALSE(dxf.empty());
  ASSERT_FALSE(svg.empty());

  const struct {
    const char* what;
    OdDbObjectId id;
    std::function<OdResult(OdDbEntity*)> change;
  } changes[] = {
      {"line start", line, [&](OdDbEntity* e) { return static_cast<OdDbLine*>(e)->setStartPoint(bad); }},
      {"line end", line, [&](OdDbEntity* e) { return static_cast<OdDbLine*>(e)->setEndPoint(OdGePoint3d(nan, 0, 0)); }},
      {"line moved", line, [&](OdDbEntity* e) { return e->moveBy(OdGeVector3d(1e308, 0, 0) * 10.0); }},
      // Finite arguments, a result beyond the doubles.
      {"line turned far", line, [&](OdDbEntity* e) { return e->rotateBy(OdGePoint3d(1.7e308, 1.7e308, 0), 3.0); }},
      {"line turned", line, [&](OdDbEntity* e) { return e->rotateBy(OdGePoint3d(0, 0, 0), nan); }},
      {"arc centre", arc, [&](OdDbEntity* e) { return static_cast<OdDbArc*>(e)->setCenter(bad); }},
      {"arc radius", arc, [&](OdDbEntity* e) { return static_cast<OdDbArc*>(e)->setRadius(inf); }},
      {"arc start", arc, [&](OdDbEntity* e) { return static_cast<OdDbArc*>(e)->setStartAngle(nan); }},
      {"arc end", arc, [&](OdDbEntity* e) { return static_cast<OdDbArc*>(e)->setEndAngle(-inf); }},
      {"arc turned", arc, [&](OdDbEntity* e) { return e->rotateBy(OdGePoint3d(inf, 0, 0), 1.0); }},
      {"circle centre", circle, [&](OdDbEntity* e) { return static_cast<OdDbCircle*>(e)->setCenter(bad); }},
      {"circle radius", circle, [&](OdDbEntity* e) { return static_cast<OdDbCircle*>(e)->setRadius(inf); }},
      {"circle moved", circle, [&](OdDbEntity* e) { return e->moveBy(OdGeVector3d(0, nan, 0)); }},
      {"text position", text, [&](OdDbEntity* e) { return static_cast<OdDbText*>(e)->setPosition(bad); }},
      {"text height", text, [&](OdDbEntity* e) { return static_cast<OdDbText*>(e)->setHeight(inf); }},
      {"text rotation", text, [&](OdDbEntity* e) { return static_cast<OdDbText*>(e)->setRotation(nan); }},
      {"text alignment", text, [&](OdDbEntity* e) { return static_cast<OdDbText*>(e)->setAlignment(1, 0, bad); }},
      {"text moved", text, [&](OdDbEntity* e) { return e->moveBy(OdGeVector3d(inf, 0, 0)); }},
      {"vertex", polyline, [&](OdDbEntity* e) { return static_cast<OdDbPolyline*>(e)->addVertexAt(1, inf, 0); }},
      {"polyline moved", polyline, [&](OdDbEntity* e) { return e->moveBy(OdGeVector3d(0, 0, nan)); }},
      {"polyline turned", polyline, [&](OdDbEntity* e) { return e->rotateBy(OdGePoint3d(0, nan, 0), 1.0); }},
      {"linetype scale", line, [&](OdDbEntity* e) { return e->setLinetypeScale(inf); }},
      {"extended real", line,
       [&](OdDbEntity* e) {
         // The lambda frees its list whatever setXData returns.
         resbuf* list = StrList({{1001, L"KELVRA"}});
         list->rbnext = DbNewRealRb(1040, inf);
         const OdResult r = e->setXData(list);
         odutRelRb(list);
         return r;
       }},
  };
  // Each change is made on a freshly opened entity and compared with the same starting facts, so a
  // change that slipped through would fail its own case.
  for (const auto& c : changes) {
    OdDbEntity* e = nullptr;
    ASSERT_EQ(oddbOpenObject(e, c.id, OdDb::kForWrite), eOk);
    EXPECT_EQ(c.change(e), eInvalidInput) << c.what;
    e->close();
    EXPECT_EQ(facts(), before) << c.what;
  }

  // An entity built with such a number is not appended; the caller keeps it.
  OdDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(oddbOpenObject(ms, db()->modelSpaceId(), OdDb::kForWrite), eOk);
  // Because the append is refused, the line stays with the caller, and unique_ptr deletes it at
  // the end of the scope.
  std::unique_ptr<OdDbLine> built(new OdDbLine(OdGePoint3d(0, 0, 0), bad));
  OdDbObjectId id;
  EXPECT_EQ(ms->appendOdDbEntity(id, built.get()), eInvalidInput);
  // A refused append must also leave the returned id null.
  EXPECT_TRUE(id.isNull());
  ms->close();
  EXPECT_EQ(facts(), before);
  // Both files must come out byte for byte as before any change was tried.
  EXPECT_EQ(DxfWriteString(*db()), dxf);
  EXPECT_EQ(SvgWriteString(*db()), svg);
}

// Reads an AC1015 file that declares code page ANSI_932 and carries no handles.
TEST_F(DxfTest, OldFilesWithCodePagesAndEscapes) {
  // An AC1015 file in code page 932 with an escaped character, no handles.
  std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n\x95\xc7\n 10\n1\n 20\n2\n 40\n2.5\n  1\nA\\U+5BF8B\n"
      "  0\nLINE\n  8\nNEW\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n  0\nENDSEC\n  0\nEOF\n";
  CString err;
  // The layer name is raw bytes in the declared code page, and the text holds a \U+ escape that
  // the test expects to become one character between A and B.
  ASSERT_EQ(DxfReadString(*db(), text, err), eOk) << err.GetString();
  OdDbBlockTableRecord* ms = openRead<OdDbBlockTableRecord>(db()->modelSpaceId());
  std::vector<OdDbObjectId> ids = ms->entityIds();
  ms->close();
  // Both entities are expected, in file order.
  ASSERT_EQ(ids.size(), 2u);
  OdDbText* t = openRead<OdDbText>(ids[0]);
  EXPECT_EQ(t->layer(), CString(L"壁"));
  EXPECT_EQ(t->textString(), CString(L"A寸B"));
  t->close();
  // Layers used but not defined are made; handles are given.
  EXPECT_FALSE(db()->layerId(L"NEW").isNull());
  // The file has no handles, so the reader must give them.
  EXPECT_FALSE(ids[1].handle().isNull());
}

}  // namespace
