// The settings page: the role's head, name and id with rename and copy, the music and sound volumes, power saving,
// the drop effect, gift codes, and the automatic decompose of the role's new equipment. Every change takes effect
// at once and is kept as a preference, the decompose filters and keep level for the role in play only.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class SettingPage final : public engine::ComponentOf<SettingPage> {
  public:
    static constexpr const char* kTemplatePath = "UI/Home/SettingPage";
    static constexpr int kPowerSavingFrameRate = 30;
    static constexpr int kFrameRate = 60;
    static constexpr int32_t kMaxKeepLevel = 999;
    // A new name must be shorter than this, counted in UTF-16 code units.
    static constexpr size_t kNameLimit = 5;

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    // Binds and shows the decompose filters and the keep level of the role in play.
    void loadQuickData();
    // The keep level after one repeat of a hold: up or down by the step, kept within 0 to 999.
    static int32_t SteppedLevel(int32_t level, int32_t step, bool up);
    static size_t Utf16Length(std::string_view text);

  private:
    void BindRename();
    void BindVolumes();
    void BindSwitches();
    void ShowRole();
    void ShowKeepLevel();
    void Rename(const std::string& name);

    engine::Ref<engine::Slider> musicBar, soundBar;
    engine::Ref<engine::Toggle> musicToggle, soundToggle;
    int32_t levelStep = 1;
};
