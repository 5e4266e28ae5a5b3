/*
 * Builds usage events and posts them as forms. NewLog fills a bean from the stored setup and the
 * caller's dataCall, turns it into JSON, lower-cases the whole text and sends it through
 * PostRequest. A failed post schedules NewLog again with a higher failure count, with no upper
 * limit on the tries. The setup and the loading mask are shared statics without a lock, and
 * Configure has to run before the first post, because the address is built from the stored origin.
 */
#include "toolkit/log_push.h"

#include <locale.h>
#include <utf8.h>
#include <wctype.h>

#include "platform/log.h"
#include "toolkit/json_convert.h"
#include "toolkit/task_helper.h"

namespace LogPush {

namespace {

Setup& Current() {
    static Setup setup;
    return setup;
}

LoadingMask& Mask() {
    static LoadingMask mask;
    return mask;
}

// Every letter in lower case, by the simple Unicode mappings of the C library's UTF-8 character classes: the Latin,
// Greek, Cyrillic and full-width capitals that names and messages can hold, and none that a Chinese text has. A byte
// that starts no valid sequence is kept as it is.
std::string LowerCase(std::string_view text) {
    // Looked up once, on the first call, and never freed, so a failed lookup is logged a single
    // time and not for each event.
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        if (!found) platform::log::Error("no UTF-8 character classes: usage events lower-case only A to Z");
        return found;
    }();
    std::string out;
    out.reserve(text.size());
    auto it = text.begin();
    while (it != text.end()) {
        const auto start = it;
        try {
            const char32_t cp = utf8::next(it, text.end());
            const auto lower = unicode ? towlower_l(wint_t(cp), unicode)
                                       : (cp >= U'A' && cp <= U'Z' ? wint_t(cp - U'A' + U'a') : wint_t(cp));
            utf8::append(char32_t(lower), std::back_inserter(out));
        } catch (const utf8::exception&) {
            // Goes exactly one byte past the start, wherever the decoder stopped, so that the
            // bytes after a damaged one are still read.
            it = start + 1;
            out += *start;
        }
    }
    return out;
}

// Gives null for an absent text, so SdkName and Message stay in the JSON instead of dropping out.
UtilsExtend::Json Text(const std::optional<std::string>& text) {
    return text ? UtilsExtend::Json(*text) : UtilsExtend::Json(nullptr);
}

}  // namespace

std::string_view NameOf(LogType type) {
    switch (type) {
        case LogType::Online: return "Online";
        case LogType::CreateAccount: return "CreateAccount";
        case LogType::CreateRole: return "CreateRole";
        case LogType::AdWatch: return "AdWatch";
        case LogType::Charge: return "Charge";
        case LogType::StoreBuy: return "StoreBuy";
        case LogType::GamePlay: return "GamePlay";
        case LogType::PlayerLevel: return "PlayerLevel";
    }
    return "";
}

std::string ToJsonText(const LogBean& bean) {
    UtilsExtend::Json json = UtilsExtend::Json::object();
    json["GameName"] = bean.GameName;
    json["Type"] = bean.Type;
    json["TimeSec"] = bean.TimeSec;
    json["SdkName"] = Text(bean.SdkName);
    json["Device"] = bean.Device;
    json["DeviceName"] = bean.DeviceName;
    json["Message"] = Text(bean.Message);
    json["RoleLevel"] = bean.RoleLevel;
    return UtilsExtend::detail::Dump(json);
}

void Configure(Setup setup) { Current() = std::move(setup); }

void UseLoadingMask(LoadingMask mask) { Mask() = std::move(mask); }

void PostRequest(const std::string& url, const std::function<void(UtilsExtend::Form&)>& dataField,
                 const std::function<void(const std::string&)>& returnCall,
                 const std::function<void(const std::string&)>& errorCall, bool needLoading) {
    if (needLoading && Mask().open) Mask().open("请求数据中...", 10);
    // Wraps a callback, empty or not, so that the mask closes on success and failure alike. The
    // wrapper holds its own copy of the callback.
    auto closeFirst = [needLoading](const auto& call) {
        return [needLoading, call](const std::string& text) {
            if (needLoading && Mask().close) Mask().close();
            if (call) call(text);
        };
    };
    UtilsExtend::PostRequest("http://" + Current().origin + "/" + url, dataField, closeFirst(returnCall),
                             closeFirst(errorCall));
}

void NewLog(LogType logType, const std::function<void(LogBean&)>& dataCall, int failedTime) {
    auto fill = [logType, dataCall](UtilsExtend::Form& form) {
        LogBean bean;
        bean.Device = Current().device;
        bean.DeviceName = Current().deviceName;
        bean.GameName = std::string(gameName);
        bean.Type = std::string(NameOf(logType));
        if (dataCall) dataCall(bean);
        // Lower-casing comes after the JSON is built, so the member names change too: "GameName"
        // is sent as "gamename".
        form.emplace_back("log", LowerCase(ToJsonText(bean)));
    };
    auto retry = [logType, dataCall, failedTime](const std::string& err) {
        // failedTime counts the failures before this one: 0 gives 0 ms, 1 gives 5000 ms, 2 gives
        // 10000 ms.
        const int delay = failedTime * 5000;
        platform::log::Error("send failed will retry in  {}ms,err:{}", delay, err);
        // dataCall is kept by value until the retry, so whatever it captures by reference must
        // still be alive then.
        TaskHelper::NewTask(delay, [logType, dataCall, failedTime] { NewLog(logType, dataCall, failedTime + 1); });
    };
    PostRequest("log/push", fill, {}, retry, false);
}

}  // namespace LogPush
