// Basic values of the drawing database: results, open modes, handles, object
// ids and run-time classes.
#pragma once

#include <cstdint>
#include <cwchar>
#include <functional>

#include "CString.h"

// Results of database calls: 0 is success, anything else a failure.
enum OdResult {
  eOk = 0,
  eNotImplemented = 1,
  eInvalidInput = 3,
  eNullObjectId = 5,
  eNullObjectPointer = 6,
  eKeyNotFound = 8,
  eDuplicateKey = 9,
  eInvalidIndex = 10,
  eNotInDatabase = 12,
  eAlreadyInDb = 13,
  eWasErased = 20,
  eWasOpenedForWrite = 21,
  eWasOpenedForRead = 22,
  eNotOpenForWrite = 23,
  eNotOpenForRead = 24,
  ePermanentlyErased = 25,
  eWasNotOpenForWrite = 26,
  eOnLockedLayer = 30,
  eRegappIdNotFound = 40,
  eBadDxfSequence = 41,
  eNoDatabase = 50,
  eDegenerateGeometry = 60,
  eNotApplicable = 61,
  eInvalidXDataLength = 62,
  eUndefinedLineType = 63,
  eOutOfMemory = 64,
  eFileAccessErr = 70,
  eInvalidDxfFile = 71,
  eForcedFailure = 99,  // a test hook made the call fail
};

namespace OdDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
enum Visibility { kVisible = 0, kInvisible = 1 };
enum LineWeight {
  kLnWt000 = 0,
  kLnWt005 = 5,
  kLnWt009 = 9,
  kLnWt013 = 13,
  kLnWt015 = 15,
  kLnWt018 = 18,
  kLnWt020 = 20,
  kLnWt025 = 25,
  kLnWt030 = 30,
  kLnWt035 = 35,
  kLnWt040 = 40,
  kLnWt050 = 50,
  kLnWt053 = 53,
  kLnWt060 = 60,
  kLnWt070 = 70,
  kLnWt080 = 80,
  kLnWt090 = 90,
  kLnWt100 = 100,
  kLnWt106 = 106,
  kLnWt120 = 120,
  kLnWt140 = 140,
  kLnWt158 = 158,
  kLnWt200 = 200,
  kLnWt211 = 211,
  kLnWtByLayer = -1,
  kLnWtByBlock = -2,
  kLnWtByLwDefault = -3
};
}  // namespace OdDb

// A database handle: unique in its drawing and never reused. Its text is
// upper-case hexadecimal without leading zeros; the null handle is "0".
class OdDbHandle {
 public:
  OdDbHandle() = default;
  OdDbHandle(uint64_t v) : m_value(v) {}
  OdDbHandle(int v) : m_value(static_cast<uint64_t>(v)) {}
  // Parses hexadecimal text; anything else gives the null handle.
  explicit OdDbHandle(const wchar_t* hex);

  bool isNull() const { return m_value == 0; }
  uint64_t value() const { return m_value; }
  operator uint64_t() const { return m_value; }
  // Writes the text into buf (at most size - 1 characters and a 0).
  void getIntoAsciiBuffer(wchar_t* buf, size_t size = 17) const;
  CString ascii() const;
  bool operator==(const OdDbHandle& h) const { return m_value == h.m_value; }
  bool operator!=(const OdDbHandle& h) const { return m_value != h.m_value; }
  bool operator<(const OdDbHandle& h) const { return m_value < h.m_value; }

 private:
  uint64_t m_value = 0;
};

class DbStub;
class OdDbDatabase;
class OdDbObject;

// Refers to one object of a database for the database's lifetime; erasing
// and undoing keep the id. The null id refers to nothing.
class OdDbObjectId {
 public:
  OdDbObjectId() = default;
  explicit OdDbObjectId(DbStub* stub) : m_stub(stub) {}
  static const OdDbObjectId kNull;

  bool isNull() const { return m_stub == nullptr; }
  void setNull() { m_stub = nullptr; }
  // Not null and its object exists (erased or not).
  bool isValid() const;
  bool isErased() const;
  OdDbHandle handle() const;
  OdDbDatabase* database() const;
  DbStub* stub() const { return m_stub; }

  bool operator==(const OdDbObjectId& o) const { return m_stub == o.m_stub; }
  bool operator!=(const OdDbObjectId& o) const { return m_stub != o.m_stub; }
  bool operator<(const OdDbObjectId& o) const;

 private:
  DbStub* m_stub = nullptr;
};

// Run-time class of a database object. isA() gives the exact class.
class OdRxClass {
 public:
  OdRxClass(const wchar_t* name, const wchar_t* dxfName, const OdRxClass* parent)
      : m_name(name), m_dxfName(dxfName), m_parent(parent) {}
  const wchar_t* name() const { return m_name; }
  // The entity type of data lists and drawing files ("LINE", "GROUP").
  const wchar_t* dxfName() const { return m_dxfName; }
  const OdRxClass* myParent() const { return m_parent; }
  bool isDerivedFrom(const OdRxClass* other) const;

 private:
  const wchar_t* m_name;
  const wchar_t* m_dxfName;
  const OdRxClass* m_parent;
};

#define ODDB_DECLARE_MEMBERS(ClassName) \
 public:                                \
  static OdRxClass* desc();             \
  OdRxClass* isA() const override;      \
  static ClassName* cast(OdDbObject* p);

#define ODDB_DEFINE_MEMBERS(ClassName, DxfName, ParentName)                            \
  OdRxClass* ClassName::desc() {                                                       \
    static OdRxClass s_class(L## #ClassName, DxfName, ParentName::desc());             \
    return &s_class;                                                                   \
  }                                                                                    \
  OdRxClass* ClassName::isA() const { return desc(); }                                 \
  ClassName* ClassName::cast(OdDbObject* p) {                                          \
    return p && p->isKindOf(ClassName::desc()) ? static_cast<ClassName*>(p) : nullptr; \
  }
