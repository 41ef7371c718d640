// Reading templates from hand-written bytes: the format, the version test,
// the unreadable files, and the object graphs refused as unsound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KelImportParametric.h"
#include "KelModelClasses.h"
#include "KelTempDir.h"
#include "KelTemplateBuilder.h"
#include "KelTemplateBytes.h"

namespace {

using namespace keltest;

// Lays out a list as the reader expects it: a 16-bit element count, then each element's bytes back
// to back. Array({a, b}) gives W16(2) followed by a and b, and Array({}) equals W16(0), the empty
// list used throughout.
Bytes Array(std::initializer_list<Bytes> elements) {
  Bytes b = W16(static_cast<unsigned>(elements.size()));
  for (const Bytes& e : elements) b.insert(b.end(), e.begin(), e.end());
  return b;
}

// The figure part: type, driven, int 1, string, int 2, then the attribute.
Bytes Fig(int type, const std::string& layer) {
  // The figure part holds zeros and empty strings apart from its type code and layer. The type
  // code must match the class, as the 'point with type code 1' and 'arc class with type code 1'
  // cases show.
  return Cat({I32(type), I32(0), I32(0), Str(""), I32(0), Str(layer), Str(""), I32(0), F64(0)});
}

// Builds a line's body after its figure part. A nonzero radius makes it a radius line, whose arc
// reference must name an arc. The default arc W16(0) is a null reference. The two end points are
// written twice, followed by two zero coordinates.
Bytes LineBody(double x1, double y1, double x2, double y2, int radius = 0, Bytes arc = W16(0), int type = 1) {
  return Cat({Fig(type, "1"), F64(0), I32(radius), arc, W16(0), W16(0), Coord(x1, y1), Coord(x2, y2), Coord(x1, y1),
              Coord(x2, y2), Coord(0, 0), Coord(0, 0)});
}

// Builds an arc with type code 2 and two equal radii r, running from angle start to angle end; the
// last coordinate is (r, 0).
Bytes ArcBody(double r, double start, double end) {
  return Cat({Fig(2, "1"), F64(r), F64(r), Coord(0, 0), Coord(0, 0), F64(start), F64(end), Coord(r, 0)});
}

// A point uses type code 0 and layer 'PW'. Passing any other type makes the reader refuse the
// point.
Bytes PointBody(double x, double y, int type = 0) { return Cat({Fig(type, "PW"), Coord(x, y)}); }

// Builds a slave link: its list of child links, a reference to its slave figure, then two zero
// coordinates. The children must be links, and a point as the slave refuses the file.
Bytes LinkBody(Bytes children, Bytes slave) { return Cat({children, slave, Coord(0, 0), Coord(0, 0)}); }

// Builds a parameter named by text such as "W", with its list of root links. Each root link must
// be a link that the manager's link list also holds.
Bytes ParamBody(const std::string& text, Bytes rootLinks) {
  return Cat({Fig(0, "PW"), F64(0), F64(0), I32(0), Str(text), Coord(0, 0), Coord(0, 0), rootLinks, W16(0), F64(0)});
}

// Builds a whole template: the manager class at schema 1, then its five lists in a fixed order
// (figures, dimensions, points, parameters, links), each empty unless given. Classes and objects
// are numbered in the order they appear, and the back references in the tests rely on that order.
Bytes Manager(Bytes figures, Bytes dims = W16(0), Bytes points = W16(0), Bytes params = W16(0), Bytes links = W16(0)) {
  return Cat({NewClass("KelManager", 1), figures, dims, points, params, links});
}

// Each test gets a fresh temporary folder. m_old starts at 9, a value no test expects, so a check
// made before any Load cannot pass by chance.
class TemplateReaderTest : public ::testing::Test {
 protected:
  // Loads the bytes through a file, as the drawing code does.
  std::unique_ptr<KelManager> Load(const Bytes& bytes) {
    // Every load overwrites the same t.prm, so a loop of cases reuses one file.
    std::string path = m_dir / "t.prm";
    KelTempDir::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
    KelImportParametric loader;
    loader.m_strPath = CString::FromUtf8(path);
    // The loader returns a raw pointer, which this unique_ptr takes over; null means the file was
    // refused.
    std::unique_ptr<KelManager> m(loader.Load());
    // The flag is read after every load, so each check of m_old sees the result of the latest
    // Load.
    m_old = loader.IsOldVersion();
    return m;
  }
  KelTempDir m_dir;
  BYTE m_old = 9;
};

TEST_F(TemplateReaderTest, ReadsTheOneLineExampleAndWritesItBack) {
  // These are hand-written golden bytes of a manager holding one line. Loading them must succeed
  // and report the current version.
  Bytes golden = Hex(OneLineManagerHex());
  auto m = Load(golden);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m_old, 0);
  EXPECT_EQ(m->IsValid(), 1);
  ASSERT_EQ(m->GetFigures().GetSize(), 1);
  EXPECT_EQ(m->GetDimensions().GetSize() + m->GetPoints().GetSize() + m->GetParams().GetSize() + m->GetLinks().GetSize(), 0);
  EXPECT_EQ(m->GetResultFigures().GetSize(), 0);
  KelFigureLine* line = KelAsLine(m->GetFigure(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetType(), FIGTYPE_LINE);
  EXPECT_TRUE(line->GetAttribute()->GetLayer() == L"1");
  EXPECT_TRUE(line->GetBaseEnd().IsEqual(KelCoordinate(100, 0, 0)));
  // Storing the loaded manager must reproduce the input byte for byte, which shows that no field
  // was skipped or reordered.
  EXPECT_EQ(KelStoreTemplate(m.get()), golden);

  // The result list is empty until Compute runs. Computing then turns the single line into one
  // result line with the same end point.
  ASSERT_EQ(m->Compute(), 1);
  ASSERT_EQ(m->GetResultFigures().GetSize(), 1);
  EXPECT_TRUE(KelAsLine(m->GetResultFigure(0))->GetEndPoint().IsEqual(KelCoordinate(100, 0, 0)));
}

TEST_F(TemplateReaderTest, OtherVersionsAreToldApart) {
  // Schemas 0 and 2 sit on either side of the accepted schema 1. Both are refused but, unlike a
  // damaged file, they set the old-version flag.
  for (unsigned schema : {0u, 2u}) {
    SCOPED_TRACE(schema);
    // Four filler bytes follow the header; they do not form a manager body.
    Bytes b = Cat({NewClass("KelManager", schema), Hex("DE AD BE EF")});
    EXPECT_EQ(Load(b), nullptr);
    EXPECT_EQ(m_old, 1);
  }
}

TEST_F(TemplateReaderTest, UnreadableFiles) {
  // A well-formed line (class 3, object 4), used where a case needs a valid figure to refer to.
  Bytes line = Cat({NewClass("KelFigureLine"), LineBody(0, 0, 100, 0)});
  Bytes golden = Hex(OneLineManagerHex());
  // The cases cover truncation: the first 60 golden bytes end inside a string, and dropping the
  // last byte loses the last count. They also cover a root of the wrong class, a figure class
  // stored with schema 1, an unknown class name, a second line (reusing the line class) whose arc
  // points at a line, and a count larger than the bytes left.
  struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty file", Bytes()},
      {"null root", Hex("00 00")},
      {"root of another class", Cat({NewClass("KelFigureLine"), LineBody(0, 0, 1, 0)})},
      {"first figure's class with schema 1", Manager(Array({Cat({NewClass("KelFigureLine", 1), LineBody(0, 0, 1, 0)})}))},
      {"ends inside a string", Bytes(golden.begin(), golden.begin() + 60)},
      {"ends before the last count", Bytes(golden.begin(), golden.end() - 1)},
      {"line whose arc is a line", Manager(Array({line, Cat({Hex("03 80"), LineBody(0, 0, 0, 5, 1, Hex("04 00"))})}))},
      {"unknown class", Manager(Array({Cat({NewClass("KelFigureCircle"), LineBody(0, 0, 1, 0)})}))},
      {"count beyond the data", Manager(Hex("FF FF 00 00 00 10"))},
  };
  // Every damaged input yields null and leaves the flag at 0, so a broken file can be told apart
  // from an old one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.bytes), nullptr);
    EXPECT_EQ(m_old, 0);
  }
}

// A file that does not exist is refused without setting the old-version flag. A path whose folder
// part is empty, such as '\none.prm', is refused too.
TEST_F(TemplateReaderTest, MissingFileLeavesTheFlag) {
  KelImportParametric loader;
  loader.m_strPath = CString::FromUtf8(m_dir / "none.prm");
  EXPECT_EQ(loader.Load(), nullptr);
  EXPECT_EQ(loader.IsOldVersion(), 0);
  loader.m_strPath = L"\\none.prm";
  EXPECT_EQ(loader.Load(), nullptr);
}

// The arc comes first, so the radius line can refer back to it. A point is also accepted in the
// figure list.
TEST_F(TemplateReaderTest, ArcByBackReferenceAndPointsInTheFigureList) {
  // Arc: class 3, object 4; the radius line names it by the tag 0x0004.
  Bytes b = Manager(Array({Cat({NewClass("KelFigureArc"), ArcBody(50, 0, 90)}),
                           Cat({NewClass("KelFigureLine"), LineBody(0, 0, 0, 50, 1, Hex("04 00"))}),
                           Cat({NewClass("KelFigurePoint"), PointBody(5, 5)})}));
  auto m = Load(b);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->GetFigures().GetSize(), 3);
  KelFigureLine* line = KelAsLine(m->GetFigure(1));
  ASSERT_NE(line, nullptr);
  // The line's arc is the very object stored as figure 0, not a copy of it.
  EXPECT_EQ(static_cast<KelFigure*>(line->GetArc()), m->GetFigure(0));
  EXPECT_TRUE(m->GetFigure(2)->IsKindOf(RUNTIME_CLASS(KelFigurePoint)));
  ASSERT_EQ(m->Compute(), 1);
  // The three figures give two result figures after Compute.
  EXPECT_EQ(m->GetResultFigures().GetSize(), 2);
}

TEST_F(TemplateReaderTest, EightBitStringsAreCodePage932) {
  // Layer key "1" and linetype 日ｱ without the Unicode marker.
  Bytes fig = Cat({I32(1), I32(0), I32(0), Hex("00"), I32(0), Hex("01 31 03 93 FA B1"), I32(0), F64(0)});
  // The rest of a plain line body, spelled out instead of using LineBody so that the figure part
  // can hold raw bytes.
  Bytes body = Cat({fig, F64(0), I32(0), W16(0), W16(0), W16(0), Coord(0, 0), Coord(1, 0), Coord(0, 0), Coord(1, 0),
                    Coord(0, 0), Coord(0, 0)});
  auto m = Load(Manager(Array({Cat({NewClass("KelFigureLine"), body})})));
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->GetFigure(0)->GetAttribute()->GetLayer() == L"1");
  EXPECT_TRUE(m->GetFigure(0)->GetAttribute()->GetLineType() == L"日ｱ");
}

TEST_F(TemplateReaderTest, UnsoundGraphsAreRefused) {
  Bytes line = Cat({NewClass("KelFigureLine"), LineBody(0, 0, 100, 0)});  // class 3, object 4
  // A reference to object 4, the line, used as a link's slave.
  Bytes slaveIsLine = Hex("04 00");
  // Param: class 5, object 6; its first root link: class 7, object 8.
  auto param = [](Bytes rootLinks) { return Cat({NewClass("KelParam"), ParamBody("W", rootLinks)}); };
  // A link created where it first appears (inside a parameter in the cases below), with no
  // children and the line as its slave. The sound load at the end finds it again as object 8 in
  // the link list.
  Bytes newLink = Cat({NewClass("KelSlaveLinkManager"), LinkBody(W16(0), slaveIsLine)});
  // Each case breaks one rule. Every object must sit in exactly one list of the right kind, with
  // no nulls. Type codes must match classes, radius lines need arcs, and a link's slave may not be
  // a point. Parameter roots and link children must be links held by the link list. Each link has
  // one parent and no cycle; in the cyclic case the outer link (object 6) holds an inner link
  // (object 7) whose child is object 6 again.
  struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"object in two lists", Manager(Array({line, Hex("04 00")}))},
      {"object in no list", Manager(Array({Cat({NewClass("KelFigureLine"), LineBody(0, 0, 0, 5, 1,
                                                                                    Cat({NewClass("KelFigureArc"),
                                                                                         ArcBody(5, 0, 90)}))})}))},
      {"null element", Manager(Array({line, Hex("00 00")}))},
      {"coordinate in the figure list", Manager(Array({line, Cat({NewClass("KelCoordinate"), Coord(1, 2)})}))},
      {"line in the dimension list", Manager(W16(0), Array({line}))},
      {"dimension in the figure list",
       Manager(Array({line, Cat({NewClass("KelFigureDimension"), Fig(0, "1"), F64(0), F64(0), I32(0), Str("W"),
                                  Coord(0, 0), Coord(5, 0)})}))},
      {"bare figure in the figure list", Manager(Array({line, Cat({NewClass("KelFigure"), Fig(0, "1")})}))},
      {"point with type code 1", Manager(Array({Cat({NewClass("KelFigurePoint"), PointBody(1, 1, 1)})}))},
      {"arc class with type code 1", Manager(Array({Cat({NewClass("KelFigureArc"), Fig(1, "1"), F64(5), F64(5),
                                                         Coord(0, 0), Coord(0, 0), F64(0), F64(90), Coord(5, 0)})}))},
      {"radius line without an arc", Manager(Array({Cat({NewClass("KelFigureLine"), LineBody(0, 0, 0, 5, 1)})}))},
      {"link whose slave is a point",
       Manager(W16(0), W16(0), Array({Cat({NewClass("KelFigurePoint"), PointBody(1, 1)})}), W16(0),
               Array({Cat({NewClass("KelSlaveLinkManager"), LinkBody(W16(0), Hex("04 00"))})}))},
      {"line among a parameter's root links", Manager(Array({line}), W16(0), W16(0), Array({param(Array({Hex("04 00")}))}))},
      {"line among a link's children",
       Manager(Array({line}), W16(0), W16(0), W16(0),
               Array({Cat({NewClass("KelSlaveLinkManager"), LinkBody(Array({Hex("04 00")}), slaveIsLine)})}))},
      {"link outside the link list", Manager(Array({line}), W16(0), W16(0), Array({param(Array({newLink}))}))},
      {"link with two parents",
       Manager(Array({line}), W16(0), W16(0), Array({param(Array({newLink}))}),
               Array({Hex("08 00"), Cat({Hex("07 80"), LinkBody(Array({Hex("08 00")}), slaveIsLine)})}))},
      {"cyclic links",
       Manager(Array({line}), W16(0), W16(0), W16(0),
               Array({Cat({NewClass("KelSlaveLinkManager"),
                           LinkBody(Array({Cat({Hex("05 80"), LinkBody(Array({Hex("06 00")}), slaveIsLine)})}),
                                    slaveIsLine)}),
                      Hex("07 00")}))},
  };
  // Every refusal leaves the flag at 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.bytes), nullptr);
    EXPECT_EQ(m_old, 0);
  }

  // The sound form of the same parameter: its link is in the link list.
  auto m = Load(Manager(Array({line}), W16(0), W16(0), Array({param(Array({newLink}))}), Array({Hex("08 00")})));
  ASSERT_NE(m, nullptr);
  // The unique_ptr holding the array lives until the end of the full expression. The raw pointer
  // therefore stays valid for the whole SetParameters call, and the array is freed afterwards.
  ASSERT_EQ(m->SetParameters(std::unique_ptr<CStringArray>([] {
                               auto* a = new CStringArray;
                               a->Add(L"W=250.000000");
                               return a;
                             }())
                                 .get()),
            1);
  // With W set to 250, computing places the line's end at (250, 0) instead of the stored (100, 0).
  ASSERT_EQ(m->Compute(), 1);
  EXPECT_TRUE(KelAsLine(m->GetResultFigure(0))->GetEndPoint().IsEqual(KelCoordinate(250, 0, 0)));
}

TEST_F(TemplateReaderTest, HostileCountsCostNoMemory) {
  // A count of 2^32 figures in a few bytes fails at once.
  Bytes b = Manager(Hex("FF FF FF FF FF FF 00 00 00 00 01 00 00 00"));
  EXPECT_EQ(Load(b), nullptr);
  // Deep nesting of links fails cleanly instead of exhausting the stack.
  Bytes deep = Cat({NewClass("KelManager", 1), W16(0), W16(0), W16(0), W16(0), W16(1),
                    NewClass("KelSlaveLinkManager"), W16(1)});
  for (int i = 0; i < 5000; ++i) deep = Cat({deep, Hex("03 80"), W16(1)});
  // The file is refused without a crash and without the old-version flag.
  EXPECT_EQ(Load(deep), nullptr);
  EXPECT_EQ(m_old, 0);
}

}  // namespace
