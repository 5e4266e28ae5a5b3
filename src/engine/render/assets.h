// The engine's loaded assets: sprites made into textures on the renderer, and raw bytes and texts, each read once.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_source.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite.h"

namespace engine {

class Assets {
  public:
    Assets(AssetSource& source, SDL_Renderer* renderer);
    ~Assets();

    static Assets& Current();
    AssetSource& Source() const { return source; }

    // The sprite of an image asset; null, with a warning, when it is missing, and an error when it is damaged. A large
    // picture, once DecodeLargePicturesAside is on, comes at once with its size and a pending texture, and its pixels
    // a frame or a few later; damaged, it then logs its error and draws as a missing picture does.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Pictures of at least this many pixels are decoded aside; a smaller icon decodes in less than handing it over.
    static constexpr int64_t kLargePicturePixels = int64_t{64} * 64;
    // Decodes large pictures on that many threads of their own; 0 decodes every picture where it is asked for.
    void DecodeLargePicturesAside(int threads);
    // Makes textures of the pictures decoded since the last call; the engine calls it each frame.
    void TakeDecodedPictures();
    // Waits for the picture of a pending texture, or for every picture when null, and makes its texture.
    void FinishDecoding(const Texture* texture = nullptr);
    // The sprites of an atlas (a ".atlas" description listing frame images), in its order, each named by its frame;
    // empty, with a warning, when it is missing, and an error when the description is damaged.
    std::vector<std::shared_ptr<Sprite>> LoadAtlas(std::string_view path);
    SpriteAtlas LoadSpriteAtlas(std::string_view path) { return {std::string(path), LoadAtlas(path)}; }
    // The sprite of one frame of an atlas, the first of that name, decoding no other frame: the one LoadAtlas gives
    // for it. None when the atlas is missing or damaged, as LoadAtlas reports it; null when no frame has the name or
    // its image is missing.
    std::optional<std::shared_ptr<Sprite>> LoadAtlasSprite(std::string_view path, std::string_view name);
    // A texture's pixels as 32-bit ARGB, rows from the top; none, with an error, when the renderer cannot read them.
    std::optional<std::vector<uint32_t>> Pixels(const Texture& texture);
    // A new texture of the pixels, blended as the source was; null with an error when the renderer refuses it.
    std::shared_ptr<Texture> TextureFromPixels(const std::vector<uint32_t>& pixels, int width, int height,
                                               SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // A copy with its columns (or rows) in the opposite order.
    std::shared_ptr<Texture> MirroredCopy(const Texture& texture, bool columns);
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    std::optional<std::string> LoadText(std::string_view path);
    // Makes a sprite from image bytes; null with an error naming the path when they are not an image. A large
    // picture is decoded aside, as LoadSprite decodes it.
    std::shared_ptr<Sprite> SpriteFromBytes(std::vector<uint8_t> bytes, std::string_view name);
    // Counts textures made, so the renderer can tell that a picture changed.
    uint64_t Version() const { return version; }

  private:
    SDL_Texture* TextureOf(const DecodedSurface& decoded, std::string_view name);
    void Arrive(std::vector<PictureDecoder::Picture> pictures);

    AssetSource& source;
    SDL_Renderer* renderer;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    // An atlas's frames as its description lists them, each made into its sprite the first time it is asked for.
    struct AtlasFrame {
        std::string name;
        std::string entry;  // the image's asset path
        bool loaded = false;
        std::shared_ptr<Sprite> sprite;  // null when the image is missing
    };
    std::vector<AtlasFrame>* AtlasFrames(std::string_view path);
    const std::shared_ptr<Sprite>& FrameSprite(AtlasFrame& frame);
    std::map<std::string, std::vector<AtlasFrame>, std::less<>> atlases;
    uint64_t version = 0;
    std::unique_ptr<PictureDecoder> decoder;
    Assets* previous;
};

}  // namespace engine
