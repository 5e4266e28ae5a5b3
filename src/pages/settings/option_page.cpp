/*
 * Builds the options panel on demand and ties its controls to values stored on the device. Open
 * clones the template into the main panel group, registers it and slides it in; Awake then
 * restores volumes, music track and switches and attaches the listeners that store later changes.
 * Stored values are put into the controls without notifying, so restoring them does not run those
 * listeners. The track list must be filled before the stored track is played, since PlayTrack
 * limits the index by its length.
 */
#include "pages/settings/option_page.h"

#include "boot/assets/hu_resources.h"
#include "boot/assets/resources_loader.h"
#include "engine/audio/audio.h"
#include "engine/controls/input_field.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "pages/settings/setting_page.h"
#include "platform/package.h"
#include "toolkit/player_cache.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

float StoredVolume(std::string_view key) {
    // A volume that was never stored counts as full.
    return PlayerCache::HasKey(key) ? PlayerCache::RestoreInLocal<float>(key) : 1.f;
}

void SetFrameRate(int rate) { engine::Engine::Current().GetTime().SetTargetFrameRate(rate); }

}  // namespace

void OptionPage::Open() {
    if (!UIManager::GetUI(UIManager::UIType::OptionPage)) {
        engine::Node* group = UIManager::instance ? UIManager::instance->uiGroup.Get() : nullptr;
        engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate(kTemplate, {}, true);
        // Without the group or the template nothing is built, and the panel is not opened either.
        if (!group || !prototype) return;
        engine::Node* panel = prototype->Clone(group);
        // Awake registers the panel too, so the check is repeated after cloning to avoid
        // registering it a second time.
        if (!UIManager::GetUI(UIManager::UIType::OptionPage)) UIManager::SetUI(*panel, UIManager::UIType::OptionPage);
        panel->SetActive(false);
    }
    UIManager::OpenPanel(UIManager::UIType::OptionPage);
}

void OptionPage::Awake() {
    engine::Node& page = GetNode();
    // The panel registers itself, so that its close button and the panel slides find it.
    if (!UIManager::GetUI(UIManager::UIType::OptionPage)) UIManager::SetUI(page, UIManager::UIType::OptionPage);
    if (engine::Node* close = page.Find("close"))
        Utils::Btn(*close, [] { UIManager::ClosePanel(UIManager::UIType::OptionPage); });
    BindVolumes();
    BindMusic();
    BindSwitches();
    if (engine::Node* button = page.Find("input/btn")) {
        engine::Ref<engine::InputField> input = Utils::Find<engine::InputField>(page, "input");
        Utils::Btn(*button, [input] {
            const std::string code = input ? input->GetText() : std::string();
            if (code.empty() || SettingPage::Utf16Length(code) > kCodeLimit) ExtentOfTips::Fly("无效激活码");
        });
    }
}

void OptionPage::BindVolumes() {
    engine::Node& page = GetNode();
    if (auto* sound = Utils::Find<engine::Slider>(page, "voiceBtn/voiceBar")) {
        const float volume = StoredVolume("gameVolume");
        // The volume is applied at once as well as shown, because setting the slider silently does
        // not reach the listener below.
        engine::Engine::Current().GetAudio().SetVolume(volume);
        sound->SetValueWithoutNotify(volume);
        sound->onValueChanged.AddListener([](float value) {
            engine::Engine::Current().GetAudio().SetVolume(value);
            PlayerCache::StoreInLocal("gameVolume", value);
        });
    }
    if (auto* music = Utils::Find<engine::Slider>(page, "bgSoundVoulmeBtn/voiceBar")) {
        const float volume = StoredVolume("gameBgVolume");
        // The music source belongs to the UI manager and may be absent; the slider still shows and
        // stores the volume in that case.
        if (UIManager::instance && UIManager::instance->bgAudio) UIManager::instance->bgAudio->volume = volume;
        music->SetValueWithoutNotify(volume);
        music->onValueChanged.AddListener([](float value) {
            if (UIManager::instance && UIManager::instance->bgAudio) UIManager::instance->bgAudio->volume = value;
            PlayerCache::StoreInLocal("gameBgVolume", value);
        });
    }
}

void OptionPage::BindMusic() {
    for (const auto* entry : HotfixHost::HUResources::LoadAll(kAreaMusic)) {
        if (!entry) continue;
        const std::string& name = entry->name;
        // The extension is cut at the last dot, so "a.b.ogg" becomes "a.b"; a name without a dot
        // is taken whole.
        const auto dot = name.rfind('.');
        tracks.push_back(dot == std::string::npos ? name : name.substr(0, dot));
    }
    // Resumes the stored track. A stored index past the end, as when the folder now holds fewer
    // tracks, is pulled back to the last one by PlayTrack.
    PlayTrack(PlayerCache::RestoreInLocal<int32_t>("areaSoundIndex"));
    engine::Ref<OptionPage> self = this;
    if (engine::Node* last = GetNode().Find("soundList/last"))
        Utils::Btn(*last, [self] {
            // The neighbour's index is passed unchecked; PlayTrack handles stepping past either
            // end.
            if (self) self->PlayTrack(self->trackIndex - 1);
        });
    if (engine::Node* next = GetNode().Find("soundList/next"))
        Utils::Btn(*next, [self] {
            if (self) self->PlayTrack(self->trackIndex + 1);
        });
}

void OptionPage::PlayTrack(int32_t index) {
    // With five tracks, -1 becomes 0 and 5 becomes 4, each with a toast. The track at that end is
    // then started again, since play goes on with the corrected index.
    if (index < 0) {
        ExtentOfTips::Fly("当前第一首");
        index = 0;
    } else if (!tracks.empty() && index >= static_cast<int32_t>(tracks.size())) {
        ExtentOfTips::Fly("当前最后一首");
        index = static_cast<int32_t>(tracks.size()) - 1;
    }
    trackIndex = index;
    // Stored before the audio source is checked, so the choice is kept even when nothing can be
    // played now.
    PlayerCache::StoreInLocal("areaSoundIndex", trackIndex);
    if (tracks.empty() || !UIManager::instance || !UIManager::instance->bgAudio) return;
    auto& audio = *UIManager::instance->bgAudio;
    audio.clip = tracks[static_cast<size_t>(trackIndex)];
    audio.loop = true;
    audio.Play();
}

void OptionPage::BindSwitches() {
    engine::Node& page = GetNode();
    auto* levelOn = Utils::Find<engine::Toggle>(page, "gameLevel/on");
    auto* levelOff = Utils::Find<engine::Toggle>(page, "gameLevel/off");
    if (levelOn && levelOff) {
        // On the first run the high level is stored as the default, so the read further down finds
        // a value.
        if (!PlayerCache::HasKey("gameLevelVal")) {
            PlayerCache::StoreInLocal("gameLevelVal", true);
            SetFrameRate(-1);
        } else {
            SetFrameRate(PlayerCache::RestoreInLocal<bool>("gameLevelVal") ? -1 : kLowFrameRate);
        }
        const bool high = PlayerCache::RestoreInLocal<bool>("gameLevelVal");
        levelOn->SetIsOnWithoutNotify(high);
        levelOff->SetIsOnWithoutNotify(!high);
        // This listener alone stores the level, for on and off alike. The low frame rate is set by
        // the other toggle when it turns on.
        levelOn->onValueChanged.AddListener([](bool on) {
            PlayerCache::StoreInLocal("gameLevelVal", on);
            if (on) SetFrameRate(-1);
        });
        levelOff->onValueChanged.AddListener([](bool on) {
            if (on) SetFrameRate(kLowFrameRate);
        });
    }
    auto* effectOn = Utils::Find<engine::Toggle>(page, "effectSwitch/on");
    auto* effectOff = Utils::Find<engine::Toggle>(page, "effectSwitch/off");
    if (effectOn && effectOff) {
        // The same key is used by the settings page and named in the top bar, so renaming it here
        // would split the setting.
        if (!PlayerCache::HasKey("dropEffectSwitch")) PlayerCache::StoreInLocal("dropEffectSwitch", true);
        const bool shown = PlayerCache::RestoreInLocal<bool>("dropEffectSwitch");
        effectOn->SetIsOnWithoutNotify(shown);
        effectOff->SetIsOnWithoutNotify(!shown);
        // Listening to one toggle of the pair is enough to store the setting, because its event
        // carries both states.
        effectOn->onValueChanged.AddListener([](bool on) { PlayerCache::StoreInLocal("dropEffectSwitch", on); });
    }
}
