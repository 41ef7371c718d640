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
