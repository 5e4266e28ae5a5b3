/*
 * Turns asset bytes into sprites, textures and text, and caches sprites and atlas descriptions by
 * path. Small pictures become textures at once; large ones, when a decoder is set, get a pending
 * texture that Arrive fills once TakeDecodedPictures or FinishDecoding collects the result. Every
 * texture made here raises the version. Pixels and TextureFromPixels go the other way and back,
 * and MirroredCopy joins the two.
 */
#include "engine/render/assets.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/log.h"

namespace engine {
namespace {
Assets* current = nullptr;
}

// The newest instance becomes the current one and remembers the one before it, so instances nest
// like a stack and should be destroyed in reverse order.
Assets::Assets(AssetSource& source, SDL_Renderer* renderer) : source(source), renderer(renderer), previous(current) {
    current = this;
}

Assets::~Assets() {
    if (current == this) current = previous;
    decoder.reset();  // before the renderer its pictures would have gone to
}

Assets& Assets::Current() {
    if (!current) throw std::logic_error("no assets are loaded");
    return *current;
}

// Leaves the surface to the caller, who frees it whether or not a texture came of it. Opaque
// pictures are drawn without blending.
SDL_Texture* Assets::TextureOf(const DecodedSurface& decoded, std::string_view name) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, decoded.surface);
    if (!texture) {
        platform::log::Error("image \"{}\" could not become a texture: {}", name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, decoded.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++version;
    return texture;
}

std::shared_ptr<Sprite> Assets::SpriteFromBytes(std::vector<uint8_t> bytes, std::string_view name) {
    // Without a decoder the size is not even looked up, and bytes whose size is not found take the
    // immediate path below, which reports them if they are damaged.
    const auto size = decoder ? PngSize(bytes) : std::nullopt;
    // Widened to 64 bits before multiplying, so a huge header size cannot overflow. A 64 by 64
    // picture has 4096 pixels and goes aside; 64 by 63 has 4032 and is decoded here.
    if (size && int64_t(size->x) * size->y >= kLargePicturePixels) {
        // Its size is known from its header, so layout goes on while a thread decodes it.
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(name);
        sprite->texture = Texture::Pending(size->x, size->y);
        sprite->rect = {0, 0, size->x, size->y};
        decoder->Submit(sprite->texture, std::move(bytes), std::string(name));
        return sprite;
    }
    const auto decoded = DecodeSurface(bytes);
    if (!decoded.surface) {
        platform::log::Error("damaged image \"{}\": {}", name, decoded.error);
        return nullptr;
    }
    SDL_Texture* texture = TextureOf(decoded, name);
    // The size is read before the surface is freed, as the sprite and texture need it afterwards.
    const int w = decoded.surface->w, h = decoded.surface->h;
    SDL_FreeSurface(decoded.surface);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->texture = std::make_shared<Texture>(texture, w, h);
    sprite->rect = {0, 0, w, h};
    return sprite;
}

void Assets::DecodeLargePicturesAside(int threads) {
    // Pictures still with the old decoder are collected first; replacing it earlier would leave
    // their textures pending.
    FinishDecoding();
    decoder = threads > 0 ? std::make_unique<PictureDecoder>(threads) : nullptr;
}

void Assets::Arrive(std::vector<PictureDecoder::Picture> pictures) {
    for (auto& picture : pictures) {
        // The decoder holds no ownership of the texture: if every sprite using it is gone, no
        // texture is made, but the surface must still be freed.
        auto texture = picture.texture.lock();
        SDL_Texture* made = nullptr;
        if (!picture.decoded.surface)
            platform::log::Error("damaged image \"{}\": {}", picture.name, picture.decoded.error);
        else if (texture)
            made = TextureOf(picture.decoded, picture.name);
        if (picture.decoded.surface) SDL_FreeSurface(picture.decoded.surface);
        // A damaged picture arrives as no texture, and draws as a missing one does.
        if (texture) texture->Arrive(made);
    }
}

void Assets::TakeDecodedPictures() {
    if (decoder) Arrive(decoder->TakeDecoded());
}

void Assets::FinishDecoding(const Texture* texture) {
    // A texture that has already arrived needs no wait, so callers may pass any texture.
    if (!decoder || (texture && !texture->IsPending())) return;
    Arrive(decoder->Finish(texture));
}

std::shared_ptr<Sprite> Assets::LoadSprite(std::string_view path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return nullptr;
    }
    auto sprite = SpriteFromBytes(std::move(asset->bytes), path);
    // Only successes are cached, so a missing or damaged picture is read and reported again at the
    // next request.
    if (sprite) sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::vector<Assets::AtlasFrame>* Assets::AtlasFrames(std::string_view path) {
    // The returned pointer stays valid while other atlases are added, because a map does not move
    // its elements.
    if (auto it = atlases.find(path); it != atlases.end()) return &it->second;
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return nullptr;
    }
    // Parsing with exceptions off gives a discarded value for malformed text, which the next check
    // catches.
    const auto description = nlohmann::json::parse(asset->bytes.begin(), asset->bytes.end(), nullptr, false);
    if (description.is_discarded() || !description.is_object() || !description.contains("frames") ||
        !description["frames"].is_array()) {
        platform::log::Error("damaged atlas \"{}\"", path);
        return nullptr;
    }
    std::vector<AtlasFrame> frames;
    for (const auto& frame : description["frames"]) {
        if (!frame.is_object() || !frame.contains("entry") || !frame["entry"].is_string()) {
            platform::log::Error("damaged atlas \"{}\": a frame names no image", path);
            return nullptr;
        }
        std::string entry = frame["entry"].get<std::string>();
        // Drops the extension only when the last dot lies in the last segment: "ui_p/icon.png"
        // becomes "ui_p/icon", while "ui.p/icon" stays as it is.
        if (const auto dot = entry.rfind('.'); dot != std::string::npos && entry.find('/', dot) == std::string::npos)
            entry.erase(dot);
        // A frame without a name of its own goes by its image path, already without the extension.
        std::string name =
            frame.contains("name") && frame["name"].is_string() ? frame["name"].get<std::string>() : entry;
        frames.push_back({std::move(name), std::move(entry)});
    }
    return &atlases.emplace(std::string(path), std::move(frames)).first->second;
}

const std::shared_ptr<Sprite>& Assets::FrameSprite(AtlasFrame& frame) {
    if (!frame.loaded) {
        // Marked before loading, so a missing image is tried and reported once per frame and then
        // stays null.
        frame.loaded = true;
        if (auto sprite = LoadSprite(frame.entry)) {
            // Copied because the cached sprite is shared by path, and naming it after the frame
            // would rename it for everyone. The copy refers to the same texture, so a pending
            // picture arrives for both.
            frame.sprite = std::make_shared<Sprite>(*sprite);
            frame.sprite->name = frame.name;
        }
    }
    return frame.sprite;
}

std::vector<std::shared_ptr<Sprite>> Assets::LoadAtlas(std::string_view path) {
    auto* frames = AtlasFrames(path);
    if (!frames) return {};
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Frames without an image are skipped, so the result can be shorter than the description and
    // its indices need not match it.
    for (auto& frame : *frames)
        if (const auto& sprite = FrameSprite(frame)) sprites.push_back(sprite);
    return sprites;
}

std::optional<std::shared_ptr<Sprite>> Assets::LoadAtlasSprite(std::string_view path, std::string_view name) {
    auto* frames = AtlasFrames(path);
    if (!frames) return std::nullopt;
    // The first frame of the name decides, even when its image is missing and a later frame has
    // the same name.
    for (auto& frame : *frames)
        if (frame.name == name) return FrameSprite(frame);
    return nullptr;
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

std::optional<std::vector<uint32_t>> Assets::Pixels(const Texture& texture) {
    // A pending texture has its size but no pixels yet, so its decoding is awaited first.
    FinishDecoding(&texture);
    const int w = texture.Width(), h = texture.Height();
    if (!texture.Get() || w <= 0 || h <= 0) return std::nullopt;
    // A texture cannot be read directly: it is copied unblended and untinted onto a target, which can.
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        platform::log::Error("cannot read a picture's pixels: {}", SDL_GetError());
        return std::nullopt;
    }
    // From here the renderer's target and clip and the texture's tint, alpha and blending are
    // saved, since the copy changes them all; they are put back below on success and failure
    // alike.
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    SDL_GetTextureColorMod(texture.Get(), &r, &g, &b);
    SDL_GetTextureAlphaMod(texture.Get(), &a);
    SDL_GetTextureBlendMode(texture.Get(), &blend);
    SDL_SetTextureColorMod(texture.Get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.Get(), 255);
    // Without blending, colour and alpha are copied as they are instead of being mixed with what
    // the target holds.
    SDL_SetTextureBlendMode(texture.Get(), SDL_BLENDMODE_NONE);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    bool ok = SDL_SetRenderTarget(renderer, target) == 0;
    if (ok) {
        SDL_RenderSetClipRect(renderer, nullptr);
        ok = SDL_RenderCopy(renderer, texture.Get(), nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    }
    if (!ok) platform::log::Error("cannot read a picture's pixels: {}", SDL_GetError());
    SDL_SetRenderTarget(renderer, before);
    // Comes after the old target is back, because a clip applies to the target in use. SDL reports
    // an unset clip as an empty rectangle, so width 0 is restored as no clip.
    SDL_RenderSetClipRect(renderer, clip.w > 0 ? &clip : nullptr);
    SDL_SetTextureColorMod(texture.Get(), r, g, b);
    SDL_SetTextureAlphaMod(texture.Get(), a);
    SDL_SetTextureBlendMode(texture.Get(), blend);
    SDL_DestroyTexture(target);
    if (!ok) return std::nullopt;
    return pixels;
}

std::shared_ptr<Texture> Assets::TextureFromPixels(const std::vector<uint32_t>& pixels, int width, int height,
                                                   SDL_BlendMode blend) {
    // The count must match exactly, as the upload reads width times height pixels from the buffer
    // whatever its length. Each row is width * 4 bytes, four per pixel.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
        platform::log::Error("a picture of {}x{} cannot hold {} pixels", width, height, pixels.size());
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0) {
        platform::log::Error("a picture could not become a texture: {}", SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++version;
    return std::make_shared<Texture>(texture, width, height);
}

std::shared_ptr<Texture> Assets::MirroredCopy(const Texture& texture, bool columns) {
    auto pixels = Pixels(texture);
    if (!pixels) return nullptr;
    const int w = texture.Width(), h = texture.Height();
    std::vector<uint32_t> mirrored(pixels->size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For a picture 4 wide and 3 high, mirroring columns fills index 4 (x 0, y 1) from 4 +
            // 3 = 7; mirroring rows fills index 2 (x 2, y 0) from 2 * 4 + 2 = 10.
            const int from = columns ? y * w + (w - 1 - x) : (h - 1 - y) * w + x;
            mirrored[size_t(y) * size_t(w) + size_t(x)] = (*pixels)[size_t(from)];
        }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture.Get(), &blend);
    return TextureFromPixels(mirrored, w, h, blend);
}

}  // namespace engine
