/*
 * Judges one saved picture in steps that each return their own reason as soon as they fail: the
 * file exists, SDL_image decodes it, and its pixels hold enough distinct colours.
 */
#include "picture_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <unordered_set>

namespace tour {

std::string CheckPicture(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return "no picture was written to " + file.string();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return file.string() + " does not read as a picture: " + IMG_GetError();
    // One 32-bit format, whatever the file decoded to, lets the scan below read each pixel as a
    // single uint32_t.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!picture) return file.string() + ": " + SDL_GetError();

    std::unordered_set<uint32_t> colours;
    for (int y = 0; y < picture->h && int(colours.size()) < kLeastColours; ++y) {
        // Rows are stepped by pitch, which counts bytes and may exceed 4 * w.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) colours.insert(row[x]);
    }
    if (int(colours.size()) < kLeastColours)
        return file.string() + " is blank: " + std::to_string(colours.size()) + " colours";
    return {};
}

}  // namespace tour
