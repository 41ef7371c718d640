/*
 * Keeps the run-time class registry, a name-to-class map guarded by a mutex, so registrations and
 * lookups from several threads are serialized. CRuntimeClass walks its base chain for derivation
 * checks and creates objects through its stored factory.
 */
#include "CObject.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, const CRuntimeClass*> byName;
};

Registry& TheRegistry() {
  // The function-local static is built on its first call, so registration does not depend on the
  // order of static initialization.
  static Registry r;
  return r;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (!pBaseClass) return FALSE;
  // Walks the base chain starting at this class, so a class counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == pBaseClass) return TRUE;
  return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.lock);
  auto it = r.byName.find(lpszClassName);
  return it == r.byName.end() ? nullptr : it->second;
}

BOOL KelRegisterRuntimeClass(const CRuntimeClass* pClass) {
  if (!pClass || !pClass->m_lpszClassName) return FALSE;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.lock);
  // emplace keeps any existing entry. Comparing the stored class therefore tells a repeat
  // registration (TRUE) from a name already taken by another class (FALSE).
  auto ins = r.byName.emplace(pClass->m_lpszClassName, pClass);
  return ins.first->second == pClass;
}
