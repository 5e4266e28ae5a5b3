// Floating texts: a line that pops, rises and fades above its component (hit numbers, gains), its text objects
// pooled across every FlyText; and Floating, which bobs its node forever along chosen axes.
#pragma once

#include <string_view>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class FlyText final : public engine::ComponentOf<FlyText> {
  public:
    engine::Ref<engine::Node> textTemplate;  // a node carrying a text
    engine::Ref<engine::Node> parent;        // where the texts are shown

    // A text to show: from the shared pool, or a new copy of the template; null without a parent.
    engine::Text* GetHitText();
    // Hides the text and returns it to the shared pool.
    static void PutHitText(engine::Text& text);
    // Pops for 0.24 s, fades until 0.72 s, rises 40 and drifts 20 right, and returns to the pool at 0.8 s.
    void TextFly(std::string_view line, engine::Color color);

    // Idle texts in the shared pool.
    static size_t Pooled();

    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        remap(textTemplate);
        remap(parent);
    }
};

class Floating final : public engine::ComponentOf<Floating> {
  public:
    bool x = false, y = false, z = false;  // z has no axis on the flat canvas and is kept for templates
    int gap = 10;                          // base amplitude
    float time = 1;                        // base half-period in seconds

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool SetField(std::string_view name, const engine::FieldValue& value) override;

  private:
    engine::Tween ax, ay;
};
