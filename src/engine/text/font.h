// A font face read from bytes with FreeType, and the glyph atlas its glyphs are drawn from.
//
// Glyphs are rasterised at the size they appear in window pixels, so text stays sharp at any window scale.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
  public:
    struct Glyph {
        int width = 0, height = 0;       // of the bitmap, in pixels
        int bearingX = 0, bearingY = 0;  // from the pen position to the bitmap's top-left (y up)
        float advance = 0;               // in pixels
        int page = -1;                   // atlas page, once uploaded
        SDL_Rect rect{};                 // within the page
        std::vector<uint8_t> coverage;   // kept, so that a new renderer can be served
    };
    struct LineMetrics {
        float ascender, descender, height;  // pixels; descender is negative
    };

    // Throws std::runtime_error when the bytes are not a font FreeType can read.
    static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes);
    ~Font();

    // The glyph of a code point at a pixel size; outline > 0 gives the glyph's stroked border of that width.
    const Glyph& Get(char32_t codepoint, int pixels, int outline = 0);
    LineMetrics Metrics(int pixels);
    bool HasGlyph(char32_t codepoint) const;

    // Puts the glyph into the atlas of this renderer; the texture of its page, or null when it has no pixels.
    SDL_Texture* Upload(SDL_Renderer* renderer, const Glyph& glyph);
    // Forgets the atlas, as when the renderer is replaced.
    void ResetAtlas();
    // Counts atlas uploads, so a renderer can tell that its pictures changed.
    uint64_t AtlasVersion() const { return atlasVersion; }

  private:
    Font() = default;
    void SetSize(int pixels);

    struct Library;
    std::unique_ptr<Library> ft;
    std::vector<uint8_t> bytes;
    int currentSize = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<int, LineMetrics> metrics;
    struct Page {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, rowHeight = 0;
    };
    SDL_Renderer* atlasRenderer = nullptr;
    std::vector<Page> pages;
    uint64_t atlasVersion = 0;
    static constexpr int kPageSize = 1024;
};

}  // namespace engine
