/*
 * Checks through a LogCapture that each argument given to the log helper becomes a separate entry,
 * and that nothing is logged while the show flag is off.
 */
#include "toolkit/log_helper.h"

#include <gtest/gtest.h>

#include "toolkit/log_capture.h"

namespace {

TEST(LogHelper, EveryValueIsAnEntryOfItsOwnWhileShown) {
    LogCapture log;
    Log::Error("{0}物品不存在", 3001, 2.5);
    Log::Errors("a", "b");
    Log::Warning(std::string("only"));
    Log::Warnings(1, 2, 3);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"{0}物品不存在", "3001", "2.5", "a", "b"}));
    EXPECT_EQ(log.At(platform::log::Level::Warning), (std::vector<std::string>{"only", "1", "2", "3"}));

    Log::show = false;
    Log::Error("hidden", 1);
    Log::Errors("hidden");
    Log::Warning("hidden");
    Log::Warnings("hidden");
    // The flag is static, so leaving it off would silence later tests in the same process.
    Log::show = true;
    EXPECT_EQ(log.Errors().size(), 5u);
    EXPECT_EQ(log.At(platform::log::Level::Warning).size(), 4u);
}

}  // namespace
