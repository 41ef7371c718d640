// CObject with run-time classes. A class is known to the archive only after
// it has been registered with KelRegisterRuntimeClass; registration is an
// explicit call made by the module that owns the classes, never a static
// constructor, so load order of libraries cannot lose a class.
#pragma once

#include <new>

#include "wintypes.h"

class CArchive;
class CObject;

// Flag or-ed into a schema: the class accepts other stored schemas and its
// Serialize reads the stored one with CArchive::GetObjectSchema.
#define VERSIONABLE_SCHEMA 0x80000000u

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  UINT m_wSchema;  // 0xFFFF for classes that cannot be archived
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new default object, or nullptr for an abstract class or a failed allocation.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  BOOL IsSerializable() const { return m_wSchema != 0xFFFF; }
  UINT GetSchemaNumber() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
  BOOL IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

  // The registered class of that exact (case-sensitive) name, or nullptr.
  static const CRuntimeClass* FromName(LPCSTR lpszClassName);
};

// Adds a class to the registry; registering the same class again is harmless.
// A different class under a name already taken is refused (FALSE).
BOOL KelRegisterRuntimeClass(const CRuntimeClass* pClass);

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                  \
 public:                                             \
  static const CRuntimeClass class##class_name;      \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define KEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew)                                   \
  const CRuntimeClass class_name::class##class_name = {#class_name, schema, pfnNew, RUNTIME_CLASS(base_class_name)}; \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  KEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                          \
  CObject* class_name::CreateObject() { return new (std::nothrow) class_name; } \
  KEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                    \
  CObject* class_name::CreateObject() { return new (std::nothrow) class_name; } \
  KEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)
