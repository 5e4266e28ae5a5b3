// Memory for wire records: per-thread free lists by size, so a battle record of thousands of small records is made
// and dropped without the general allocator sorting and merging its blocks each time.
#pragma once

#include <cstddef>
#include <new>

namespace Serializer {

void* PoolAllocate(std::size_t size);
void PoolFree(void* block, std::size_t size) noexcept;

template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(PoolAllocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { PoolFree(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace Serializer
