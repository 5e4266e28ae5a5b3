// The top bar of the main screen: combat power, gold, diamonds, name, level and experience, and the icons of a
// gain flying to the bar or to the tab that stands for them. A tap on the bar opens the settings.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class TopUI final : public engine::ComponentOf<TopUI> {
  public:
    static constexpr int32_t kExperience = 9999;
    static constexpr int32_t kGold = 3000;
    static constexpr int32_t kDiamond = 3001;
    static constexpr int32_t kFirstEquipment = 100001;
    static constexpr int64_t kMaxPerCall = 350;
    static constexpr int64_t kMaxInFlight = 500;
    static constexpr int kPoolSize = 200;
    static constexpr const char* kDropEffectKey = "dropEffectSwitch";
    static constexpr engine::Vec2 kFarPoint{99999, 99999};

    static inline engine::Ref<TopUI> instance;
    static inline std::deque<engine::Ref<engine::Node>> flyImgList;
    static inline int64_t maxCnt = 0;
    static TopUI* GetInstance() { return instance.Get(); }

    engine::Ref<engine::Node> battleCnt, goldVal, diamondCnt, expCollection, goldCollection, diamonCollection,
        skillCollection, weaponCollection, liangongCollection, drugBtn, flyContent;

    // How many icons a gain flies, before the caps: gold is thinned by the map.
    static int64_t IconCount(int32_t itemId, int64_t cnt, int32_t mapId);
    // The count after the per-call and in-flight caps.
    static int64_t Capped(int64_t wanted, int64_t inFlight);
    // The experience bar's fill: whole hundredths, empty without a maximum.
    static float ExpFill(int64_t curExp, int64_t maxExp);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    void Show();
    void FlashRoleLevel();
    void GoodsAnimation(int32_t itemId, int64_t cnt, const std::function<void()>& endInvoke = {});

    // The node an icon of that item flies to; null for the far point.
    engine::Node* TargetOf(int32_t itemId) const;

  private:
    engine::Routine FillPool();
    engine::Node* TakeIcon();
    void Fly(engine::Node& icon, engine::Vec2 target, const std::function<void()>& arrived);

    bool shownOnce = false;
};
