#include "protocol/record_pool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace Serializer {

namespace {

constexpr std::size_t kGranule = 16;  // the general allocator's alignment, kept by every block
constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes; larger ones go straight to the general allocator
constexpr std::size_t kKeptBytesPerClass = 2 << 20;  // what a thread keeps for reuse, at most, per size

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<uint32_t, kClasses> counts{};

    ~FreeLists();
};

// Trivially destructible, so it still reads false once the thread's free lists are gone.
thread_local bool listsGone = false;
thread_local FreeLists lists;

FreeLists::~FreeLists() {
    listsGone = true;
    for (auto* head : heads) {
        while (head != nullptr) std::free(std::exchange(head, head->next));
    }
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* PoolAllocate(std::size_t size) {
    const auto index = ClassOf(size);
    if (index < kClasses && !listsGone) {
        if (auto* block = lists.heads[index]) {
            lists.heads[index] = block->next;
            --lists.counts[index];
            if (block->next != nullptr) __builtin_prefetch(block->next, 1);
            return block;
        }
        size = (index + 1) * kGranule;
    }
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void PoolFree(void* block, std::size_t size) noexcept {
    const auto index = ClassOf(size);
    if (index < kClasses && !listsGone && lists.counts[index] < kKeptBytesPerClass / ((index + 1) * kGranule)) {
        auto* freeBlock = static_cast<FreeBlock*>(block);
        freeBlock->next = lists.heads[index];
        lists.heads[index] = freeBlock;
        ++lists.counts[index];
        return;
    }
    std::free(block);
}

}  // namespace Serializer
