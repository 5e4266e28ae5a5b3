// The program's resident memory, as the kernel counts it.
#pragma once

namespace bench {

// Megabytes (2^20 bytes) of this process now resident; 0 where the kernel does not tell.
double ResidentMegabytes();

}  // namespace bench
