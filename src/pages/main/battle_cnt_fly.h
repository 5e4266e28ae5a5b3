// The combat-power popup under the top bar: when the role's power changes it shows the old power, the difference
// with an arrow up or down, folds the difference into the number and counts it to the new power, then hides.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace LogicSer {
struct Attribute;
}

class BattleCntFly final : public engine::ComponentOf<BattleCntFly> {
  public:
    static constexpr double kPunchSeconds = 0.5;
    static constexpr double kFoldSeconds = 0.3;
    static constexpr double kCountSeconds = 0.5;
    static constexpr double kHideMills = 900;

    static inline engine::Ref<BattleCntFly> instance;
    // The combat power last shown.
    static inline int64_t oldCnt = 0;

    // The power of this set becomes the one the next change animates from, without any animation.
    static void SetBaseline(const LogicSer::Attribute& attribute);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    void Show(const LogicSer::Attribute& attribute);

  private:
    engine::Ref<engine::Node> down, up, val, add;
    // Counts the animated showings: a later one keeps the popup up past an earlier one's hide.
    int32_t funcId = 0;
};
