// Memory for database objects. A drawing holds many small objects of a few
// sizes: they are carved from large blocks whose pages are made in one go
// (as huge pages where the system allows) instead of one page fault at a
// time, and a freed object's room is reused by the next of its size. Under
// the address sanitizer every object is an allocation of its own, so that
// misuse of one is still caught.
#pragma once

#include <cstddef>

namespace DbObjectHeap {
void* Allocate(size_t size);
void Release(void* p, size_t size);
}  // namespace DbObjectHeap

// The same memory for the database's own lists of small parts (the handle
// index, the stubs).
template <class T>
struct DbHeapAllocator {
  typedef T value_type;
  DbHeapAllocator() = default;
  template <class U>
  DbHeapAllocator(const DbHeapAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(DbObjectHeap::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { DbObjectHeap::Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const DbHeapAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const DbHeapAllocator<U>&) const {
    return false;
  }
};
