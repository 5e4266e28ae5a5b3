/*
 * Starts the looping scale and fade tweens once in Awake, while the image blink is stepped in
 * Update from the frame time.
 */
#include "toolkit/endless_looks.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

void PunchScale::Awake() {
    engine::PunchScale(GetNode(), {0.1f, 0.1f}, speed, 10, 1)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

bool PunchScale::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "speed") return speed = value.Float(), true;
    return false;
}

void Shrink::Update() {
    engine::Image* image = img.Get();
    if (!image) return;
    const float alpha = image->color.a;
    // Between the ends the last direction holds. A step may overshoot 0 or 1, so values beyond
    // them turn it too. At the default 0.01 the alpha changes by 0.5 a second.
    if (alpha >= 1) revert = true;
    if (alpha <= 0) revert = false;
    const float step = perUpdateAlpha * 50 * static_cast<float>(engine::Engine::Current().GetTime().DeltaTime());
    image->color.a = revert ? alpha - step : alpha + step;
}

bool Shrink::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "perUpdateAlpha") return perUpdateAlpha = value.Float(), true;
    return false;
}

void FadeHelper::Awake() {
    img = GetNode().GetComponent<engine::Image>();
    if (engine::Image* image = img.Get()) {
        a = engine::TweenAlpha(*image, 0, 2).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
}
