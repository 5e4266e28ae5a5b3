// The two ids by which the bag is asked for an item: the uid of one held entry, and the design id of a kind of
// item. They differ only in width, so each has a type of its own and one can never be passed for the other.
#pragma once

#include <cstdint>

struct ItemUid {
    int64_t value = 0;
};

struct ItemId {
    int32_t value = 0;
};
