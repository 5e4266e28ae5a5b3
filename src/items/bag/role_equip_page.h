// The character panel: two pages flipped with two arrows, the role's picture with its ten worn slots and the
// attribute page, and beneath them the bag's unworn pieces by power, each with an arrow against the worn piece of
// its slot. A bag piece opens beside the worn one with "穿戴", a worn piece alone with "脱下"; both send the one wear
// request and, on its answer, move the pieces between the worn list and the bag.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/item_messages.h"
#include "toolkit/infinity_scroll_view.h"

class RoleEquipPage final : public engine::ComponentOf<RoleEquipPage> {
  public:
    engine::Ref<InfinityScrollView> equipContent;

    // The ten slots from the role's worn list; nothing without a role.
    void LoadWearingPage();
    // The bag grid, by power, with the arrows.
    void LoadPackageEquipItem();
    // Shows the next or the previous page.
    void Flip(int32_t step);

    // The pieces the grid lists now, in its order, its cells, and the page shown (0 the picture, 1 the attributes).
    const std::vector<Shared<LogicSer::Item>>& Listed() const { return listed; }
    int32_t CellCount() const { return cells; }
    int32_t ShownPage() const { return shownPage; }

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void FillRow(engine::Node* row, int32_t index);
    void OpenBagPiece(const Shared<LogicSer::Item>& piece);
    void Send(int64_t uid, bool takeOff, std::function<void(const LogicSer::ResWearingOrTakeOffEquip&)> answered);
    void Wear(const Shared<LogicSer::Item>& piece);
    void TakeOff(const Shared<LogicSer::Item>& piece);
    void Worn(const Shared<LogicSer::Item>& piece, const LogicSer::ResWearingOrTakeOffEquip& answer);
    void TakenOff(const Shared<LogicSer::Item>& piece, const LogicSer::ResWearingOrTakeOffEquip& answer);

    engine::Ref<engine::Node> slots, man, woman, left, right;
    std::vector<engine::Ref<engine::Node>> pages;
    int32_t shownPage = 0;
    std::vector<Shared<LogicSer::Item>> listed;
    int32_t cells = 0;
};
