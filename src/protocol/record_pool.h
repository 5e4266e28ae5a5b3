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
    std::array<FreeBlock*, kClasses> heads;
    std::array<uint32_t, kClasses> counts;
    bool open;  // from the thread's first use of the lists until they are handed back at its end
    bool gone;  // once they have been handed back: no block is kept after that
};

// Trivial and constant-initialised, so that each use is a plain thread-local access and not a call through the
// initialising wrapper that a thread-local with a destructor needs; the lists are handed back at the thread's end by
// a guard of their own, which the first use outside the inline paths sets up.
inline thread_local constinit FreeLists lists{};

void* AllocateFresh(std::size_t size);
// An allocation or release while the thread's lists are closed: the thread's first opens them, any after the
// thread's end goes to the general allocator.
void* AllocateUnlisted(std::size_t index, std::size_t size);
void FreeUnlisted(void* block, std::size_t index) noexcept;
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
    if (index >= pool::kClasses) return pool::AllocateFresh(size);
    auto& lists = pool::lists;
    if (!lists.open) return pool::AllocateUnlisted(index, size);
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
    if (index >= pool::kClasses) return pool::FreeToSystem(block);
    auto& lists = pool::lists;
    if (!lists.open) return pool::FreeUnlisted(block, index);
    if (lists.counts[index] < pool::kKeptBytesPerClass / ((index + 1) * pool::kGranule)) {
        auto* freeBlock = static_cast<pool::FreeBlock*>(block);
        freeBlock->next = lists.heads[index];
        lists.heads[index] = freeBlock;
        ++lists.counts[index];
        return;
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

// The reader's: a record it makes is default-initialised, so each field is written once, by its own initialiser (every
// wire class gives each field its absent value there), and not zero-filled before that.
template <class T>
struct RecordAllocator : PoolAllocator<T> {
    RecordAllocator() = default;
    template <class U>
    RecordAllocator(const RecordAllocator<U>&) {}

    template <class U>
    void construct(U* at) {
        ::new (static_cast<void*>(at)) U;
    }
    // The record is of exactly this class, so its destructor is called directly and not through the class's table.
    template <class U>
    void destroy(U* at) {
        at->U::~U();
    }
};

}  // namespace Serializer
