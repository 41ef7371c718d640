/*
 * Serves small database objects from a size-class allocator: sizes up to 512 bytes are rounded up
 * to 16-byte classes and cut in order from anonymous mapped blocks, and a released room goes onto
 * its class's free list to be handed out first next time. Blocks start at 256 KiB and double up to
 * 4 MiB, and they are never unmapped. Larger or zero sizes, and every size under the address
 * sanitizer, go to the general heap, so Release must be given the same size that Allocate was.
 */
#include "DbObjectHeap.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KEL_OBJECT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEL_OBJECT_HEAP 0
#endif
#endif
#ifndef KEL_OBJECT_HEAP
// With no sanitizer detected the size-class heap is on.
#define KEL_OBJECT_HEAP 1
#endif

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kLargest = 512;  // larger objects are rare: the general heap takes them
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kFirstBlock = size_t(256) << 10;
constexpr size_t kLargestBlock = size_t(4) << 20;

struct FreeRoom {
  FreeRoom* next;
};

class Heap {
 public:
  void* allocate(size_t size) {
    // Class index from the size. Example: 40 bytes gives (40+15)/16 = 3, a 48-byte room; m_free
    // has entries for classes 0 to 32.
    const size_t cls = (size + kGrain - 1) / kGrain;
    if (FreeRoom* f = m_free[cls]) {
      m_free[cls] = f->next;
      return f;
    }
    const size_t bytes = cls * kGrain;
    // Whatever is left of the current block is abandoned when a new one is started.
    if (static_cast<size_t>(m_end - m_next) < bytes) newBlock();
    void* p = m_next;
    m_next += bytes;
    return p;
  }
  void release(void* p, size_t size) {
    // The size must match the one allocated, or the room joins the wrong class and is later handed
    // out at the wrong size.
    const size_t cls = (size + kGrain - 1) / kGrain;
    auto* f = static_cast<FreeRoom*>(p);
    f->next = m_free[cls];
    m_free[cls] = f;
  }

 private:
  void newBlock() {
    const size_t bytes = m_block;
    // Block sizes run 256 KiB, 512 KiB, 1 MiB, 2 MiB, 4 MiB, then stay at 4 MiB.
    if (m_block < kLargestBlock) m_block *= 2;
    // Huge pages need blocks on a huge page's border.
    const size_t slack = bytes >= kHugePage ? kHugePage : 0;
    // For blocks of 2 MiB or more an extra 2 MiB is mapped, so that a 2 MiB border falls inside
    // the mapping; a 4 MiB block maps 6 MiB.
    void* map = ::mmap(nullptr, bytes + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Failure throws bad_alloc, as operator new does.
    if (map == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(map);
    if (slack) {
      // Rounds the start up to the next multiple of 2 MiB.
      char* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1));
      // The unused head and tail of the over-sized mapping are unmapped, leaving exactly bytes
      // from the aligned start.
      if (aligned > start) ::munmap(start, static_cast<size_t>(aligned - start));
      const size_t tail = static_cast<size_t>(start + bytes + slack - (aligned + bytes));
      if (tail) ::munmap(aligned + bytes, tail);
      start = aligned;
#ifdef MADV_HUGEPAGE
      ::madvise(start, bytes, MADV_HUGEPAGE);
#endif
    }
#ifdef MADV_POPULATE_WRITE
    ::madvise(start, bytes, MADV_POPULATE_WRITE);  // a hint: without it the pages come one fault at a time
#endif
    m_next = start;
    m_end = start + bytes;
  }

  FreeRoom* m_free[kLargest / kGrain + 1] = {};
  char* m_next = nullptr;
  char* m_end = nullptr;
  size_t m_block = kFirstBlock;
};

// Never destroyed: objects may be freed by other objects' destructors at exit.
Heap& TheHeap() {
  // Allocated once on first use.
  static Heap* heap = new Heap;
  return *heap;
}

}  // namespace

namespace DbObjectHeap {

void* Allocate(size_t size) {
  // Zero and oversized requests take the general heap on both Allocate and Release, so the two
  // must agree on the size.
  if (!KEL_OBJECT_HEAP || size == 0 || size > kLargest) return ::operator new(size);
  return TheHeap().allocate(size);
}

void Release(void* p, size_t size) {
  if (!p) return;
  if (!KEL_OBJECT_HEAP || size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  TheHeap().release(p, size);
}

}  // namespace DbObjectHeap
