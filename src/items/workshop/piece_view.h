// What the tabs that work one piece share: the slot that opens the picker, the piece's name and attribute rows, and
// the widget a holder draws an item in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "items/workshop/equip_list.h"
#include "protocol/catalogue/account_records.h"

namespace workshop {

// Makes the slot a button that opens the workshop's picker on the pieces that pass the filter; picked receives the
// uid of the piece chosen.
void BindPieceSlot(engine::Node& slot, EquipList::Filter filter, std::function<void(int64_t uid)> picked);
// The equipment row's name behind the piece's affix prefix.
std::string PieceName(const LogicSer::Item& piece);
// The base rows, and the affix rows when that list is given. Speed reads as equipment speed, as in the detail window.
void PutPieceRows(const LogicSer::Item& piece, engine::Node* baseRows, engine::Node* affixRows);
// Draws the item in the holder's widget, made when the holder has none, and shows it.
void ShowIn(engine::Node* holder, const Shared<LogicSer::Item>& item);
void ShowIn(engine::Node* holder, int32_t itemId, int64_t count);

}  // namespace workshop
