/*
 * Turns clock readings and Unix times into stamps, local calendar days, date texts and Chinese
 * duration texts. The day check and the day gap both rest on LocalMidnight, which works in the
 * device's time zone. GetDay calls dayStr up to twice, the second time on the remainder that the
 * first call left in its argument.
 */
#include "toolkit/time_helpers.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "platform/clock.h"
#include "platform/random.h"

namespace UtilsExtend {

namespace {

// nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives
// 4.
int64_t RoundHalfEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

std::tm LocalTime(int64_t unixSec) {
    const std::time_t t = static_cast<std::time_t>(unixSec);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The Unix time of the local midnight that starts the day of `nowSec` (0: now), or of a later day.
double LocalMidnight(int64_t nowSec, int daysLater = 0) {
    const double now = nowSec == 0 ? platform::CurrentClock().WallSeconds() : static_cast<double>(nowSec);
    std::tm day = LocalTime(static_cast<int64_t>(std::floor(now)));
    // The day may run past the month's end: mktime normalises it, so 32 January becomes 1
    // February.
    day.tm_mday += daysLater;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;  // the zone decides whether summer time holds at that midnight
    return static_cast<double>(std::mktime(&day));
}

}  // namespace

int64_t CurTimeOfSeconds() { return RoundHalfEven(platform::CurrentClock().WallSeconds()); }

int64_t CurTimeOfMills() { return RoundHalfEven(platform::CurrentClock().WallSeconds() * 1000); }

double AppRunTimeSec() { return platform::CurrentClock().RealSeconds(); }

int32_t GetTimestamp() {
    const auto seconds = static_cast<int32_t>(static_cast<int64_t>(platform::CurrentClock().WallSeconds()));
    const std::string text = std::to_string(seconds);
    const std::string tail = text.size() > 3 ? text.substr(text.size() - 3) : text;
    const int32_t draw = platform::GameRandom().Range(0, 9999);
    // A tail of "042" and a draw of 57 join to "04257", read as 4257, so leading zeros are lost
    // and the length varies. Three digits and at most four more always fit an int32.
    return static_cast<int32_t>(std::stol(tail + std::to_string(draw)));
}

std::string ConvertStringToDateTime(int64_t timeStampSec, std::string_view formatString) {
    const std::tm t = LocalTime(timeStampSec);
    std::string out;
    size_t i = 0;
    // Near the end substr returns fewer characters, so a cut-off token such as "yyy" does not
    // match and is copied as it stands.
    auto starts = [&](std::string_view token) { return formatString.substr(i, token.size()) == token; };
    while (i < formatString.size()) {
        if (starts("yyyy")) {
            out += fmt::format("{:04}", int64_t{t.tm_year} + 1900);  // a server's absurd time can reach INT_MAX
            i += 4;
        } else if (starts("MM")) {
            out += fmt::format("{:02}", t.tm_mon + 1);
            i += 2;
        } else if (starts("dd")) {
            out += fmt::format("{:02}", t.tm_mday);
            i += 2;
        } else if (starts("hh")) {
            // Hours 0 and 12 both show as 12, and 15 shows as 03.
            out += fmt::format("{:02}", t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12);
            i += 2;
        } else if (starts("HH")) {
            out += fmt::format("{:02}", t.tm_hour);
            i += 2;
        } else if (starts("mm")) {
            out += fmt::format("{:02}", t.tm_min);
            i += 2;
        } else if (starts("ss")) {
            out += fmt::format("{:02}", t.tm_sec);
            i += 2;
        } else {
            out += formatString[i++];
        }
    }
    return out;
}

std::string TimeStampeToDateTimeString(int64_t timeStampSec) {
    return ConvertStringToDateTime(timeStampSec, "yyyy-MM-dd hh:mm:ss");
}

bool checkIsToday(int64_t sec, int64_t nowSec) {
    // Bounded by the next midnight rather than 24 hours on: the days that change to or from summer time are 23 and
    // 25 hours long.
    const auto t = static_cast<double>(sec);
    return t >= LocalMidnight(nowSec) && t < LocalMidnight(nowSec, 1);
}

int32_t TimeGapDay(int64_t sec, int64_t nowSec) {
    // A time 30 hours after the midnight is 1.25 days and gives 2; the midnight itself gives 0,
    // and so does an hour before it.
    const double days = (static_cast<double>(sec) - LocalMidnight(nowSec)) / static_cast<double>(OneDaySec);
    return static_cast<int32_t>(std::ceil(static_cast<float>(days)));
}

std::string dayStr(int64_t& gap) {
    const auto g = static_cast<int32_t>(gap);
    struct Unit {
        int32_t limit;
        int32_t seconds;
        const char* name;
    };
    // Ordered from small to large, since the first limit that holds the gap wins. Each limit is
    // one second short of the next unit: 3600 no longer fits 3599 and becomes 1小时.
    static constexpr Unit kUnits[] = {
        {3599, 60, "分钟"},
        {86399, 3600, "小时"},
        {2'591'999, 86400, "天"},
        {31'103'999, 2'592'000, "个月"},
    };
    // Seconds use up the whole gap, so GetDay adds no second part after them.
    if (g >= -59 && g <= 59) {
        std::string text = fmt::format("{}秒", gap);
        gap = 0;
        return text;
    }
    int32_t unit = 31'104'000;
    const char* name = "年";
    for (const Unit& u : kUnits) {
        if (g >= -u.limit && g <= u.limit) {
            unit = u.seconds;
            name = u.name;
            break;
        }
    }
    const int32_t q = g / unit;
    // Modulo 2^64: a gap at the end of the range (an absurd time from a server) must not overflow.
    gap = static_cast<int64_t>(static_cast<uint64_t>(gap) - static_cast<uint64_t>(int64_t{q} * unit));
    return fmt::format("{}{}", q, name);
}

std::string GetDay(int64_t gap) {
    // Works on its own copy of the gap. 90061 gives 1天 and leaves 3661, which adds 1小时; the last
    // 61 seconds are dropped. 7200 leaves 0 and stays 2小时.
    std::string text = dayStr(gap);
    if (gap != 0) text += dayStr(gap);
    return text;
}

}  // namespace UtilsExtend
