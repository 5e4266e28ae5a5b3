#include "protocol/record_pool.h"

#include <cstdlib>
#include <utility>

namespace Serializer::pool {

FreeLists::~FreeLists() {
    listsGone = true;
    for (auto* head : heads) {
        while (head != nullptr) std::free(std::exchange(head, head->next));
    }
}

void* AllocateFresh(std::size_t size) {
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void FreeToSystem(void* block) noexcept { std::free(block); }

}  // namespace Serializer::pool
