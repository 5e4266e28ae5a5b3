#include "engine/render/assets.h"

#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/log.h"

namespace engine {
namespace {
Assets* current = nullptr;
}

Assets::Assets(AssetSource& source, SDL_Renderer* renderer) : source(source), renderer(renderer), previous(current) {
    current = this;
}

Assets::~Assets() {
    if (current == this) current = previous;
}

Assets& Assets::Current() {
    if (!current) throw std::logic_error("no assets are loaded");
    return *current;
}

std::shared_ptr<Sprite> Assets::SpriteFromBytes(const std::vector<uint8_t>& bytes, std::string_view name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        platform::log::Error("damaged image \"{}\": {}", name, IMG_GetError());
        return nullptr;
    }
    // An opaque picture is copied without blending, which the software renderer does far faster.
    bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    if (!opaque) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (rgba) {
            opaque = true;
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h && opaque; ++y) {
                const auto* row =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
                for (int x = 0; x < rgba->w; ++x)
                    if ((row[x] >> 24) != 0xff) {
                        opaque = false;
                        break;
                    }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(surface);
            surface = rgba;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        platform::log::Error("image \"{}\" could not become a texture: {}", name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++version;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->texture = std::make_shared<Texture>(texture, w, h);
    sprite->rect = {0, 0, w, h};
    return sprite;
}

std::shared_ptr<Sprite> Assets::LoadSprite(std::string_view path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return nullptr;
    }
    auto sprite = SpriteFromBytes(asset->bytes, path);
    if (sprite) sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Assets::LoadAtlas(std::string_view path) {
    if (auto it = atlases.find(path); it != atlases.end()) return it->second;
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return {};
    }
    const auto description = nlohmann::json::parse(asset->bytes.begin(), asset->bytes.end(), nullptr, false);
    if (description.is_discarded() || !description.is_object() || !description.contains("frames") ||
        !description["frames"].is_array()) {
        platform::log::Error("damaged atlas \"{}\"", path);
        return {};
    }
    std::vector<std::shared_ptr<Sprite>> frames;
    for (const auto& frame : description["frames"]) {
        if (!frame.is_object() || !frame.contains("entry") || !frame["entry"].is_string()) {
            platform::log::Error("damaged atlas \"{}\": a frame names no image", path);
            return {};
        }
        std::string entry = frame["entry"].get<std::string>();
        if (const auto dot = entry.rfind('.'); dot != std::string::npos && entry.find('/', dot) == std::string::npos)
            entry.erase(dot);
        auto sprite = LoadSprite(entry);
        if (!sprite) continue;
        auto named = std::make_shared<Sprite>(*sprite);
        named->name = frame.contains("name") && frame["name"].is_string() ? frame["name"].get<std::string>() : entry;
        frames.push_back(std::move(named));
    }
    atlases.emplace(std::string(path), frames);
    return frames;
}

std::optional<std::vector<uint8_t>> Assets::LoadBytes(std::string_view path) {
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return std::nullopt;
    }
    return std::move(asset->bytes);
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
