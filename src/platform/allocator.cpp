#include "platform/allocator.h"

#include <malloc.h>

namespace platform {

void ReturnLargeBlocksWhenFreed() {
    // Setting the bound also fixes it, and with it the size of free memory at a heap's end that is given back.
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace platform
