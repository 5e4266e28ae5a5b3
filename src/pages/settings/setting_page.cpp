/*
 * Shows the role and the player's settings, and sends renames and gift codes to the server. Awake
 * binds what stays the same for the page's lifetime, while OnEnable binds the equipment filters
 * and the keep level again and redraws the role, as these depend on the role in play. Switches and
 * volumes go to the local cache, and the filters and keep level go through ServerData. Server
 * answers can outlast the page, so callbacks that touch it hold a Ref and test it first.
 */
#include "pages/settings/setting_page.h"

#include <fmt/format.h>
#include <utf8.h>

#include "boot/assets/load_extend.h"
#include "engine/audio/audio.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "platform/clipboard.h"
#include "toolkit/btn_press.h"
#include "toolkit/file_helpers.h"
#include "toolkit/player_cache.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

float StoredVolume(std::string_view key) {
    // Read as a double because the volume listeners of this page store it as one. A missing key
    // counts as full volume.
    return PlayerCache::HasKey(key) ? static_cast<float>(PlayerCache::RestoreInLocal<double>(key)) : 1.f;
}

void SetFrameRate(bool powerSaving) {
    engine::Engine::Current().GetTime().SetTargetFrameRate(powerSaving ? SettingPage::kPowerSavingFrameRate
                                                                       : SettingPage::kFrameRate);
}

net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

}  // namespace

// Counts UTF-16 units of UTF-8 text: a code point from 0x10000 up takes two, others one. Two
// Chinese characters count 2, although they are six bytes, and a letter followed by an emoji such
// as U+1F600 counts 3. utf8::next throws on malformed input, so the text has to be valid UTF-8.
size_t SettingPage::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (auto at = text.begin(); at != text.end();) {
        const uint32_t code = utf8::next(at, text.end());
        units += code >= 0x10000 ? 2 : 1;
    }
    return units;
}

int32_t SettingPage::SteppedLevel(int32_t level, int32_t step, bool up) {
    // Computed in 64 bits so that a large level and step cannot overflow before the limits are
    // applied. Level 10 with step 3 goes to 13 or 7; level 2 going down by 3 would be -1 and
    // becomes 0; 998 going up by 3 would be 1001 and becomes the maximum.
    const int64_t next = int64_t{level} + (up ? step : -step);
    if (next >= 1000) return kMaxKeepLevel;
    if (next < 0) return 0;
    return static_cast<int32_t>(next);
}

// Covers the same four handles that BindVolumes fills; a further Ref to a control kept as a member
// belongs here too.
void SettingPage::RemapRefs(const engine::RefRemap& remap) {
    remap(musicBar);
    remap(soundBar);
    remap(musicToggle);
    remap(soundToggle);
}

void SettingPage::Awake() {
    engine::Node& page = GetNode();
    if (engine::Node* close = page.Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
    if (engine::Node* account = page.Find("AccountCenter")) Utils::Btn(*account, [] {});
    if (engine::Node* agreement = page.Find("Agreement"))
        Utils::Btn(*agreement, [] {
            net::SocketTcp* net = Net();
            if (!net) return;
            net->SendAndListen<LogicSer::ReqCheckWatchAdTimes, LogicSer::ResCheckWatchAdTimes>(
                LogicSer::MsgId::CheckWatchAdTimes, [](LogicSer::ReqCheckWatchAdTimes&) {},
                [](const Shared<LogicSer::ResCheckWatchAdTimes>& answer) {
                    // A successful answer shows nothing; only a refusal is told to the player.
                    if (!answer->Succeed) ExtentOfTips::Fly("今日广告已达上限");
                },
                true);
        });
    BindRename();
    BindSwitches();
    BindVolumes();
    if (engine::Node* code = page.Find("ActiveCode"))
        Utils::Btn(*code, [] {
            TipsManager::GetInstance().InputWindows("激活码", "请输入激活码", [](const std::string& typed) {
                // The handler returns false for text it turns down and true once the input is
                // dealt with, which includes the case of no connection.
                if (typed.empty()) {
                    ExtentOfTips::Fly("无效激活码");
                    return false;
                }
                net::SocketTcp* net = Net();
                if (!net) return true;
                // What a code gives arrives as the server's pushes; the answer only ends the wait.
                net->SendAndListen<LogicSer::ReqGiftCodeCheck, LogicSer::ResGiftCodeCheck>(
                    LogicSer::MsgId::GiftCodeCheck,
                    [&typed](LogicSer::ReqGiftCodeCheck& request) { request.Code = Text(typed); }, [](const auto&) {});
                return true;
            });
        });
}

void SettingPage::BindRename() {
    engine::Node* brush = GetNode().Find("ReNameBar/Brush");
    if (!brush) return;
    engine::Ref<SettingPage> self = this;
    Utils::Btn(*brush, [self] {
        TipsManager::GetInstance().InputWindows("改名", "请输入新名字", [self](const std::string& typed) {
            if (typed.empty()) {
                ExtentOfTips::Fly("名字无法为空");
                return false;
            }
            // The limit itself is already too long: the longest accepted name has one unit less
            // than kNameLimit. Length is in UTF-16 units, not bytes.
            if (Utf16Length(typed) >= kNameLimit) {
                ExtentOfTips::Fly("名字过长");
                return false;
            }
            if (self) self->Rename(typed);
            return true;
        });
    });
}

void SettingPage::Rename(const std::string& name) {
    net::SocketTcp* net = Net();
    if (!net) return;
    net->SendDataToServer<LogicSer::ReqChangeName>(
        LogicSer::MsgId::ChangeName, [&name](LogicSer::ReqChangeName& request) { request.NewName = Text(name); });
    engine::Ref<SettingPage> self = this;
    // A refused name arrives as an error notice and never reaches this handler.
    net->RegistFunc<LogicSer::ResChangeName>(LogicSer::MsgId::ChangeName, [self, name](const auto&) {
        ServerData::SetNewName(name);
        if (self) self->ShowRole();
    });
}

void SettingPage::BindSwitches() {
    engine::Node& page = GetNode();
    if (auto* drop = Utils::Find<engine::Toggle>(page, "DropEffect")) {
        // A stored choice is shown silently, so that the listener does not write it back.
        if (PlayerCache::HasKey("dropEffectSwitch"))
            drop->SetIsOnWithoutNotify(PlayerCache::RestoreInLocal<bool>("dropEffectSwitch"));
        else
            PlayerCache::StoreInLocal("dropEffectSwitch", true);
        drop->onValueChanged.AddListener([](bool on) { PlayerCache::StoreInLocal("dropEffectSwitch", on); });
    }
    if (auto* saving = Utils::Find<engine::Toggle>(page, "PowerSaving")) {
        if (PlayerCache::HasKey("PowerSaving")) {
            const bool on = PlayerCache::RestoreInLocal<bool>("PowerSaving");
            saving->SetIsOnWithoutNotify(on);
            // The frame rate is applied here as well as in the listener, because setting the
            // toggle without notifying would leave it unchanged.
            SetFrameRate(on);
        } else {
            PlayerCache::StoreInLocal("PowerSaving", false);
            SetFrameRate(false);
        }
        saving->onValueChanged.AddListener([](bool on) {
            SetFrameRate(on);
            PlayerCache::StoreInLocal("PowerSaving", on);
        });
    }
}

void SettingPage::BindVolumes() {
    engine::Node& page = GetNode();
    musicBar = Utils::Find<engine::Slider>(page, "MusicBar");
    soundBar = Utils::Find<engine::Slider>(page, "SoundBar");
    musicToggle = Utils::Find<engine::Toggle>(page, "MusicToggle");
    soundToggle = Utils::Find<engine::Toggle>(page, "SoundToggle");
    // The toggles and bars drive each other, so they are bound all together or not at all.
    if (!musicBar || !soundBar || !musicToggle || !soundToggle) return;

    const float music = StoredVolume("gameBgVolume");
    if (UIManager::instance && UIManager::instance->bgAudio) UIManager::instance->bgAudio->volume = music;
    musicBar->SetValueWithoutNotify(music);
    musicToggle->SetIsOnWithoutNotify(music != 0);
    engine::Ref<SettingPage> self = this;
    // The toggle stores nothing itself. It moves the bar to 1 or 0, and the bar's listener applies
    // and stores the volume. Switching back on therefore gives full volume, not the level from
    // before.
    musicToggle->onValueChanged.AddListener([self](bool on) {
        if (self && self->musicBar) self->musicBar->SetValue(on ? 1.f : 0.f);
    });
    musicBar->onValueChanged.AddListener([self](float value) {
        if (UIManager::instance && UIManager::instance->bgAudio) UIManager::instance->bgAudio->volume = value;
        PlayerCache::StoreInLocal("gameBgVolume", static_cast<double>(value));
        // Dragging the bar to 0 turns the toggle off, and any higher value turns it on. It must be
        // set without notifying: otherwise a drag to 0.3 would switch the toggle on, whose
        // listener would throw the bar to 1.
        if (self && self->musicToggle) self->musicToggle->SetIsOnWithoutNotify(value > 0);
    });

    // The sound pair works like the music pair, but binding only shows the stored volume; it is
    // passed on to the battle when the bar changes.
    const float sound = StoredVolume("gameVolume");
    soundBar->SetValueWithoutNotify(sound);
    soundToggle->SetIsOnWithoutNotify(sound != 0);
    soundToggle->onValueChanged.AddListener([self](bool on) {
        if (self && self->soundBar) self->soundBar->SetValue(on ? 1.f : 0.f);
    });
    soundBar->onValueChanged.AddListener([self](float value) {
        PlayerCache::StoreInLocal("gameVolume", static_cast<double>(value));
        UIManager::SetBattleVolume(value);
        if (self && self->soundToggle) self->soundToggle->SetIsOnWithoutNotify(value > 0);
    });
}

void SettingPage::OnEnable() {
    loadQuickData();
    ShowRole();
}

void SettingPage::ShowRole() {
    engine::Node& page = GetNode();
    const auto& role = ServerData::GetRoleData();
    // Without role data the texts and the head stay as they are.
    if (!role) return;
    if (auto* head = Utils::Find<engine::Image>(page, "ReNameBar/Head/Head"))
        head->sprite = HotfixHost::LoadExtend::LoadMainRoleHead(*role);
    Utils::SetText(page, "ReNameBar/Text", role->Name.str());
    Utils::SetText(page, "ReNameBar/Uid", fmt::format("ID:{}", role->UUID));
    if (engine::Node* uid = page.Find("ReNameBar/Uid"))
        Utils::Btn(*uid, [] {
            // The id is read at the moment of the tap, not when the button is bound.
            platform::SetClipboardText(std::to_string(ServerData::UUID()));
            UtilsExtend::ShowToast("复制成功", false);
        });
}

void SettingPage::ShowKeepLevel() {
    Utils::SetText(GetNode(), "SaveByLevel",
                   fmt::format("保留等级      {}      以上装备", ServerData::takPart_minLevel()));
}

void SettingPage::loadQuickData() {
    engine::Node& page = GetNode();
    // Getter and setter share one name in ServerData; the types of the two pointers pick the
    // overload, so the same name can stand in both columns.
    struct Filter {
        const char* path;
        bool (*read)();
        void (*write)(bool);
    };
    constexpr Filter filters[] = {
        {"01", &ServerData::takePart_fanpin, &ServerData::takePart_fanpin},
        {"02", &ServerData::takePart_shangpin, &ServerData::takePart_shangpin},
        {"03", &ServerData::takePart_jingpin, &ServerData::takePart_jingpin},
    };
    for (const auto& filter : filters) {
        auto* toggle = Utils::Find<engine::Toggle>(page, filter.path);
        if (!toggle) continue;
        // Shown before the listeners are replaced, and silently, so a listener left from the last
        // showing does not write to the role now in play.
        toggle->SetIsOnWithoutNotify(filter.read());
        // Bound afresh at each showing: the role in play may have changed.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([write = filter.write](bool on) { write(on); });
    }
    ShowKeepLevel();
    // Starts again at 1 with each showing, in case the page was closed before a press was
    // cancelled.
    levelStep = 1;
    engine::Ref<SettingPage> self = this;
    for (const bool up : {true, false}) {
        engine::Node* button = page.Find(up ? "SaveByLevel/Add" : "SaveByLevel/desc");
        if (!button) continue;
        BtnPress& press = Utils::OnPress(
            *button,
            [self, up] {
                if (!self) return;
                // The step grows by one with each call until the press ends, so a held button
                // speeds up: from level 10 upwards, four calls give 11, 13, 16 and 20.
                // SteppedLevel keeps the result within its limits.
                ServerData::takPart_minLevel(SteppedLevel(ServerData::takPart_minLevel(), self->levelStep, up));
                ++self->levelStep;
                self->ShowKeepLevel();
            },
            100);
        press.OnPressCancel([self] {
            // Ending the press resets the step, so the next one begins with single levels again.
            if (self) self->levelStep = 1;
        });
    }
}
