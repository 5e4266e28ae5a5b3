// Endless looks placed in templates: a punching scale, a spin, a blinking image and a fading image.
#pragma once

#include "engine/controls/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// Punches its node's scale by a tenth, over and over, each punch lasting `speed` seconds.
class PunchScale final : public engine::ComponentOf<PunchScale> {
  public:
    float speed = 1;

    void Awake() override;
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
};

// Spins its node by perAngle × 100 degrees a second about each chosen axis, after the frame's updates. The canvas is
// flat, so only the turn about z shows; x and y are kept for the templates that set them.
class Rolling final : public engine::ComponentOf<Rolling> {
  public:
    float perAngle = 0;
    bool x = false, y = false, z = false;

    void LateUpdate() override;
    double NextFrameDue() const override { return engine::EveryFrameWhile(z && perAngle != 0); }
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
};

// Blinks its image: the alpha falls from 1 to 0 and rises back, perUpdateAlpha × 50 a second.
class Shrink final : public engine::ComponentOf<Shrink> {
  public:
    float perUpdateAlpha = 0.01f;

    void Awake() override { img = GetNode().GetComponent<engine::Image>(); }
    void Update() override;
    double NextFrameDue() const override { return engine::EveryFrameWhile(img.Get() != nullptr); }
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(img); }

  private:
    engine::Ref<engine::Image> img;
    bool revert = false;  // fading out
};

// Fades its image to nothing and back every 2 s, paused while the node is disabled.
class FadeHelper final : public engine::ComponentOf<FadeHelper> {
  public:
    void Awake() override;
    void OnEnable() override { a.Play(); }
    void OnDisable() override { a.Pause(); }
    void RemapRefs(const engine::RefRemap& remap) override { remap(img); }

  private:
    engine::Ref<engine::Image> img;
    engine::Tween a;
};
