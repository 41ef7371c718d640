// TEXT: one line of text at a position, with height and rotation (radians).
#pragma once

#include "OdDbEntity.h"

// A TEXT entity held in value fields: position, string, height, rotation in radians, the two
// alignment modes with their point, and a style name.
class OdDbText : public OdDbEntity {
  ODDB_DECLARE_MEMBERS(OdDbText)
  ODDB_DECLARE_STATE(OdDbText)

 public:
  OdDbText() = default;
  // A null text pointer gives the empty string. The alignment modes stay 0, the alignment point
  // stays at the origin and the style stays "Standard", all from the field initializers.
  OdDbText(const OdGePoint3d& position, const wchar_t* text, double height = 2.5, double rotation = 0.0)
      : m_position(position), m_text(text ? text : L""), m_height(height), m_rotation(rotation) {}

  OdGePoint3d position() const { return m_position; }
  OdResult setPosition(const OdGePoint3d& p);
  // Builds a CString from the stored std::wstring on each call.
  CString textString() const { return CString(m_text); }
  OdResult setTextString(const wchar_t* text);
  double height() const { return m_height; }
  OdResult setHeight(double h);
  double rotation() const { return m_rotation; }
  OdResult setRotation(double r);
  // Kept from drawing files: alignment codes 72/73, alignment point, style name.
  int horizontalMode() const { return m_hMode; }
  int verticalMode() const { return m_vMode; }
  OdGePoint3d alignmentPoint() const { return m_alignment; }
  CString textStyleName() const { return CString(m_style); }
  OdResult setAlignment(int hMode, int vMode, const OdGePoint3d& alignmentPoint);
  OdResult setTextStyleName(const wchar_t* name);

  bool getGeomExtents(OdGePoint3d& minPt, OdGePoint3d& maxPt) const override;
  double distanceTo(const OdGePoint3d& p) const override;
  bool crossesWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const override;
  OdResult moveBy(const OdGeVector3d& v) override;
  OdResult rotateBy(const OdGePoint3d& base, double angle) override;
  bool dbIsFinite() const override;

 protected:
  // Copying is protected, so only this class and its subclasses can copy a text; the member-wise
  // defaults copy every field.
  OdDbText(const OdDbText&) = default;
  OdDbText& operator=(const OdDbText&) = default;

 private:
  OdGePoint3d m_position;
  std::wstring m_text;
  // These defaults match the constructor's defaults: height 2.5 and rotation 0.
  double m_height = 2.5;
  double m_rotation = 0.0;
  int m_hMode = 0, m_vMode = 0;
  OdGePoint3d m_alignment;
  std::wstring m_style = L"Standard";
};
