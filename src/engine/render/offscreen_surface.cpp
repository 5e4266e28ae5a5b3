/*
 * Sets up a software renderer over an ARGB picture in memory and reads results back from that
 * picture, as a PNG or one pixel at a time. Input events come out in the order they were queued.
 */
#include "engine/render/offscreen_surface.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

OffscreenSurface::OffscreenSurface(int width, int height) {
    picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) throw std::runtime_error(std::string("no off-screen picture: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(picture);
    if (!renderer) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
}

OffscreenSurface::~OffscreenSurface() {
    // The renderer draws into the picture, so it goes first.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (picture) SDL_FreeSurface(picture);
}

bool OffscreenSurface::PollEvent(InputEvent& event) {
    if (events.empty()) return false;
    event = std::move(events.front());
    events.pop_front();
    return true;
}

void OffscreenSurface::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(picture, file.string().c_str()) != 0)
        throw std::runtime_error("could not save " + file.string() + ": " + IMG_GetError());
}

SDL_Color OffscreenSurface::PixelAt(int x, int y) const {
    // A point outside the picture gives all zeros, alpha included, rather than an error.
    if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) return {};
    // The pitch counts bytes, so the row is found in bytes before being indexed as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(picture->pixels) + ptrdiff_t(y) * picture->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(pixel, picture->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine
