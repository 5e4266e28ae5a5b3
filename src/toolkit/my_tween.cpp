/*
 * Steps the held states once a frame through a single runner and takes finished ones out in a
 * second pass. A state's Update advances its time, applies LerpFunc and, after its last run, asks
 * the runner to remove it. That only queues the state; once the stepping is over, the runner calls
 * its completion and erases it.
 */
#include "toolkit/my_tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace MyTween {

namespace {
engine::Ref<Tween> instance;

double RealNow() { return engine::Engine::Current().GetTime().RealSinceStartup(); }
}  // namespace

void TweenState::Update() {
    // CurTime returns to 0 between runs, so a looping state calls this again when a run starts,
    // not once in its life.
    if (CurTime == 0 && OnStartCallBack) OnStartCallBack();
    const float before = CurTime;
    // On the real-time clock the time is measured from StartTime, which is set here only between
    // runs; whoever adds the state must set it for the first.
    CurTime = IgnoreTimeScale ? static_cast<float>(RealNow() - StartTime)
                              : CurTime + static_cast<float>(engine::Engine::Current().GetTime().DeltaTime());
    if (!LerpFunc) throw std::logic_error("a tween state needs its LerpFunc");
    // CurTime is not clamped: in a run of 1 second, a step of 0.05 from 0.98 shows LerpFunc 1.03.
    LerpFunc(*this);
    if (OnUpdateCallBack) OnUpdateCallBack(CurTime - before);
    if (CurTime / TweenTime < 1) return;
    // Swapping the ends makes the next run go back; it happens after the last run too, so the
    // state is left reversed.
    if (LoopType == MyTween::LoopType::PingPong) std::swap(StartState, EndState);
    if (Loop == 1) {
        Tween::Instance().RemoveTweenState(*this);
        return;
    }
    // Time past the end is dropped, not carried into the next run.
    CurTime = 0;
    StartTime = RealNow();
    // Loop 3 goes to 2, then 1, and the third run ends the state; 0 is never lowered, so it
    // repeats endlessly.
    if (Loop != 0) --Loop;
}

void TweenState::CompletCallBack() {
    if (OnCompletCallBack) OnCompletCallBack();
}

Tween& Tween::Instance() {
    if (!instance) {
        engine::Node* node = engine::Node::Create("Tween", &engine::Engine::Current().GetScene().Root());
        instance = node->AddComponent<Tween>();
    }
    return *instance;
}

void Tween::RemoveTweenState(const std::shared_ptr<TweenState>& state) {
    if (std::find(tweenStates.begin(), tweenStates.end(), state) != tweenStates.end()) {
        removeTweenState.push_back(state);
    }
}

void Tween::RemoveTweenState(const TweenState& state) {
    // Finds the shared pointer that owns the state, as the queue must share ownership; a state not
    // held is ignored.
    for (const auto& held : tweenStates) {
        if (held.get() == &state) return RemoveTweenState(held);
    }
}

void Tween::Update() {
    if (!tweenStates.empty()) {
        const auto stepping = tweenStates;  // states added meanwhile are first stepped next frame
        for (const auto& state : stepping) state->Update();
        // A completion may queue further removals, which this walk reaches too, and add states: so the queue is
        // walked by index, each state held while its callback runs, and the state looked for again after it.
        for (size_t i = 0; i < removeTweenState.size(); ++i) {
            const std::shared_ptr<TweenState> state = removeTweenState[i];
            // A state queued twice is gone by its second entry, so it completes once.
            if (std::find(tweenStates.begin(), tweenStates.end(), state) == tweenStates.end()) continue;
            state->CompletCallBack();
            const auto it = std::find(tweenStates.begin(), tweenStates.end(), state);
            if (it != tweenStates.end()) tweenStates.erase(it);
        }
    }
    removeTweenState.clear();
}

void Tween::OnDestroy() {
    // Another runner's destruction leaves the current one in place; after its own, Instance makes
    // a new one.
    if (instance.Get() == this) instance.Reset();
}

}  // namespace MyTween
