// The replaced global operator new of this test executable: it counts while an
// AllocationCounter is alive and otherwise only allocates. Every other form of new in the
// standard library (arrays, nothrow) ends in this one, so counting here counts them all.
#include "alloc/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};
std::atomic<int> g_counting{0};

}  // namespace

void* operator new(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed) > 0) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace alloc_check {

AllocationCounter::AllocationCounter() : start_(g_allocations.load()) { g_counting.fetch_add(1); }
AllocationCounter::~AllocationCounter() { g_counting.fetch_sub(1); }
long AllocationCounter::count() const { return g_allocations.load() - start_; }

}  // namespace alloc_check
