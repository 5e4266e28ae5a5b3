// The equipment workshop: a hub of four doors, each sliding in the tab view on its own tab (decompose, re-roll,
// strengthen, raise quality), and the equipment picker those tabs share. The hub itself sends nothing.
#pragma once

#include "engine/controls/toggle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/workshop/equip_list.h"

class ZhuJianTai final : public engine::ComponentOf<ZhuJianTai> {
  public:
    static constexpr const char* kTemplate = "shimen/zhujiantai";
    static constexpr double kSlideSeconds = 0.5;
    static inline engine::Ref<ZhuJianTai> instance;

    engine::Ref<engine::Node> page;
    engine::Ref<engine::Toggle> takePart_toggle, xilian_toggle, qianghua_toggle, duanda_toggle;

    static ZhuJianTai* getInstance() { return instance.Get(); }

    // Opens the picker on the pieces that pass the filter; a tap hands the piece to pick.
    void showEquipList(EquipList::Pick pick, EquipList::Filter filter);
    // Binds each tab toggle to its page.
    void secondPage();

    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    engine::Ref<engine::Node> tabView;
    engine::Ref<engine::Node> picker;
};
