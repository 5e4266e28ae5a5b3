/*
 * Connects the scheduler and a pool of audio sources to the scene. The free GetAudioSource throws
 * until a Runner has awoken; the latest to awake is the one used.
 */
#include "toolkit/task_runner.h"

#include <stdexcept>

#include "engine/engine.h"
#include "toolkit/task_helper.h"

namespace TaskHelper {

namespace {
engine::Ref<Runner> current;
}

void Runner::Awake() { current = this; }

void Runner::Update() { Step(engine::Engine::Current().KeyHeld(engine::Key::Back)); }

engine::AudioSource* Runner::GetAudioSource() {
    engine::AudioSource* source = nullptr;
    for (const auto& pooled : sourceList) {
        if (pooled && !pooled->IsPlaying()) {
            source = pooled.Get();
            break;
        }
    }
    // A source counts as free until it plays, so two calls with no play between them can return
    // the same one.
    if (!source) {
        source = GetNode().AddComponent<engine::AudioSource>();
        sourceList.emplace_back(source);
    }
    source->playOnAwake = false;
    source->loop = false;
    return source;
}

engine::AudioSource* GetAudioSource() {
    if (!current) throw std::logic_error("no scheduler runner is in the scene");
    return current->GetAudioSource();
}

}  // namespace TaskHelper
