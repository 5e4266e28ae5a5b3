// The scheduler's component: its frame step (hand-offs, timers, then the back key) and its pool of audio sources
// for short sounds. The UI shell adds exactly one to its own node.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace TaskHelper {

class Runner final : public engine::ComponentOf<Runner> {
  public:
    // The first source of the pool that is not playing; a new one on this node when all are playing. Handed out
    // set not to play on creation and not to loop; the caller sets the clip and plays it.
    engine::AudioSource* GetAudioSource();

    void Awake() override;
    void Update() override;
    void RemapRefs(const engine::RefRemap& remap) override {
        for (auto& source : sourceList) remap(source);
    }

  private:
    std::vector<engine::Ref<engine::AudioSource>> sourceList;  // grown on demand, never shrunk
};

// The runner's audio pool, for code that holds no runner: the one on the UI shell's node.
engine::AudioSource* GetAudioSource();

}  // namespace TaskHelper
