// Memory for wire records: per-thread free lists by size, so a battle record of thousands of small records is made
// and dropped without the general allocator sorting and merging its blocks each time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace Serializer {

namespace pool {

inline constexpr std::size_t kGranule = 16;  // the general allocator's alignment, kept by every block
inline constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes; larger ones go to the general allocator
inline constexpr std::size_t kKeptBytesPerClass = 2 << 20;  // what a thread keeps for reuse, at most, per size

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<uint32_t, kClasses> counts{};
    ~FreeLists();
};

// Trivially destructible, so it still reads true once the thread's free lists are gone.
inline thread_local bool listsGone = false;
inline thread_local FreeLists lists;

void* AllocateFresh(std::size_t size);
void FreeToSystem(void* block) noexcept;

}  // namespace pool

// Under AddressSanitizer every block goes to the general allocator, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooling = false;
#else
inline constexpr bool kPooling = true;
#endif

inline void* PoolAllocate(std::size_t size) {
    if constexpr (!kPooling) return pool::AllocateFresh(size);
    const auto index = (size + pool::kGranule - 1) / pool::kGranule - 1;
    if (index >= pool::kClasses || pool::listsGone) return pool::AllocateFresh(size);
    auto& lists = pool::lists;
    if (auto* block = lists.heads[index]) {
        lists.heads[index] = block->next;
        --lists.counts[index];
        return block;
    }
    return pool::AllocateFresh((index + 1) * pool::kGranule);
}

inline void PoolFree(void* block, std::size_t size) noexcept {
    if constexpr (!kPooling) return pool::FreeToSystem(block);
    const auto index = (size + pool::kGranule - 1) / pool::kGranule - 1;
    if (index < pool::kClasses && !pool::listsGone) {
        auto& lists = pool::lists;
        if (lists.counts[index] < pool::kKeptBytesPerClass / ((index + 1) * pool::kGranule)) {
            auto* freeBlock = static_cast<pool::FreeBlock*>(block);
            freeBlock->next = lists.heads[index];
            lists.heads[index] = freeBlock;
            ++lists.counts[index];
            return;
        }
    }
    pool::FreeToSystem(block);
}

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
