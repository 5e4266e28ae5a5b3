// The engine's loaded assets: sprites made into textures on the renderer, and raw bytes and texts, each read once.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/asset_source.h"
#include "engine/render/sprite.h"

namespace engine {

class Assets {
  public:
    Assets(AssetSource& source, SDL_Renderer* renderer);
    ~Assets();

    static Assets& Current();
    AssetSource& Source() const { return source; }

    // The sprite of an image asset; null, with a warning, when it is missing, and an error when it is damaged.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // The sprites of an atlas (a ".atlas" description listing frame images), in its order, each named by its frame;
    // empty, with a warning, when it is missing, and an error when the description is damaged.
    std::vector<std::shared_ptr<Sprite>> LoadAtlas(std::string_view path);
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    std::optional<std::string> LoadText(std::string_view path);
    // Makes a sprite from image bytes; null with an error naming the path when they are not an image.
    std::shared_ptr<Sprite> SpriteFromBytes(const std::vector<uint8_t>& bytes, std::string_view name);
    // Counts textures made, so the renderer can tell that a picture changed.
    uint64_t Version() const { return version; }

  private:
    AssetSource& source;
    SDL_Renderer* renderer;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>> atlases;
    uint64_t version = 0;
    Assets* previous;
};

}  // namespace engine
