// Numbers drawn in sprite digits that rise over a point and vanish: heals, damage or a miss, and a state word. One
// lives for the whole run, kept across scene loads.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/controls/image.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class FloatText final : public engine::ComponentOf<FloatText> {
  public:
    static constexpr const char* kTemplate = "battle/floatText";
    static constexpr const char* kDigitAtlas = "common_p/floatNum";
    static constexpr int32_t kParalysed = 1;

    static inline engine::Ref<FloatText> instance;
    static FloatText* GetInstance() { return instance.Get(); }

    using SpritePtr = std::shared_ptr<engine::Sprite>;
    std::array<SpritePtr, 10> increaseImg, criticalImg, descImg;
    SpritePtr desc, incr, miss, mabi;

    // Positions are canvas points.
    void NewCureFloat(int32_t cure, engine::Vec2 position);
    // A damage of 0 is a miss.
    void NewDmgFloat(int32_t dmg, bool critical, engine::Vec2 position);
    void SetStateText(int32_t state, engine::Vec2 position);
    // The digit's value, or -1 for any other character.
    static int32_t GetIndex(char c);

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::RefRemap& remap) override {
        remap(group);
        remap(img);
        remap(fuhao);
        remap(font);
    }

  private:
    engine::Node* NewRow(engine::Vec2 position);
    void AddPiece(engine::Node& row, const engine::Ref<engine::Node>& model, const SpritePtr& sprite);
    void AddDigits(engine::Node& row, int64_t value, const std::array<SpritePtr, 10>& digits);
    void Rise(engine::Node& row, double seconds, bool linear);

    engine::Ref<engine::Node> group, img, fuhao, font;
};
