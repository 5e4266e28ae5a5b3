// The raise-quality tab: one piece of the three lower qualities, its rows, and the quality stones held. The server
// draws the new quality and affixes and takes the stone; the tab writes them onto the piece the answer names.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/workshop/piece_view.h"
#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/item_messages.h"

class DuanDa final : public engine::ComponentOf<DuanDa> {
  public:
    static constexpr const char* kConfirmText = "确定升级该装备品级吗";

    std::optional<int64_t> equipUid;

    // The current piece as the client state holds it now, or none.
    Shared<LogicSer::Item> equip() const;
    // The bag's stack of quality stones, or none.
    static Shared<LogicSer::Item> getEquipRankUpMaterial();

    void flashEquipPage();
    void ResetPage();
    void duanDa();

    void Awake() override;
    void OnEnable() override { flashEquipPage(); }
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void RankedUp(const LogicSer::ResRankUpEquip& answer);

    workshop::PieceCard card;
    engine::Ref<engine::Node> stoneSlot, noStone;
};
