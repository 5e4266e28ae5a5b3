// Usage events posted to the makers' log server, one form post each, fire and forget: a failed post is sent again
// after a delay that grows by 5 s with every failure. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/web_helpers.h"

namespace LogPush {

enum class LogType : int32_t {
    Online = 0,
    CreateAccount = 1,
    CreateRole = 2,
    AdWatch = 3,
    Charge = 4,
    StoreBuy = 5,
    GamePlay = 6,
    PlayerLevel = 7,
};
std::string_view NameOf(LogType type);

// One event; posted as JSON with these members in this order, the whole text in lower case.
struct LogBean {
    std::string GameName;
    std::string Type;
    int64_t TimeSec = 0;  // never filled by the client
    std::optional<std::string> SdkName;
    std::string Device;
    std::string DeviceName;
    std::optional<std::string> Message;
    int32_t RoleLevel = 0;
};
std::string ToJsonText(const LogBean& bean);

inline constexpr std::string_view gameName = "qmrkNet";

// Where events go and what device sends them; set once at start-up. origin is "host:port".
struct Setup {
    std::string origin;
    std::string device;
    std::string deviceName;
};
void Configure(Setup setup);

// The tips service's loading mask, which the interface fills at start-up.
struct LoadingMask {
    std::function<void(std::string_view text, double seconds)> open;
    std::function<void()> close;
};
void UseLoadingMask(LoadingMask mask);

// Posts one event. dataCall fills SdkName, Message and RoleLevel, and runs again for every retry.
void NewLog(LogType logType, const std::function<void(LogBean&)>& dataCall, int failedTime = 0);

// Posts to "http://" + origin + "/" + url; with needLoading, under the loading mask "请求数据中..." for at most
// 10 s, closed before either callback runs.
void PostRequest(const std::string& url, const std::function<void(UtilsExtend::Form&)>& dataField,
                 const std::function<void(const std::string&)>& returnCall,
                 const std::function<void(const std::string&)>& errorCall = {}, bool needLoading = false);

}  // namespace LogPush
