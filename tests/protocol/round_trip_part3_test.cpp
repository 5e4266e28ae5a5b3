// The third part of the catalogue's classes survives the wire unchanged (see round_trip.h).
#include <gtest/gtest.h>

#include "protocol/protocol.h"
#include "round_trip.h"

namespace {

TEST(Catalogue, EveryClassOfTheThirdPartRoundTripsWithEveryFieldSet) {
    roundtrip::ExpectRoundTripsOfPart<2>(Serializer::AllMessages{});
}

static_assert(roundtrip::kParts == 4, "each part has a file of its own");

}  // namespace
