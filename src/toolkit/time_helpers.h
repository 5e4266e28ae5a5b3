// Clock readings, day checks, date texts and duration texts. Times named ...Sec and ...Mills are Unix seconds and
// milliseconds, the same stamps the servers send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace UtilsExtend {

inline constexpr int64_t OneMinSec = 60;
inline constexpr int64_t OneHourSec = OneMinSec * 60;
inline constexpr int64_t OneDaySec = OneHourSec * 24;
inline constexpr int64_t OneMinMills = OneMinSec * 1000;
inline constexpr int64_t OneHourMills = OneMinMills * 60;
inline constexpr int64_t OneDayMills = OneHourMills * 24;

// Unix time from the process clock, rounded to the nearest unit (halves to even). Safe on any thread.
int64_t CurTimeOfSeconds();
int64_t CurTimeOfMills();
// Seconds since the application started, unaffected by the game's time scale.
double AppRunTimeSec();

// A loosely unique stamp: the last three digits of the Unix seconds followed by a random draw below 9999.
int32_t GetTimestamp();

// The local date and time of a Unix time, written with a pattern of "yyyy", "MM", "dd", "HH" (24-hour), "hh"
// (12-hour, no marker), "mm" and "ss"; every other character stands for itself.
std::string ConvertStringToDateTime(int64_t timeStampSec, std::string_view formatString);
// The same with "yyyy-MM-dd hh:mm:ss".
std::string TimeStampeToDateTimeString(int64_t timeStampSec);

// Whether `sec` lies in the local calendar day of `nowSec` (0: of now), from its midnight included.
bool checkIsToday(int64_t sec, int64_t nowSec = 0);
// Days from the start of the local day of `nowSec` (0: now) to `sec`, rounded up.
int32_t TimeGapDay(int64_t sec, int64_t nowSec = 0);

// The text of the largest unit that fits the duration (秒, 分钟, 小时, 天, 个月 of 30 days, 年 of 360 days); `gap`
// becomes what is left over.
std::string dayStr(int64_t& gap);
// A duration of at most two units: 3661 gives 1小时1分钟.
std::string GetDay(int64_t gap);
inline std::string GetDay(int32_t gap) { return GetDay(int64_t{gap}); }

}  // namespace UtilsExtend
