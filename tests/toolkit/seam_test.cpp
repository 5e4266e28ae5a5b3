/*
 * Follows one seam, a named call that can be filled later, from empty to filled, watching the
 * error log and the list of empty seams.
 */
#include "toolkit/seam.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "log_capture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

toolkit::Seam<int(int)> doubling{"Tests::doubling"};

TEST(Seam, AnEmptyCallIsAnErrorNamingItAndTheListShowsItUntilItIsFilled) {
    LogCapture log;
    EXPECT_EQ(doubling(4), 0);
    ASSERT_EQ(log.At(platform::log::Level::Error).size(), 1u);
    EXPECT_THAT(log.At(platform::log::Level::Error).front(), HasSubstr("Tests::doubling"));
    EXPECT_THAT(toolkit::EmptySeams(), Contains("Tests::doubling"));

    doubling = [](int value) { return value * 2; };
    EXPECT_EQ(doubling(4), 8);
    EXPECT_THAT(toolkit::EmptySeams(), Not(Contains("Tests::doubling")));
    EXPECT_EQ(log.At(platform::log::Level::Error).size(), 1u);
    // The seam is a global, so it is emptied again; a repeated run in this process would otherwise
    // start with it filled.
    doubling = nullptr;
}

}  // namespace
