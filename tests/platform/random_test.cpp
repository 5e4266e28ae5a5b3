/*
 * Checks that a seeded generator repeats its draws and keeps to its ranges, and that new UUIDs
 * carry their fixed bits and differ.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(Random, TheSameSeedGivesTheSameDraws) {
    platform::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        // Alternating the two overloads shows that both advance equal generators in step.
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));
    }
}

TEST(Random, IntegerRangeExcludesItsEndAndCoversTheRest) {
    platform::Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed integer range gives its start, while the float overload below accepts
    // its ends in either order.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    // The widest range cannot overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Random, FloatRangeStaysWithinItsEndsInEitherOrder) {
    platform::Random random(3);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    float lowest = 1, highest = -1;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Range(3.0f, -3.0f);
        ASSERT_GE(v, -3.0f);
        ASSERT_LE(v, 3.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // With 5000 draws over a width of 6, values within 0.1 of both ends are to be expected.
    EXPECT_LT(lowest, -2.9f);
    EXPECT_GT(highest, 2.9f);
}

TEST(Random, UuidCarriesVersionFourAndTheVariantAndDiffers) {
    std::set<std::array<uint8_t, 16>> seen;
    for (int i = 0; i < 200; ++i) {
        const auto id = platform::NewUuidV4();
        // The high four bits of byte 6 are the version. The top two bits of byte 8 are the
        // variant, binary 10: 0xA7 >> 6 is 2.
        EXPECT_EQ(id[6] >> 4, 4);
        EXPECT_EQ(id[8] >> 6, 2);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
