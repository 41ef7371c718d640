// The example templates of the example template folder: each loads, takes
// the installed default values of its type the way the drawing code passes
// them, recomputes, and gives a whole fitting of the expected size with a
// fitting-layer line at its origin; it still does with other values, and a
// mirrored template is the mirror image of its partner.
//
// With KEL_TEMPLATE_SVG set to a folder, the results are also written there
// as SVG pictures to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "KelExpressionNode.h"
#include "ModelFixtures.h"
#include "SvgFile.h"
#include "dbhost.h"

namespace {

using Values = std::map<std::string, double>;

// The type sections of the installed DUZUZADER.DAT.
std::map<std::string, std::map<std::string, std::string>> ReadDat() {
  std::map<std::string, std::map<std::string, std::string>> out;
  std::ifstream in(std::string(KEL_SOURCE_TEMPLATES) + "/../../../examples/data/DUZUZADER.DAT");
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
    } else if (line.find('=') != std::string::npos) {
      out[section][line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
  }
  return out;
}

// The parameters the drawing code hands over for a type: its dimensions in
// the order and under the names it uses, without the ones marked "-1" or
// "-9" (or left empty), and the wall thickness last where the type takes it.
Values DefaultValues(const std::string& type, bool wallThickness) {
  static const auto dat = ReadDat();
  static const std::vector<std::pair<const char*, const char*>> ace = {
      {"W", "W"},   {"W1", "W1"}, {"W2", "W2"}, {"H", "H"},   {"L", "L"},   {"L1", "L1"},
      {"H1", "H1"}, {"H2", "H2"}, {"L2", "L2"}, {"N", "N"},   {"D", "D"},   {"G", "G"},
      {"C", "C"},   {"t1", "T1"}, {"t2", "T2"}, {"t3", "T3"}, {"t4", "T4"}, {"t5", "T5"}};
  static const std::vector<std::pair<const char*, const char*>> fgh = {
      {"H", "H"},   {"H1", "H1"}, {"D", "D"},   {"D1", "D1"}, {"D2", "D2"}, {"W1", "W1"},
      {"W2", "W2"}, {"L", "L"},   {"L1", "L1"}, {"L2", "L2"}, {"L3", "L3"}, {"L4", "L4"},
      {"L5", "L5"}, {"L6", "L6"}, {"t1", "T1"}, {"t2", "T2"}, {"t3", "T3"}, {"t4", "T4"},
      {"t5", "T5"}, {"t6", "T6"}, {"G", "G"},   {"N1", "N1"}, {"N2", "N2"}};
  EXPECT_EQ(dat.count(type), 1u) << type;
  if (!dat.count(type)) return {};
  const auto& section = dat.at(type);
  Values v;
  for (const auto& [name, key] : std::string("ACE").find(type[0]) != std::string::npos ? ace : fgh) {
    auto it = section.find(key);
    EXPECT_NE(it, section.end()) << type << " " << key;
    if (it == section.end() || it->second.empty() || it->second[0] == '-') continue;
    v[name] = std::stod(it->second);
  }
  if (wallThickness) v["WT"] = 200;
  return v;
}

struct Box {
  double x0, y0, x1, y1;
};

struct Example {
  const char* name;
  const char* type;
  bool wallThickness;
  // Where the whole fitting lies for the given values.
  std::function<Box(Values&)> box;
  // The template whose mirror image this one is, and the mirror.
  const char* partner = nullptr;
  std::function<KelCoordinate(const KelCoordinate&, Values&)> mirror = nullptr;
};

KelCoordinate MirrorY(const KelCoordinate& p, Values&) { return KelCoordinate(p.GetX(), -p.GetY(), 0); }

std::unique_ptr<KelManager> Recompute(const std::string& name, const Values& values) {
  KelImportParametric loader;
  loader.m_strPath = CString::FromUtf8(std::string(KEL_EXAMPLE_TEMPLATES) + "\\" + name + ".prm");
  std::unique_ptr<KelManager> m(loader.Load());
  EXPECT_NE(m, nullptr) << name;
  if (!m) return m;
  CStringArray list;
  for (const auto& [k, v] : values) {
    CString s;
    s.Format(L"%s=%f", CString::FromUtf8(k).GetString(), v);
    list.Add(s);
  }
  EXPECT_EQ(m->SetParameters(&list), 1);
  EXPECT_EQ(m->Compute(), 1) << name;
  return m;
}

bool Drawn(KelFigure* f) { return f->GetAttribute()->GetLayer().CompareNoCase(L"DEFPOINTS") != 0; }

// The drawn figures as rounded text, ends in order, to compare as sets.
std::multiset<std::string> Shapes(KelManager* m, const std::function<KelCoordinate(const KelCoordinate&)>& map) {
  auto pt = [](const KelCoordinate& p) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f,%.3f", p.GetX() + 0.0, p.GetY() + 0.0);
    return std::string(b);
  };
  std::multiset<std::string> out;
  for (INT_PTR i = 0; i < m->GetResultFigures().GetSize(); ++i) {
    KelFigure* f = m->GetResultFigure(i);
    if (!Drawn(f)) continue;
    if (KelFigureLine* l = KelAsLine(f)) {
      std::string a = pt(map(l->GetStartPoint())), b = pt(map(l->GetEndPoint()));
      out.insert(std::min(a, b) + " " + std::max(a, b) + " " + l->GetAttribute()->GetLineType().ToUtf8());
    } else {
      KelFigureArc* arc = static_cast<KelFigureArc*>(f);
      char b[32];
      std::snprintf(b, sizeof b, " r%.3f", arc->GetRadius());
      out.insert("arc " + pt(map(arc->GetCenter())) + b);
    }
  }
  return out;
}

void WriteSvg(const std::string& folder, const std::string& name, KelManager* m) {
  std::unique_ptr<OdDbDatabase> db(new OdDbDatabase());
  oddbHostApplicationServices()->setWorkingDatabase(db.get());
  OdDbBlockTable* bt = nullptr;
  db->getBlockTable(bt, OdDb::kForRead);
  OdDbBlockTableRecord* ms = nullptr;
  bt->getAt(ODDB_MODEL_SPACE, ms, OdDb::kForWrite);
  bt->close();
  std::set<CString> layers;
  for (INT_PTR i = 0; i < m->GetResultFigures().GetSize(); ++i) {
    KelFigure* f = m->GetResultFigure(i);
    if (!Drawn(f)) continue;
    // One picture layer per layer key and linetype, coloured apart.
    CString layer = f->GetAttribute()->GetLayer();
    if (!f->GetAttribute()->GetLineType().IsEmpty()) layer += L"-" + f->GetAttribute()->GetLineType();
    if (layers.insert(layer).second) {
      OdDbLayerTable* lt = nullptr;
      db->getLayerTable(lt, OdDb::kForWrite);
      OdDbLayerTableRecord* rec = new OdDbLayerTableRecord();
      rec->setName(layer);
      rec->setColorIndex(static_cast<int>(layers.size()));
      OdDbObjectId id;
      lt->add(id, rec);
      rec->close();
      lt->close();
    }
    OdDbEntity* e;
    if (KelFigureLine* l = KelAsLine(f)) {
      e = new OdDbLine(OdGePoint3d(l->GetStartPoint().GetX(), l->GetStartPoint().GetY(), 0),
                       OdGePoint3d(l->GetEndPoint().GetX(), l->GetEndPoint().GetY(), 0));
    } else {
      KelFigureArc* a = static_cast<KelFigureArc*>(f);
      e = new OdDbArc(OdGePoint3d(a->GetCenter().GetX(), a->GetCenter().GetY(), 0), a->GetRadius(),
                      a->GetStartAngle().Get(ANGLE_RADIANS), a->GetEndAngle().Get(ANGLE_RADIANS));
    }
    e->setLayer(layer);
    OdDbObjectId id;
    ms->appendOdDbEntity(id, e);
    e->close();
  }
  ms->close();
  CString error;
  EXPECT_EQ(SvgWriteFile(*db, CString::FromUtf8(folder + "/" + name + ".svg"), error), eOk) << error.ToUtf8();
  oddbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void CheckResult(const Example& e, KelManager* m, Values& v) {
  bool carrier = false;
  Box b{1e300, 1e300, -1e300, -1e300};
  auto grow = [&](const KelCoordinate& p) {
    b.x0 = std::min(b.x0, p.GetX());
    b.y0 = std::min(b.y0, p.GetY());
    b.x1 = std::max(b.x1, p.GetX());
    b.y1 = std::max(b.y1, p.GetY());
  };
  ASSERT_GT(m->GetResultFigures().GetSize(), 0);
  for (INT_PTR i = 0; i < m->GetResultFigures().GetSize(); ++i) {
    KelFigure* f = m->GetResultFigure(i);
    if (KelFigureLine* l = KelAsLine(f)) {
      const KelCoordinate &s = l->GetStartPoint(), &t = l->GetEndPoint();
      EXPECT_TRUE(std::isfinite(s.GetX()) && std::isfinite(s.GetY()) && std::isfinite(t.GetX()) &&
                  std::isfinite(t.GetY()));
      EXPECT_GT(std::hypot(t.GetX() - s.GetX(), t.GetY() - s.GetY()), 1.0)
          << "a line shrank to nothing at " << s.GetX() << "," << s.GetY();
      if (!Drawn(f)) continue;
      grow(s);
      grow(t);
      if (l->GetAttribute()->GetLayer() == L"1")
        for (const KelCoordinate* p : {&s, &t})
          if (std::fabs(p->GetX()) < 10 && std::fabs(p->GetY()) < 10) carrier = true;
    } else {
      KelFigureArc* a = static_cast<KelFigureArc*>(f);
      EXPECT_GT(a->GetRadius(), 1.0);
      // Quarter swings, whose ends are the quadrant points: the box takes
      // both ends of the arc.
      for (double deg : {a->GetStartAngle().Get(ANGLE_DEGREES), a->GetEndAngle().Get(ANGLE_DEGREES)}) {
        double r = deg * 3.14159265358979 / 180.0;
        grow(KelCoordinate(a->GetCenter().GetX() + a->GetRadius() * std::cos(r),
                           a->GetCenter().GetY() + a->GetRadius() * std::sin(r), 0));
      }
    }
  }
  EXPECT_TRUE(carrier) << "no fitting-layer line within 10 units of the origin";
  Box want = e.box(v);
  EXPECT_NEAR(b.x0, want.x0, 1e-6);
  EXPECT_NEAR(b.y0, want.y0, 1e-6);
  EXPECT_NEAR(b.x1, want.x1, 1e-6);
  EXPECT_NEAR(b.y1, want.y1, 1e-6);
}

TEST(ExampleTemplatesTest, RecomputeWholeAtDefaultAndOtherValues) {
  const Example examples[] = {
      {"a11-1", "A11", false, [](Values& v) { return Box{0, -v["H"], v["W"], v["D"]}; }},
      {"a11-2", "A11", false, [](Values& v) { return Box{0, -v["H"], v["W"], v["D"]}; }},
      {"a11-0", "A11", false, [](Values& v) { return Box{0, -v["H"], v["W"], v["D"]}; }, "a11-1",
       [](const KelCoordinate& p, Values& v) { return KelCoordinate(v["W"] - p.GetX(), p.GetY(), 0); }},
      {"c11-1", "C11", false, [](Values& v) { return Box{0, -v["H"], v["W"], 0}; }},
      {"c11-2", "C11", false, [](Values& v) { return Box{0, -v["H"], v["W"], 0}; }},
      // Doors: the jambs either side of the opening, their flanges 40 wide
      // over the wall's face, and the leaf standing open.
      {"e4-1", "E4", true, [](Values& v) { return Box{-40, -(v["WT"] + 2 * v["t2"]), v["W"] + 70, v["W"]}; }},
      {"e6-1", "E6", false, [](Values& v) { return Box{-40, -v["H"], v["W"] + 70, v["W"]}; }},
      {"e6-0", "E6", false, [](Values& v) { return Box{-40, -v["H"], v["W"] + 70, v["W"]}; }, "e6-1",
       [](const KelCoordinate& p, Values& v) { return KelCoordinate(v["W"] + 30 - p.GetX(), p.GetY(), 0); }},
      {"f14-1-1", "F14", false, [](Values& v) { return Box{0, 0, v["D"], 25 + v["H"]}; }},
      {"f14-0-1", "F14", false, [](Values& v) { return Box{0, -(25 + v["H"]), v["D"], 0}; }, "f14-1-1", MirrorY},
      {"f14-1-2", "F14", false, [](Values& v) { return Box{0, 0, v["D"], 25 + v["H"]}; }},
      {"f14-0-2", "F14", false, [](Values& v) { return Box{0, -(25 + v["H"]), v["D"], 0}; }, "f14-1-2", MirrorY},
      {"g3-1-1", "G3", false, [](Values& v) { return Box{0, 0, v["D"], v["H"] + 35}; }},
      {"g3-0-1", "G3", false, [](Values& v) { return Box{0, -(v["H"] + 35), v["D"], 0}; }, "g3-1-1", MirrorY},
      {"h1-1-1", "H1", false, [](Values& v) { return Box{0, 0, v["D"], v["H"] + 60}; }},
      {"h1-0-1", "H1", false, [](Values& v) { return Box{0, -(v["H"] + 60), v["D"], 0}; }, "h1-1-1", MirrorY},
      {"h2-1-1", "H2", true, [](Values& v) { return Box{0, 0, v["WT"], v["H"] + 60}; }},
      {"h2-0-1", "H2", true, [](Values& v) { return Box{0, -(v["H"] + 60), v["WT"], 0}; }, "h2-1-1", MirrorY},
  };
  const char* svg = std::getenv("KEL_TEMPLATE_SVG");
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    Values defaults = DefaultValues(e.type, e.wallThickness);
    // Other values: every length the templates stretch, changed by different amounts.
    Values other = defaults;
    for (auto [name, by] : {std::pair<const char*, double>{"W", 310}, {"H", 45}, {"D", 15}, {"L", 130}, {"WT", 50},
                            {"D1", 10}, {"t2", 3}})
      if (other.count(name)) other[name] += by;
    size_t figures = 0;
    for (Values* v : {&defaults, &other}) {
      std::unique_ptr<KelManager> m = Recompute(e.name, *v);
      if (!m) continue;
      CheckResult(e, m.get(), *v);
      if (v == &defaults) {
        // Drawn at the installed values: nothing moves, so every expression
        // gives the length the template was drawn with.
        for (INT_PTR i = 0; i < m->GetFigures().GetSize(); ++i) {
          if (KelFigureLine* l = KelAsLine(m->GetFigure(i))) {
            EXPECT_TRUE(l->GetStartPoint().IsEqual(l->GetBaseStart()) && l->GetEndPoint().IsEqual(l->GetBaseEnd()))
                << "line " << i << " from " << l->GetBaseStart().GetX() << "," << l->GetBaseStart().GetY()
                << " ends at " << l->GetEndPoint().GetX() << "," << l->GetEndPoint().GetY();
          } else {
            KelFigureArc* a = static_cast<KelFigureArc*>(m->GetFigure(i));
            EXPECT_TRUE(a->GetCenter().IsEqual(a->GetBaseCenter()));
            EXPECT_NEAR(a->GetRadius(), a->GetBaseRadius(), 1e-6);
          }
        }
        figures = m->GetResultFigures().GetSize();
        if (svg) WriteSvg(svg, e.name, m.get());
      } else {
        EXPECT_EQ(static_cast<size_t>(m->GetResultFigures().GetSize()), figures) << "a figure merged or split";
      }
      if (e.partner) {
        std::unique_ptr<KelManager> p = Recompute(e.partner, *v);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Shapes(m.get(), [&](const KelCoordinate& c) { return e.mirror(c, *v); }),
                  Shapes(p.get(), [](const KelCoordinate& c) { return c; }));
      }
    }
  }
}

// The installed values of the types that have example templates hand over
// every dimension their templates use.
TEST(ExampleTemplatesTest, InstalledValuesCoverTheTemplates) {
  const struct {
    const char* type;
    bool wallThickness;
    std::vector<const char*> names;
  } uses[] = {
      {"A11", false, {"W", "H", "D"}}, {"C11", false, {"W", "H", "L"}}, {"E4", true, {"W", "WT", "t2"}},
      {"E6", false, {"W", "H"}},       {"F14", false, {"H", "L", "D"}}, {"G3", false, {"H", "D", "D1"}},
      {"H1", false, {"H", "D"}},       {"H2", true, {"H", "WT"}},
  };
  for (const auto& u : uses) {
    Values v = DefaultValues(u.type, u.wallThickness);
    for (const char* name : u.names) EXPECT_GT(v[name], 0) << u.type << " " << name;
  }
}

}  // namespace

namespace {

// A template that the build generated from the shape of its family, as its
// manifest lists it.
struct Generated {
  std::string name, type;
  bool wallThickness = false;
  std::string lo, hi;   // where the fitting begins and ends along the opening
  std::string partner;  // the template it mirrors, or empty
  bool fromStart = false;  // its fitting lines start at the opening's start, the origin's being the drawing code's
};

std::vector<Generated> ReadManifest() {
  std::vector<Generated> out;
  std::ifstream in(KEL_EXAMPLE_TEMPLATE_MANIFEST);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Generated g;
    std::string wt, anchor;
    if (!(words >> g.name >> g.type >> wt >> g.lo >> g.hi >> g.partner >> anchor)) continue;
    g.wallThickness = wt == "WT";
    g.fromStart = anchor == "start";
    if (g.partner == "-") g.partner.clear();
    out.push_back(g);
  }
  return out;
}

// The value of an expression of the type's values.
double Evaluate(const std::string& text, const Values& v) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (std::isalpha(static_cast<unsigned char>(text[i]))) {
      size_t j = i;
      while (j < text.size() && std::isalnum(static_cast<unsigned char>(text[j]))) ++j;
      auto it = v.find(text.substr(i, j - i));
      EXPECT_NE(it, v.end()) << text.substr(i, j - i) << " in " << text;
      out += std::to_string(it == v.end() ? 0.0 : it->second);
      i = j;
    } else {
      out += text[i++];
    }
  }
  return EvaluateExpression(CString::FromUtf8(out));
}

// F, G and H templates of side 0 run towards -y.
bool SideZero(const Generated& g) { return g.type[0] >= 'F' && g.name.find("-0-") != std::string::npos; }

void CheckGenerated(const Generated& g, KelManager* m, const Values& v) {
  const bool section = g.type[0] >= 'F';
  double lo = 1e300, hi = -1e300;
  auto grow = [&](const KelCoordinate& p) {
    lo = std::min(lo, section ? p.GetY() : p.GetX());
    hi = std::max(hi, section ? p.GetY() : p.GetX());
  };
  bool carrier = false;
  ASSERT_GT(m->GetResultFigures().GetSize(), 0);
  for (INT_PTR i = 0; i < m->GetResultFigures().GetSize(); ++i) {
    KelFigure* f = m->GetResultFigure(i);
    if (KelFigureLine* l = KelAsLine(f)) {
      const KelCoordinate &s = l->GetStartPoint(), &t = l->GetEndPoint();
      ASSERT_TRUE(std::isfinite(s.GetX()) && std::isfinite(s.GetY()) && std::isfinite(t.GetX()) &&
                  std::isfinite(t.GetY()));
      EXPECT_GT(std::hypot(t.GetX() - s.GetX(), t.GetY() - s.GetY()), 1.0)
          << "a line shrank to nothing at " << s.GetX() << "," << s.GetY();
      if (!Drawn(f)) continue;
      grow(s);
      grow(t);
      if (l->GetAttribute()->GetLayer() == L"1")
        for (const KelCoordinate* p : {&s, &t})
          if ((g.fromStart || std::fabs(p->GetX()) < 1e-6) && std::fabs(p->GetY()) < 1e-6) carrier = true;
    } else {
      KelFigureArc* a = static_cast<KelFigureArc*>(f);
      EXPECT_GT(a->GetRadius(), 1.0);
      for (double deg : {a->GetStartAngle().Get(ANGLE_DEGREES), a->GetEndAngle().Get(ANGLE_DEGREES)}) {
        double r = deg * 3.14159265358979 / 180.0;
        grow(KelCoordinate(a->GetCenter().GetX() + a->GetRadius() * std::cos(r),
                           a->GetCenter().GetY() + a->GetRadius() * std::sin(r), 0));
      }
    }
  }
  EXPECT_TRUE(carrier) << "no fitting-layer line ends at " << (g.fromStart ? "the opening's start" : "the origin");
  // The fitting fills the opening from where it begins, and no more.
  const double begins = Evaluate(g.lo, v), ends = Evaluate(g.hi, v);
  EXPECT_NEAR(lo, SideZero(g) ? -ends : begins, 1e-6);
  EXPECT_NEAR(hi, SideZero(g) ? -begins : ends, 1e-6);
  // Lines that met end to end in the template still meet: no sash, leaf or
  // jamb is left behind when the lengths change.
  std::vector<KelFigureLine*> lines;
  for (INT_PTR i = 0; i < m->GetFigures().GetSize(); ++i)
    if (KelFigureLine* l = KelAsLine(m->GetFigure(i))) lines.push_back(l);
  for (size_t i = 0; i < lines.size(); ++i)
    for (size_t j = i + 1; j < lines.size(); ++j)
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
          const KelCoordinate& baseA = a ? lines[i]->GetBaseEnd() : lines[i]->GetBaseStart();
          const KelCoordinate& baseB = b ? lines[j]->GetBaseEnd() : lines[j]->GetBaseStart();
          if (!baseA.IsEqual(baseB)) continue;
          const KelCoordinate& curA = a ? lines[i]->GetEndPoint() : lines[i]->GetStartPoint();
          const KelCoordinate& curB = b ? lines[j]->GetEndPoint() : lines[j]->GetStartPoint();
          EXPECT_TRUE(std::fabs(curA.GetX() - curB.GetX()) < 1e-6 && std::fabs(curA.GetY() - curB.GetY()) < 1e-6)
              << "lines " << i << " and " << j << " met at " << baseA.GetX() << "," << baseA.GetY()
              << " and now end at " << curA.GetX() << "," << curA.GetY() << " and " << curB.GetX() << ","
              << curB.GetY();
        }
}

// Every generated template at its type's installed values and at others:
// whole, in the opening, joints kept, nothing moved at the installed values,
// a mirrored one the mirror image of its partner.
TEST(ExampleTemplatesTest, EveryGeneratedTemplateStretchesWhole) {
  const std::vector<Generated> generated = ReadManifest();
  ASSERT_FALSE(generated.empty()) << KEL_EXAMPLE_TEMPLATE_MANIFEST;
  for (const Generated& g : generated) {
    SCOPED_TRACE(g.name);
    Values defaults = DefaultValues(g.type, g.wallThickness);
    Values other = defaults;
    for (auto [name, by] : {std::pair<const char*, double>{"W", 310}, {"H", 45}, {"D", 15}, {"WT", 50}, {"D1", 10},
                            {"t2", 3}, {"W1", 40}, {"W2", 20}, {"H1", 30}, {"L2", 10}})
      if (other.count(name)) other[name] += by;
    INT_PTR figures = -1;
    for (Values* v : {&defaults, &other}) {
      std::unique_ptr<KelManager> m = Recompute(g.name, *v);
      if (!m) continue;
      CheckGenerated(g, m.get(), *v);
      if (v == &defaults) {
        for (INT_PTR i = 0; i < m->GetFigures().GetSize(); ++i) {
          if (KelFigureLine* l = KelAsLine(m->GetFigure(i))) {
            EXPECT_TRUE(l->GetStartPoint().IsEqual(l->GetBaseStart()) && l->GetEndPoint().IsEqual(l->GetBaseEnd()))
                << "line " << i << " moved at the installed values";
          }
        }
        figures = m->GetResultFigures().GetSize();
      } else {
        EXPECT_EQ(m->GetResultFigures().GetSize(), figures) << "a figure merged or split";
      }
      if (!g.partner.empty()) {
        std::unique_ptr<KelManager> p = Recompute(g.partner, *v);
        ASSERT_NE(p, nullptr);
        // Left to right, the mirror turns the fitting's extent onto itself.
        const double span = Evaluate(g.lo, *v) + Evaluate(g.hi, *v);
        auto mirror = [&](const KelCoordinate& c) {
          return g.type[0] >= 'F' ? KelCoordinate(c.GetX(), -c.GetY(), 0) : KelCoordinate(span - c.GetX(), c.GetY(), 0);
        };
        EXPECT_EQ(Shapes(m.get(), mirror), Shapes(p.get(), [](const KelCoordinate& c) { return c; }));
      }
    }
  }
}

}  // namespace
