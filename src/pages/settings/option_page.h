// The second options panel: sound and music volumes, a choice among the area's music tracks, the frame-rate level,
// the drop effect and a gift-code field. Nothing in the game opens it; it is a main panel of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class OptionPage final : public engine::ComponentOf<OptionPage> {
  public:
    static constexpr const char* kTemplate = "UI/Home/OptionPage";
    static constexpr const char* kAreaMusic = "voice_p/area/";
    static constexpr int kLowFrameRate = 30;
    static constexpr size_t kCodeLimit = 100;

    // Builds the panel over the main panels once and slides it in.
    static void Open();

    void Awake() override;

    // The music tracks under the area folder, in package order, and the one playing.
    std::vector<std::string> tracks;
    int32_t trackIndex = 0;
    // Plays the track at the index, kept within the list with a toast at either end, and stores it.
    void PlayTrack(int32_t index);

  private:
    void BindVolumes();
    void BindMusic();
    void BindSwitches();
};
