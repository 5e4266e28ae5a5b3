// What the tabs that work one piece share: the slot that opens the picker, the piece's name and attribute rows, and
// the widget a holder draws an item in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/workshop/equip_list.h"
#include "protocol/catalogue/account_records.h"

namespace workshop {

// Makes the slot a button that opens the workshop's picker on the pieces that pass the filter; picked receives the
// uid of the piece chosen.
void BindPieceSlot(engine::Node& slot, EquipList::Filter filter, std::function<void(int64_t uid)> picked);
// The same for a tab that keeps its piece in equipUid: a pick keeps the chosen uid and redraws the tab.
template <class Tab>
void BindPieceSlot(Tab& tab, engine::Node& slot, EquipList::Filter filter, std::function<void(Tab&)> redraw) {
    engine::Ref<Tab> self = &tab;
    BindPieceSlot(slot, std::move(filter), [self, redraw = std::move(redraw)](int64_t uid) {
        if (!self) return;
        self->equipUid = uid;
        redraw(*self);
    });
}
// A tab's piece, looked up by its uid at every use, since wearing or a reconnect replaces the records: empty when
// none is kept, and when the kept one is gone, which also forgets the uid and resets the tab.
Shared<LogicSer::Item> CurrentPiece(std::optional<int64_t>& uid, const std::function<void()>& reset);
// The equipment row's name behind the piece's affix prefix.
std::string PieceName(const LogicSer::Item& piece);
// The base rows, and the affix rows when that list is given. Speed reads as equipment speed, as in the detail window.
void PutPieceRows(const LogicSer::Item& piece, engine::Node* baseRows, engine::Node* affixRows);
// Draws the item in the holder's widget, made when the holder has none, and shows it.
void ShowIn(engine::Node* holder, const Shared<LogicSer::Item>& item);
void ShowIn(engine::Node* holder, int32_t itemId, int64_t count);

// The card of the piece a tab works on: its widget in "weapon", its name, its quality, and its base and affix rows.
struct PieceCard {
    engine::Ref<engine::Node> weapon, baseRows, affixRows;
    engine::Ref<engine::Text> weaponName, rankLv;

    // Finds the card's nodes under the tab, its texts emptied.
    void Find(engine::Node& root);
    void Draw(const Shared<LogicSer::Item>& piece);
    // Shows no piece: empty texts, no rows, no widget.
    void Clear();
    void Remap(const engine::RefRemap& remap);
};

}  // namespace workshop
