// The bridge to the rewarded-video plug-in: typed settings become the plug-in's text maps, and its events, which
// it raises on a thread of its own, reach the listener of the latest video on that same thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/plugin_calls.h"
#include "toolkit/json_convert.h"

namespace GroMoreBridge {

using TextMap = std::map<std::string, std::string>;

// A component the scenes may carry beside the advert's; it has neither fields nor behaviour.
class MircroPhoneHelper final : public engine::ComponentOf<MircroPhoneHelper> {};

enum class GenderType { UnKnow = 0, Male = 1, Female = 2 };
enum class VideoOrientation { Vertical = 1, Horizontal = 2 };

struct ConfigUserInfo {
    std::string UserID;
    GenderType Gender = GenderType::UnKnow;
    int32_t Age = 0;
    std::string Channel, SubChannel, Group;
    TextMap CustomInfo;
};

struct PangleOption {
    bool IsPaid = false;
    bool AllowPopupNotify = true;
    std::string ExtraData, Keywords;
};

struct GMAdInfo {
    std::string AppID, AppName;
    bool IsDebug = true;
    bool OpenAdnTest = false;
    GroMoreBridge::PangleOption PangleOption;
    TextMap LocalExtra;
};

struct RewardItem {
    std::string Name = "未知奖品名";
    int32_t Count = 0;
    TextMap CustomData;
    JSON_MEMBERS(RewardItem, Name, Count, CustomData)
};

struct RewardAdConfig {
    std::string UnitID;
    float Volume = 0;
    bool IsMute = false;
    VideoOrientation Orientation = VideoOrientation::Vertical;
    RewardItem Reward;
};

struct AdListener {
    std::function<void(const std::string&)> OnLoadAdFail;
    std::function<void()> OnRewardedAdShow;
    std::function<void(const std::string&)> OnRewardedAdShowFail;
    std::function<void(const std::optional<RewardItem>&)> OnRewardVerify;  // none when the reward could not be read
    std::function<void()> OnSkippedVideo;
    std::function<void()> OnRewardedAdClosed;
};

// The maps the plug-in is handed.
TextMap UserMap(const ConfigUserInfo& user);
TextMap AppMap(const GMAdInfo& app);
TextMap NetworkMap(const PangleOption& option);
TextMap ParameterMap(const RewardAdConfig& config);

class GMUDelegate final : public engine::ComponentOf<GMUDelegate> {
  public:
    static constexpr const char* kPluginClass = "com.game.gromorebridge.GMUMain";

    GMUDelegate() = default;
    GMUDelegate(const GMUDelegate& other) : ComponentOf(other) {}

    static GMUDelegate& Instance();
    void InitSelf();
    void InitSdk(const ConfigUserInfo& userInfo, const GMAdInfo& adInfo);
    void ShowAd(const RewardAdConfig& config, AdListener listener);
    bool HasPlugin() const { return _libMainInstance != nullptr; }
    void OnDestroy() override;

    // Copies a map into the form the plug-in takes; none, logged, when that fails.
    static std::optional<platform::plugins::StringMap> ConvertToJavaMap(const TextMap& map);

    // The listener of the latest video. The plug-in raises its events on its own thread while a new video may
    // replace the listener from the main thread, so the slot is read and written under its lock; the plug-in's
    // proxy shares the slot, so a late event after this component is gone finds it empty.
    struct ListenerSlot {
        std::mutex lock;
        std::shared_ptr<const AdListener> listener;
        void Notify(const std::string& event, const std::string& argument);
    };

  private:
    static engine::Ref<GMUDelegate> _instance;
    std::shared_ptr<platform::plugins::Object> _mainActivity, _libMainInstance, _notifyDelegate;
    std::shared_ptr<ListenerSlot> _adListener = std::make_shared<ListenerSlot>();
};

// The plug-in's listener interface: it forwards each event the plug-in raises to the bridge's listener slot.
class AndroidNotify final : public platform::plugins::Object {
  public:
    explicit AndroidNotify(const std::shared_ptr<GMUDelegate::ListenerSlot>& slot);
};

// Shows one rewarded video for the game and says whether it was watched to its reward.
class AdHelper final : public engine::ComponentOf<AdHelper> {
  public:
    void Start() override { Init(); }
    void Init();
    // played and error run on the plug-in's thread: a caller moves them to the main thread itself.
    void ShowAd(std::function<void()> played, std::function<void(const std::string&)> error,
                const std::string& adType = {});
};

// The desktop's stand-in for the advertising plug-in. It answers from a thread of its own, as the device's does;
// a test tells it how the next videos end.
class DesktopAdvert {
  public:
    enum class Outcome { Rewarded, LoadFails, ShowFails, VideoError, Skipped };
    static void Register();
    static void SetOutcome(Outcome outcome);
    // The maps of the last calls, for tests.
    static std::vector<TextMap> LastInit();
    static std::vector<TextMap> LastShow();
    // Waits for the answering thread of the last video to end.
    static void Join();
};

}  // namespace GroMoreBridge
