/*
 * Implements the setters and geometry of a single-line text entity. The geometry is approximated
 * by a box built from the position, height, rotation and character count. Setters check numbers
 * before assertWriteEnabled, so a refused value leaves no journal entry. moveBy and rotateBy
 * compute every new value first and commit them together only when all of them are finite.
 */
#include "OdDbText.h"

#include <cmath>

#include "DbGeometry.h"

ODDB_DEFINE_MEMBERS(OdDbText, L"TEXT", OdDbEntity)

OdResult OdDbText::setPosition(const OdGePoint3d& p) {
  if (!DbGeom::isFinite(p)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_position = p;
  return eOk;
}
OdResult OdDbText::setTextString(const wchar_t* text) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // A null text stores an empty string.
  m_text = text ? text : L"";
  return eOk;
}
OdResult OdDbText::setHeight(double h) {
  // Written as !(h > 0.0) so that NaN is refused along with zero and negative heights.
  if (!(h > 0.0) || !std::isfinite(h)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_height = h;
  return eOk;
}
OdResult OdDbText::setRotation(double r) {
  if (!std::isfinite(r)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_rotation = r;
  return eOk;
}
OdResult OdDbText::setAlignment(int hMode, int vMode, const OdGePoint3d& alignmentPoint) {
  if (!DbGeom::isFinite(alignmentPoint)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_hMode = hMode;
  m_vMode = vMode;
  m_alignment = alignmentPoint;
  return eOk;
}
OdResult OdDbText::setTextStyleName(const wchar_t* name) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // A null or empty name falls back to Standard.
  m_style = name && *name ? name : L"Standard";
  return eOk;
}

// The text's box: its length estimated at 0.7 of the height per character.
static void corners(const OdGePoint3d& pos, double h, double rot, size_t n, OdGePoint3d out[4]) {
  // Empty text still gets the width of one character. For example, height 2 with 5 characters
  // gives a box 7 wide and 2 high, turned by rot about pos.
  const double w = 0.7 * h * static_cast<double>(n ? n : 1);
  const double c = std::cos(rot), s = std::sin(rot);
  // The corners run counter-clockwise from the insertion point in text space, so consecutive pairs
  // form the four edges.
  const double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
  for (int i = 0; i < 4; ++i) out[i].set(pos.x + xs[i] * c - ys[i] * s, pos.y + xs[i] * s + ys[i] * c, pos.z);
}

bool OdDbText::getGeomExtents(OdGePoint3d& lo, OdGePoint3d& hi) const {
  OdGePoint3d c[4];
  corners(m_position, m_height, m_rotation, m_text.size(), c);
  bool first = true;
  // The extents are the axis-aligned box around the four rotated corners, so for rotated text they
  // are larger than the text's own box.
  for (const OdGePoint3d& p : c) DbGeom::growBox(lo, hi, p, first);
  return true;
}

double OdDbText::distanceTo(const OdGePoint3d& p) const {
  OdGePoint3d c[4];
  corners(m_position, m_height, m_rotation, m_text.size(), c);
  // Starts from a huge value so that the first edge distance replaces it.
  double best = 1e300;
  for (int i = 0; i < 4; ++i) best = std::min(best, DbGeom::segmentDistance(c[i], c[(i + 1) % 4], p));
  // Inside the box counts as on the text.
  OdGePoint3d lo, hi;
  getGeomExtents(lo, hi);
  // A point inside counts only for unrotated text, because only then do the extents equal the box.
  // For rotated text, a point inside gets the distance to the nearest edge.
  if (m_rotation == 0.0 && DbGeom::pointInBox(p, lo, hi)) return 0.0;
  return best;
}

bool OdDbText::crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  OdGePoint3d c[4];
  corners(m_position, m_height, m_rotation, m_text.size(), c);
  for (int i = 0; i < 4; ++i)
    if (DbGeom::segmentCrossesBox(c[i], c[(i + 1) % 4], lo, hi)) return true;
  return false;
}

OdResult OdDbText::moveBy(const OdGeVector3d& v) {
  // The alignment point moves with the position, so the two keep their offset.
  const OdGePoint3d position = m_position + v, alignment = m_alignment + v;
  if (!DbGeom::isFinite(position) || !DbGeom::isFinite(alignment)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_position = position;
  m_alignment = alignment;
  return eOk;
}

bool OdDbText::dbIsFinite() const {
  // Text and style are not numbers, so only the points, height and rotation are checked.
  return DbGeom::isFinite(m_position) && DbGeom::isFinite(m_alignment) && std::isfinite(m_height) &&
         std::isfinite(m_rotation);
}

OdResult OdDbText::rotateBy(const OdGePoint3d& base, double angle) {
  const OdGePoint3d position = DbGeom::rotatePoint(m_position, base, angle);
  const OdGePoint3d alignment = DbGeom::rotatePoint(m_alignment, base, angle);
  // Both points turn about base, and the new rotation goes through normAngle after the angle is
  // added.
  const double rotation = DbGeom::normAngle(m_rotation + angle);
  if (!DbGeom::isFinite(position) || !DbGeom::isFinite(alignment) || !std::isfinite(rotation)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_position = position;
  m_alignment = alignment;
  m_rotation = rotation;
  return eOk;
}
