// Frame-by-frame sprite animation on a node's image, timed on the scene's scaled time, with actions on chosen
// frames; and FadeShow, a decoration that wanders to a random place after every cycle. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

// An action on one frame; removed after it ran when invokeDel is set.
struct EventFrame {
    std::function<void()> a;
    bool invokeDel = true;
};

class SrcAnimator final : public engine::ComponentOf<SrcAnimator> {
  public:
    // Seconds per frame.
    float speedTime = 0;
    // A path of the built-in resource store whose sprites play when the component initialises, at two cycles a
    // second.
    std::string path;

    // Plays the frames at `speed` frames a second (0: one cycle a second), looping or holding the last frame, from
    // frame 0, shown at once; every frame action is dropped. No frames leaves the animator without a clip.
    SrcAnimator& SetClips(const SpriteList& frames, float speed = 0, bool loop = true);
    SrcAnimator& SetSpeed(float framesPerSecond);
    SrcAnimator& Loop(bool value);
    SrcAnimator& SetPath(std::string resourcePath);
    // Registers an action on a frame (an action already there runs now and is replaced); without frames it runs at
    // once after a warning.
    SrcAnimator& OnEvent(int32_t frame, std::function<void()> action, bool endDel = true);
    SrcAnimator& OnComplete(std::function<void()> action, bool endDel = true);
    // The image takes its sprite's native size and the node a uniform scale.
    SrcAnimator& setNativeSize(int32_t factor = 1);
    SrcAnimator& setNativeSize(engine::Vec2 scale);
    void setSprite(const std::shared_ptr<engine::Sprite>& sprite);

    int32_t CurrentFrame() const { return curFrame; }
    int32_t FrameCount() const { return clipsCount; }

    void Awake() override { Init(); }
    void LateUpdate() override;
    // The next frame's time, unless a clip that does not loop holds its last frame with nothing to run there.
    double NextFrameDue() const override;
    void OnDestroy() override { keyFramePool.clear(); }
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(image); }

  private:
    void Init();

    engine::Ref<engine::Image> image;
    SpriteList clips;
    int32_t clipsCount = 0;
    bool loop = true;
    std::map<int32_t, EventFrame> keyFramePool;
    bool inited = false;
    int32_t curFrame = 0;
    double lastTime = 0;
    bool holding = false;  // the last frame of a clip that does not loop is shown
};

// A decoration that plays its frames at a random 3 to 19 frames a second and moves to a random place on the screen
// after every cycle.
class FadeShow final : public engine::ComponentOf<FadeShow> {
  public:
    void SetClips(const SpriteList& frames);
    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(anima); }

  private:
    void Wander();
    engine::Ref<SrcAnimator> anima;
};
