/*
 * Carries rewarded videos between the game and an advertising plug-in. AdHelper builds the
 * settings and a listener from two callbacks; GMUDelegate flattens the settings into text maps and
 * calls the plug-in by method name. Events return through AndroidNotify into the listener slot,
 * the one piece of state shared between the main thread and the plug-in's thread. InitSdk must
 * come before ShowAd, since it hands over the object that receives the events. DesktopAdvert plays
 * the plug-in's part on a desktop and must be registered before the bridge is first made.
 */
#include "boot/plugins/gmu_delegate.h"

#include <fmt/format.h>

#include <thread>

#include "boot/host/host_context.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace GroMoreBridge {

namespace plugins = platform::plugins;

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// UnKnow and any value outside the enum give the same text, which is the plug-in's word and is
// kept as spelled.
std::string GenderName(GenderType gender) {
    switch (gender) {
        case GenderType::Male: return "male";
        case GenderType::Female: return "female";
        default: return "unknow";
    }
}

// Gives the shortest text that reads back as the same value: 0.5 becomes "0.5", where
// std::to_string would give "0.500000".
std::string Number(float value) { return fmt::format("{}", value); }

}  // namespace

// CustomInfo is left out here because InitSdk passes it as a map of its own.
TextMap UserMap(const ConfigUserInfo& user) {
    return {{"UserID", user.UserID},   {"Gender", GenderName(user.Gender)}, {"Age", std::to_string(user.Age)},
            {"Channel", user.Channel}, {"SubChannel", user.SubChannel},     {"Group", user.Group}};
}

TextMap AppMap(const GMAdInfo& app) {
    return {{"AppID", app.AppID},
            {"AppName", app.AppName},
            {"IsDebug", Flag(app.IsDebug)},
            {"OpenAdnTest", Flag(app.OpenAdnTest)}};
}

TextMap NetworkMap(const PangleOption& option) {
    return {{"IsPaid", Flag(option.IsPaid)},
            {"AllowPopupNotify", Flag(option.AllowPopupNotify)},
            {"ExData", option.ExtraData},
            {"Keywords", option.Keywords}};
}

// Settings and reward share one flat map, while the reward's CustomData travels separately. The
// settings AdHelper builds give Orientation "2", IsMute "False" and Count "1".
TextMap ParameterMap(const RewardAdConfig& config) {
    return {{"UnitID", config.UnitID},       {"Volume", Number(config.Volume)},
            {"IsMute", Flag(config.IsMute)}, {"Orientation", std::to_string(int(config.Orientation))},
            {"Name", config.Reward.Name},    {"Count", std::to_string(config.Reward.Count)}};
}

engine::Ref<GMUDelegate> GMUDelegate::_instance;

GMUDelegate& GMUDelegate::Instance() {
    if (auto* existing = _instance.Get()) return *existing;
    auto* scene = engine::Scene::Current();
    auto* node = engine::Node::Create("GMUDelegate", &scene->Root());
    auto* bridge = node->AddComponent<GMUDelegate>();
    // Set before InitSelf, so that a nested call of Instance finds this bridge.
    _instance = bridge;
    bridge->InitSelf();
    scene->KeepAcrossScenes(*node);
    return *bridge;
}

// A failure is logged and leaves the plug-in null; the other methods test for that and do nothing,
// so the game runs on without adverts.
void GMUDelegate::InitSelf() {
    try {
        _mainActivity = plugins::HostObject();
        _libMainInstance = plugins::Registry::Instance().Create(kPluginClass);
    } catch (const std::exception& e) {
        platform::log::Error("获取实例失败: {}", e.what());
        _libMainInstance = nullptr;
    }
}

void GMUDelegate::InitSdk(const ConfigUserInfo& userInfo, const GMAdInfo& adInfo) {
    if (!_libMainInstance) return;
    // The proxy holds the slot and not the bridge, so the plug-in can keep it longer than this
    // component lives.
    auto notify = std::make_shared<AndroidNotify>(_adListener);
    _notifyDelegate = notify;
    try {
        // The plug-in reads these by position: five maps, then the host object, then the event
        // proxy as argument 6.
        _libMainInstance->Call("InitGMUMain",
                               {UserMap(userInfo), userInfo.CustomInfo, AppMap(adInfo), NetworkMap(adInfo.PangleOption),
                                adInfo.LocalExtra, _mainActivity, _notifyDelegate});
    } catch (const std::exception& e) {
        platform::log::Error("调用初始化失败：{}", e.what());
    }
}

void GMUDelegate::ShowAd(const RewardAdConfig& config, AdListener listener) {
    // Without a plug-in the listener is dropped and none of its callbacks runs.
    if (!_libMainInstance) return;
    {
        // The lock covers only the exchange and is released before the plug-in is called. The
        // desktop plug-in waits there for the previous video's thread, which needs this lock to
        // deliver its events, so holding it would block both.
        std::lock_guard guard(_adListener->lock);
        _adListener->listener = std::make_shared<const AdListener>(std::move(listener));
    }
    auto parameters = ConvertToJavaMap(ParameterMap(config));
    auto custom = ConvertToJavaMap(config.Reward.CustomData);
    // Both maps are needed; if either fails, the video is not requested and the log is the only
    // sign.
    if (!parameters || !custom) return;
    _libMainInstance->Call("ShowRewardAd", {std::move(*parameters), std::move(*custom)});
}

std::optional<plugins::StringMap> GMUDelegate::ConvertToJavaMap(const TextMap& map) {
    try {
        plugins::StringMap converted;
        for (const auto& [key, value] : map) converted.emplace(key, value);
        return converted;
    } catch (const std::exception&) {
        platform::log::Error("转“Java.Map”失败");
        return std::nullopt;
    }
}

AndroidNotify::AndroidNotify(const std::shared_ptr<GMUDelegate::ListenerSlot>& slot)
    : Object("com.game.gromorebridge.IAndroidNotify") {
    for (const char* event : {"OnRewardVideoLoadFail", "OnRewardedAdShow", "OnRewardedAdShowFail", "OnVideoError",
                              "OnRewardVerify", "OnSkippedVideo", "OnRewardedAdClosed"})
        Define(event, [slot, event](const plugins::Arguments& arguments) {
            // An event without arguments is passed on with an empty text.
            slot->Notify(event, arguments.empty() ? std::string() : plugins::TextAt(arguments, 0));
        });
}

// Copies the shared pointer under the lock and runs the callback after releasing it. The copy
// keeps the listener alive if ShowAd or OnDestroy replaces it meanwhile, and neither has to wait
// for a callback to finish.
void GMUDelegate::ListenerSlot::Notify(const std::string& event, const std::string& argument) {
    std::shared_ptr<const AdListener> current;
    {
        std::lock_guard guard(lock);
        current = listener;
    }
    // From here this name hides the slot's own member, so the code below reads the copy and not
    // the shared field.
    const AdListener* listener = current.get();
    if (!listener) return;
    if (event == "OnRewardVideoLoadFail") {
        if (listener->OnLoadAdFail) listener->OnLoadAdFail(argument);
    } else if (event == "OnRewardedAdShow") {
        if (listener->OnRewardedAdShow) listener->OnRewardedAdShow();
    } else if (event == "OnRewardedAdShowFail") {
        if (listener->OnRewardedAdShowFail) listener->OnRewardedAdShowFail(argument);
    } else if (event == "OnVideoError") {
        // Playback errors share the callback for failed shows, with a fixed text in place of the
        // argument. AdHelper's caller then gets "广告展示失败：视频播放失败".
        if (listener->OnRewardedAdShowFail) listener->OnRewardedAdShowFail("视频播放失败");
    } else if (event == "OnRewardVerify") {
        platform::log::Info("收到奖品：{}", argument);
        if (listener->OnRewardVerify) listener->OnRewardVerify(UtilsExtend::DecodeJson<RewardItem>(argument));
    } else if (event == "OnSkippedVideo") {
        if (listener->OnSkippedVideo) listener->OnSkippedVideo();
    } else if (event == "OnRewardedAdClosed") {
        if (listener->OnRewardedAdClosed) listener->OnRewardedAdClosed();
    }
}

void GMUDelegate::OnDestroy() {
    if (!_libMainInstance) return;
    {
        // The slot is emptied before the plug-in is told to stop, so events still on their way
        // find no listener. The lock ends first because the desktop plug-in waits for its thread
        // in "Destory", and that thread may need it.
        std::lock_guard guard(_adListener->lock);
        _adListener->listener.reset();
    }
    _libMainInstance->Call("Destory");
}

void AdHelper::Init() {
    ConfigUserInfo user;
    user.Gender = GenderType::Male;
    user.Age = 20;
    user.UserID = "msdk-demo";
    user.Channel = "msdk-channel";
    user.SubChannel = "msdk-sub-channel";
    user.Group = "msdk-demo-user-value-group";
    GMAdInfo app;
    // Only the application id comes from the host's settings, so the host context must be set
    // before this component starts.
    app.AppID = HotfixHost::CurrentHost().settings.adAppId;
    app.AppName = "Veltharo2";
    GMUDelegate::Instance().InitSdk(user, app);
}

void AdHelper::ShowAd(std::function<void()> played, std::function<void(const std::string&)> error,
                      const std::string& adType) {
    RewardAdConfig config;
    config.UnitID = HotfixHost::CurrentHost().settings.adUnitId;
    config.Orientation = VideoOrientation::Horizontal;
    config.Reward.Name = "奖励";
    config.Reward.Count = 1;
    // An empty type is replaced by a fixed text, so the plug-in gets a filled "adType" either way.
    config.Reward.CustomData = {{"adType", adType.empty() ? std::string("未设定广告场景") : adType}};
    AdListener listener;
    // played runs even when the reward could not be read; the reward itself only feeds the log.
    listener.OnRewardVerify = [played = std::move(played)](const std::optional<RewardItem>& reward) {
        if (played) played();
        if (reward) platform::log::Info("获取奖励：{}，数量：{}", reward->Name, reward->Count);
    };
    // This callback copies error and the next one moves it; in the other order this one would get
    // an empty function.
    listener.OnLoadAdFail = [error](const std::string& text) {
        if (error) error("广告加载失败：" + text);
    };
    listener.OnRewardedAdShowFail = [error = std::move(error)](const std::string& text) {
        if (error) error("广告展示失败：" + text);
    };
    // These three only log, so a skipped video runs neither played nor error.
    listener.OnRewardedAdShow = [] { platform::log::Info("广告已展示"); };
    listener.OnSkippedVideo = [] { platform::log::Info("广告已跳过"); };
    listener.OnRewardedAdClosed = [] { platform::log::Info("广告已关闭"); };
    GMUDelegate::Instance().ShowAd(config, std::move(listener));
}

namespace {

// The lock guards the outcome and the recorded maps. The thread object is not under it and is
// handled by the thread that calls the plug-in.
struct AdvertStandIn {
    std::mutex lock;
    DesktopAdvert::Outcome outcome = DesktopAdvert::Outcome::Rewarded;
    std::vector<TextMap> init, show;
    std::thread answering;
};

AdvertStandIn& StandIn() {
    // Lives until the program exits. Destroying a thread that was not joined would end the program
    // abruptly, so Join or "Destory" must have run by then.
    static AdvertStandIn state;
    return state;
}

}  // namespace

// Applies from the next video on; one already being answered keeps the outcome it started with.
void DesktopAdvert::SetOutcome(Outcome outcome) {
    std::lock_guard guard(StandIn().lock);
    StandIn().outcome = outcome;
}

std::vector<TextMap> DesktopAdvert::LastInit() {
    std::lock_guard guard(StandIn().lock);
    return StandIn().init;
}

std::vector<TextMap> DesktopAdvert::LastShow() {
    std::lock_guard guard(StandIn().lock);
    return StandIn().show;
}

// Does nothing before the first video or after an earlier join. It must not run on the answering
// thread, which cannot wait for itself.
void DesktopAdvert::Join() {
    auto& state = StandIn();
    if (state.answering.joinable()) state.answering.join();
}

void DesktopAdvert::Register() {
    plugins::Registry::Instance().Register(GMUDelegate::kPluginClass, [](const plugins::Arguments&) {
        auto plugin = std::make_shared<plugins::Object>(GMUDelegate::kPluginClass);
        // A shared cell that InitGMUMain fills and ShowRewardAd reads; each plug-in object made
        // has its own.
        auto listener = std::make_shared<std::shared_ptr<plugins::Object>>();
        plugin->Define("InitGMUMain", [listener](const plugins::Arguments& a) {
            std::lock_guard guard(StandIn().lock);
            StandIn().init = {plugins::MapAt(a, 0), plugins::MapAt(a, 1), plugins::MapAt(a, 2), plugins::MapAt(a, 3),
                              plugins::MapAt(a, 4)};
            *listener = plugins::ObjectAt(a, 6);
        });
        plugin->Define("ShowRewardAd", [listener](const plugins::Arguments& a) {
            Outcome outcome;
            {
                std::lock_guard guard(StandIn().lock);
                StandIn().show = {plugins::MapAt(a, 0), plugins::MapAt(a, 1)};
                outcome = StandIn().outcome;
            }
            auto notify = *listener;
            // Before InitGMUMain there is nobody to tell: the maps are recorded, but no event
            // follows.
            if (!notify) return;
            const auto reward = plugins::MapAt(a, 0);
            const auto custom = plugins::MapAt(a, 1);
            // The previous thread must be joined first, because assigning over a running
            // std::thread ends the program; it also keeps the events of two videos apart.
            DesktopAdvert::Join();
            // Everything is captured by value because the thread outlives this call and its
            // arguments.
            StandIn().answering = std::thread([notify, outcome, reward, custom] {
                auto raise = [&](const char* event, std::string argument = {}) { notify->Call(event, {argument}); };
                switch (outcome) {
                    case Outcome::LoadFails: raise("OnRewardVideoLoadFail", "no advert to show"); return;
                    case Outcome::ShowFails: raise("OnRewardedAdShowFail", "the player is busy"); return;
                    case Outcome::VideoError:
                        raise("OnRewardedAdShow");
                        raise("OnVideoError");
                        return;
                    case Outcome::Skipped:
                        raise("OnRewardedAdShow");
                        raise("OnSkippedVideo");
                        return;
                    case Outcome::Rewarded: {
                        RewardItem item;
                        item.Name = reward.count("Name") ? reward.at("Name") : item.Name;
                        // Reads back the text ParameterMap wrote, so "1" becomes 1; the item then
                        // goes out as JSON, which Notify decodes.
                        item.Count = reward.count("Count") ? std::stoi(reward.at("Count")) : 0;
                        item.CustomData = custom;
                        raise("OnRewardedAdShow");
                        raise("OnRewardVerify", UtilsExtend::ToJson(item));
                        raise("OnRewardedAdClosed");
                        return;
                    }
                }
            });
        });
        // Returns once the last video's thread has ended, so no event is raised afterwards.
        plugin->Define("Destory", [](const plugins::Arguments&) { DesktopAdvert::Join(); });
        return plugin;
    });
}

}  // namespace GroMoreBridge
