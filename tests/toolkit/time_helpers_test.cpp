/*
 * Checks the clock readings, day checks, date texts and duration texts of UtilsExtend. The fixture
 * installs a manual clock and lets a test choose the process's time zone; both are global state,
 * so TearDown undoes them before another test runs. Zone has to come before Local and before any
 * date text, because both depend on the zone in force. The duration tests need neither clock nor
 * zone and stand outside the fixture.
 */
#include "toolkit/time_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace {

// Runs a test in a given time zone and on a manual clock.
class TimeHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied because later setenv calls may invalidate the pointer from getenv.
        // An unset TZ leaves savedZone empty, and TearDown then removes the variable, since an
        // empty TZ would select UTC.
        if (const char* tz = std::getenv("TZ")) savedZone = tz;
        platform::InstallClock(&clock);
    }
    void TearDown() override {
        platform::InstallClock(nullptr);
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void Zone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // The Unix time of a local wall-clock moment in the current zone.
    static int64_t Local(int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        // A negative flag makes mktime work out whether summer time holds. With 0, noon on
        // 2025-07-01 in Berlin would be read as standard time and come out an hour late, as 11:00
        // UTC.
        t.tm_isdst = -1;
        return std::mktime(&t);
    }

    platform::ManualClock clock{1'767'225'600.0};
    std::optional<std::string> savedZone;
};

TEST_F(TimeHelpers, ReadingsAreUnixTimeEvenInSummerTime) {
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Shanghai"}) {
        Zone(zone);
        clock.SetWall(1'751'371'200.0);  // 2025-07-01 12:00 UTC, summer time in Berlin and New York
        EXPECT_EQ(UtilsExtend::CurTimeOfSeconds(), 1'751'371'200) << zone;
        EXPECT_EQ(UtilsExtend::CurTimeOfMills(), 1'751'371'200'000) << zone;
    }
}

TEST_F(TimeHelpers, ReadingsRoundHalvesToEven) {
    // Each row holds the wall time and the expected seconds and milliseconds, which are rounded
    // separately: 1000.4996 goes down to 1000 seconds, but its 1000499.6 milliseconds go up to
    // 1000500.
    const std::tuple<double, int64_t, int64_t> cases[] = {
        {1000.5, 1000, 1'000'500},  {1001.5, 1002, 1'001'500}, {1000.4996, 1000, 1'000'500},
        {1000.25, 1000, 1'000'250}, {-0.5, 0, -500},
    };
    for (const auto& [wall, seconds, mills] : cases) {
        clock.SetWall(wall);
        EXPECT_EQ(UtilsExtend::CurTimeOfSeconds(), seconds) << wall;
        EXPECT_EQ(UtilsExtend::CurTimeOfMills(), mills) << wall;
        // The two readings may differ by one second: 1001.5 gives 1002 seconds, while 1001500 /
        // 1000 is cut to 1001.
        EXPECT_LE(std::abs(UtilsExtend::CurTimeOfMills() / 1000 - UtilsExtend::CurTimeOfSeconds()), 1);
    }
}

TEST_F(TimeHelpers, RunTimeFollowsTheRealClockOnly) {
    const double before = UtilsExtend::AppRunTimeSec();
    clock.Advance(2.5);
    clock.SetWall(5);
    EXPECT_DOUBLE_EQ(UtilsExtend::AppRunTimeSec() - before, 2.5);
}

TEST_F(TimeHelpers, TodayStartsAtItsOwnMidnight) {
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Shanghai"}) {
        Zone(zone);
        const int64_t midnight = Local(2025, 7, 1, 0, 0, 0);
        const int64_t next = Local(2025, 7, 2, 0, 0, 0);
        const int64_t noon = Local(2025, 7, 1, 12, 0, 0);
        EXPECT_TRUE(UtilsExtend::checkIsToday(midnight, noon)) << zone;
        EXPECT_TRUE(UtilsExtend::checkIsToday(noon, noon)) << zone;
        EXPECT_TRUE(UtilsExtend::checkIsToday(next - 1, noon)) << zone;
        EXPECT_FALSE(UtilsExtend::checkIsToday(next, noon)) << zone;
        EXPECT_FALSE(UtilsExtend::checkIsToday(midnight - 1, noon)) << zone;
        EXPECT_TRUE(UtilsExtend::checkIsToday(midnight, midnight)) << zone;

        // These values fit days counted from the second moment's midnight and rounded up: noon is
        // half a day and gives 1, a minute past the next midnight gives 2, an hour before midnight
        // gives 0.
        EXPECT_EQ(UtilsExtend::TimeGapDay(midnight, noon), 0) << zone;
        EXPECT_EQ(UtilsExtend::TimeGapDay(noon, noon), 1) << zone;
        EXPECT_EQ(UtilsExtend::TimeGapDay(next + 60, noon), 2) << zone;
        EXPECT_EQ(UtilsExtend::TimeGapDay(midnight - 3600, noon), 0) << zone;

        clock.SetWall(double(noon));
        EXPECT_TRUE(UtilsExtend::checkIsToday(noon + 60)) << zone;  // 0 stands for now
        EXPECT_FALSE(UtilsExtend::checkIsToday(next + 60)) << zone;
    }
}

TEST_F(TimeHelpers, DayChecksHoldAcrossTheChangeToSummerTime) {
    Zone("Europe/Berlin");
    // 2025-03-30 has 23 hours in Berlin.
    const int64_t midnight = Local(2025, 3, 30, 0, 0, 0);
    const int64_t evening = Local(2025, 3, 30, 23, 30, 0);
    EXPECT_TRUE(UtilsExtend::checkIsToday(evening, midnight + 3600));
    // Ten past midnight comes 23 hours and 10 minutes after the short day began, so a fixed span
    // of 24 hours would still call it today.
    EXPECT_FALSE(UtilsExtend::checkIsToday(Local(2025, 3, 31, 0, 10, 0), evening));
    // 2025-10-26 has 25 hours: its last half hour is still today.
    EXPECT_TRUE(UtilsExtend::checkIsToday(Local(2025, 10, 26, 23, 30, 0), Local(2025, 10, 26, 1, 0, 0)));
}

TEST_F(TimeHelpers, DatesUseTheTwelveHourClock) {
    Zone("Asia/Shanghai");
    const int64_t afternoon = Local(2025, 7, 1, 14, 5, 9);
    EXPECT_EQ(UtilsExtend::TimeStampeToDateTimeString(afternoon), "2025-07-01 02:05:09");
    EXPECT_EQ(UtilsExtend::TimeStampeToDateTimeString(Local(2025, 7, 1, 0, 30, 0)), "2025-07-01 12:30:00");
    EXPECT_EQ(UtilsExtend::ConvertStringToDateTime(afternoon, "HH时mm分 dd/MM/yyyy"), "14时05分 01/07/2025");
    EXPECT_EQ(UtilsExtend::ConvertStringToDateTime(0, "yyyy-MM-dd HH:mm"), "1970-01-01 08:00");
    Zone("UTC");
    // The year is 1900 + 2147483647, the largest an int tm_year can hold; one second more would
    // overflow it.
    EXPECT_EQ(UtilsExtend::ConvertStringToDateTime(67'768'036'191'676'799, "yyyy-MM-dd"), "2147485547-12-31")
        << "the last second the calendar can hold, as a server might send it";
}

TEST_F(TimeHelpers, TimestampsJoinTheLastThreeDigitsWithADraw) {
    clock.SetWall(1'767'225'345.7);
    // Wall seconds ending in 345.7 must give 345, so the fraction is cut off and not rounded as in
    // CurTimeOfSeconds. The repeats cover different draws, which add at most four digits.
    for (int i = 0; i < 200; ++i) {
        const std::string stamp = std::to_string(UtilsExtend::GetTimestamp());
        ASSERT_EQ(stamp.substr(0, 3), "345");
        ASSERT_LE(stamp.size(), 7u);
    }
    clock.SetWall(1'767'225'000.0);  // the leading zeros of "000" vanish in the number
    EXPECT_LE(UtilsExtend::GetTimestamp(), 9998);
}

TEST(Durations, ShowAtMostTwoUnits) {
    // A month counts 30 days and a year 360. The second unit is the largest one found in the
    // remainder, so 31104030 goes straight from years to seconds. What is left after two units is
    // dropped: 90061 loses its last 61 seconds.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0秒"},
        {59, "59秒"},
        {60, "1分钟"},
        {61, "1分钟1秒"},
        {3600, "1小时"},
        {3661, "1小时1分钟"},
        {4600, "1小时16分钟"},
        {5400, "1小时30分钟"},
        {86400, "1天"},
        {90061, "1天1小时"},
        {2'592'000, "1个月"},
        {31'104'000, "1年"},
        {31'190'400, "1年1天"},
        {31'104'030, "1年30秒"},
        {-90, "-1分钟-30秒"},
        {-59, "-59秒"},
        // An absurd gap at the end of the range, as a server's far-off time gives: the remainder wraps.
        {INT64_MAX - 59, "-1分钟-9223372036854775808秒"},
    };
    for (const auto& [gap, text] : cases) {
        EXPECT_EQ(UtilsExtend::GetDay(gap), text) << gap;
        if (gap == int32_t(gap)) {
            EXPECT_EQ(UtilsExtend::GetDay(int32_t(gap)), text) << gap;
        }
    }
}

TEST(Durations, DayStrLeavesTheRemainder) {
    int64_t gap = 90061;
    EXPECT_EQ(UtilsExtend::dayStr(gap), "1天");
    EXPECT_EQ(gap, 3661);
    gap = 45;
    EXPECT_EQ(UtilsExtend::dayStr(gap), "45秒");
    EXPECT_EQ(gap, 0);
}

}  // namespace
