// How the process's allocator holds large blocks.
#pragma once

namespace platform {

// Gives every block of a megabyte or more a mapping of its own, returned to the system when it is freed. Left to
// itself, the allocator raises that bound to the largest block freed so far, after which the game's large passing
// blocks (a package being downloaded, a picture being decoded) stay in its heaps, resident and unused, for the rest
// of the run. Call it once, before the game starts.
void ReturnLargeBlocksWhenFreed();

}  // namespace platform
