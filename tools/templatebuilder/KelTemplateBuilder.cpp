/*
 * Turns the line-based template description into a KelManager. Each line, cut at '#', is split
 * into words; the first word picks a figure kind, its numbers are parsed strictly, and the figure
 * is added to the manager in file order, while defaults are gathered aside. After the last line
 * the manager is optionally analysed, then given the defaults, and ownership passes to the caller.
 * KelStoreTemplate serialises a manager through a CArchive into memory, and KelStoreTemplateFile
 * writes those bytes to a file.
 */
#include "KelTemplateBuilder.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <sstream>

#include "KelModelClasses.h"

namespace {

// Parses a whole word as a double. One leading '+' is skipped because from_chars rejects it, and
// trailing text fails, so "+2" gives 2 while "1.5mm" and "" are refused.
bool ToNumber(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = s.data() + s.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}

std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Returns the text after the first `words` words, up to the last non-blank character, keeping
// inner spaces. For "dim 1  W = 900 " and 2 it gives "W = 900"; with fewer words than asked it
// gives "".
std::string Rest(const std::string& line, size_t words) {
  size_t pos = 0;
  for (size_t i = 0; i < words; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return std::string();
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return std::string();
  size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

CString Wide(const std::string& s) { return CString::FromUtf8(s); }

}  // namespace

KelManager* KelBuildTemplate(const std::string& description, std::string* error, bool analyse) {
  KelRegisterModelClasses();
  // Held by unique_ptr so every failure return frees the manager; only success releases it to the
  // caller.
  std::unique_ptr<KelManager> m(new KelManager);
  CStringArray defaults;
  std::istringstream in(description);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) -> KelManager* {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return nullptr;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Everything from the first '#' is dropped before splitting, so a comment may follow a figure;
    // blank lines are skipped.
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> w = Split(line);
    if (w.empty()) continue;
    const std::string& kind = w[0];
    std::vector<double> v;
    // Fills v with count numbers starting at word `from`, failing if the line is too short or any
    // of those words is not a number.
    auto numbers = [&](size_t from, size_t count) {
      if (w.size() < from + count) return false;
      v.assign(count, 0.0);
      for (size_t i = 0; i < count; ++i)
        if (!ToNumber(w[from + i], v[i])) return false;
      return true;
    };
    if (kind == "line") {
      // Four coordinates plus an optional layer and linetype allow at most 7 words; the layer
      // defaults to "1" and the linetype to empty.
      if (!numbers(1, 4) || w.size() > 7) return fail("expected: line x1 y1 x2 y2 [layer [linetype]]");
      KelFigureLine* f = new KelFigureLine(KelCoordinate(v[0], v[1], 0), KelCoordinate(v[2], v[3], 0), 0);
      f->SetType(FIGTYPE_LINE);
      f->SetAttribute(KelFigureAttribute(Wide(w.size() > 5 ? w[5] : "1"), Wide(w.size() > 6 ? w[6] : ""), 0, 0.0));
      f->Reset();
      m->AddFigure(f, -1);
    } else if (kind == "arc") {
      if (!numbers(1, 5) || w.size() > 7) return fail("expected: arc cx cy radius start end [layer]");
      // The arguments go in the order centre, start, end, radius, unlike the text order. The base
      // point is then set to the start point, found at radius distance from the centre along the
      // start angle.
      KelFigureArc* f = new KelFigureArc(KelCoordinate(v[0], v[1], 0), v[3], v[4], v[2]);
      f->SetType(FIGTYPE_ARC);
      f->SetAttribute(KelFigureAttribute(Wide(w.size() > 6 ? w[6] : "1"), CString(), 0, 0.0));
      KelCoordinate start(0, 0, 0);
      f->GetBaseCenter().PolarPoint(f->GetStartAngle().Get(ANGLE_RADIANS), v[2], start);
      f->SetBasePoint(start);
      f->Reset();
      m->AddFigure(f, -1);
    } else if (kind == "dim") {
      std::string text = Rest(line, 2);
      if (w.size() < 3 || text.empty()) return fail("expected: dim layer text");
      KelFigureDimension* d = new KelFigureDimension;
      d->SetAttribute(KelFigureAttribute(Wide(w[1]), CString(), 0, 0.0));
      d->SetText(Wide(text));
      m->AddDimension(d, -1);
    } else if (kind == "point") {
      // Exactly four words are allowed; the numbers are words 2 and 3 because word 1 is the layer.
      if (w.size() != 4 || !numbers(2, 2)) return fail("expected: point layer x y");
      KelFigurePoint* p = new KelFigurePoint(KelCoordinate(v[0], v[1], 0));
      p->SetAttribute(KelFigureAttribute(Wide(w[1]), CString(), 0, 0.0));
      m->AddPoint(p, -1);
    } else if (kind == "default") {
      std::string a = Rest(line, 1);
      // The rest of the line, spaces included, is stored as one assignment; only the presence of
      // '=' is checked here.
      if (a.find('=') == std::string::npos) return fail("expected: default NAME=VALUE");
      defaults.Add(Wide(a));
    } else {
      return fail("unknown figure '" + kind + "'");
    }
  }
  // Runs after all lines are read, so lineNo, and with it any failure message, names the last line
  // read.
  if (analyse && !m->Analyse()) return fail("the analysis failed (an arc without a vertical radius line?)");
  if (!m->SetParameters(&defaults)) return fail("a default is given twice");
  return m.release();
}

std::vector<BYTE> KelStoreTemplate(KelManager* manager) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    ar.WriteObject(manager);
    ar.Close();
    // An archive error gives an empty vector, which KelStoreTemplateFile treats as failure. The
    // archive is closed in its own scope before the bytes are read out.
    if (ar.GetError() != CArchive::errNone) return std::vector<BYTE>();
  }
  return f.GetBytes();
}

bool KelStoreTemplateFile(KelManager* manager, const std::string& path) {
  std::vector<BYTE> bytes = KelStoreTemplate(manager);
  if (bytes.empty()) return false;
  CFile f;
  // modeCreate truncates an existing file. Success is judged after Close through HasFailed, since
  // the result of Write is not checked.
  if (!f.Open(Wide(path), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
  f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  f.Close();
  return !f.HasFailed();
}
