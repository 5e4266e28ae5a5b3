#include "protocol/record_pool.h"

#include <cstdlib>
#include <utility>

namespace Serializer::pool {

namespace {

// Hands a thread's kept blocks back to the general allocator when the thread ends, and closes its lists for good:
// what is freed after that goes straight back too.
struct ListsGuard {
    ListsGuard() = default;
    ListsGuard(const ListsGuard&) = delete;
    ListsGuard& operator=(const ListsGuard&) = delete;
    ~ListsGuard() {
        lists.open = false;
        lists.gone = true;
        for (auto*& head : lists.heads) {
            while (head != nullptr) std::free(std::exchange(head, head->next));
        }
        lists.counts = {};
    }
};

// Opens the thread's lists unless they are already gone.
bool OpenLists() {
    if (lists.gone) return false;
    // Made when control first passes here, which also sets its destructor to run at the thread's end.
    static thread_local ListsGuard guard;
    lists.open = true;
    return true;
}

}  // namespace

void* AllocateFresh(std::size_t size) {
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void* AllocateUnlisted(std::size_t index, std::size_t size) {
    // Once the lists are gone a block is never kept again, so it needs no more than its own size.
    if (!OpenLists()) return AllocateFresh(size);
    return AllocateFresh((index + 1) * kGranule);
}

void FreeUnlisted(void* block, std::size_t index) noexcept {
    if (!OpenLists()) return FreeToSystem(block);
    PoolFree(block, (index + 1) * kGranule);
}

void FreeToSystem(void* block) noexcept { std::free(block); }

}  // namespace Serializer::pool
