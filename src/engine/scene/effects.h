// Small things that play over time: a particle effect's play state and place, clips with events at given times,
// and a 2D body moved by its velocity and the forces applied to it.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace engine {

// Where and whether a particle effect plays, and how far into its play it is; it draws nothing of its own.
class ParticleEffect final : public ComponentOf<ParticleEffect> {
  public:
    Vec2 playPosition;
    void Play() { playing = true; }
    // Stopping rewinds; playing again starts from the beginning.
    void Stop() {
        playing = false;
        time = 0;
    }
    bool IsPlaying() const { return playing; }
    // Seconds of scaled time played.
    double Time() const { return time; }
    void Update() override {
        if (playing && engine::Time::Current()) time += engine::Time::Current()->DeltaTime();
    }
    double NextFrameDue() const override { return EveryFrameWhile(playing); }

  private:
    bool playing = false;
    double time = 0;
};

struct ClipEvent {
    double time;
    std::string name;
};

struct AnimationClip {
    double length = 1;
    bool loop = false;
    std::vector<ClipEvent> events;
};

// Plays a clip in scaled time and raises each event as its time passes.
class ClipPlayer final : public ComponentOf<ClipPlayer> {
  public:
    std::function<void(const std::string&)> onEvent;
    void Play(AnimationClip value) {
        clip = std::move(value);
        time = 0;
        playing = true;
    }
    bool IsPlaying() const { return playing; }
    void Update() override {
        if (!playing || !Time::Current()) return;
        const double before = time;
        time += Time::Current()->DeltaTime();
        for (const auto& e : clip.events)
            if (e.time >= before && e.time < time && onEvent) onEvent(e.name);
        if (time >= clip.length) {
            if (clip.loop && clip.length > 0)
                time = 0;
            else
                playing = false;
        }
    }
    // The next event's time, or the clip's end.
    double NextFrameDue() const override {
        if (!playing || !Time::Current()) return kNoFrameDue;
        double next = clip.length;
        for (const auto& e : clip.events)
            if (e.time >= time) next = std::min(next, e.time);
        return RoutineRealTimeOf(Time::Current()->ScaledTime() + next - time);
    }

  private:
    AnimationClip clip;
    double time = 0;
    bool playing = false;
};

// Moves its node by velocity; a force changes the velocity by force / mass each second it is applied.
class Body2D final : public ComponentOf<Body2D> {
  public:
    Vec2 velocity;
    float mass = 1;
    void AddForce(Vec2 force) { pending += force; }
    void Update() override {
        const float dt = Time::Current() ? float(Time::Current()->DeltaTime()) : 0;
        if (mass > 0) velocity += pending * (dt / mass);
        pending = {};
        GetNode().anchoredPosition += velocity * dt;
    }
    double NextFrameDue() const override {
        const bool moves = velocity.x != 0 || velocity.y != 0 || pending.x != 0 || pending.y != 0;
        return EveryFrameWhile(moves);
    }

  private:
    Vec2 pending;
};

}  // namespace engine
