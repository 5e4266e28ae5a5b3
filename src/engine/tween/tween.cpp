/*
 * Steps tweens kept as records in two lists: Create puts a record in added, and Step moves it to
 * running, advances it and at its end frees the dead ones. A Tween handle holds just an id, looked
 * up through byId on each use. Ending a tween only marks its record dead, and the memory stays
 * until the sweep in Step, so callbacks can start or kill tweens while the loop is under way.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
// The system made last. Each one keeps its predecessor in previous, so a nested system gives way
// to the outer one when it is destroyed.
Tweens* current = nullptr;
}

struct Tweens::Data {
    uint32_t id = 0;
    double duration = 0;
    double delay = 0;
    // Time into the present run, not the tween's age: it drops back when a run ends and another
    // follows.
    double elapsed = 0;
    int loops = 1;
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    // When false, apply gets the raw progress and SetEase has no effect on it.
    bool eased = true;
    bool ignoreTimeScale = false;
    bool paused = false;
    bool started = false;
    bool dead = false;
    // Tells a tween whose target has since gone from one made without a target; in both cases
    // target tests empty.
    bool hasTarget = false;
    Ref<Object> target;
    std::function<void(float)> apply;
    std::function<void()> begin, onComplete, onUpdate, onKill;

    void ApplyAt(float t) {
        if (!apply) return;
        apply(eased ? Evaluate(ease, t) : t);
    }
};

Tweens::Tweens() : previous(current) { current = this; }

Tweens::~Tweens() {
    if (current == this) current = previous;
}

Tweens& Tweens::Current() {
    if (!current) throw std::logic_error("no tween system is running");
    return *current;
}

// Nothing runs here: even a tween of no length waits for the next Step. A negative duration
// becomes 0.
Tween Tweens::Create(double duration, std::function<void(float)> apply, std::function<void()> begin, Ref<Object> target,
                     bool eased) {
    auto data = std::make_unique<Data>();
    data->id = ++lastId;
    data->duration = std::max(0.0, duration);
    data->apply = std::move(apply);
    data->begin = std::move(begin);
    data->hasTarget = bool(target);
    data->target = target;
    data->eased = eased;
    byId[data->id] = data.get();
    added.push_back(std::move(data));
    return Tween(this, lastId);
}

// A dead tween stays in byId until the sweep, so it has to be turned away here.
Tweens::Data* Tweens::Find(uint32_t id) const {
    auto it = byId.find(id);
    return it == byId.end() || it->second->dead ? nullptr : it->second;
}

// The dead mark comes first, so a callback that kills this same tween finds nothing and cannot end
// it twice. The kill callback follows the completion. A tween lost with its target, or ended by
// KillAll, does not pass through here and runs neither.
void Tweens::Finish(Data& tween, bool runCompletion) {
    tween.dead = true;
    auto onComplete = std::move(tween.onComplete);
    auto onKill = std::move(tween.onKill);
    if (runCompletion && onComplete) Guarded("tween completion", onComplete);
    if (onKill) Guarded("tween kill", onKill);
}

void Tweens::Step(double scaledDelta, double realDelta) {
    // Tweens that callbacks create during the loop land in added, so running keeps its size and
    // they wait for the next Step.
    for (auto& data : added) running.push_back(std::move(data));
    added.clear();
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Data& t = *running[i];
        if (t.dead || t.paused) continue;
        if (t.hasTarget && !t.target) {  // the target is gone: the tween goes with it, quietly
            t.dead = true;
            continue;
        }
        double dt = t.ignoreTimeScale ? realDelta : scaledDelta;
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > 0) continue;
            // The time left over from the delay goes to the tween: with 0.02 to wait and a step of
            // 0.05, it starts 0.03 in.
            dt = -t.delay;
            t.delay = 0;
        }
        if (!t.started) {
            t.started = true;
            if (t.begin) Guarded("tween start", t.begin);
            // The begin callback may have killed the tween; then no value is applied.
            if (t.dead) continue;
        }
        t.elapsed += dt;
        bool finished = false;
        if (t.elapsed >= t.duration) {
            // One run ends per step at most, so a zero-length endless loop cannot spin.
            ++t.loopsDone;
            if (t.loops >= 0 && t.loopsDone >= t.loops) {
                finished = true;
            } else {
                // Keeps the overshoot so that loops hold their pace: at 1.3 of a 1 second run, the
                // next one starts at 0.3.
                t.elapsed = t.duration > 0 ? std::fmod(t.elapsed - t.duration, t.duration) : 0;
            }
        }
        float progress;
        if (finished) {
            // A yoyo rests where its last run leads: two loops end at 0, three at 1.
            const bool backward = t.loopType == LoopType::Yoyo && (t.loops - 1) % 2 == 1;
            progress = backward ? 0.f : 1.f;
        } else {
            progress = t.duration > 0 ? float(t.elapsed / t.duration) : 1.f;
            // Odd runs go backward, so 0.25 into the second run gives 0.75. The flip comes before
            // easing, so the way back retraces the same curve.
            if (t.loopType == LoopType::Yoyo && t.loopsDone % 2 == 1) progress = 1 - progress;
        }
        // The value is applied first, then the update callback, then completion. Each may kill the
        // tween, hence the dead checks in between.
        Guarded("tween", [&] { t.ApplyAt(progress); });
        if (t.onUpdate && !t.dead) Guarded("tween update", t.onUpdate);
        if (finished && !t.dead) Finish(t, true);
    }
    // Sweep the dead.
    size_t keep = 0;
    // Closes the gaps without changing the order, on which the rule that the later tween wins
    // depends.
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->dead) {
            byId.erase(running[i]->id);
            continue;
        }
        if (keep != i) running[keep] = std::move(running[i]);
        ++keep;
    }
    running.resize(keep);
}

int Tweens::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    auto visit = [&](std::vector<std::unique_ptr<Data>>& list) {
        // Goes by index and reads the size afresh, as a callback may add to the list. A tween it
        // starts on the same target is met and killed too.
        for (size_t i = 0; i < list.size(); ++i) {
            Data& t = *list[i];
            if (t.dead || !t.hasTarget || t.target.Get() != target) continue;
            ++killed;
            // An unstarted tween has not read its start values yet, so begin must run before the
            // jump to the end.
            if (complete && !t.started && t.begin) Guarded("tween start", t.begin);
            if (complete) Guarded("tween", [&] { t.ApplyAt(1); });
            Finish(t, complete);
        }
    };
    visit(running);
    visit(added);
    return killed;
}

// Runs no callbacks; the records are freed by the next Step.
void Tweens::KillAll() {
    for (auto* list : {&running, &added})
        for (auto& t : *list) t->dead = true;
}

// Paused, delayed and not yet stepped tweens count as well.
size_t Tweens::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&running, &added})
        for (auto& t : *list) n += t->dead ? 0 : 1;
    return n;
}

void Tweens::SetCapacity(size_t tweens, size_t) {
    running.reserve(tweens);
    byId.reserve(tweens);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* t = system ? system->Find(id) : nullptr) t->ease = ease;
    return *this;
}
// Step checks the delay whether or not the tween has started, so setting it midway holds the tween
// for that long and then lets it go on.
Tween& Tween::SetDelay(double seconds) {
    if (auto* t = system ? system->Find(id) : nullptr) t->delay = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* t = system ? system->Find(id) : nullptr) {
        // Any negative count means endless, and 0 is raised to one run.
        t->loops = loops < 0 ? -1 : std::max(1, loops);
        t->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* t = system ? system->Find(id) : nullptr) t->ignoreTimeScale = ignoreTimeScale;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* t = system ? system->Find(id) : nullptr) t->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* t = system ? system->Find(id) : nullptr) t->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* t = system ? system->Find(id) : nullptr) t->onKill = std::move(callback);
    return *this;
}
void Tween::Pause() {
    if (auto* t = system ? system->Find(id) : nullptr) t->paused = true;
}
void Tween::Play() {
    if (auto* t = system ? system->Find(id) : nullptr) t->paused = false;
}
void Tween::Kill(bool complete) {
    auto* t = system ? system->Find(id) : nullptr;
    if (!t) return;
    if (complete) {
        if (!t->started && t->begin) Guarded("tween start", t->begin);
        Guarded("tween", [&] { t->ApplyAt(1); });
    }
    system->Finish(*t, complete);
}
bool Tween::IsActive() const { return system && system->Find(id); }
// Also true while a tween is still waiting out its delay.
bool Tween::IsPlaying() const {
    auto* t = system ? system->Find(id) : nullptr;
    return t && !t->paused;
}

}  // namespace engine
