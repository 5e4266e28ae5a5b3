// The re-roll tab: one piece with its base and affix rows, the affix stones held and the gold asked. The server draws
// the new affixes and takes the stone and gold; the tab writes the affixes onto the piece the answer names.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/workshop/piece_view.h"
#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/item_messages.h"

class XiLian final : public engine::ComponentOf<XiLian> {
  public:
    std::optional<int64_t> equipUid;
    int32_t xilianShiItemId = 0;

    // The current piece as the client state holds it now, or none.
    Shared<LogicSer::Item> equip() const;

    void flashEquipState();
    void ResetPage();
    void Refine();

    void Awake() override;
    void OnEnable() override { flashEquipState(); }
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Refined(const LogicSer::ResEquipRefine& answer);

    workshop::PieceCard card;
    engine::Ref<engine::Node> stoneSlot;
    engine::Ref<engine::Text> gold;
};
