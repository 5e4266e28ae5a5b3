// The packages the engine draws from: whatever the game logic registers is also readable by the engine's
// templates, sprites and sounds, under the same paths.
#pragma once

#include "engine/package_asset_source.h"

namespace HotfixHost {

engine::PackageAssetSource& ContentAssets();

}  // namespace HotfixHost
