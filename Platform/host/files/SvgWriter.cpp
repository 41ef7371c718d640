/*
 * Renders the model space of a database as SVG text. Each live, visible entity on a layer that is
 * neither frozen nor off becomes one SVG element, which is appended to its layer's body while a
 * box of all entity extents grows. The header, a white background and one group per layer are then
 * emitted in layer-table order, with y negated so the drawing's upward y shows upward. Every
 * number passes through num, which raises a thread-local flag on a non-finite value.
 * SvgWriteString clears that flag first and returns an empty string if it was raised, and
 * SvgWriteFile turns an empty string into an error before it opens the file.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "DbGeometry.h"
#include "KelPath.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbLine.h"
#include "OdDbMline.h"
#include "OdDbPolyline.h"
#include "OdDbText.h"
#include "SvgFile.h"

namespace {

// The first colours of the CAD colour index; others are drawn grey.
std::string aciColor(int aci) {
  static const char* const kColors[] = {"#000000", "#ff0000", "#ffff00", "#00ff00", "#00ffff",
                                        "#0000ff", "#ff00ff", "#000000", "#808080", "#c0c0c0"};
  // Indexes outside 0..9 fall through to grey, and so do the ByBlock and ByLayer values 0 and 256
  // when they reach this function.
  if (aci >= 0 && aci <= 9) return kColors[aci];
  return "#606060";
}

// Escapes the four characters that are special in SVG text and attribute values. After escaping,
// text content can never contain "<text ", which the fill insertion in SvgWriteString relies on.
std::string esc(const std::string& s) {
  std::string o;
  for (char c : s) {
    switch (c) {
      case '&':
        o += "&amp;";
        break;
      case '<':
        o += "&lt;";
        break;
      case '>':
        o += "&gt;";
        break;
      case '"':
        o += "&quot;";
        break;
      default:
        o += c;
    }
  }
  return o;
}

// Set when a number of the picture is not finite: no picture is written then.
thread_local bool t_notFinite = false;

// Prints with six significant digits. Magnitudes below 1e-12 print as 0, so rounding noise never
// shows as "-0" or "1e-13". The flag is thread-local, so pictures built on different threads do
// not share it.
std::string num(double v) {
  if (!std::isfinite(v)) t_notFinite = true;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", std::fabs(v) < 1e-12 ? 0.0 : v);
  return buf;
}

bool live(OdDbObjectId id) { return id.isValid() && !id.isErased(); }

// One layer's output: its colour, taken from the first entity found on it, and the SVG elements of
// its entities.
struct LayerOut {
  std::string color;
  std::string body;
};

// Emits one path with an L segment per straight span and an A segment per bulged span. A closed
// polyline adds the span from the last vertex back to the first, and Z closes the path.
void polyline(std::string& o, const OdDbPolyline* p) {
  const auto& v = p->vertices();
  if (v.empty()) return;
  std::string d = "M" + num(v[0].x) + " " + num(-v[0].y);
  const size_t n = v.size();
  const size_t segs = p->isClosed() ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    const DbPolyVertex& a = v[i];
    const DbPolyVertex& b = v[(i + 1) % n];
    if (a.bulge == 0.0) {
      d += " L" + num(b.x) + " " + num(-b.y);
      continue;
    }
    // The bulge is the tangent of a quarter of the included angle. Example: bulge 1 gives theta =
    // pi, a semicircle, so a chord of 2 gives r = 1. A bulge above 1 gives theta > pi and sets the
    // large-arc flag.
    const double theta = 4 * std::atan(std::fabs(a.bulge));
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    const double r = chord / (2 * std::sin(theta / 2));
    // Positive bulges turn counter-clockwise; y is flipped in the picture.
    d += " A" + num(r) + " " + num(r) + " 0 " + (theta > DbGeom::kPi ? "1" : "0") + " " + (a.bulge > 0 ? "0" : "1") +
         " " + num(b.x) + " " + num(-b.y);
  }
  if (p->isClosed()) d += " Z";
  o += "<path d=\"" + d + "\"/>\n";
}

}  // namespace

// Builds the whole picture in memory and returns an empty string if any number was not finite.
std::string SvgWriteString(const OdDbDatabase& db) {
  t_notFinite = false;
  // Keyed by handle for lookup only; the output order comes from walking the layer table at the
  // end.
  std::map<uint64_t, LayerOut> layers;  // by layer handle, in table order below
  bool first = true;
  OdGePoint3d lo, hi;
  const auto* ms = OdDbBlockTableRecord::cast(db.modelSpaceId().stub()->m_object);
  for (const OdDbObjectId& id : ms->entityIds()) {
    if (!live(id)) continue;
    const OdDbEntity* e = OdDbEntity::cast(id.stub()->m_object);
    if (!e || e->visibility() == OdDb::kInvisible) continue;
    // An entity whose layer id is invalid or erased is drawn on layer zero.
    const OdDbObjectId lid = live(e->layerId()) ? e->layerId() : db.layerZero();
    const auto* layer = OdDbLayerTableRecord::cast(lid.stub()->m_object);
    if (layer->isFrozen() || layer->isOff()) continue;
    OdGePoint3d a, b;
    if (!e->getGeomExtents(a, b)) continue;
    DbGeom::growBox(lo, hi, a, first);
    DbGeom::growBox(lo, hi, b, first);
    LayerOut& out = layers[lid.handle().value()];
    if (out.color.empty()) out.color = aciColor(layer->colorIndex());
    std::string attrs;
    // Colours 256 and 0 add no stroke, so the entity inherits its group's layer stroke.
    if (e->colorIndex() != 256 && e->colorIndex() != 0) attrs += " stroke=\"" + aciColor(e->colorIndex()) + "\"";
    const std::string lt = e->linetype().ToUtf8();
    // Every linetype other than Continuous and ByBlock is drawn with the same generic dash.
    if (!e->linetypeId().isNull() && lt != "Continuous" && lt != "ByBlock") attrs += " stroke-dasharray=\"4 2\"";
    std::string& o = out.body;
    if (const auto* l = OdDbLine::cast(const_cast<OdDbEntity*>(e))) {
      o += "<line x1=\"" + num(l->startPoint().x) + "\" y1=\"" + num(-l->startPoint().y) + "\" x2=\"" +
           num(l->endPoint().x) + "\" y2=\"" + num(-l->endPoint().y) + "\"" + attrs + "/>\n";
    } else if (const auto* arc = OdDbArc::cast(const_cast<OdDbEntity*>(e))) {
      const OdGePoint3d c = arc->center();
      const double r = arc->radius();
      // The arc runs counter-clockwise from s through sw. Because y is flipped, its sweep flag is
      // 0, and sweeps over pi set the large-arc flag.
      const double s = arc->startAngle(), sw = arc->sweep();
      const double ex = c.x + r * std::cos(s + sw), ey = c.y + r * std::sin(s + sw);
      o += "<path d=\"M" + num(c.x + r * std::cos(s)) + " " + num(-(c.y + r * std::sin(s))) + " A" + num(r) + " " +
           num(r) + " 0 " + (sw > DbGeom::kPi ? "1" : "0") + " 0 " + num(ex) + " " + num(-ey) + "\"" + attrs + "/>\n";
    } else if (const auto* ci = OdDbCircle::cast(const_cast<OdDbEntity*>(e))) {
      o += "<circle cx=\"" + num(ci->center().x) + "\" cy=\"" + num(-ci->center().y) + "\" r=\"" + num(ci->radius()) +
           "\"" + attrs + "/>\n";
    } else if (const auto* t = OdDbText::cast(const_cast<OdDbEntity*>(e))) {
      const OdGePoint3d p = t->position();
      o += "<text x=\"" + num(p.x) + "\" y=\"" + num(-p.y) + "\" font-size=\"" + num(t->height()) + "\"";
      if (t->rotation() != 0.0)
        o +=
            " transform=\"rotate(" + num(-t->rotation() * 180 / DbGeom::kPi) + " " + num(p.x) + " " + num(-p.y) + ")\"";
      o += attrs + ">" + esc(t->textString().ToUtf8()) + "</text>\n";
    } else if (const auto* pl = OdDbPolyline::cast(const_cast<OdDbEntity*>(e))) {
      polyline(o, pl);
    } else if (const auto* ml = OdDbMline::cast(const_cast<OdDbEntity*>(e))) {
      std::string pts;
      for (const OdGePoint3d& v : ml->vertices()) pts += num(v.x) + "," + num(-v.y) + " ";
      o += "<polyline points=\"" + pts + "\"" + attrs + "/>\n";
    }
  }
  // With nothing drawn, the box collapses to the origin, and the 1.0 minimum below then gives a 1
  // by 1 view.
  if (first) lo = hi = OdGePoint3d();
  // Example: extents 0..100 by 0..50 give w 100, h 50, margin 5, viewBox "-5 -55 110 60", height
  // 1000*60/110, about 545.455, and a stroke width of 0.11.
  const double w = std::max(hi.x - lo.x, 1.0), h = std::max(hi.y - lo.y, 1.0);
  const double m = 0.05 * std::max(w, h);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The top of the viewBox is -hi.y - m because y is negated. Width is fixed at 1000 px and height
  // keeps the aspect ratio.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + num(lo.x - m) + " " + num(-hi.y - m) + " " +
         num(w + 2 * m) + " " + num(h + 2 * m) + "\" width=\"1000\" height=\"" + num(1000 * (h + 2 * m) / (w + 2 * m)) +
         "\">\n";
  svg += "<rect x=\"" + num(lo.x - m) + "\" y=\"" + num(-hi.y - m) + "\" width=\"" + num(w + 2 * m) + "\" height=\"" +
         num(h + 2 * m) + "\" fill=\"white\"/>\n";
  // About one pixel of the 1000-pixel-wide picture.
  const std::string strokeWidth = num((w + 2 * m) / 1000.0);
  const auto* table = OdDbSymbolTable::cast(db.layerTableId().stub()->m_object);
  // Walking the table orders the groups by layer table order, and layers without drawn entities
  // get no group.
  for (const OdDbObjectId& lid : table->recordIds()) {
    auto it = layers.find(lid.handle().value());
    if (it == layers.end()) continue;
    const auto* layer = OdDbLayerTableRecord::cast(lid.stub()->m_object);
    // A pure yellow layer colour is drawn darker on the white background.
    const std::string color = it->second.color == "#ffff00" ? "#c0a000" : it->second.color;
    svg += "<g class=\"layer\" data-layer=\"" + esc(KelWideToUtf8(layer->name())) + "\" stroke=\"" + color +
           "\" fill=\"none\" stroke-width=\"" + strokeWidth + "\">\n";
    // Text is filled, not stroked.
    std::string body = it->second.body;
    size_t pos = 0;
    // Puts fill and stroke="none" into every text element of the body. The search resumes just
    // past the tag name, and the inserted attributes contain no "<text ".
    while ((pos = body.find("<text ", pos)) != std::string::npos) {
      body.insert(pos + 6, "fill=\"" + color + "\" stroke=\"none\" ");
      pos += 6;
    }
    svg += body + "</g>\n";
  }
  svg += "</svg>\n";
  if (t_notFinite) return std::string();
  return svg;
}

OdResult SvgWriteFile(const OdDbDatabase& db, const wchar_t* path, CString& error) {
  const std::string native = KelNativePath(path);
  // The string is built before the file is opened with trunc, so a failed picture leaves any
  // existing file untouched.
  const std::string text = SvgWriteString(db);
  if (text.empty()) {
    error = L"a number of the picture is not finite (the drawing's extents are too large); nothing was written";
    return eInvalidInput;
  }
  std::ofstream f(native, std::ios::binary | std::ios::trunc);
  if (native.empty() || !f) {
    error = CString(L"cannot write ") + CString(path ? path : L"");
    return eFileAccessErr;
  }
  f.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed write still returns an error, though part of the file may already be on disk.
  if (!f) {
    error = CString(L"cannot write ") + CString(path ? path : L"");
    return eFileAccessErr;
  }
  return eOk;
}
