// The second sprite player: several named clips on one image, each frame placed by a per-sprite offset table, a
// horizontal mirror by flipping the parent, and reports of frames and clip ends. Timed on the real-time clock.
// Also the small value types of the animation code.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/image.h"
#include "engine/scene/component.h"
#include "toolkit/src_animator.h"

namespace extendRoleAnition {
// Removes every "(Clone)" from the sprites' names, so that they match the placement table; the same list back.
SpriteList& ClearClone(SpriteList& sprites);
}  // namespace extendRoleAnition

// Five integers; equal when a to d are ("e" is not compared).
struct Vector {
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
    static const Vector defaultVal;
    bool operator==(const Vector& o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
};
struct VectorDot {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    static const VectorDot defaultVal;
    bool operator==(const VectorDot& o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
};

class MirAnimation final : public engine::ComponentOf<MirAnimation> {
  public:
    enum class PlayMode : int32_t { Auto = 0, Set = 1 };
    struct MirEvent {
        std::function<void()> a;
        bool del = false;  // removed after it ran once
    };
    // A text asset of a placement table: its name and its text.
    struct TextAsset {
        std::string name;
        std::string text;
    };

    PlayMode mode = PlayMode::Auto;
    int32_t curFrame = 0;

    MirAnimation& SetFrames(const std::string& key, SpriteList sprites, bool clearClone = true);
    bool HaveKey(const std::string& key) const { return spritesList.contains(key); }
    // Drops every clip, undoes the mirror, forgets the playing clip and the forced flag.
    MirAnimation& Clear();
    MirAnimation& SetMode(PlayMode value);
    // Plays a clip at seconds per frame; ignored while a forced clip plays, unless this call forces too.
    MirAnimation& SetPlaySpeed(float secondsPerFrame, const std::string& key, bool force = false);
    // Shows a sprite at its native size and its placement, then reports the frame.
    MirAnimation& SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // Shows one frame of a stored clip, clamped into it, without size, placement or report.
    MirAnimation& PlayFrame(const std::string& key, int32_t index);
    MirAnimation& SetPlacement(std::map<std::string, engine::Vec2> placement);
    MirAnimation& SetPlacement(const std::vector<TextAsset>& assets);
    // Each asset of at least two lines gives (first line, minus the second line) under its name.
    static std::map<std::string, engine::Vec2> ReadPlacement(const std::vector<TextAsset>& assets);
    // Mirrors by flipping the parent: scale (-1, 1) and an anchored position 50 further along x.
    void SetHorizontalFlipPic(bool mirrored);
    // A new sprite on a copy of the sprite's texture with its pixel columns mirrored, keeping the sprite's rectangle;
    // null, with an error, when the pixels cannot be read.
    static std::shared_ptr<engine::Sprite> HorizontalFlipPic(const engine::Sprite& sprite);
    // A copy of the texture with its pixel rows mirrored; null, with an error, when the pixels cannot be read.
    static std::shared_ptr<engine::Texture> VerticalFlipPic(const engine::Texture& texture);
    MirAnimation& OnFrame(std::function<void(int32_t)> action);
    // Runs once at the end of that clip; OnStepComplete at the end of every cycle. One entry per key.
    MirAnimation& OnComplete(std::function<void()> action, const std::string& key);
    MirAnimation& OnStepComplete(std::function<void()> action, const std::string& key);

    const std::string& PlayingKey() const { return playingKey; }

    void Start() override { SetUp(); }
    // Ticks at the engine's fixed-rate step, timed on the real-time clock.
    void FixedUpdate() override;
    // The next frame's time while a clip plays.
    double NextFrameDue() const override;
    void RemapRefs(const engine::RefRemap& remap) override {
        remap(thisImage);
        remap(selfTransform);
        remap(parentRect);
    }

  private:
    void SetUp();
    engine::Vec2 Placement(const engine::Sprite& sprite) const;

    engine::Ref<engine::Image> thisImage;
    engine::Ref<engine::Node> selfTransform;
    std::map<std::string, SpriteList> spritesList;
    float playSpeed = 0.1f;
    double lastPlayTime = 0;
    const SpriteList* playedSprites = nullptr;
    std::function<void(int32_t)> actionFrame;
    std::string playingKey;
    std::map<std::string, engine::Vec2> placementMap;
    std::map<std::string, MirEvent> completeCall;
    engine::Ref<engine::Node> parentRect;
    engine::Vec2 parentAnchor, fanAnchor;
    bool start = false, force = false, fan = false;
};
