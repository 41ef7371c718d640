/*
 * Implements the common entity properties and the default geometry and curve behaviour. Setters
 * check their input first and then call assertWriteEnabled, which refuses a resident object not
 * open for writing and otherwise journals it before the change. So a bad value gets eInvalidInput
 * even on an object opened only for reading. Names are resolved through the entity's database, or
 * the working database when the entity has none. Base entities report no geometry, and OdDbCurve
 * uses distances from 0 to length() as its parameters, leaving the points themselves to
 * getPointAtParam.
 */
#include "OdDbEntity.h"
#include "DbTestHooks.h"

#include <cmath>
#include <limits>

#include "OdDbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbEntity, L"", OdDbObject)
ODDB_DEFINE_MEMBERS(OdDbCurve, L"", OdDbEntity)

static OdDbDatabase* dbOf(const OdDbObject* obj) {
  // An entity not yet added to a database falls back to the working database, so names can be
  // resolved before it is added.
  OdDbDatabase* db = obj->database();
  return db ? db : oddbHostApplicationServices()->workingDatabase();
}

static CString recordName(OdDbObjectId id) {
  // Gives an empty name when the id has no stub, its object is gone, or the object is not a symbol
  // table record.
  if (!id.stub() || !id.stub()->m_object) return CString();
  OdDbSymbolTableRecord* rec = OdDbSymbolTableRecord::cast(id.stub()->m_object);
  return rec ? rec->getName() : CString();
}

OdResult OdDbEntity::setLayer(const wchar_t* name, bool) {
  OdDbDatabase* db = dbOf(this);
  if (!db || !name) return eNoDatabase;
  OdDbObjectId id = db->layerId(name);
  if (id.isNull()) return eKeyNotFound;
  return setLayer(id);
}

OdResult OdDbEntity::setLayer(OdDbObjectId layerId, bool) {
  // Only ids of layer records are accepted. Setting the current layer again changes nothing, but
  // the result still reports whether a write would be allowed.
  if (layerId.isNull() || !OdDbLayerTableRecord::cast(layerId.stub()->m_object)) return eInvalidInput;
  if (m_layerId == layerId) return isWriteEnabled() ? eOk : eNotOpenForWrite;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_layerId = layerId;
  return eOk;
}

CString OdDbEntity::layer() const {
  // A null layer id reads back as "0".
  if (m_layerId.isNull()) return CString(L"0");
  return recordName(m_layerId);
}

OdResult OdDbEntity::setLinetype(const wchar_t* name, bool) {
  OdDbDatabase* db = dbOf(this);
  if (!db || !name || !*name) return eInvalidInput;
  OdDbObjectId id = db->linetypeId(name);
  if (id.isNull()) {
    // Unknown linetypes are added, so the name survives in the drawing file.
    HostCallScope inHost;
    OdDbLinetypeTable* table = nullptr;
    if (db->getLinetypeTable(table, OdDb::kForWrite) != eOk) return eUndefinedLineType;
    OdDbLinetypeTableRecord* rec = new OdDbLinetypeTableRecord();
    rec->setName(name);
    // On success the table has taken the record, which is then closed. On failure the record was
    // never added, so it is deleted here. The table is closed on both paths before
    // eUndefinedLineType is returned.
    OdResult r = table->add(id, rec);
    if (r == eOk)
      rec->close();
    else
      delete rec;
    table->close();
    if (r != eOk) return eUndefinedLineType;
  }
  // ByLayer is stored as a null id, so that setLinetype("ByLayer") and setDatabaseDefaults leave
  // the same state and linetype() reads back "ByLayer". Every other linetype, ByBlock included,
  // keeps its record id.
  const OdDbObjectId want = id == db->byLayerLinetype() ? OdDbObjectId() : id;
  if (want == m_linetypeId) return isWriteEnabled() ? eOk : eNotOpenForWrite;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_linetypeId = want;
  return eOk;
}

CString OdDbEntity::linetype() const {
  if (m_linetypeId.isNull()) return CString(L"ByLayer");
  return recordName(m_linetypeId);
}

OdResult OdDbEntity::setColorIndex(uint16_t index, bool) {
  // Indices 0 through 257 are stored; 258 and above give eInvalidInput before any write check.
  if (index > 257) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_color = index;
  return eOk;
}

OdResult OdDbEntity::setLinetypeScale(double scale, bool) {
  // Written as !(scale > 0.0) so that NaN is refused together with zero and negative values;
  // isfinite refuses infinity.
  if (!(scale > 0.0) || !std::isfinite(scale)) return eInvalidInput;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_ltScale = scale;
  return eOk;
}

OdResult OdDbEntity::setLineWeight(OdDb::LineWeight weight, bool) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_lineWeight = weight;
  return eOk;
}

OdResult OdDbEntity::setPlotStyleName(const wchar_t* name, bool) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  // A null or empty name drops the shared string, which reads back as "ByLayer".
  m_plotStyle = name && *name ? std::make_shared<const std::wstring>(name) : nullptr;
  return eOk;
}

CString OdDbEntity::plotStyleName() const { return CString(m_plotStyle ? m_plotStyle->c_str() : L"ByLayer"); }

OdResult OdDbEntity::setVisibility(OdDb::Visibility v, bool) {
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_visibility = v;
  return eOk;
}

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* db) {
  // Unlike the setters this reports nothing; on an object not open for writing it returns without
  // change. With no database at all, the layer becomes null and reads as "0".
  if (!db) db = dbOf(this);
  if (!assertWriteEnabled()) return;
  m_layerId = db ? db->clayer() : OdDbObjectId();
  m_linetypeId.setNull();
  m_color = 256;
  m_ltScale = 1.0;
  m_lineWeight = OdDb::kLnWtByLayer;
  m_visibility = OdDb::kVisible;
  m_plotStyle.reset();
}

bool OdDbEntity::getGeomExtents(OdGePoint3d&, OdGePoint3d&) const { return false; }
double OdDbEntity::distanceTo(const OdGePoint3d&) const { return std::numeric_limits<double>::max(); }
bool OdDbEntity::crossesWindow(const OdGePoint3d&, const OdGePoint3d&) const { return false; }
// Only x and y of the extents are compared. For example, extents (1,1)-(3,2) lie inside window
// (0,0)-(5,5), but (1,1)-(6,2) do not. An entity without extents is never inside.
bool OdDbEntity::insideWindow(const OdGePoint3d& lo, const OdGePoint3d& hi) const {
  OdGePoint3d a, b;
  if (!getGeomExtents(a, b)) return false;
  return a.x >= lo.x && a.y >= lo.y && b.x <= hi.x && b.y <= hi.y;
}
OdResult OdDbEntity::moveBy(const OdGeVector3d&) { return eNotApplicable; }
OdResult OdDbEntity::rotateBy(const OdGePoint3d&, double) { return eNotApplicable; }

OdResult OdDbCurve::getStartParam(double& param) const {
  param = 0.0;
  return eOk;
}
OdResult OdDbCurve::getEndParam(double& param) const {
  param = length();
  return eOk;
}
OdResult OdDbCurve::getDistAtParam(double param, double& dist) const {
  // The parameter is the distance itself; the small tolerances let rounding just below 0 or just
  // past the length through.
  if (param < -1e-12 || param > length() + 1e-9) return eInvalidInput;
  dist = param;
  return eOk;
}
// Distance and parameter coincide under the length parameterisation, so the distance is passed on
// unchanged.
OdResult OdDbCurve::getPointAtDist(double dist, OdGePoint3d& pt) const { return getPointAtParam(dist, pt); }
OdResult OdDbCurve::getPointAtParam(double, OdGePoint3d&) const { return eNotApplicable; }
OdResult OdDbCurve::getStartPoint(OdGePoint3d& pt) const { return getPointAtParam(0.0, pt); }
OdResult OdDbCurve::getEndPoint(OdGePoint3d& pt) const { return getPointAtParam(length(), pt); }
