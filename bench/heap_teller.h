#pragma once
// Counts the bytes a benchmark allocates: link this header into exactly one bench program.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// g++ sees the free() below pair with a malloc() it inlined into operator new and calls it
// mismatched; this is the replaceable global pair, so they do belong together.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<std::size_t> g_heap_bytes{0};
inline std::atomic<std::size_t> g_heap_allocations{0};

void* operator new(std::size_t size) {
  g_heap_bytes += size;
  ++g_heap_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
