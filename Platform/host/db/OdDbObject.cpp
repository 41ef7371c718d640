/*
 * Implements the object core: handles, ids, the open/close protocol on the shared DbStub, erasing,
 * rare data and extended data. A stub counts its readers and one writer. oddbOpenOdDbObject opens
 * an object, and close, upgradeOpen and downgradeOpen move between the states. Each open and close
 * adjusts the database's open count, and opening for write marks the stub in the spatial index.
 * Data that few objects carry (xdata, group reactors, file extras) lives in a DbObjectRare made on
 * first use.
 */
#include "OdDbObject.h"

#include <cmath>
#include <cwctype>

#include "DbNames.h"
#include "DbTestHooks.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"

const OdDbObjectId OdDbObjectId::kNull;

OdDbHandle::OdDbHandle(const wchar_t* hex) {
  // The text is parsed as hexadecimal in either case; "1a" and "1A" both give 26. Any other
  // character, or more than 16 digits, leaves the handle at its default value.
  if (!hex || !*hex) return;
  uint64_t v = 0;
  int n = 0;
  for (const wchar_t* p = hex; *p; ++p, ++n) {
    int d;
    if (*p >= L'0' && *p <= L'9')
      d = *p - L'0';
    else if (*p >= L'A' && *p <= L'F')
      d = *p - L'A' + 10;
    else if (*p >= L'a' && *p <= L'f')
      d = *p - L'a' + 10;
    else
      return;
    // n counts the digits already read, so a 17th digit aborts; 16 hex digits fill the 64 bits
    // exactly.
    if (n >= 16) return;
    v = (v << 4) | static_cast<uint64_t>(d);
  }
  m_value = v;
}

void OdDbHandle::getIntoAsciiBuffer(wchar_t* buf, size_t size) const {
  // Digits are produced lowest first into tmp, then copied out in reverse; 26 gives "1A". The
  // do-while makes a zero value give "0". A short buffer keeps the leading digits and is always
  // terminated.
  if (!buf || size == 0) return;
  wchar_t tmp[17];
  int n = 0;
  uint64_t v = m_value;
  do {
    const int d = static_cast<int>(v & 0xF);
    tmp[n++] = static_cast<wchar_t>(d < 10 ? L'0' + d : L'A' + d - 10);
    v >>= 4;
  } while (v);
  size_t out = 0;
  while (n > 0 && out + 1 < size) buf[out++] = tmp[--n];
  buf[out] = 0;
}

CString OdDbHandle::ascii() const {
  // 17 holds the 16 digits of a 64-bit value plus the terminator.
  wchar_t buf[17];
  getIntoAsciiBuffer(buf, 17);
  return CString(buf);
}

bool OdDbObjectId::isValid() const { return m_stub && m_stub->m_object; }
// A null id, or one whose object is gone, counts as erased.
bool OdDbObjectId::isErased() const { return !m_stub || !m_stub->m_object || m_stub->m_object->isErased(); }
OdDbHandle OdDbObjectId::handle() const { return m_stub ? m_stub->m_handle : OdDbHandle(); }
OdDbDatabase* OdDbObjectId::database() const { return m_stub ? m_stub->m_db : nullptr; }
// Ids are ordered by handle value, not by stub address.
bool OdDbObjectId::operator<(const OdDbObjectId& o) const { return handle() < o.handle(); }

bool OdRxClass::isDerivedFrom(const OdRxClass* other) const {
  for (const OdRxClass* c = this; c; c = c->m_parent)
    if (c == other) return true;
  return false;
}

OdRxClass* OdDbObject::desc() {
  static OdRxClass s_class(L"OdDbObject", L"", nullptr);
  return &s_class;
}
OdRxClass* OdDbObject::isA() const { return desc(); }

OdDbHandle OdDbObject::handle() const { return m_stub ? m_stub->m_handle : OdDbHandle(); }
OdDbDatabase* OdDbObject::database() const { return m_stub ? m_stub->m_db : nullptr; }
// An object with no stub is in no database and is always readable and writable.
bool OdDbObject::isReadEnabled() const { return !m_stub || m_stub->m_writer || m_stub->m_readers > 0; }
bool OdDbObject::isWriteEnabled() const { return !m_stub || m_stub->m_writer; }

bool OdDbObject::assertWriteEnabled() {
  if (!m_stub) return true;
  if (!m_stub->m_writer) return false;
  // Journals the object before the caller's first change, so undo can restore the state as it was.
  m_stub->m_db->dbBeforeChange(m_stub);
  return true;
}

OdResult OdDbObject::close() {
  if (!m_stub) return eNotInDatabase;
  // A write open is closed first; otherwise one reader is released. An object that is not open
  // gets eNotOpenForRead, and the open count is left alone.
  if (m_stub->m_writer) {
    m_stub->m_writer = false;
    m_stub->m_db->dbSpatialIndex().touched(m_stub);
  } else if (m_stub->m_readers > 0) {
    --m_stub->m_readers;
  } else {
    return eNotOpenForRead;
  }
  m_stub->m_db->dbCountOpen(-1);
  return eOk;
}

static bool onLockedLayer(const OdDbObject* obj) {
  const OdDbEntity* ent = OdDbEntity::cast(const_cast<OdDbObject*>(obj));
  // A non-entity, or an entity on no layer, is never on a locked layer.
  if (!ent || ent->layerId().isNull()) return false;
  OdDbObject* rec = ent->layerId().stub() ? ent->layerId().stub()->m_object : nullptr;
  OdDbLayerTableRecord* layer = OdDbLayerTableRecord::cast(rec);
  return layer && layer->isLocked();
}

OdResult OdDbObject::upgradeOpen() {
  if (!m_stub) return eOk;
  if (HostCallFaults::Instance().Fails(HostCall::kUpgrade)) return eWasOpenedForRead;
  if (m_stub->m_writer) return eOk;
  // Upgrading works only when the caller is the sole reader, and an existing writer returns eOk at
  // once. The locked-layer check matches the one in oddbOpenOdDbObject.
  if (m_stub->m_readers != 1) return eWasOpenedForRead;
  if (DbTestFaults().upgradeFails) return eForcedFailure;
  if (onLockedLayer(this)) return eOnLockedLayer;
  m_stub->m_readers = 0;
  m_stub->m_writer = true;
  m_stub->m_db->dbSpatialIndex().touched(m_stub);
  return eOk;
}

OdResult OdDbObject::downgradeOpen() {
  if (!m_stub) return eOk;
  if (!m_stub->m_writer) return eNotOpenForWrite;
  // The writer turns into exactly one reader; the database's open count stays the same.
  m_stub->m_writer = false;
  m_stub->m_readers = 1;
  return eOk;
}

OdResult OdDbObject::erase(bool erasing) {
  if (!m_stub) return eNotInDatabase;
  if (HostCallFaults::Instance().Fails(HostCall::kErase)) return eOutOfMemory;
  // Erasing an erased object gives eWasErased, while unerasing a live one gives eOk. subErase runs
  // after the flag changes, so that subclasses such as groups can fix their links.
  if (m_erased == erasing) return erasing ? eWasErased : eOk;
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  m_erased = erasing;
  subErase(erasing);
  return eOk;
}

void OdDbObject::subErase(bool) {}

// The rare block is deep-copied, so cloned state keeps its own xdata and reactor lists while
// sharing the stub.
OdDbObject::OdDbObject(const OdDbObject& o)
    : m_stub(o.m_stub),
      m_ownerId(o.m_ownerId),
      m_erased(o.m_erased),
      m_rare(o.m_rare ? std::make_unique<DbObjectRare>(*o.m_rare) : nullptr) {}

OdDbObject& OdDbObject::operator=(const OdDbObject& o) {
  if (this == &o) return *this;
  m_stub = o.m_stub;
  m_ownerId = o.m_ownerId;
  m_erased = o.m_erased;
  m_rare = o.m_rare ? std::make_unique<DbObjectRare>(*o.m_rare) : nullptr;
  return *this;
}

DbObjectRare& OdDbObject::rare() {
  // Created on first use, so objects without rare data carry only a null pointer.
  if (!m_rare) m_rare = std::make_unique<DbObjectRare>();
  return *m_rare;
}

const std::vector<DbXApp>& OdDbObject::xDataApps() const {
  static const std::vector<DbXApp> kNone;
  return m_rare ? m_rare->xdata : kNone;
}

const std::vector<OdDbObjectId>& OdDbObject::groupReactors() const {
  static const std::vector<OdDbObjectId> kNone;
  return m_rare ? m_rare->reactors : kNone;
}

void OdDbObject::dbSetXData(std::vector<DbXApp>&& apps) {
  // An empty list creates no rare block, but it does clear xdata already there.
  if (!apps.empty() || m_rare) rare().xdata = std::move(apps);
}

void OdDbObject::dbSetFileExtra(std::shared_ptr<const DbFileExtra> f) {
  if (f || m_rare) rare().file = std::move(f);
}

void OdDbObject::dbAddReactor(OdDbObjectId g) {
  // A group id that is already present is not added again.
  for (const OdDbObjectId& r : groupReactors())
    if (r == g) return;
  rare().reactors.push_back(g);
}

void OdDbObject::dbRemoveReactor(OdDbObjectId g) {
  if (!m_rare) return;
  std::vector<OdDbObjectId>& reactors = m_rare->reactors;
  // Only the first occurrence is removed; with no rare block there is nothing to remove.
  for (size_t i = 0; i < reactors.size(); ++i)
    if (reactors[i] == g) {
      reactors.erase(reactors.begin() + static_cast<long>(i));
      return;
    }
}

// ---- extended data

static resbuf* itemToRb(const DbXItem& it) {
  // Builds one resbuf per stored item, by the kind of its code. A code of no known kind gives a
  // bare resbuf carrying just the code.
  switch (DbKindOfCode(it.code)) {
    case DbValueKind::kString:
      return DbNewStringRb(it.code, it.str.c_str());
    case DbValueKind::kPoint:
      return DbNewPointRb(it.code, it.v[0], it.v[1], it.v[2]);
    case DbValueKind::kReal:
      return DbNewRealRb(it.code, it.v[0]);
    case DbValueKind::kShort:
      return DbNewShortRb(it.code, static_cast<short>(it.i));
    case DbValueKind::kLong:
      return DbNewLongRb(it.code, it.i);
    default:
      return odutNewRb(it.code);
  }
}

resbuf* OdDbObject::xData(const wchar_t* regappName) const {
  // A null name returns every application's data; an empty name returns none. Each application
  // opens with its 1001 name, followed by its items. The tail pointer appends each new node in
  // place.
  if (regappName && !*regappName) return nullptr;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const DbXApp& app : xDataApps()) {
    if (regappName && !DbSameName(app.app, regappName)) continue;
    *tail = DbNewStringRb(1001, app.app.c_str());
    tail = &(*tail)->rbnext;
    for (const DbXItem& it : app.items) {
      *tail = itemToRb(it);
      tail = &(*tail)->rbnext;
    }
  }
  return head;
}

static bool validXCode(int code) {
  // Codes 1000..1071 of a known kind, except 1001, which only ever starts an application.
  return (code >= 1000 && code <= 1071 && code != 1001 && DbKindOfCode(code) != DbValueKind::kNone);
}

OdResult OdDbObject::setXData(const resbuf* xdata) {
  if (HostCallFaults::Instance().Fails(HostCall::kXData)) return eInvalidXDataLength;
  OdDbDatabase* db = database();
  if (!db) db = oddbHostApplicationServices()->workingDatabase();
  // Check the whole list first, so that a refused list changes nothing.
  std::vector<DbXApp> apps;
  // Each 1001 starts a new application, and its name must be registered in the database. An item
  // that comes before any 1001, or has a bad code, gives eBadDxfSequence.
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    if (rb->restype == 1001) {
      const wchar_t* name = rb->resval.rstring ? rb->resval.rstring : L"";
      if (!*name || !db || !db->isAppRegistered(name)) return eRegappIdNotFound;
      apps.push_back(DbXApp{name, {}});
      continue;
    }
    if (apps.empty() || !validXCode(rb->restype)) return eBadDxfSequence;
    DbXItem it;
    it.code = rb->restype;
    switch (DbKindOfCode(rb->restype)) {
      case DbValueKind::kString:
        it.str = rb->resval.rstring ? rb->resval.rstring : L"";
        break;
      case DbValueKind::kPoint:
        for (int k = 0; k < 3; ++k) {
          // A drawing must always be writable.
          if (!std::isfinite(rb->resval.rpoint[k])) return eInvalidInput;
          it.v[k] = rb->resval.rpoint[k];
        }
        break;
      case DbValueKind::kReal:
        if (!std::isfinite(rb->resval.rreal)) return eInvalidInput;
        it.v[0] = rb->resval.rreal;
        break;
      case DbValueKind::kShort:
        it.i = rb->resval.rint;
        break;
      case DbValueKind::kLong:
        it.i = rb->resval.rlong;
        break;
      default:
        break;
    }
    apps.back().items.push_back(std::move(it));
  }
  // All checks have passed by now; only the write check remains before anything is changed.
  if (!assertWriteEnabled()) return eNotOpenForWrite;
  std::vector<DbXApp>& own = rare().xdata;
  for (DbXApp& app : apps) {
    // The registered spelling names the data.
    size_t i = 0;
    for (; i < own.size(); ++i)
      if (DbSameName(own[i].app, app.app.c_str())) break;
    // An application given without items deletes its data. One already present has its items
    // replaced; a new one is appended. For example, a list holding only 1001 "A" removes A's data
    // and leaves the other applications alone.
    if (app.items.empty()) {
      if (i < own.size()) own.erase(own.begin() + static_cast<long>(i));
    } else if (i < own.size()) {
      own[i].items = std::move(app.items);
    } else {
      own.push_back(std::move(app));
    }
  }
  return eOk;
}

// ---- opening

OdResult oddbOpenOdDbObject(OdDbObject*& p, OdDbObjectId id, OdDb::OpenMode mode, bool openErased) {
  // Failures are checked in a fixed order: null id, object gone, erased, then existing opens. Any
  // number of readers may share an object. A write open needs no readers, and an existing writer
  // refuses every further open. With openGivesNoObject set, the call returns eOk and leaves p
  // null.
  p = nullptr;
  if (HostCallFaults::Instance().Fails(HostCall::kOpen)) return eWasOpenedForWrite;
  if (DbTestFaults().openFails) return eForcedFailure;
  if (id.isNull()) return eNullObjectId;
  DbStub* s = id.stub();
  if (!s->m_object) return ePermanentlyErased;
  if (s->m_object->isErased() && !openErased) return eWasErased;
  if (DbTestFaults().openGivesNoObject) return eOk;
  if (s->m_writer) return eWasOpenedForWrite;
  if (mode == OdDb::kForWrite) {
    if (s->m_readers > 0) return eWasOpenedForRead;
    if (onLockedLayer(s->m_object)) return eOnLockedLayer;
    s->m_writer = true;
    s->m_db->dbSpatialIndex().touched(s);
  } else {
    ++s->m_readers;
  }
  s->m_db->dbCountOpen(1);
  p = s->m_object;
  return eOk;
}

OdResult oddbGetObjectId(OdDbObjectId& id, const gds_name name) {
  // The handle travels in name[0]; zero gives eNullObjectId, and an unknown handle gives
  // eKeyNotFound.
  id.setNull();
  if (HostCallFaults::Instance().Fails(HostCall::kObjectId)) return eKeyNotFound;
  if (DbTestFaults().getObjectIdFails) return eForcedFailure;
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db) return eNoDatabase;
  if (!name || name[0] == 0) return eNullObjectId;
  id = db->getOdDbObjectId(OdDbHandle(static_cast<uint64_t>(name[0])));
  return id.isNull() ? eKeyNotFound : eOk;
}

OdResult oddbGetAdsName(gds_name name, OdDbObjectId id) {
  // The handle is written even for a null id, but the result then reports eNullObjectId.
  name[0] = static_cast<int64_t>(id.handle().value());
  name[1] = 0;
  return id.isNull() ? eNullObjectId : eOk;
}
