/*
 * Resolves item and monster ids, and head image names, to sprites and display names. An icon
 * lookup reads the table row for its icon name and then asks ResourcesLoader for the sprite of
 * that name in an atlas; a missing row gives an empty result.
 */
#include "boot/assets/load_extend.h"

#include "protocol/catalogue/account_records.h"
#include "tables/config_manager.h"
#include "tables/records/economy.h"
#include "tables/records/growth.h"

namespace HotfixHost::LoadExtend {

// 99999 is a Stuff, 100000 and 999999 are Items, and 1000000 is a DropGroup; a negative id counts
// as Stuff.
ItemSource SourceOf(int32_t id) {
    if (id >= 1000000) return ItemSource::DropGroup;
    if (id < 100000) return ItemSource::Stuff;
    return ItemSource::Item;
}

SpritePtr LoadItemEquipImage(int32_t id) {
    std::string icon;
    switch (SourceOf(id)) {
        case ItemSource::DropGroup: {
            const auto* group = ConfigManager::GetInstance().GetDropListByGid(id);
            // front() needs a non-empty group, so an empty one is treated like a missing one.
            if (!group || group->empty()) return nullptr;
            icon = group->front()->ICON;
            break;
        }
        case ItemSource::Stuff: {
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(id);
            if (!row) return nullptr;
            icon = row->Icon;
            break;
        }
        case ItemSource::Item: {
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(id);
            if (!row) return nullptr;
            icon = row->Icon;
            break;
        }
    }
    return ResourcesLoader::LoadAtlasSprite(kItemAtlas, icon);
}

std::optional<std::string> GetCnfigNameByItemId(int32_t id) {
    if (id < 100000) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(id);
        return row ? std::optional<std::string>(row->Name) : std::nullopt;
    }
    // Ids from 1000000 on are looked up as Item rows here too, as there is no drop group case.
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(id);
    return row ? std::optional<std::string>(row->Name) : std::nullopt;
}

SpritePtr LoadMonsterHead(int32_t monsterId) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Monster>(monsterId);
    return row ? ResourcesLoader::LoadAtlasSprite(kHeadAtlas, row->Icon) : nullptr;
}

SpritePtr LoadHeadImg(const std::string& name) { return ResourcesLoader::LoadAtlasSprite(kHeadAtlas, name); }

SpritePtr LoadMainRoleHead(const LogicSer::GamePlayer& player) { return LoadHeadImg(player.HeadImg.str()); }

// LoadTemplate puts "prefab_p/" before the path, and true keeps the prototype cached for later
// calls.
engine::Node* GetFlyImgNodeTemplate() { return ResourcesLoader::LoadTemplate("fly/fly", {}, true); }

}  // namespace HotfixHost::LoadExtend
