/*
 * Turns a rank into its image name through getRankImgName and loads that sprite from the
 * kRankFrameAtlas atlas.
 */
#include "items/widgets/rank_frame.h"

#include <string>

#include "boot/assets/resources_loader.h"
#include "items/rules/item_quality.h"

namespace Extend {

std::shared_ptr<engine::Sprite> getRankImg(int32_t rank) {
    return HotfixHost::ResourcesLoader::LoadAtlasSprite(std::string(kRankFrameAtlas), getRankImgName(rank));
}

}  // namespace Extend
