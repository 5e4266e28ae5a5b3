// The strengthen tab: one piece, the stone its next level needs, and the chance that a failure costs a level. The
// server decides the attempt and takes the stone; the tab writes the returned level onto the piece it sent.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/item_messages.h"

class QiangHuaPage final : public engine::ComponentOf<QiangHuaPage> {
  public:
    // The current piece by its uid: the record is looked up at every use, since wearing a piece or entering the game
    // again replaces it.
    std::optional<int64_t> equipUid;

    // The current piece as the client state holds it now, or none.
    Shared<LogicSer::Item> equip() const;

    void flashEquipField();
    void loadMaterial();
    void ResetPage();
    void IntensifyToNextLevel();
    void SendIntensifyMessage();

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Strengthened(const LogicSer::ResStrengthEquip& answer);
    void WatchRefusal();

    engine::Ref<engine::Node> weapon, content, stoneSlot;
    engine::Ref<engine::Text> weaponName, fail;
    // The pieces sent and not yet answered, oldest first: each answer belongs to the piece it was asked for.
    std::deque<int64_t> sent;
};
