// Tweens: values moved over time in scaled (or real) time, stepped once per frame by the engine.
//
// A tween never completes inside the call that made it, runs on hidden nodes, dies silently with its target, and may
// be started or killed from its own callbacks. Two tweens of one value both run; the later one's value is applied
// last, so it wins, and both complete.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tweens;

// A handle to a tween; every operation on a finished or killed tween does nothing.
class Tween {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // loops: the number of runs, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs in real time, unaffected by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops the tween; with complete set it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsPlaying() const;
    uint32_t Id() const { return id; }

  private:
    friend class Tweens;
    Tween(Tweens* system, uint32_t id) : system(system), id(id) {}
    Tweens* system = nullptr;
    uint32_t id = 0;
};

class Tweens {
  public:
    Tweens();
    ~Tweens();

    static Tweens& Current();

    // apply receives eased progress 0..1; begin runs when the tween starts (after its delay), to read start values.
    // With a target the tween dies with it, and KillTarget finds it.
    Tween Create(double duration, std::function<void(float)> apply, std::function<void()> begin = nullptr,
                 Ref<Object> target = nullptr, bool eased = true);

    void Step(double scaledDelta, double realDelta);
    // Kills every tween of the target; returns how many.
    int KillTarget(const Object* target, bool complete = false);
    void KillAll();
    size_t ActiveCount() const;
    void SetCapacity(size_t tweens, size_t sequences);

  private:
    friend class Tween;
    struct Data;
    Data* Find(uint32_t id) const;
    void Finish(Data& tween, bool runCompletion);

    std::vector<std::unique_ptr<Data>> running;
    std::vector<std::unique_ptr<Data>> added;  // made since the last step; they begin at the next one
    std::unordered_map<uint32_t, Data*> byId;
    uint32_t lastId = 0;
    Tweens* previous;
};

}  // namespace engine
