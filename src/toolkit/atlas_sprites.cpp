/*
 * Copies an atlas's sprite pointers, or packs the exact name matches to the front: 2 matches among
 * 5 sprites give 2 filled slots, then 3 null ones.
 */
#include "toolkit/atlas_sprites.h"

namespace UtilsExtend {

std::vector<std::shared_ptr<engine::Sprite>> AllSprite(const engine::SpriteAtlas& atlas, std::string_view name) {
    std::vector<std::shared_ptr<engine::Sprite>> slots(atlas.SpriteCount());
    if (name.empty()) return atlas.sprites;
    size_t next = 0;
    for (const auto& sprite : atlas.sprites)
        if (sprite && sprite->name == name) slots[next++] = sprite;
    return slots;
}

}  // namespace UtilsExtend
