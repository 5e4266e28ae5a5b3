/*
 * Replaces the global operator new and delete over malloc and free, counting allocations per
 * thread; frees never lower the count.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t allocations = 0;
}

uint64_t bench::Allocations() { return allocations; }

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
