// A minimal tween runner of the toolkit's own: states that interpolate themselves through their LerpFunc, run a
// number of times (or endlessly), once through or back and forth, by a runner created on first use.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace MyTween {

enum class LoopType : int32_t { Once = 0, PingPong = 1 };

namespace Ease {
// Names only: the runner does not read a state's ease, its LerpFunc does all interpolation.
enum class EaseType : int32_t {
    Liner,
    QuadIn,
    QuadOut,
    QuadBoth,
    CubicIn,
    CubicOut,
    CubicBoth,
    QuartIn,
    QuartOut,
    QuartBoth,
    QuintIn,
    QuintOut,
    QuintBoth,
    SineIn,
    SineOut,
    SineBoth,
    ExpoIn,
    ExpoOut,
    ExpoBoth,
    CircIn,
    CircOut,
    CircBoth,
    ElasticIn,
    ElasticOut,
    ElasticBoth,
    BackIn,
    BackOut,
    BackBoth,
    BounceOut,
    BounceIn,
    BounceBoth,
};
}  // namespace Ease

class TweenState {
  public:
    MyTween::LoopType LoopType = MyTween::LoopType::Once;
    uint32_t Loop = 1;     // runs left: 1 is the last, 0 endless
    float TweenTime = 1;   // seconds of one run
    float CurTime = 0;     // seconds into the current run
    double StartTime = 0;  // real-time clock at the start of the run
    std::any StartState, EndState;
    bool IgnoreTimeScale = false;
    Ease::EaseType easeType = Ease::EaseType::Liner;
    std::function<void()> OnStartCallBack;
    std::function<void(float)> OnUpdateCallBack;  // with the time advanced in the step
    std::function<void()> OnCompletCallBack;
    std::function<void(TweenState&)> LerpFunc;  // applies the state at CurTime; required

    // One step, called by the runner.
    void Update();
    void CompletCallBack();
};

class Tween final : public engine::ComponentOf<Tween> {
  public:
    // The runner, on a new node "Tween" the first time it is asked for.
    static Tween& Instance();

    void AddTweenState(std::shared_ptr<TweenState> state) { tweenStates.push_back(std::move(state)); }
    // Queues the state's removal after the current step; its completion runs then. A completion may remove other
    // states, which complete in the same step, and add new ones, which are first stepped in the next frame.
    void RemoveTweenState(const std::shared_ptr<TweenState>& state);
    void RemoveTweenState(const TweenState& state);
    size_t Running() const { return tweenStates.size(); }

    void Update() override;
    // Every frame while a state runs, as the engine's own tweens do.
    double NextFrameDue() const override {
        return engine::EveryFrameWhile(!tweenStates.empty() || !removeTweenState.empty());
    }
    void OnDestroy() override;

  private:
    std::vector<std::shared_ptr<TweenState>> tweenStates;
    std::vector<std::shared_ptr<TweenState>> removeTweenState;
};

}  // namespace MyTween
