// Icon, head and name lookups by the id of a design-table row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "boot/assets/resources_loader.h"

namespace LogicSer {
struct GamePlayer;
}

namespace HotfixHost::LoadExtend {

inline constexpr const char* kItemAtlas = "item_p/item";
inline constexpr const char* kHeadAtlas = "headImg_p/headImg";

// The item reference's icon: a drop group's first row from 1000000 on, a Stuff row below 100000, else an Item row.
SpritePtr LoadItemEquipImage(int32_t id);
// The item reference's name: a Stuff row below 100000, else an Item row; none when the row is absent.
std::optional<std::string> GetCnfigNameByItemId(int32_t id);
SpritePtr LoadMonsterHead(int32_t monsterId);
SpritePtr LoadHeadImg(const std::string& name);
SpritePtr LoadMainRoleHead(const LogicSer::GamePlayer& player);
engine::Node* GetFlyImgNodeTemplate();

// Which table row an item reference names, for the lookups above.
enum class ItemSource { DropGroup, Stuff, Item };
ItemSource SourceOf(int32_t id);

}  // namespace HotfixHost::LoadExtend
