// Counts the program's heap allocations, so a benchmark can show that its loop allocates nothing.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made by this thread so far.
uint64_t Allocations();

}  // namespace bench
