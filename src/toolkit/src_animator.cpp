/*
 * Plays a list of sprites on the node's image, one frame per due LateUpdate, and runs the actions
 * registered by frame index. SetClips resets playback and drops the actions, so OnEvent and
 * OnComplete have to follow it. NextFrameDue tells the frame loop when the next step is wanted.
 * FadeShow builds on this: it sets the clips, then registers an action on the last frame that
 * moves its node and picks a new speed.
 */
#include "toolkit/src_animator.h"

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "engine/scene/node.h"
#include "platform/log.h"
#include "platform/resource_store.h"
#include "toolkit/conversion.h"

namespace {

// The pictures stored under a path of the built-in resource store, in the store's order.
SpriteList BuiltInSprites(std::string_view path) {
    SpriteList sprites;
    const auto store = platform::BuiltInResources();
    for (const auto* entry : store->LoadAll(path)) {
        // A picture that raises a PackageError is logged and left out; the others still load.
        try {
            if (auto sprite = engine::Assets::Current().SpriteFromBytes(entry->Bytes(), entry->name))
                sprites.push_back(std::move(sprite));
        } catch (const platform::PackageError& error) {
            platform::log::Error("the frame {} cannot be read: {}", entry->name, error.what());
        }
    }
    if (sprites.empty()) platform::log::Warning("no frames are stored under {}", path);
    return sprites;
}

}  // namespace

void SrcAnimator::Init() {
    if (inited) return;
    // Set before the clips are loaded, because SetClips calls Init again and must find it done.
    inited = true;
    image = GetNode().GetComponent<engine::Image>();
    if (!image) image = GetNode().AddComponent<engine::Image>();
    if (!path.empty()) {
        const SpriteList found = BuiltInSprites(path);
        // Eight frames give 16 frames a second, so a cycle lasts half a second.
        SetClips(found, static_cast<float>(found.size() * 2), true);
    }
}

SrcAnimator& SrcAnimator::SetClips(const SpriteList& frames, float speed, bool loopClip) {
    Init();
    keyFramePool.clear();
    if (frames.empty()) {
        clips.clear();
        clipsCount = 0;
        return *this;
    }
    clips = frames;
    clipsCount = static_cast<int32_t>(clips.size());
    setSprite(clips.front());
    // With speed 0, twelve frames play at 12 a second, each shown for 1/12 second.
    speedTime = 1 / (speed == 0 ? static_cast<float>(clipsCount) : speed);
    loop = loopClip;
    curFrame = 0;
    holding = false;
    return *this;
}

SrcAnimator& SrcAnimator::SetSpeed(float framesPerSecond) {
    speedTime = 1 / framesPerSecond;
    return *this;
}

SrcAnimator& SrcAnimator::Loop(bool value) {
    loop = value;
    holding = false;
    return *this;
}

SrcAnimator& SrcAnimator::SetPath(std::string resourcePath) {
    // Only stored here: Init reads the path once, so setting it after initialisation loads
    // nothing.
    path = std::move(resourcePath);
    return *this;
}

SrcAnimator& SrcAnimator::OnEvent(int32_t frame, std::function<void()> action, bool endDel) {
    if (clipsCount == 0) {
        platform::log::Warning("frame img length is 0,so this event is happened now");
        if (action) action();
        return *this;
    }
    if (auto it = keyFramePool.find(frame); it != keyFramePool.end()) {
        // Copied and taken out of the map before it runs, so the earlier action may itself change
        // the registered actions.
        const auto earlier = it->second.a;
        keyFramePool.erase(it);
        if (earlier) earlier();
    }
    keyFramePool[frame] = EventFrame{std::move(action), endDel};
    return *this;
}

SrcAnimator& SrcAnimator::OnComplete(std::function<void()> action, bool endDel) {
    // The last index is fixed at this call. Without a clip it is -1, and OnEvent runs the action
    // at once.
    return OnEvent(clipsCount - 1, std::move(action), endDel);
}

SrcAnimator& SrcAnimator::setNativeSize(int32_t factor) {
    return setNativeSize(engine::Vec2{static_cast<float>(factor), static_cast<float>(factor)});
}

SrcAnimator& SrcAnimator::setNativeSize(engine::Vec2 scale) {
    // Without a sprite there is no native size to take, and only the scale is applied.
    if (image && image->sprite) image->SetNativeSize();
    GetNode().localScale = scale;
    return *this;
}

void SrcAnimator::setSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

void SrcAnimator::LateUpdate() {
    if (clipsCount == 0) return;
    const double now = engine::Engine::Current().GetTime().ScaledTime();
    if (now - lastTime < speedTime) return;
    // Counts from now, not from the time the frame was due: at 0.1 seconds a frame, a call 0.35
    // seconds later advances one frame and does not catch up.
    lastTime = now;
    setSprite(clips[size_t(curFrame)]);
    if (auto it = keyFramePool.find(curFrame); it != keyFramePool.end()) {
        // A copy, since the action may call SetClips or OnEvent and so remove the entry while it
        // runs. A one-time entry is erased before the call, so an action registered again from
        // inside it is kept.
        const EventFrame frame = it->second;
        if (!frame.a) {
            platform::log::Error("empty");
            keyFramePool.erase(it);
        } else {
            if (frame.invokeDel) keyFramePool.erase(it);
            frame.a();
        }
    }
    if (curFrame < clipsCount - 1) {
        ++curFrame;
    } else if (loop) {
        curFrame = 0;
    } else {
        // The index stays on the last frame; once no actions are left, NextFrameDue stops asking
        // for frames.
        holding = true;
    }
}

double SrcAnimator::NextFrameDue() const {
    if (clipsCount == 0 || (holding && keyFramePool.empty())) return engine::kNoFrameDue;
    // lastTime is scaled time, so the due moment is converted before it is returned.
    return engine::RoutineRealTimeOf(lastTime + speedTime);
}

bool SrcAnimator::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "path") return path = value.text, true;
    if (name == "speedTime") return speedTime = value.Float(), true;
    return false;
}

void FadeShow::Awake() {
    anima = GetNode().GetComponent<SrcAnimator>();
    if (!anima) anima = GetNode().AddComponent<SrcAnimator>();
}

void FadeShow::SetClips(const SpriteList& frames) {
    if (!anima) return;
    anima->SetClips(frames, static_cast<float>(UtilsExtend::RandomRange(3, 20)), true);
    // Comes after the animator's SetClips, which would otherwise drop the action registered here.
    Wander();
}

void FadeShow::Wander() {
    // The animator keeps the action and may outlive this component, so the action holds a
    // reference it can test instead of a bare pointer.
    const engine::Ref<FadeShow> self = this;
    anima->OnComplete(
        [self] {
            if (!self) return;
            const auto screen = engine::Engine::ScreenSize();
            const int32_t w = static_cast<int32_t>(screen.x), h = static_cast<int32_t>(screen.y);
            self->GetNode().SetLocalPosition({static_cast<float>(UtilsExtend::RandomRange(-w / 2, w / 2)),
                                              static_cast<float>(UtilsExtend::RandomRange(-h / 2, h / 2))});
            // Changes only the time per frame, so the cycle goes on with its action in place; a
            // draw of 10 shows each frame for 0.1 seconds.
            self->anima->speedTime = 1.f / static_cast<float>(UtilsExtend::RandomRange(3, 20));
        },
        false);
}
